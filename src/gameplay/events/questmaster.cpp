/*
 * Sells items and services for quest points. `list_quest_goods` prints a fixed text, while
 * `buy_quest_goods` looks the name up in `quest_shop_table`, checks the buyer's points, makes the
 * item if there is one, takes the price and only then hands over. The handlers change the
 * character before they show anything, since what is shown can set off a program that removes
 * buyer or questmaster. The table and the printed list are separate, so goods added to one have to
 * be added to the other by hand.
 */
#include "gameplay/events/questmaster.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/world/vnums.hpp"

namespace {

// The texts in `give_practices` and the price list spell this number out, so they must change with
// it. The same goes for the gold below.
constexpr int PRACTICES_SOLD = 30;
constexpr int GOLD_SOLD = 200000;

void give_practices(const quest_visit& visit)
{
    add_saturating(visit.ch.practice, PRACTICES_SOLD);
    visit.show("$N gives 30 practices to $n.", TO_ROOM);
    visit.show("$N gives you 30 practices.", TO_ACTOR);
}

void give_gold(const quest_visit& visit)
{
    character& ch = visit.ch;
    // Saturates, so a buyer close to the limit gets less than 200,000 rather than an overflow.
    add_saturating(ch.gold, GOLD_SOLD);
    append_tagged_line(ch, BUG_FILE,
                       format_text("%s quest bought gold at: %s", ch.name, calendar_text(time_now) + '\n'));
    visit.show("$N gives 200,000 gold pieces to $n.", TO_ROOM);
    visit.show("$N has 200,000 in gold transfered from $s Swiss account to your balance.", TO_ACTOR);
}

void give_item(const quest_visit& visit, object& item)
{
    character& ch = visit.ch;
    if (item.obj_index->vnum == OBJ_VNUM_QUEST_MASK)
        append_plain_line(COMMAND_LOG_FILE, format_text("%s is buying a MASK!\n\r", ch.name));
    // The item takes the buyer's level, and it is in the inventory before anyone is told about it.
    item.level = ch.level;
    obj_into_char(item, ch);
    visit.show("$N gives $p to $n.", TO_ROOM, &item);
    visit.show("$N gives you $p.", TO_ACTOR, &item);
}

// Either an object or a service.
struct quest_goods {
    std::string_view keywords;
    int price; // quest points
    // Left at 0 in the rows that have a `service`, where it is never looked up.
    int vnum = 0;
    void (*service)(const quest_visit& visit) = nullptr;
};

// The first match sells, so "sword" buys the swordback shield.
constexpr quest_goods quest_shop_table[] = {
    {"amulet tear gods", 500, OBJ_VNUM_QUEST_AMULET},
    {"shield swordback hold", 750, OBJ_VNUM_QUEST_SHIELD},
    {"mask agony", 2500, OBJ_VNUM_QUEST_MASK},
    {"sword chaldahog demon slayer", 1000, OBJ_VNUM_QUEST_SWORD},
    {"axe goreshovel shovel", 1000, OBJ_VNUM_QUEST_AXE},
    {"cranial cranium nemesis mace", 1000, OBJ_VNUM_QUEST_MACE},
    {"stormstrike strike bow", 1000, OBJ_VNUM_QUEST_BOW},
    {"vipers coil whip", 1000, OBJ_VNUM_QUEST_WHIP},
    {"spine ripper dagger spineripper", 1000, OBJ_VNUM_QUEST_DAGGER},
    {"blood lance blood-lance spear", 1000, OBJ_VNUM_QUEST_SPEAR},
    {"ore starfire", 500, OBJ_VNUM_QUEST_ORE},
    {"mark beast tiger", 500, OBJ_VNUM_QUEST_RING},
    {"torch light lantern", 500, OBJ_VNUM_QUEST_TORCH},
    {"practices pracs prac practice", 200, 0, give_practices},
    {"gold gp", 200, 0, give_gold},
};

// clang-format off
constexpr std::string_view PRICE_LIST =
    "{MQuest Items {Cavailable for Purchase:{x\n\r"
    "{B1000{Gqp{W.........{xThe {DB{Rl{Do{Ro{Dd-{yL{Ya{yn{Yc{ye{x (Two-handed Spear)\n\r"
    "{B1000{Gqp{W.........{YC{Dh{Ra{Yl{Dd{Ra{Yh{Do{Rg {xthe '{rD{De{rm{Do{rn {DS{rl{Da{ry{De{rr{x'( One-handed sword)\n\r"
    "{B1000{Gqp{W.........{xThe {rG{Do{rr{De{rS{Dh{ro{Dv{re{Dl{x (Two-handed axe)\n\r"
    "{B1000{Gqp{W.........{xThe {WC{Dr{Wa{Dn{Wi{Da{Wl {RN{ce{Rm{ce{Rs{ci{Rs{x (One-handed mace)\n\r"
    "{B1000{Gqp{W.........{xThe {RS{rp{yi{rn{Re{yR{ri{Rpp{re{yr{x (One-handed dagger)\n\r"
    "{B1000{Gqp{W.........{xThe {GS{ct{go{cr{Gm{Cs{Gt{cr{gi{ck{Ge{x (Two-handed bow)\n\r"
    "{B1000{Gqp{W.........{xThe {GV{gi{Rp{re{Gr{y'{Rs {gC{Go{yi{Rl{x (One-handed whip)\n\r"
    "{B500{Gqp{W..........{CT{Bea{Cr {xof the {YG{rod{Ys{x (Necklace)\n\r"
    "{B500{Gqp{W..........{YM{Da{Yr{Dk {xof the {RB{me{Ra{ms{Rt{x (Ring)\n\r"
    "{B750{Gqp{W..........{ySw{wor{Dd{wba{yck {wH{Dol{wd{x (Shield)\n\r"
    "{B2500{Gqp{W.........{WMask {wof {gA{Yg{Do{Yn{gy{x (Mask)\n\r"
    "{B500{Gqp{W..........{G5 {Wlbs of {cSt{ca{Yrf{Ci{cre {WOre{x (Ore)\n\r"
    "{B500{Gqp{W..........{xa {Rt{yo{Yr{yc{Rh{x (Light)\n\r"
    "{B200{Gqp{W..........{x200,000 gold pieces (Moron)\n\r"
    "{B200{Gqp{W..........{x30 Practices (Ask and die)\n\r"
    "\t{CTo buy an item, type {w'{GQUEST BUY {D<{Bitem{D>{w'{C.{x\n\r";
// clang-format on

} // namespace

