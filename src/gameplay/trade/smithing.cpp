/*
 * Turns carried ore into finished items and melts ore into plain or refined blocks. do_smith
 * checks the request, gathers it in a forging and passes it to forge, which runs begin_work, then
 * the steps of FORGING_STEPS in order, and finally swaps the ore for the product. Work that stops
 * part of the way can leave a mark on the ore that bars it from another attempt. do_smelt and
 * do_refine share melt_down, whose block is again ore and can be forged or melted later.
 */
#include "gameplay/trade/smithing.hpp"

#include "core/core.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/trade/smithing_tables.hpp"
#include "mechanics/progression/improvement.hpp"
#include "mechanics/progression/talents.hpp"

namespace {

// The value of an ore that counts the work done on it. Ore on which work was broken off cannot be forged again.
constexpr int ORE_TAINT = 0;

// Integer division drops the rest: 57 pounds of ore give 5 refined pounds.
constexpr int ORE_PER_REFINED_POUND = 10;
// A needed skill of 60 shows 2 stars, and anything below 28 is raised to 1.
constexpr int DIFFICULTY_PER_STAR = 28;
constexpr int ITEMS_PER_LINE = 3;

struct quality_band {
    // The lowest skill that earns the word.
    int least_skill;
    std::string_view word;
};

// Must run from high to low, because the first band reached wins: skill 140 passes 200 and 166 and
// gets "skillfully". The INT_MIN row fits any skill, so the search in quality_word cannot come
// back without a match.
constexpr quality_band QUALITY_BANDS[] = {
    {200, "flawlessly"}, {166, "perfectly"}, {133, "skillfully"}, {100, "masterfully"}, {90, "finely"},
    {75, "well"},        {50, "properly"},   {25, "simply"},      {10, "plainly"},      {INT_MIN, "poorly"},
};

// In the messages, $t is the tool.
struct forging_step {
    // The item type to look for among the objects lying in the smith's room.
    int tool;
    std::string_view tool_missing;
    // Whether reaching this step marks the ore as worked on.
    bool taints;
    act_template to_room;
    act_template to_smith;
};

// The order is the order of work. Furnace and anvil do not taint, so a smithy lacking either of
// them, or the hammer, leaves the ore fit for another try. Once the hammer has been used, a
// missing barrel stops the work with the ore tainted.
constexpr forging_step FORGING_STEPS[] = {
    {ITEM_SMITH_FURNACE, "There is no anvil here for you to work upon.\n\r", false,
     "$n prepares the ore by placing it in the furnace.", "You prepare the ore by placing it in the furnace."},
    {ITEM_SMITH_ANVIL, "There is no anvil here for you to work upon.\n\r", false, {}, {}},
    {ITEM_SMITH_HAMMER, "There is no hammer here for you to work with\n\r", true,
     "$n places the heated ore on the anvil and begins to shape it with $t.",
     "You place the heated ore on the anvil and begin to shape it with $t."},
    {ITEM_SMITH_BARREL, "There is no barrel of water here for you to quench your work in.\n\r", true,
     "$n places the cooling material in a barrel of water to quench it.",
     "You place the cooling material in a barrel of water to quench it."},
    {ITEM_SMITH_GRINDER, "There is no grinder here for you to finish your work on.\n\r", true,
     "$n spins the grinding wheel to smooth the rough edges of $s work.",
     "You spin the grinding wheel to smooth the rough edges of your work."},
};

// One attempt at one item. It holds references, so smith, ore and the two table rows must outlive
// it; the ore may be used only until forge extracts it.
struct forging {
    character& smith;
    object& ore;
    const smith_material& material;
    const smith_item& item;
    // Taken once when the work begins, so the training inside forge does not alter the product
    // being made.
    int skill;
    // Built from smith, which must therefore stay declared above it. Watching starts when the
    // forging is created.
    presence_watch presence{smith};

