/*
 * Sells pets out of a kennel, a second room that is worked out from the shop's own room. The
 * creatures standing there are only models: buying spawns a new one from the model's index, so the
 * stock is not used up. buy_pet does all its refusals before it takes any money, then haggles,
 * charges and hands the new pet to adopt. list_pets shows the same models at the full price.
 */
#include "gameplay/trade/pet_shops.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// The kennel is the room numbered one above the shop, except for the one shop whose kennel has its
// own constant. Null when that room does not exist, so callers must test it.
room_index* kennel_of(const room_index& shop_room)
{
    return get_room_index(shop_room.vnum == ROOM_VNUM_DETACHED_PET_SHOP ? ROOM_VNUM_DETACHED_KENNEL
                                                                        : shop_room.vnum + 1);
}

bool is_for_sale(const character& mob)
{
    return is_npc(mob) && mob.act.has(ACT_PET);
}

// Ten times the level squared: level 12 costs 10 * 144 = 1440. The square is worked out in 64 bits
// and saturated before the last factor, which is again applied in 64 bits.
int64_t pet_price(const character& pet)
{
    return int64_t{10} * saturate(int64_t{pet.level} * pet.level);
}

// The buyer looks by the kennel's light. It never enters: nothing else happens while its room is swapped.
const character* pet_in_kennel(character& ch, room_index& kennel, std::string_view name)
{
    room_index* shop_room = std::exchange(ch.in_room, &kennel);
    const character* found = get_char_room(ch, name);
    ch.in_room = shop_room;
    return found && is_for_sale(*found) ? found : nullptr;
}

// A roll below the skill takes that percentage of half the price: 1000 with a roll of 40 loses 500
// * 40 / 100 = 200 and leaves 800. The result is never above the price given.
int64_t haggled_pet_price(character& ch, int64_t price)
{
    const int roll = random_percent();
    if (roll >= get_skill(ch, sn_haggle))
        return price;

    price -= price / 2 * roll / 100;
    format_to_char(ch, "You haggle the price down to %d coins.\n\r", price);
    improve_skill(ch, sn_haggle, true, 4);
    return price;
}

// Expects a newly spawned pet that is in no room yet. The nickname is added to the name, so the
// old keywords still find the pet.
void adopt(character& ch, character& pet, std::string_view nickname)
{
    pet.comm = COMM_NOSHOUT | COMM_NOTELL | COMM_NOCHANNELS;
    if (!nickname.empty())
        pet.name = format_text("%s %s", pet.name, nickname);
    pet.description = format_text("%sA neck tag says 'I belong to %s'.\n\r", pet.description, ch.name);

    char_to_room(pet, ch.in_room);
    add_pet(pet, ch);
    text_to_char("Enjoy your pet.\n\r", ch);
    act("$n bought $N as a pet.", ch, {}, pet, TO_ROOM);
}

} // namespace

void buy_pet(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    room_index* kennel = kennel_of(*ch.in_room);
    if (!kennel)
        log_bug("Do_buy: bad pet shop at vnum %d.", ch.in_room->vnum);

    const std::string name = replace_tildes(peel_argument(argument));
    // A missing kennel and an unknown name both end in a null model and share one answer.
    const character* model = kennel ? pet_in_kennel(ch, *kennel, name) : nullptr;
    if (!model)
        return text_to_char("Sorry, you can't buy that here.\n\r", ch);
    if (ch.pet)
        return text_to_char("You already own a pet.\n\r", ch);
    if (wealth_of(ch) < pet_price(*model))
        return text_to_char("You can't afford it.\n\r", ch);
    if (ch.level < model->level)
        return text_to_char("You're not powerful enough to master this pet.\n\r", ch);

    // Only the full price was checked against the purse. That is enough, because haggling can only
    // lower it.
    deduct_costs(ch, haggled_pet_price(ch, pet_price(*model)));
    // The first word was peeled off above, so what is left begins with the nickname; it may be
    // empty.
    adopt(ch, *spawn_mobile(model->mob_index), replace_tildes(first_word(argument)));
}

void list_pets(character& ch)
{
    const room_index* kennel = kennel_of(*ch.in_room);
    if (!kennel) {
        log_bug("Do_list: bad pet shop at vnum %d.", ch.in_room->vnum);
        return text_to_char("You can't do that here.\n\r", ch);
    }
    if (!kennel->characters.find_if(is_for_sale))
        return text_to_char("Sorry, we're out of pets right now.\n\r", ch);

    text_to_char("Pets for sale:\n\r", ch);
    for (const character& pet : kennel->characters)
        if (is_for_sale(pet))
            format_to_char(ch, "[%2d] %8d - %s\n\r", pet.level, pet_price(pet), pet.short_descr);
}
