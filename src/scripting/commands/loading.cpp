// The script commands that make, change and destroy mobiles and objects.

#include "core/core.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/objects/wearing.hpp"
#include "scripting/commands/handlers.hpp"

#include <optional>

namespace {

// Takes the vnum that was asked for first, then the owner's.
constexpr by_owner_kind<format_for<int, int>> UNKNOWN_MOBILE{"Mpmload: bad mob index (%d) from mob %d",
                                                             "Opmload: bad mob index (%d) from obj %d",
                                                             "Rpmload: bad mob index (%d) from room %d"};

// Serves twice in script_oload: as the upper limit for a level that is given, and as the level
// itself when a mobile or an object gives none.
int highest_load_level(prog_owner owner)
{
    return owner.mob ? effective_trust(*owner.mob) : owner.obj ? owner.obj->level : LEVEL_IMMORTAL;
}

// Only a mobile keeps what it loads: unless told "room", and on its body when told "wear".
void place_loaded(prog_owner owner, object& obj, std::string_view where)
{
    // Only the first letter is looked at, so "r" works like "room". An object that cannot be taken
    // goes to the floor even when told "wear".
    if (!owner.mob || where.starts_with('r') || !obj.wear_flags.has(WEAR_TAKE))
        return obj_into_room(obj, *owner_room(owner));
    // Given to the mobile before wear_obj is called, so what it puts on is already in its
    // possession.
    obj_into_char(obj, *owner.mob);
    if (where.starts_with('w'))
        wear_obj(*owner.mob, obj, true);
}

// Players, the owner itself and whatever is flagged against purging stay.
void purge_room(prog_owner owner)
{
    const room_index& room = *owner_room(owner);
    for (character& ch : room.characters)
        if (is_npc(ch) && &ch != owner.mob && !ch.act.has(ACT_NOPURGE))
            extract_char(ch, true);
    // Runs after the mobiles are gone, so anything their removal leaves on the floor is purged in
    // the same call.
    for (object& obj : room.contents)
        if (&obj != owner.obj && !obj.extra_flags.has(EXTRA_NOPURGE))
            extract_obj(obj);
}

// A carried object reaches its carrier's other belongings too.
object* find_obj_to_purge(prog_owner owner, std::string_view name)
{
    // The nearest match wins: first what is near the owner, then the carrier's inventory, then
    // what the carrier wears. The two later steps run only for an object that someone carries.
    object* obj = find_obj_near(owner, name);
    const character* carrier = owner.obj ? owner.obj->carrier : nullptr;
    if (!obj && carrier)
        obj = get_obj_inventory(*carrier, name, nullptr);
    if (!obj && carrier)
        obj = get_obj_equipped(*carrier, name, false);
    return obj;
}

// extract_obj takes the object away while the list is being walked, so this too depends on a list
// that allows removal.
void extract_carried(const character& ch, auto&& is_chosen)
{
    for (object& obj : ch.carrying)
        if (is_chosen(obj))
            extract_obj(obj);
}

// Empty for an unknown operator, and for a division by 0.
std::optional<int64_t> apply_modifier(int64_t level, char op, int operand)
{
    // The level is widened to 64 bits before the arithmetic, so a sum or product of two ints
    // cannot overflow here; read_attribute narrows the result. Division drops the fraction: level
    // 25 with "/10" gives 2.
    switch (op) {
    case '+':
        return level + operand;
    case '-':
        return level - operand;
    case '*':
        return level * operand;
    case '/':
        return operand != 0 ? std::optional{level / operand} : std::nullopt;
    default:
        return std::nullopt;
    }
}

// The word is "none", a number, or an operator and a number to apply to the level. False for a fault, which is logged.
bool read_attribute(const object& obj, std::string_view word, int level, int& field)
{
    // The field keeps the value that the caller put in it, so "none" means unchanged.
    if (word == "none")
        return true;

    // An empty word counts as plain so that neither front() nor substr(1) is applied to it. A
    // leading sign is an operator, never part of a plain number: at level 30, "40" gives 40, "+5"
    // gives 35 and "-5" gives 25.
    const bool is_plain = word.empty() || is_digit(word.front());
    const std::string_view number = is_plain ? word : word.substr(1);
    if (!is_integer_text(number)) {
        log_bug("OpAttrib: received non-number argument from vnum %d", obj.obj_index->vnum);
        return false;
    }

    const std::optional<int64_t> value =
        is_plain ? to_number(number) : apply_modifier(level, word.front(), to_number(number));
    // A result too large for an int is clamped to its range instead of wrapping. On a fault the
    // field is left alone.
    if (value)
        field = saturate(*value);
    else
        log_bug("OpAttrib: invalid modifier from vnum %d", obj.obj_index->vnum);
    return value.has_value();
}

} // namespace

void script_mload(prog_owner owner, std::string_view argument)
{
    const std::string vnum = first_word(argument);
    // A word that is not a number is dropped silently; only a number without a prototype is
    // logged.
    if (!is_integer_text(vnum))
        return;
    mob_index* prototype = mob_index_hash.find(to_number(vnum));
    if (!prototype)
        return log_bug(UNKNOWN_MOBILE[owner.kind], to_number(vnum), owner_vnum(owner));
    char_to_room(*spawn_mobile(prototype), owner_room(owner));
}

