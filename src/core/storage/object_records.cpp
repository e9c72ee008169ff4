/*
 * Saves objects as "#O" records of a player file and builds them again from there. Writing walks a
 * list and its contents recursively, and leaves out many fields that equal the prototype's.
 * Reading therefore starts from an object made from the prototype, lets each key overwrite a part
 * of it, and has finish_object accept, remake or drop the result. The nesting depth in each
 * record, together with the caller's object_nest, puts contents back into their containers. The
 * order of the lines matters, because some keys undo or override what stands before them.
 */
#include "core/storage/object_records.hpp"

#include "core/core.hpp"

namespace {

// The values that can hold a spell's number.
constexpr int LAST_SPELL_VALUE = 3;

void fwrite_keyring(const object& obj, record_writer& out)
{
    if (obj.keyring.empty())
        return;
    out.line("Keyring  ");
    for (const key_node& node : obj.keyring)
        out.optional("%d ", node.key->vnum);
    // Ends the list for fread_keyring, which stops at the first number that is not above 0.
    out.line("-1\n\r");
}

void fread_keyring(object& obj, text_reader& file)
{
    for (int vnum = fread_number(file); vnum > 0; vnum = fread_number(file)) {
        // A key whose prototype no longer exists is left out and the reading goes on, so the
        // numbers after it are still taken as keys. Each key goes to the front: "10 20 -1" gives a
        // ring with 20 before 10.
        if (obj_index* key = obj_index_hash.find(vnum)) {
            key_node& node = alloc_key_node();
            node.key = key;
            obj.keyring.push_front(node);
        }
    }
}

// By name too, so that they survive a change of the skill numbers.
void write_spells(const object& obj, record_writer& out)
{
    const bool holds_three = obj.item_type == ITEM_SCROLL || obj.item_type == ITEM_POTION || obj.item_type == ITEM_PILL;
    if (!holds_three && obj.item_type != ITEM_WAND && obj.item_type != ITEM_STAFF)
        return;
    // Scrolls, potions and pills are written from value 1 to 3, wands and staves from value 3
    // alone. Values of 0 or less, and numbers that name no skill, get no line.
    for (int index = holds_three ? 1 : LAST_SPELL_VALUE; index <= LAST_SPELL_VALUE; ++index)
        if (const int sn = obj.value[index]; sn > 0 && is_named_skill(sn))
            out.line("Spell %d '%s'\n", index, skill_table[sn].name);
}

void write_obj_record(const object& obj, record_writer& out, int depth)
{
    const obj_index& prototype = *obj.obj_index;
    out.line("#O\n");
    // Has to be the first key, since start_object looks for it there to choose the prototype that
    // supplies whatever the record leaves out.
    out.line("Vnum %d\n", prototype.vnum);
    out.line_if(!prototype.new_format, "Oldstyle\n");
    // Has to stand before the affects: on reading, this key clears all affects that the object has
    // by then.
    out.line_if(obj.enchanted, "Enchanted\n");
    out.line("Nest %d\n", depth);
    out.line_if(obj.name != prototype.name, "Name %s~\n", obj.name);
    out.line_if(obj.short_descr != prototype.short_descr, "ShD  %s~\n", obj.short_descr);
    out.line("Org  %s~\n", obj.orig_short);
    out.line_if(obj.description != prototype.description, "Desc %s~\n", obj.description);
    out.line_if(obj.extra_flags != prototype.extra_flags, "ExtF %d\n", signed_bits(obj.extra_flags.bits()));
    out.line_if(obj.wear_flags != prototype.wear_flags, "WeaF %d\n", signed_bits(obj.wear_flags.bits()));
    out.line_if(obj.item_type != prototype.item_type, "Ityp %d\n", obj.item_type);
    out.line_if(obj.weight != prototype.weight, "Wt   %d\n", obj.weight);
    out.line_if(obj.condition != prototype.condition, "Cond %d\n", obj.condition);
    fwrite_keyring(obj, out);
    out.line("Wear %d\n", obj.wear_loc);
    out.line_if(obj.level != prototype.level, "Lev  %d\n", obj.level);
    out.optional("Time %d\n", obj.timer);
    out.line("Cost %d\n", obj.cost);
    if (obj.value != prototype.value)
        out.numbers("Val ", obj.value);
    // After "Val", so that on reading the number found by the spell's name replaces the saved
    // number.
    write_spells(obj, out);
    out.affects(obj.affects, obj.enchanted ? sn_reserved : -1);
    for (const extra_desc& extra : obj.extra_descs)
        out.line("ExDe %s~ %s~\n", extra.keyword, extra.description);
    out.line("End\n\n");
}

// An object is not counted among those of the world until its record has proved complete.
struct object_in_reading {
    // Not owned by this struct: finish_object either passes the object on or recycles it. A depth
    // still at -1 means that no valid "Nest" was read.
    object& obj;
    int depth = -1;
    bool remake = false;
};

obj_index* read_prototype(text_reader& file)
{
    const int vnum = fread_number(file);
    obj_index* prototype = obj_index_hash.find(vnum);
    if (!prototype)
        log_bug("Fread_obj: bad vnum %d.", vnum);
    return prototype;
}

object& start_object(text_reader& file)
{
    // Without a known prototype the reading goes on with a blank object, so the rest of the record
    // is still consumed. It is dropped at the end unless a later "Vnum" supplies a prototype.
    obj_index* prototype = same_text(fread_word(file), "Vnum") ? read_prototype(file) : nullptr;
    if (!prototype)
        return alloc_object();