    // A program that hears the work may take the smith or the ore away.
    bool broken_off() const { return presence.ended() || ore.carrier != &smith; }
};

int forging_talent(const character& ch)
{
    return return_bonus(ch, "combat.offense");
}

// Skill and talent are added in 64 bits and then saturated, so a large bonus cannot wrap around.
int forging_skill(const character& ch)
{
    return saturate(int64_t{get_skill(ch, sn_forging)} + forging_talent(ch));
}

std::string_view quality_word(int skill)
{
    return std::ranges::find_if(QUALITY_BANDS, [&](const quality_band& band) { return skill >= band.least_skill; })
        ->word;
}

// At least one star is shown, even when the needed skill is below DIFFICULTY_PER_STAR.
std::string difficulty(int skill_needed)
{
    return std::string(std::max(skill_needed / DIFFICULTY_PER_STAR, 1), '*');
}

// Null, with the character refused, when the world lacks it. Ask before any ore is touched.
obj_index* product_prototype(const character& ch, int vnum)
{
    obj_index* prototype = get_obj_index(vnum);
    if (!prototype) {
        log_bug("Smithing: no object %d.", vnum);
        text_to_char("You can't do that.\n\r", ch);
    }
    return prototype;
}

void show_smith_syntax(const character& ch)
{
    text_to_char("None of the arguments can be null, and the syntax must be exact.\n\r\n\r"
                 "Syntax:  smith <material> into <item>\n\r"
                 "Example: smith steel into dagger\n\r",
                 ch);
}

void list_forgeable_items(const character& ch)
{
    const int skill = forging_skill(ch);
    text_to_char("Item\t\t\tDifficulty Item\t\t\tDifficulty Item\t\t\tDifficulty\n\r", ch);
    for (int row = 1; const smith_item& item : smith_item_table) {
        debug_to_char(ch, "do_smith: skill=%d talent_bonus=%d sum=%d\n\r", get_skill(ch, sn_forging),
                      forging_talent(ch), skill);
        // Items beyond the smith's present skill are left out of the list.
        if (skill >= item.difficulty)
            format_to_char(ch, "%-21.21s {W%7s{x%s", item.keyword, difficulty(item.difficulty),
                           row % ITEMS_PER_LINE == 0 ? "\n\r" : " ");
        ++row;
    }
    text_to_char("\n\rDifficulty on a scale of 1 through 7 stars, 1 being easiest, 7 being hardest.\n\r", ch);
}

// False when the item is beyond the smith.
bool begin_work(const forging& work)
{
    character& ch = work.smith;
    const smith_item& item = work.item;
    // The wait comes before the skill is compared, so an attempt that is too hard still costs the
    // time.
    impose_wait(ch, item.lag);
    act("$n settles at the smithy.", ch, {}, {}, TO_ROOM);
    // The message above can end the work, so this is asked before anything else is done with the
    // smith.
    if (work.broken_off())
        return false;
    // An equal skill is enough. No taint has been added at this point, so the ore stays usable.
    if (item.difficulty > work.skill) {
        act_for_all("$n was unable to properly perform the work. Fortunately, the material was spared.",
                    "You were unable to properly perform the work. Fortunately, the material was spared.", ch, {});
        return false;
    }

    const int excess = work.skill - item.difficulty;
    format_to_char(ch, "Your are making %s %s from %s.\n\r", item.article, item.keyword, work.material.keyword);
    // The excess is shown in white from 3 upwards and in red below: difficulty 84 with skill 90
    // gives a white 6.
    format_to_char(ch, "Smithing Summary: {D({W%d{D,{W%d{D,{%c%d{D){x", item.difficulty, work.skill,
                   excess >= 3 ? 'W' : 'R', excess);
    text_to_char(" (difficulty,skill,excess)\n\r", ch);
    return true;
}

// False when the work stops here.
bool take_step(const forging& work, const forging_step& step)
{
    character& ch = work.smith;
    // The first fitting object in the room serves as the tool; it is only looked at and named in
    // the messages, not used up.
    const object* tool = ch.in_room->contents.find_if([&](const object& obj) { return obj.item_type == step.tool; });
    if (!tool) {
        text_to_char(step.tool_missing, ch);
        return false;
    }
    // Asked only at the furnace, the first step. The later steps taint the ore themselves, so
    // asking there would turn down the work in progress.
    if (step.tool == ITEM_SMITH_FURNACE && work.ore.value[ORE_TAINT] != 0) {
        text_to_char(
            "{R->{xThis ore has been tainted somehow. Please give to Morvek for a full refund of non-tainted ore.\n\r",
            ch);
        return false;
    }

    // Marked before the messages, so ore that a listener takes away during them already carries
    // the taint.
    if (step.taints)
        add_saturating(work.ore.value[ORE_TAINT], 1);
    act_for_all(step.to_room, step.to_smith, ch, tool->short_descr.str());
    // Asked after the messages, since those are what can part the smith from the ore.
    return !work.broken_off();
}

void describe_product(object& product, const forging& work)
{
    const smith_item& item = work.item;
    const smith_material& material = work.material;
    product.name = format_text("%s %s", material.keyword, item.keyword);
    // Skill 140 gives a phrase with "skillfully forged from". The closing colour codes end each
    // display name, so its colour does not run on.
    product.short_descr = format_text("%s %s{x, %s forged from %s %s{x", item.article, item.display_name,
                                      quality_word(work.skill), material.adjective, material.display_name);
    product.orig_short = product.short_descr;
    // Built from the finished short description, so it has to come after it.
    product.description = format_text("Here lies %s.", product.short_descr);
    product.material = material.keyword;
}

// Types without a case here keep the values they got from the prototype.
void set_product_values(object& product, const forging& work)
{
    const smith_item& item = work.item;
    switch (item.item_type) {
    case ITEM_WEAPON:
        product.value[0] = item.weapon.weapon_class;
        product.value[1] = item.weapon.dice_number;
        product.value[2] = item.weapon.dice_size;
        product.value[3] = attack_by_name(item.weapon.attack);
        break;
    case ITEM_ARMOR:
        // All armor values are the same sum: 5 for the item, 3 for the material and a skill of 120
        // / 4 = 30 make 38.
        std::fill_n(product.value.begin(), ARMOR_TYPE_COUNT, item.armor + work.material.armor_bonus + work.skill / 4);
        break;
    case ITEM_QUIVER:
        // A quiver depends on the material alone; the smith's skill plays no part in its values.
        product.value[0] = work.material.quiver_size;
        product.value[1] = work.material.arrow_vnum;
        break;
    }
}

// A bonus of zero or less adds no affect at all.
void add_material_bonus(object& product, int location, int bonus)
{
    if (bonus > 0)
        affect_add_object(product, {.level = product.level, .duration = -1, .location = location, .modifier = bonus});
}

// The product starts as a copy of the prototype, and what is not set here stays as the prototype
// has it. It is in no place yet, so the caller has to put it somewhere.
object& make_product(const forging& work, obj_index& prototype)
{
    const smith_item& item = work.item;
    object& product = *create_object(&prototype, 0);
    describe_product(product, work);
    set_item_type(product, item.item_type);
    product.wear_flags.set(WEAR_TAKE | item.worn);
    product.weight = 1;
    product.condition = 100;
    product.cost = item.cost;
    // Skill lowers the level: a smith of level 50 with skill 120 makes an item of level 38, though
    // never below the item's own minimum.
    product.level = std::max(work.smith.level - work.skill / 10, item.min_level);
    set_product_values(product, work);
    // The affects take their level from the product, so its level must be set before this.
    add_material_bonus(product, APPLY_HITROLL, work.material.hitroll);
    add_material_bonus(product, APPLY_DAMROLL, work.material.damroll);
    return product;
}

void forge(const forging& work)
{
    character& ch = work.smith;
    // Looked up before begin_work, so a missing prototype costs neither waiting time nor ore.
    obj_index* prototype = product_prototype(ch, work.item.prototype);
    if (!prototype || !begin_work(work))
        return;
    // A step that fails ends the work without a product. The ore stays where it is, with whatever
    // taint the earlier steps have added.
    for (const forging_step& step : FORGING_STEPS)
        if (!take_step(work, step))
            return;

    improve_skill(ch, sn_forging, true, 1);
    // The distance from the first row of each table gives the row number, so item and material
    // must be references into those tables and not copies.
    debug_to_char(ch, "do_smith: (i,x)=(%d,%d)\n\r", &work.item - smith_item_table.data(),
                  &work.material - smith_material_table.data());
    // The ore is used up whole, even if it weighs more than the item needed. From here on only the
    // item and material of the work may be read.
    extract_obj(work.ore);
    obj_into_char(make_product(work, *prototype), ch);
    format_to_char(ch, "Finally done with your labour, you hold %s brand new %s in your hands.\n\r", work.item.article,
                   work.item.keyword);
    improve_skill(ch, sn_forging, true, 1);
}

// The object's name must begin with the material's keyword. A "steel block 40" is therefore steel
// ore again, while a "refined steel block 40" is not.
bool is_ore_of(const object& obj, const smith_material& material)
{
    return obj.item_type == ITEM_SMITH_ORE && is_prefix(material.keyword, obj.name);
}

bool carries_ore(const character& ch, const smith_material& material)
{
    return ch.carrying.find_if([&](const object& obj) { return is_ore_of(obj, material); });
}

// Destroys all the ore of one material that the character carries, for a nameless block of the same weight that is in
// no place yet. Null, with the ore kept, when no block can be made.
object* melt_down(character& ch, const smith_material& material)
{
    // Made sure of before the loop below, which cannot give destroyed ore back.
    obj_index* prototype = product_prototype(ch, OBJ_VNUM_SMITHING_BLANK);
    if (!prototype)
        return nullptr;

