/*
 * Words the outcome of an attack for everyone who sees it. dam_message chooses one of three
 * builders by attack type and immunity, and each builder returns a line for the room, the attacker
 * and, unless the blow is at oneself, the victim. The amount picks a verb from an ordered table,
 * and the damage type picks a noun from the skill or attack table. Nothing here changes hit
 * points.
 */
#include "mechanics/combat/damage_messages.hpp"

#include "core/core.hpp"

namespace {

struct damage_verb {
    // Inclusive upper limit: 4 still scratches and 5 already grazes.
    int up_to;
    std::string_view you; // after "You"
    std::string_view other;
};

// Kept out of the table because only an amount of exactly 0 is a miss.
constexpr damage_verb MISS{0, "miss", "misses"};

// Must stay in ascending order of up_to, since verb_for searches it by halves. The last row must
// keep INT_MAX, so that the search finds a row for every amount and its result can be
// dereferenced.
constexpr damage_verb DAMAGE_VERBS[] = {
    {4, "{Gscratch{x", "{Gscratches{x"},
    {8, "{Ggraze{x", "{Ggrazes{x"},
    {12, "{Yhit{x", "{Yhits{x"},
    {16, "{yinjure{x", "{Yinjures{x"},
    {20, "{Ywound{x", "{Ywounds{x"},
    {24, "{rmaul{x", "{rmauls{x"},
    {28, "{rdecimate{x", "{rdecimates{x"},
    {32, "{rdevastate{x", "{rdevastates{x"},
    {36, "{rmaim{x", "{rmaims{x"},
    {40, "{BMUTILATE{x", "{BMUTILATES{x"},
    {44, "{BDISEMBOWEL{x", "{BDISEMBOWELS{x"},
    {48, "{RDISMEMBER{x", "{RDISMEMBERS{x"},
    {52, "{RMASSACRE{x", "{RMASSACRES{x"},
    {56, "{RMANGLE{x", "{RMANGLES{x"},
    {60, "{W*{w*{W* {rDEMOLISH {W*{w*{W*{x", "{W*{w*{W* {rDEMOLISHES {W*{w*{W*{x"},
    {75, "{w*{W*{w* {RDEVASTATE {w*{W*{w*{x", "{w*{W*{w* {RDEVASTATES {w*{W*{w*{x"},
    {100, "{g={G={g= {BOBLITERATE {g={G={g={x", "{g={G={g= {BOBLITERATES {g={G={g={x"},
    {125, "{y>{Y>{y> {GANNIHILATE {y<{Y<{y<{x", "{y>{Y>{y> {GANNIHILATES {y<{Y<{y<{x"},
    {150, "{r<{R<{r< {rER{RAD{WI{RCA{rTE {r>{R>{r>{x", "{r<{R<{r< {rER{RAD{WI{RCA{rTES {r>{R>{r>{x"},
    {200, "{g>{B<>{g< {WDE{wS{GTR{wO{WY {g>{B<>{g<{x", "{g>{B<>{g< {WDE{wS{GTR{wO{WYS {g>{B<>{g<{x{x"},
    {350, "{c<{C<{w< {WEVISCERATE {w>{C>{c>{x", "{c<{C<{w< {WEVISCERATES {w>{C>{c>{x"},
    {400, "{W-{B<{b( {DCRUSH {b){B>{W-{x", "{W-{B<{b( {DCRUSHES {b){B>{w-{x"},
    {500, "{w-{g={G( {DCLEAVE {G){g={w-{x", "{w-{g={G( {DCLEAVES {G){g={w-{x"},
    {700, "{Y|{y|{w|{WTHRASH{w|{y|{Y|{x", "{Y|{y|{w|{WTHRASHES{w|{y|{Y|{x"},
    {850, "{r<Rr<{D(( {WELIMINATE {D)){R>{r>{x", "{r<{R<{D(( {WELIMINATES {D)){R>{r>{x"},
    {1000, "{g<{D|{G><{D|{g> {WVAPORIZE {g<{D|{G><{D|{g>{x", "{g<{D|{G><{D|{g> {WVAPORIZES {g<{D|{G><{D|{g>{x"},
    {1250, "{C<{B-|-{C> {WATOMIZE {C<{B-|-{C>{x", "{C<{B-|-{C> {WATOMIZES {C<{B-|-{C>{x"},
    {1500, "{Y><{G({R-{G){Y>< {WBANISH {Y><{G({R-{G){Y><{x", "{Y><{G({R-{G){Y>< {WBANISHES {Y><{G({R-{G){Y><{x"},
    {1800, "{B={Y]{Dx{Y[{B= {WSHATTER {B={Y]{Dx{Y[{B={x", "{B={Y]{Dx{Y[{B= {WSHATTERS {B={Y]{Dx{Y[{B={x"},
    {2100, "{y<{B|{w+{B|{Y={B|{w+{B|{y> {WSUNDER {y<{B|{w+{B|{Y={B|{w+{B|{y>{x",
     "{y<{B|{w+{B|{Y={B|{w+{B|{y> {WSUNDERS {y<{B|{w+{B|{Y={B|{w+{B|{y>{x"},
    {2500, "{G[]{g={b_{Y|{b_{g={G[] {WRAVAGE {G[]{g={b_{Y|{b_{g={G[]{x",
     "{G[]{g={b_{Y|{b_{g={G[] {WRAVAGES {G[]{g={b_{Y|{b_{g={G[]{x"},
    {INT_MAX, "{D[{Y-{r|{R={r|{Y-{D] {WSLAUGHTER {D[{Y-{r|{R={r|{Y-{D]{x",
     "{D[{Y-{r|{R={r|{Y-{D] {WSLAUGHTERS {D[{Y-{r|{R={r|{Y-{D]{x"},
};

const damage_verb& verb_for(int amount)
{
    // Takes the first row whose limit is not below the amount: 30 passes the row for 28 and stops
    // at 32. A negative amount lands on the first row.
    return amount == 0 ? MISS : *std::ranges::lower_bound(DAMAGE_VERBS, amount, {}, &damage_verb::up_to);
}

std::string_view noun_for(int damage_type)
{
    // Skill numbers are tried first, so a number that fits both tables is read as a skill.
    if (has_row(skill_table, damage_type))
        return skill_table[damage_type].damage_noun;
    // Attack types are numbered from TYPE_ATTACK_BASE, so the difference is the row. It is taken
    // in 64 bits because a very negative type would overflow an int.
    if (const int64_t row = int64_t{damage_type} - TYPE_ATTACK_BASE; has_row(attack_table, row))
        return attack_table[row].noun;
    // An unknown type is logged and still yields a word, so the fight goes on with a readable
    // message.
    log_bug("Dam_message: bad dt %d.", damage_type);
    return attack_table[0].name;
}

struct damage_lines {
    act_text to_room;
    act_text to_attacker;
    act_text to_victim{}; // none for a blow at oneself
};

damage_lines plain_hit_lines(int amount, bool at_self)
{
    const damage_verb& verb = verb_for(amount);
    // The blow at oneself shows no amount, unlike the lines for two parties.
    if (at_self)
        return {act_format("$n %s $melf", verb.other), act_format("You %s yourself", verb.you)};
    // The attacker's line needs the verb form after "You", while the room and the victim read the
    // form after a name. An amount of 0 still prints, as "0 dmg" beside the miss.
    return {act_format("$n %s $N\t{C({Y%d dmg{C){x", verb.other, amount),
            act_format("You %s $N\t{G({Y%d dmg{G){x", verb.you, amount),
            act_format("$n %s you\t{R({Y%d dmg{R){x", verb.other, amount)};
}

damage_lines immunity_lines(std::string_view noun, bool at_self)
{
    if (at_self)
        return {act_format("$n is unaffected by $s own %s.", noun), act_format("Luckily, you are immune to that.")};
    return {act_format("$N is unaffected by $n's %s!", noun), act_format("$N is unaffected by your %s!", noun),
            act_format("$n's %s is powerless against you.", noun)};
}

damage_lines named_attack_lines(std::string_view noun, int amount, bool at_self)
{
    // The noun is the subject in all of these lines, even the attacker's own ("Your ... hits"), so
    // only the third-person form is used.
    const std::string_view verb = verb_for(amount).other;
    if (at_self)
        return {act_format("$n's %s %s $m\t{C({Y%d dmg{C){x", noun, verb, amount),
                act_format("Your %s %s you\t{R({Y%d dmg{R){x", noun, verb, amount)};
    return {act_format("$n's %s %s $N\t{C({Y%d dmg{C){x", noun, verb, amount),
            act_format("Your %s %s $N\t{G({Y%d dmg{G){x", noun, verb, amount),
            act_format("$n's %s %s you\t{R({Y%d dmg{R){x", noun, verb, amount)};
}

} // namespace

void dam_message(character& ch, character& victim, int amount, int damage_type, bool immune)
{
    const bool at_self = &ch == &victim;
    // The plain type is tested first, so for it the immunity flag has no effect and noun_for is
    // not called.
    const damage_lines lines = damage_type == TYPE_ATTACK_BASE ? plain_hit_lines(amount, at_self)
                               : immune                        ? immunity_lines(noun_for(damage_type), at_self)
                                        : named_attack_lines(noun_for(damage_type), amount, at_self);

    // When both parties are one, there is no separate victim to leave out of the room's line.
    act(lines.to_room, ch, {}, victim, at_self ? TO_ROOM : TO_ROOM_NOT_VICT);
    act(lines.to_attacker, ch, {}, victim, TO_ACTOR);
    if (!at_self)
        act(lines.to_victim, ch, {}, victim, TO_VICT);
}