    object& obj = *create_object(prototype, -1);
    // Takes the new object out of the world's list and count again. finish_object enters it in
    // both once the record is complete, so a dropped record leaves them as they were.
    object_list.remove(obj);
    count_instance(*prototype, -1);

    // The record repeats these if the object still has them.
    for (affect& aff : obj.affects)
        if (is_named_skill(aff.sn) && obj.affects.remove(aff))
            recycle_affect(aff);
    return obj;
}

void read_depth(object_in_reading& reading, text_reader& file)
{
    if (const int depth = fread_number(file); depth >= 0)
        reading.depth = depth;
    else
        log_bug("Fread_obj: bad nest %d.", depth);
}

void read_spell(object& obj, text_reader& file)
{
    // Number and name are both read before either is checked, so a bad line leaves the reader at
    // the next key. A refused spell leaves the value as it was.
    const int index = fread_number(file);
    const int sn = skill_by_name(fread_word(file));
    if (!is_between(index, 0, LAST_SPELL_VALUE))
        log_bug("Fread_obj: bad iValue %d.", index);
    else if (sn < 0)
        log_bug("Fread_obj: unknown skill.");
    else
        obj.value[index] = sn;
}

void read_extra_desc(object& obj, text_reader& file)
{
    extra_desc& extra = alloc_extra_desc();
    extra.keyword = fread_string(file);
    extra.description = fread_string(file);
    obj.extra_descs.push_front(extra);
}

bool read_plain_key(object& obj, record_reader& line)
{
    // The chain stops at the first key that matches. Where two names are given, write_obj_record
    // writes the first, and the second is accepted as well. False means that no key matched and
    // the line is still to be dealt with.
    return line.read({"Name"}, obj.name) || line.read({"ShD", "ShortDescr"}, obj.short_descr) ||
           line.read({"Org"}, obj.orig_short) || line.read({"Desc", "Description"}, obj.description) ||
           line.read({"ExtF", "ExtraFlags"}, obj.extra_flags) || line.read({"WeaF", "WearFlags"}, obj.wear_flags) ||
           line.read({"Ityp", "ItemType"}, obj.item_type) || line.read({"Wt", "Weight"}, obj.weight) ||
           line.read({"Cond"}, obj.condition) || line.read({"Wear", "WearLoc"}, obj.wear_loc) ||
           line.read({"Lev", "Level"}, obj.level) || line.read({"Time", "Timer"}, obj.timer) ||
           line.read({"Cost"}, obj.cost) || line.read({"Val"}, obj.value) ||
           line.read_affect(obj.affects, "Fread_obj: unknown skill.");
}

void read_key(object_in_reading& reading, record_reader& line)
{
    object& obj = reading.obj;
    if (line.is({"Nest"})) {
        read_depth(reading, line.file);
    } else if (line.is({"Vnum"})) {
        // Reached only by a "Vnum" that is not the first word of the record. It sets the prototype
        // alone and copies none of its values.
        obj.obj_index = read_prototype(line.file);
    } else if (line.is({"Oldstyle"})) {
        // The object was saved while its prototype had the old format. If the prototype has the
        // new one by now, the saved values no longer fit and finish_object makes the object anew.
        reading.remake = obj.obj_index && obj.obj_index->new_format;
    } else if (line.is({"Enchanted"})) {
        obj.enchanted = true;
        recycle_all(obj.affects, recycle_affect);
    } else if (line.read({"Values", "Vals"}, obj.value[0], obj.value[1], obj.value[2], obj.value[3])) {
        // Files this old do not know weapon classes.
        if (obj.item_type == ITEM_WEAPON && obj.value[0] == 0 && obj.obj_index)
            obj.value[0] = obj.obj_index->value[0];
    } else if (line.is({"Spell"})) {
        read_spell(obj, line.file);
    } else if (line.is({"ExDe", "ExtraDescr"})) {
        read_extra_desc(obj, line.file);
    } else if (line.is({"Keyring"})) {
        fread_keyring(obj, line.file);
    } else if (!read_plain_key(obj, line)) {
        line.skip_unknown("Fread_obj: no match.");
    }
}

// Null for a record that lacks what every object needs.
object* finish_object(const object_in_reading& reading)
{
    object& obj = reading.obj;
    if (reading.depth < 0 || !obj.obj_index) {
        log_bug("Fread_obj: incomplete object.");
        recycle_object(obj);
        return nullptr;
    }