    object& block = *create_object(prototype, 1);
    set_item_type(block, ITEM_SMITH_ORE);
    block.wear_flags.toggle(WEAR_TAKE);
    block.level = ch.level;
    // Starts from zero so that only the melted ore counts: pieces of 12, 30 and 8 pounds make a
    // block of 50.
    block.weight = 0;
    for (object& obj : ch.carrying) {
        if (is_ore_of(obj, material)) {
            // The weight has to be read before the object is extracted. The loop removes the
            // object it stands on, so the list must allow that while it is being walked.
            add_saturating(block.weight, obj.weight);
            extract_obj(obj);
        }
    }
    return &block;
}

} // namespace

void do_smith(character& ch, std::string_view argument)
{
    if (is_npc(ch) || !ch.desc)
        return;

    const std::string ore_name = peel_argument(argument);
    const std::string into = peel_argument(argument);
    const std::string item_name = peel_argument(argument);
    // Taken before the ore is looked up, so the list can be read without carrying any.
    if (ore_name == "list")
        return list_forgeable_items(ch);

    object* ore = get_obj_inventory(ch, ore_name);
    if (!ore || into != "into" || item_name.empty())
        return show_smith_syntax(ch);
    if (ore->item_type != ITEM_SMITH_ORE)
        return format_to_char(ch, "%s is not a workable piece of ore.\n\r", ore->name);
    // The material comes from the name of the ore found and not from the word typed, which may be
    // any word that finds the object.
    const smith_material* material = smith_material_of(ore->name);
    if (!material)
        return text_to_char("That ore isnt on the list!\n\r", ch);
    // The item's keyword must match in full; an abbreviation is not accepted.
    const auto item = std::ranges::find(smith_item_table, item_name, &smith_item::keyword);
    if (item == smith_item_table.end())
        return format_to_char(ch, "%s is not on the forgeable item list", item_name);
    // Half the item's cost in pounds, rounded up: a cost of 15 needs 8 pounds, and so does 16.
    if (ore->weight < (item->cost + 1) / 2)
        return text_to_char("You do not have adaquete material.\n\r", ch);

    forge({ch, *ore, *material, *item, forging_skill(ch)});
}