void list_quest_goods(const quest_visit& visit)
{
    visit.show("$n asks $N for a list of quest items.", TO_ROOM);
    visit.show("You ask $N for a list of quest items.", TO_ACTOR);
    // The two lines shown may have started a program, so the list is sent only if both are still
    // there.
    if (visit.both_present())
        text_to_char(PRICE_LIST, visit.ch);
}

void buy_quest_goods(const quest_visit& visit, std::string_view name)
{
    character& ch = visit.ch;
    if (name.empty())
        return text_to_char("To buy an item, type 'QUEST BUY <item>'.\n\r", ch);

    const quest_goods* goods =
        std::ranges::find_if(quest_shop_table, [&](const quest_goods& row) { return name_match(name, row.keywords); });
    if (goods == std::end(quest_shop_table))
        return visit.say("I don't have that item, %s.", ch.name);
    // A price equal to the balance is accepted: 500 points buy the torch and leave 0.
    if (ch.quest_points < goods->price)
        return visit.say("Sorry, %s, but you don't have enough quest points for that.", ch.name);

    // Made before the points are taken, so a vnum with nothing to create costs the buyer nothing.
    // A null item is normal for a service.
    object* item = goods->service ? nullptr : create_object(get_obj_index(goods->vnum), ch.level);
    if (!item && !goods->service)
        return visit.say("I don't have that item, %s.", ch.name);

    // The price goes before the handover, so a program set off by it already sees the reduced
    // balance and the same points can't be spent twice.
    ch.quest_points -= goods->price;
    if (item)
        give_item(visit, *item);
    else
        goods->service(visit);
}