    // Worn at no place that exists, it could be neither seen nor taken off.
    if (!is_between(obj.wear_loc, WEAR_LOC_NONE, WEAR_LOC_COUNT - 1)) {
        log_bug("Fread_obj: bad wear location %d.", obj.wear_loc);
        obj.wear_loc = WEAR_LOC_NONE;
    }

    // Only the prototype and the worn place survive; the other saved fields go with the old
    // object. The return skips the listing and counting below, which create_object has done for
    // the new one.
    if (reading.remake) {
        object* remade = create_object(obj.obj_index, 0);
        remade->wear_loc = obj.wear_loc;
        recycle_object(obj);
        return remade;
    }

    object_list.push_front(obj);
    count_instance(*obj.obj_index, 1);
    // An old armor may hold just its pierce value, which then serves for all three: pierce 5 with
    // bash 0 becomes 5, 5, 5.
    if (!obj.obj_index->new_format && obj.item_type == ITEM_ARMOR && obj.value[ARMOR_BASH] == 0)
        obj.value[ARMOR_BASH] = obj.value[ARMOR_SLASH] = obj.value[ARMOR_PIERCE];
    return &obj;
}

} // namespace

void write_obj_records(const content_list& objects, record_writer& out, int depth)
{
    // Backwards, because reading puts each object at the head of its list.
    for (const object* obj = objects.last(); obj; obj = objects.before(*obj)) {
        // The container goes first, its contents one level deeper: a bag in the inventory gets
        // "Nest 0" and a sword in it "Nest 1".
        write_obj_record(*obj, out, depth);
        write_obj_records(obj->contents, out, depth + 1);
    }
}

void fread_obj(character& ch, text_reader& file, object_nest& obj_nest)
{
    object_in_reading reading{start_object(file)};
    for (record_reader line{file}; line.next();)
        read_key(reading, line);

    object* obj = finish_object(reading);
    // Stored even when null, so that the contents of a dropped container do not land in an earlier
    // one of the same depth.
    obj_nest[reading.depth] = obj;
    if (!obj)
        return;

    // At depth 0 this looks up -1, where only null is ever stored, so the object goes to the
    // character. So do the contents of a dropped container.
    if (object* container = obj_nest[reading.depth - 1])
        obj_into_obj(*obj, *container);
    else
        obj_into_char(*obj, ch);
}