void script_oload(prog_owner owner, std::string_view argument)
{
    const std::string vnum = peel_argument(argument);
    const std::string level_word = peel_argument(argument);
    // The level comes before the place, so a mobile that wants "wear" must give a level too: in
    // "3001 wear" the second word is taken as a level and refused, while "3001 20 wear" loads at
    // level 20 and puts it on.
    const bool has_level = owner.room || !level_word.empty(); // a room has no level to fall back on
    if (!is_integer_text(vnum) || (has_level && !is_integer_text(level_word)))
        return log_owner_fault(owner, {"Mpoload - Bad syntax from vnum %d.", "Opoload - Bad syntax from vnum %d.",
                                       "Rpoload - Bad syntax from vnum %d."});

    const int level = has_level ? to_number(level_word) : highest_load_level(owner);
    // Only a given level is checked, since the fallback is the limit itself.
    if (has_level && !is_between(level, 0, highest_load_level(owner)))
        return log_owner_fault(owner, {"Mpoload - Bad level from vnum %d.", "Opoload - Bad level from vnum %d.",
                                       "Rpoload - Bad level from vnum %d."});
    obj_index* prototype = obj_index_hash.find(to_number(vnum));
    if (!prototype)
        return log_owner_fault(owner, {"Mpoload - Bad vnum arg from vnum %d.", "Opoload - Bad vnum arg from vnum %d.",
                                       "Rpoload - Bad vnum arg from vnum %d."});

    // Both earlier words have been peeled off, so this reads the third one, the place.
    place_loaded(owner, *create_object(prototype, level), first_word(argument));
}

void script_purge(prog_owner owner, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return purge_room(owner);

    // Characters are tried before objects, so an object is reached only when no character nearby
    // answers to the name. A player ends the search with a fault, without a look at objects.
    if (character* victim = find_char_near(owner, name)) {
        if (is_player(*victim))
            return log_owner_fault(owner,
                                   {"Mppurge - Purging a PC from vnum %d.", "Oppurge - Purging a PC from vnum %d.",
                                    "Rppurge - Purging a PC from vnum %d."});
        return extract_char(*victim, true);
    }

    object* obj = find_obj_to_purge(owner, name);
    if (!obj)
        return log_owner_fault(owner, {"Mppurge - Bad argument from vnum %d.", "Oppurge - Bad argument from vnum %d.",
                                       "Rppurge - Bad argument from vnum %d."});
    extract_obj(*obj);
}

void script_junk(prog_owner owner, std::string_view argument)
{
    // Read without a check, so this command needs a mobile as its owner.
    const character& mob = *owner.mob;
    const object_choice choice{first_word(argument)};
    // A choice of several goes through all that the mobile carries and destroys each match; a
    // single one ends at the first object found.
    if (choice.several)
        return extract_carried(mob, [&](const object& obj) { return choice.includes(obj); });

    // Worn objects come before the inventory: with one of the same name in each place, the worn
    // one is destroyed. Finding neither is no fault.
    object* worn = get_obj_equipped(mob, choice.name, true);
    if (object* obj = worn ? worn : get_obj_inventory(mob, choice.name))
        extract_obj(*obj);
}

void script_remove(prog_owner owner, std::string_view argument)
{
    const character* victim = find_char_near(owner, peel_argument(argument));
    if (!victim)
        return;
    const std::string which = first_word(argument);
    if (which != "all" && !is_integer_text(which))
        return log_owner_fault(owner,
                               {"MpRemove: Invalid object from vnum %d.", "OpRemove: Invalid object from vnum %d.",
                                "RpRemove: Invalid object from vnum %d."});

    // The number is parsed only when the word is not "all", as the comparison stops at the first
    // true side.
    extract_carried(*victim,
                    [&](const object& obj) { return which == "all" || obj.obj_index->vnum == to_number(which); });
}

void script_attrib(prog_owner owner, std::string_view argument)
{
    // Needs an object as its owner, because the changes are made to that object.
    object& obj = *owner.obj;
    const std::string name = peel_argument(argument);
    // "worn" stands for whoever carries the object, and for nobody while it lies on the floor. The
    // target's level is what the operators work on, not the object's own.
    const character* target = name == "worn" ? obj.carrier : find_char_near(owner, name);
    if (!target)
        return;

    // Each call peels one word, so the order of the calls is the order of the words: level,
    // condition, then the values.
    const auto read = [&](int& field) { return read_attribute(obj, peel_argument(argument), target->level, field); };
    // The words are read into copies. A fault in a later word then leaves the object untouched,
    // and "none" finds the present value already in place.
    int level = obj.level;
    int condition = obj.condition;
    auto values = obj.value;
    // Reading stops at the first fault, so one bad line logs one fault. With a target of level 20,
    // "+5 none" sets the level to 25 and keeps the condition.
    if (!read(level) || !read(condition) || !std::ranges::all_of(values, read))
        return;

    // Created before the first write and alive until the function ends, so it spans all three
    // changes.
    const object_change change{obj};
    obj.level = level;
    obj.condition = condition;
    obj.value = values;
}
