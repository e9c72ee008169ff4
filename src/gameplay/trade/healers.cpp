/*
 * Sells healing services from a mob flagged as a healer in the buyer's room. The command without a
 * word shows the price list; with one, it looks up the service, checks the buyer's wealth, imposes
 * a delay, takes the payment and then has the healer perform. Most services release a spell at the
 * healer's level, while one restores mana directly.
 */
#include "gameplay/trade/healers.hpp"

#include "core/core.hpp"
#include "gameplay/trade/shops.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// In place of a skill number: the healer restores mana without a spell.
constexpr int MANA_GIFT = -1;

struct healer_service {
    std::string_view name;
    // A second word for the same service, empty where there is none.
    std::string_view other_name;
    int sn;
    // The list shown to players is in gold: 500 here appears there as 5.
    int price; // silver
    std::string_view words;
};

// An abbreviation buys the first that it fits.
constexpr healer_service SERVICES[] = {
    {"light", "", sn_cure_light, 1000, "{cjudicandus dies{x"},
    {"serious", "", sn_cure_serious, 1600, "{cjudicandus gzfuajg{x"},
    {"critical", "", sn_cure_critical, 2500, "{cjudicandus qfuhuqar{x"},
    {"heal", "", sn_heal, 5000, "{cpzar{x"},
    {"blindness", "", sn_cure_blindness, 2000, "{cjudicandus noselacri{x"},
    {"disease", "", sn_cure_disease, 1500, "{cjudicandus eugzagz{x"},
    {"poison", "", sn_cure_poison, 2500, "{cjudicandus sausabru{x"},
    {"uncurse", "curse", sn_remove_curse, 5000, "{ccandussido judifgz{x"},
    {"mana", "energize", MANA_GIFT, 1000, "{cenergizer{x"},
    {"refresh", "moves", sn_refresh, 500, "{candusima{x"},
    {"precover", "fullhp", sn_precover, 1000, "{cfullhp{x"},
    {"erecover", "fullmoves", sn_erecover, 1000, "{cfullmov{x"},
    {"mrecover", "fullmana", sn_mrecover, 1000, "{cfullmana{x"},
    {"sanctuary", "", sn_sanctuary, 1000, "{cgaiqhjabral{x"},
};

// Fixed text that is not built from SERVICES, so a change of name or price there must be made here
// by hand.
constexpr std::string_view PRICE_LIST = "  {Glight{x\t\t\t{Y10 {Wgold{x\n\r"
                                        "  {Gserious{x\t\t{Y15 {Wgold{x\n\r"
                                        "  {Gcritical{x\t\t{Y25 {Wgold{x\n\r"
                                        "  {Gheal{x\t\t\t{Y50 {Wgold{x\n\r"
                                        "  {Gblind{x\t\t\t{Y20 {Wgold{x\n\r"
                                        "  {Gdisease{x\t\t{Y15 {Wgold{x\n\r"
                                        "  {Gpoison{x\t\t{Y25 {Wgold{x\n\r"
                                        "  {Guncurse{x\t\t{Y50 {Wgold{x\n\r"
                                        "  {Grefresh{x\t\t{Y5  {Wgold{x\n\r"
                                        "  {Gmana{x\t\t\t{Y10 {Wgold{x\n\r"
                                        "\t{Gsanctuary{x\t\t{Y10 {Wgold{x\n\r"
                                        "  {Gprecover{x\t\t{Y10 {Wgold{x\n\r"
                                        "  {Gerecover{x\t\t{Y10 {Wgold{x\n\r"
                                        "  {Gmrecover{x\t\t{Y10 {Wgold{x\n\r"
                                        " {CType {w'{Gheal {D<{Btype{D>{w' {Cto be healed.{x\n\r";

// Row order settles ties: "s" finds serious before sanctuary, and "full" finds precover, through
// "fullhp", before erecover and mrecover. Null means that nothing fits.
const healer_service* service_named(std::string_view word)
{
    for (const healer_service& service : SERVICES)
        if (abbreviates(word, service.name) || abbreviates(word, service.other_name))
            return &service;
    return nullptr;
}

void perform(const healer_service& service, character& healer, character& buyer)
{
    // Taken before the utterance and tested after it, so that neither spell nor mana is given if
    // the visit no longer holds once act returns.
    const engagement visit{healer, buyer};
    act("$n utters the words {R'$T{R'{x.", healer, {}, service.words, TO_ROOM);
    if (!visit.holds())
        return;
    // MANA_GIFT is no skill number and must not reach release_spell.
    if (service.sn != MANA_GIFT)
        return release_spell(service.sn, healer.level, healer, buyer);

    // Adds two eight-sided dice and a third of the healer's level: at level 50 that is 18 to 32
    // points. The 64-bit sum cannot overflow, and the result is capped at max_mana.
    buyer.mana = std::min(saturate(int64_t{buyer.mana} + roll_dice(2, 8) + healer.level / 3), buyer.max_mana);
    text_to_char("A warm glow passes through you.\n\r", buyer);
}

} // namespace

void do_heal(character& ch, std::string_view argument)
{
    character* healer =
        ch.in_room->characters.find_if([](const character& each) { return is_npc(each) && each.act.has(ACT_HEALER); });
    if (!healer)
        return text_to_char("You can't do that here.\n\r", ch);

    const std::string word = first_word(argument);
    if (word.empty()) {
        act("$N says 'I offer the following spells:'", ch, {}, healer, TO_ACTOR);
        return text_to_char(PRICE_LIST, ch);
    }

    const healer_service* service = service_named(word);
    if (!service)
        return act("$N says 'Type '{cheal{x' for a list of spells.'", ch, {}, healer, TO_ACTOR);
    // Comes before the delay and the payment, so a buyer who is short of money loses nothing.
    if (wealth_of(ch) < service->price)
        return act("$N says 'You do not have enough gold for my services.'", ch, {}, healer, TO_ACTOR);

    impose_wait(ch, PULSE_VIOLENCE);
    // Payment comes before the service, so it stands even if perform stops early.
    pay(ch, *healer, service->price);
    perform(*service, *healer, ch);
}