void do_smelt(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    if (word.empty())
        return text_to_char("Syntax:  smelt <ore>\n\rExample: smith steel\n\r", ch);
    const smith_material* material = smith_material_of(word);
    // Making sure of at least one piece here means that melt_down always has something to put into
    // the block.
    if (!material || !carries_ore(ch, *material))
        return text_to_char("That ore isnt on the list!\n\r", ch);

    object* block = melt_down(ch, *material);
    if (!block)
        return;
    // The name begins with the material's keyword, so is_ore_of knows the block as ore and a later
    // smelting takes it in too.
    block->name = format_text("%s block %d", material->keyword, block->weight);
    block->short_descr = format_text("a %d lb block of %s", block->weight, material->keyword);
    block->description = format_text("%s lies here", block->short_descr);
    // The block belongs to nobody until this call, and it is given only once it is fully
    // described.
    obj_into_char(*block, ch);
    format_to_char(ch, "You have smelted your %s into a %d lb block.\n\r", material->keyword, block->weight);
}

void do_refine(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    if (word.empty())
        return text_to_char("Syntax:  refine <ore>\n\rExample: refine steel\n\r", ch);
    const smith_material* plain = smith_material_of(word);
    if (!plain)
        return format_to_char(ch, "%s isn't a valid ore.\n\r", word);

    format_to_char(ch, "You heat the furnace, preparing to refine %s.\n\r", plain->keyword);
    // The refined form is a material of its own, found by putting "refined" before the plain
    // keyword. A material without such a row cannot be refined.
    const smith_material* refined = smith_material_of(format_text("refined %s", plain->keyword));
    if (!refined)
        return text_to_char("That refined ore isnt on the list!\n\r", ch);
    format_to_char(
        ch, "{WHaving researched this procedure in your travels, you expertly prepare to refine the ore into %s{x\n\r",
        refined->keyword);
    // Up to here only messages have been sent; the ore is destroyed in melt_down below.
    if (!carries_ore(ch, *plain))
        return format_to_char(ch, "You don't seem to have any %s", plain->keyword);

    object* block = melt_down(ch, *plain);
    if (!block)
        return;
    // Beginning with the refined keyword keeps the block apart from plain ore, so a later smelting
    // of the plain material leaves it alone.
    block->name = format_text("%s block %d", refined->keyword, block->weight);
    block->weight /= ORE_PER_REFINED_POUND;
    // Written after the division, so it shows the refined weight.
    block->short_descr =
        format_text("a %d lb block of %s %s{x", block->weight, refined->adjective, refined->display_name);
    block->description = format_text("%s lies here.", block->short_descr);
    obj_into_char(*block, ch);
    format_to_char(ch, "You have refined your %s into a %d lb block of %s.\n\r", plain->keyword, block->weight,
                   refined->keyword);
}
