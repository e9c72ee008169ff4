/*
 * Tells a killing in words and deals no damage itself. narrate_fatality first plays a fixed
 * build-up, then one random row of a constant table, then that row's credit line. Each stage
 * reports whether both characters are still there, and the first failure stops the rest. The
 * caller has to heed the result before it strikes the actual blow.
 */
#include "mechanics/classes/fatalities.hpp"

#include "core/core.hpp"
#include "mechanics/combat/attack_steps.hpp"

namespace {

// The build-up that comes before whichever finish is picked. In these texts $n stands for the
// actor and $N for the victim, while a brace with a letter changes the colour and {x resets it.
// The actor's line brings its own line ending; the lines for the victim and the others do not.
constexpr attack_texts GATHERING_CHI{
    .to_actor = "{WYou call upon your chi, and prepare to finish $N off.{x\n\r",
    .to_victim = "{W$n calls upon their chi, and prepares to extinguish your life{x",
    .to_others = "{W$ncalls upon their chi, and prepares to extinguish $N's life{x",
};

// One way to finish an opponent: three views of the same deed, and optionally a line of credit
// that follows it.
struct fatality {
    attack_texts texts;
    // Left empty by the rows that have no credit.
    act_template credit; // to the room
    // Matters only in a row with a credit. When false, the room reads the credit but the actor
    // does not.
    bool credit_to_actor = false;
};

// Each row is equally complete: it needs a text for the actor, the victim and the onlookers, since
// the pick is made without looking at what a row holds. A row can be added or removed without
// touching other code, because random_row takes the table itself. Where $N is followed by {W, the
// colour is set to white again, so that a name with colour codes of its own does not tint the rest
// of the sentence. In the texts, $S, $M and $E refer to the victim and $s to the actor; mixing
// them up would hand the wounds to the wrong person.
constexpr fatality FATALITIES[] = {
    {
        .texts =
            {
                .to_actor =
                    "{WYou rip off $N's {carm{W, shove it down $S {Dthroat{W, and use it to constrict $S {rheart{W until $E {ydies{W!{x\n\r",
                .to_victim =
                    "{W$n rips off your {carm{W, shoves it down your {Dthroat{W, and uses it to constrict your {rheart{W until you {ydie{W!{x",
                .to_others =
                    "{W$n rips off $N's {carm{W, shoves it down $N's {Dthroat{W, and uses it to constrict $N{W's {rheart{W until $E {ydies{W!{x",
            },
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou rip off your mask and spit a {Gs{ct{gr{Ge{ca{Gm {co{gf {Ga{cc{gi{Gd{W at $N{W, melting $M into a {Gp{Yu{Gd{Yd{Gl{Ye {Go{Yf {Gg{Yo{Go{W!{x\n\r",
                .to_victim =
                    "{W$n rips off $s mask and spits a {Gs{ct{gr{Ge{ca{Gm {co{gf {Ga{cc{gi{Gd{W at you, melting you into a {Gp{Yu{Gd{Yd{Gl{Ye {Go{Yf {Gg{Yo{Go{W!{x",
                .to_others =
                    "{W$n rips off $s mask and spits a {Gs{ct{gr{Ge{ca{Gm {co{gf {Ga{cc{gi{Gd{W at $N{W, melting $M into a {Gp{Yu{Gd{Yd{Gl{Ye {Go{Yf {Gg{Yo{Go{W!{x",
            },
        .credit = "{WBrought to you by {GVitriol the Veiled{W(tm){x",
        .credit_to_actor = true,
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou tear off your mask and breath a {Rb{rl{Ya{Rs{rt {Yo{Rf {rf{Yi{Rr{re {Won $N{W, burning $M to a {yc{Yr{yi{Ys{yp{W!{x\n\r",
                .to_victim =
                    "{W$n tears off $s mask and breathes a {Rb{rl{Ya{Rs{rt {Yo{Rf {rf{Yi{Rr{re {Won you, burning you to a {yc{Yr{yi{Ys{yp{W!{x",
                .to_others =
                    "{W$n tears off $s mask and breathes a {Rb{rl{Ya{Rs{rt {Yo{Rf {rf{Yi{Rr{re {Won $N{W, burning $M to a {yc{Yr{yi{Ys{yp{W!{x",
            },
        .credit = "{WBrought to you by {RCinderjaw{W(tm){x",
        .credit_to_actor = true,
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou slam your hands onto either side of $N{W's head, squashing it like a {Mgrape {Wand sending {wb{Do{wn{De {wf{Dr{wa{Dg{wm{De{wn{Dt{ws {Weverywhere!{x\n\r",
                .to_victim =
                    "{W$n slams $s hands onto either side of your head, squashing it like a {Mgrape {Wand sending {wb{Do{wn{De {wf{Dr{wa{Dg{wm{De{wn{Dt{ws {Weverywhere!{x",
                .to_others =
                    "{W$n slams $s hands onto either side of $N{W's head, squashing it like a {Mgrape {Wand sending {wb{Do{wn{De {wf{Dr{wa{Dg{wm{De{wn{Dt{ws {Weverywhere!{x",
            },
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou plunge your hand into $N{W's back, ripping $S {Ds{Wp{wi{Wn{De {Wout in a shower of {rb{Rl{ro{Ro{rd{W!{x\n\r",
                .to_victim =
                    "{W$n plunges $s hands into your back, ripping your {Ds{Wp{wi{Wn{De {Wout in a shower of {rb{Rl{ro{Ro{rd{W!{x",
                .to_others =
                    "{W$n plunges $s hands into $N{W's back, ripping $N{W's {Ds{Wp{wi{Wn{De {Wout in a shower of {rb{Rl{ro{Ro{rd{W!{x",
            },
        .credit = "{WBrought to you by {COld Marrowgrip{W(tm){x",
    },
    {
        .texts =
            {
                .to_actor =
                    "{WWith a well-placed jab, you thrust your fist into $N{W's chest and yank $S {ystill{D-{ybeating {Rh{re{Ra{rr{Rt {Wfrom within{W!{x\n\r",
                .to_victim =
                    "{WWith a well-placed jab, $n thrusts $s fist into your chest and yank your {ystill{D-{ybeating {Rh{re{Ra{rr{Rt {Wfrom within{W!{x",
                .to_others =
                    "{WWith a well-placed jab, $n thrusts $s fist into $N{W's chest and yank $N's {ystill{D-{ybeating {Rh{re{Ra{rr{Rt {Wfrom within{W!{x",
            },
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou ram two fingers {Gi{cn{Gs{ci{Gd{ce{W $N{W's throat, {Yb{Rl{Ya{Rs{Yt{Ri{Yn{Rg{W $S neck violently apart{W!{x\n\r",
                .to_victim =
                    "{W$n rams two fingers {Gi{cn{Gs{ci{Gd{ce{W your throat, {Yb{Rl{Ya{Rs{Yt{Ri{Yn{Rg{W your neck violently apart{W!{x",
                .to_others =
                    "{W$n rams two fingers {Gi{cn{Gs{ci{Gd{ce{W $N{W's throat, {Yb{Rl{Ya{Rs{Yt{Ri{Yn{Rg{W $N's neck violently apart{W!{x",
            },
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou grab $N{W around the waist, and {Ms{Rq{Mu{Re{Me{Rz{Me{W.......until $S head {Re{Yx{rp{Rl{Yo{rd{Re{Ys{W!{x\n\r",
                .to_victim =
                    "{W$n grabs you around the waist, and {Ms{Rq{Mu{Re{Me{Rz{Me{W.......until your head {Re{Yx{rp{Rl{Yo{rd{Re{Ys{W!{x",
                .to_others =
                    "{W$n grabs $N{W around the waist, and {Ms{Rq{Mu{Re{Me{Rz{Me{W.......until $N{W's head {Re{Yx{rp{Rl{Yo{rd{Re{Ys{W!{x",
            },
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou {Rtear{W $N{W's {ms{rt{mo{rm{ma{rc{mh{W open with your hands, allowing $S {Gi{Cn{Gt{Ce{Gs{Ct{Gi{Cn{Ge{Cs{W to spill onto the ground!{x\n\r",
                .to_victim =
                    "{W$n {Rtears{W your {ms{rt{mo{rm{ma{rc{mh{W open with $s hands, allowing your {Gi{Cn{Gt{Ce{Gs{Ct{Gi{Cn{Ge{Cs{W to spill onto the ground!{x",
                .to_others =
                    "{W$n {Rtear{W $N{W's {ms{rt{mo{rm{ma{rc{mh{W open with $s hands, allowing $N's {Gi{Cn{Gt{Ce{Gs{Ct{Gi{Cn{Ge{Cs{W to spill onto the ground!{x",
            },
    },
    {
        .texts =
            {
                .to_actor =
                    "{WYou stare intently at $N{W's chest.  As you focus your energies, $S chest {Re{wx{Yp{Rl{wo{Yd{Re{ws {Woutwards, spewing {Rb{rl{Ro{ro{Rd{ry {Wchunks of $S {Gr{gu{Gp{gt{Gu{gr{Ge{gd {Gs{gp{Gl{ge{Ge{gn{W.{x\n\r",
                .to_victim =
                    "{W$n stares intently at your chest.  As $n focuses $s energies, your chest {Re{wx{Yp{Rl{wo{Yd{Re{ws {Woutwards, spewing {Rb{rl{Ro{ro{Rd{ry {Wchunks of your {Gr{gu{Gp{gt{Gu{gr{Ge{gd {Gs{gp{Gl{ge{Ge{gn{W.{x",
                .to_others =
                    "{W$n stares intently at $N{W's chest.  As $n focuses $s energies, $N{W's chest {Re{wx{Yp{Rl{wo{Yd{Re{ws {Woutwards, spewing {Rb{rl{Ro{ro{Rd{ry {Wchunks of $S {Gr{gu{Gp{gt{Gu{gr{Ge{gd {Gs{gp{Gl{ge{Ge{gn{W.{x",
            },
    },
};

} // namespace

// Runs up to three narrations in a row. True means that both characters came through all of them,
// which is what do_fatality needs to know before it names the victim in a blow.
bool narrate_fatality(character& ch, character& victim)
{
    // One pick is kept for the whole telling, so the credit belongs to the finish that was just
    // shown. A second pick further down could pair a text with another row's credit.
    const fatality& finish = random_row(FATALITIES);
    // The order in the condition counts: if the build-up has been the end of either character, the
    // finish is not told at all, and neither of them is used again.
    if (!narrate(GATHERING_CHI, ch, victim) || !narrate(finish.texts, ch, victim))
        return false;
    // TO_ROOM includes the victim, which is why no separate text for the victim is given. In the
    // fifth row, for example, the credit is set but credit_to_actor is false, so the actor's text
    // stays empty while the room and the victim read the credit. A row without a credit passes
    // empty texts and simply yields the final result.
    return narrate({.to_actor = finish.credit_to_actor ? finish.credit : act_template{},
                    .to_others = finish.credit,
                    .others = TO_ROOM},
                   ch, victim);
}
