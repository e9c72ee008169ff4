/*
 * Lets a character give objects up for silver, show a container's contents to somebody, and turn
 * quest points into a token object. A sacrifice destroys objects on the room's floor, one by name
 * or several by choice, while a donation moves one from the inventory into the pit in the altar
 * room. Requests are checked before anything changes. Rewards are worked out while the object
 * still has its cost, then added with saturation.
 */
#include "gameplay/objects/offerings.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/talk/groups.hpp"

namespace {

constexpr int LEVEL_DONATES_ANYTHING = 91;
constexpr double TOKEN_PRICE_FACTOR = 1.05;

// Three silver per level is the ceiling, or 1 at level 0 and below. At level 10 the ceiling is 30:
// a corpse brings all 30, an object of cost 12 brings 12, one of cost 500 brings 30, and one with
// a cost of 0 or less brings nothing.
int sacrifice_value(const object& obj)
{
    const int value = obj.level > 0 ? saturate(int64_t{obj.level} * 3) : 1;
    return is_corpse(obj) ? value : std::clamp(obj.cost, 0, value);
}

bool is_unlooted_player_corpse(const object& obj)
{
    return obj.item_type == ITEM_PC_CORPSE && !obj.contents.empty();
}

bool is_acceptable_sacrifice(const object& obj)
{
    return obj.wear_flags.has(WEAR_TAKE) && !obj.wear_flags.has(WEAR_NOSAC);
}

void reward_sacrifice(character& ch, int silver)
{
    add_saturating(ch.silver, silver);
    // A count above 1 means that somebody else of the group is in the room; a single coin cannot
    // be divided.
    if (splits_automatically(ch) && silver > 1 &&
        ch.in_room->characters.count_if([&](const character& each) { return in_same_group(&each, &ch); }) > 1)
        do_split(ch, format_text("%d", silver));
}

void sacrifice_one(character& ch, std::string_view name)
{
    object* obj = get_obj_in_list(ch, name, ch.in_room->contents);
    if (!obj)
        return text_to_char("You can't find it.\n\r", ch);
    if (is_unlooted_player_corpse(*obj))
        return text_to_char("Admin wouldn't like that.\n\r", ch);
    if (!is_acceptable_sacrifice(*obj))
        return act("$p is not an acceptable sacrifice.", ch, obj, {}, TO_ACTOR);
    if (refuse_if_in_use(ch, *obj))
        return;

    const int silver = sacrifice_value(*obj);
    if (silver == 1)
        text_to_char("Admin gives you one silver coin for your sacrifice.\n\r", ch);
    else
        format_to_char(ch, "Admin gives you %d silver coins for your sacrifice.\n\r", silver);
    reward_sacrifice(ch, silver);

    // Both messages name the object, so it is extracted last.
    act("$n sacrifices $p to Admin.", ch, obj, {}, TO_ROOM);
    wiznet_broadcast("$N sends up $p as a burnt offering.", &ch, obj, WIZNET_SACCING, {}, 0);
    extract_obj(*obj);
}

void sacrifice_several(character& ch, const object_choice& choice)
{
    const presence_watch presence{ch};
    bool found = false;
    for (object& obj : ch.in_room->contents) {
        if (!choice.includes(obj) || !is_acceptable_sacrifice(obj) || is_unlooted_player_corpse(obj))
            continue;
        found = true;
        // The value has to be read before extract_obj takes the object away.
        const int silver = sacrifice_value(obj);
        extract_obj(obj);
        reward_sacrifice(ch, silver);
        // The reward can run do_split, after which the character may no longer be present, so the
        // walk over the room's contents stops there.
        if (presence.ended())
            break;
    }

    if (found)
        wiznet_broadcast("$N sends up everything in that room as a burnt offering.", &ch, nullptr, WIZNET_SACCING, {},
                         0);
    else
        text_to_char("There is nothing sacrificable in this room.\n\r", ch);
}

// By prototype, because anyone can drop something named "pit" there.
object* donation_pit()
{
    const room_index* altar = get_room_index(ROOM_VNUM_ALTAR);
    if (!altar)
        return nullptr;
    return altar->contents.find_if([](const object& obj) { return obj.obj_index->vnum == OBJ_VNUM_DONATION_PIT; });
}

// Nothing for what the donor's alignment keeps it from using anyway.
int donation_reward(const character& ch, const object& obj)
{
    const bool useless_to_donor =
        (is_evil(ch) && obj.extra_flags.has(EXTRA_ANTIEVIL)) || (is_good(ch) && obj.extra_flags.has(EXTRA_ANTIGOOD));
    // A cost of 100 pays 20, and a cost from 1 to 9 pays 1, because the quotient is raised to at
    // least 1. Without a positive cost and a positive level there is no pay.
    return useless_to_donor || obj.cost <= 0 || obj.level <= 0 ? 0 : std::max(1, obj.cost / 5);
}

void donate(character& ch, object& obj, object& pit)
{
    // The pit wipes out the cost.
    const int reward = donation_reward(ch, obj);
    obj_from_char(obj);
    obj_into_obj(obj, pit);
    add_saturating(ch.silver, reward);

    // The room is told only when the donor stands somewhere other than the pit's room; the donor
    // is told in both cases.
    if (ch.in_room != pit.in_room)
        act("$n donates {Y$p{x.", ch, obj, {}, TO_ROOM);
    act("You donate {Y$p{x.", ch, obj, {}, TO_ACTOR);
    if (reward == 1)
        text_to_char("You receive {wone silver{x for your donation.\n\r", ch);
    else if (reward > 1)
        format_to_char(ch, "You receive {w%d silver{x for your donation.\n\r", reward);
}

void mint_token(character& ch, int points)
{
    // A token costs 5 percent more than it holds. For 10 points the price is 10.5, so 10 quest
    // points are too few; with 50, 39.5 would remain and the cast drops the fraction, leaving 39.
    const double price = points * TOKEN_PRICE_FACTOR;
    if (price > ch.quest_points)
        return text_to_char("You dont have that many QP's", ch);
    object* token = create_object(get_obj_index(OBJ_VNUM_QUEST_TOKEN), 0);
    if (!token)
        return text_to_char("You can't do that.\n\r", ch);

    format_to_char(ch, "{WYou have created a {C%d {CQP {MQ{Gu{Re{Bs{Yt {Dt{Wo{wk{ye{bn{x.\n\r", points);
    ch.quest_points = static_cast<int>(ch.quest_points - price);
    token->short_descr = format_text("a {Y%d {CQP {MQ{Gu{Re{Bs{Yt {Dt{Wo{wk{ye{bn{x", points);
    // The token carries the points without the surcharge.
    token->value[0] = points;
    obj_into_char(*token, ch);
}

} // namespace

void do_sacrifice(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    if (word.empty() || same_text(word, ch.name)) {
        act("$n offers $mself to Admin, who graciously declines.", ch, {}, {}, TO_ROOM);
        return text_to_char("Admin appreciates your offer and may accept it later.\n\r", ch);
    }

    if (const object_choice choice{word}; choice.several)
        sacrifice_several(ch, choice);
    else
        sacrifice_one(ch, word);
}

void do_donate(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Donate what?\n\r", ch);
    if (ch.position == POSITION_FIGHTING)
        return text_to_char(" You're {Yfighting!{x\n\r", ch);
    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        return text_to_char("You do not have that!\n\r", ch);
    // From level 91 up the drop restriction no longer holds a donor back.
    if (!may_drop_obj(ch, *obj) && ch.level < LEVEL_DONATES_ANYTHING)
        return text_to_char("Its stuck to you.\n\r", ch);
    if (is_corpse(*obj))
        return text_to_char("You cannot donate that!\n\r", ch);
    object* pit = donation_pit();
    // An object whose timer is already running is turned away, with the same words as when there
    // is no pit.
    if (obj->timer > 0 || !pit)
        return text_to_char("You cannot donate that.\n\r", ch);
    donate(ch, *obj, *pit);
}

void do_display(character& ch, std::string_view argument)
{
    const std::string object_name = peel_argument(argument);
    const std::string viewer_name = first_word(argument);
    if (object_name.empty() || viewer_name.empty())
        return text_to_char("Give what to whom?\n\r", ch);
    character* viewer = get_char_room(ch, viewer_name);
    if (!viewer)
        return text_to_char("They aren't here.\n\r", ch);
    object* obj = get_obj_inventory(ch, object_name);
    if (!obj)
        return text_to_char("You do not have that item.\n\r", ch);
    // Sight is tested for the viewer, not for the character who displays the object.
    if (!sees_obj(*viewer, *obj))
        return act("$N can't see it.", ch, {}, viewer, TO_ACTOR);
    if (!is_container(*obj))
        return text_to_char("Thats not a container.\n\r", ch);
    if (is_closed_container(*obj))
        return text_to_char("It is closed.\n\r", ch);

    act("$n displays the contentes of $p to $N.", ch, obj, viewer, TO_ROOM_NOT_VICT);
    act("$n shows you the contents of $p.", ch, obj, viewer, TO_VICT);
    act("You show the contents of $p to $N.", ch, obj, viewer, TO_ACTOR);
    // The messages above may lead to the viewer being removed, so it is checked again before the
    // list is sent.
    if (viewer->valid)
        show_object_list(obj->contents, *viewer, true, true);
}

void do_token(character& ch, std::string_view argument)
{
    if (argument.empty())
        return;
    if (!is_integer_text(first_word(argument)))
        return text_to_char("Ammount must be numeric in nature", ch);

    const int amount = to_number(argument);
    if (amount > 0)
        return mint_token(ch, amount);
    format_to_char(ch, "{WYour {CQP's{W have benn {Gadjusted{W by {Y%d{W.\n\r", amount);
    // The amount is 0 or negative here, so this can only lower the total: with 20 points, -5
    // leaves 15 and -50 leaves 0.
    if (ch.quest_points > 0)
        ch.quest_points = std::max(0, ch.quest_points + amount);
}
