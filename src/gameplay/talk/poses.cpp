/*
 * Lets a player strike a random pose that suits class and level. The class picks one of four
 * lists, and the level sets how far down that list the draw may reach, so rows run from modest
 * feats to grand ones. The chosen row holds two wordings of the same feat, one for the player and
 * one for the onlookers, and do_pose sends both through act. All text comes from these tables;
 * what the player types after the command is ignored.
 */
#include "core/core.hpp"
#include "gameplay/talk/speech.hpp"

namespace {

// Both halves must describe the same feat, since a single draw picks them together. The first
// addresses the player as "you", and the second names the player through act's codes: $n for the
// name, $e, $m and $s for the pronouns he, him and his or their counterparts.
struct pose {
    act_template to_actor;
    act_template to_room;
};

// Each level up to 16 opens one more row.
constexpr int POSE_COUNT = 17;
using pose_list = std::array<pose, POSE_COUNT>;

// Row numbers are the levels at which poses open, so inserting or moving a row changes who can
// draw it. The frost ferns in row 3 first appear at level 3. In row 10, $m is followed directly by
// "self" to make "himself" or "herself".
constexpr pose_list mage_poses{{
    {"You sizzle with energy.", "$n sizzles with energy."},
    {"You blow on a fingertip and it lights like a wick.", "$n blows on a fingertip and it lights like a wick."},
    {"You sign your name on the air in green smoke.", "$n signs $s name on the air in green smoke."},
    {"Frost ferns spread from the soles of your feet.", "Frost ferns spread from the soles of $n's feet."},
    {"You whistle, and the dust lines up in rows.", "$n whistles, and the dust lines up in rows."},
    {"You pour water upward from one palm to the other.", "$n pours water upward from one palm to the other."},
    {"You sit back on a chair that is not there.", "$n sits back on a chair that is not there."},
    {"Your voice arrives a moment before you speak.", "$n's voice arrives a moment before $e speaks."},
    {"You wind a sunbeam round your wrist like yarn.", "$n winds a sunbeam round $s wrist like yarn."},
    {"You keep a small blizzard turning on one knuckle.", "$n keeps a small blizzard turning on one knuckle."},
    {"You unravel into ink and write yourself back in.", "$n unravels into ink and writes $mself back in."},
    {"You knock on the air, and something knocks back.", "$n knocks on the air, and something knocks back."},
    {"You tilt your hand, and the horizon tilts with it.", "$n tilts $s hand, and the horizon tilts with it."},
    {"Four seasons pass between two of your breaths.", "Four seasons pass between two of $n's breaths."},
    {"You stir the night like tea and sip a comet.", "$n stirs the night like tea and sips a comet."},
    {"You dislike the last minute and have it run again.", "$n dislikes the last minute and has it run again."},
    {"You fold the sky in half to mark your place.", "$n folds the sky in half to mark $s place."},
}};

// Many of these rows have something other than the cleric as their subject, such as the mud or the
// dawn. Their verb is then the same in both halves, and only "you" or "your" changes to $n or
// $n's.
constexpr pose_list cleric_poses{{
    {"You feel very holy.", "$n looks very holy."},
    {"You bless a passing beetle.", "$n blesses a passing beetle."},
    {"A scent of incense gathers about you.", "A scent of incense gathers about $n."},
    {"The mud declines to cling to your hem.", "The mud declines to cling to $n's hem."},
    {"You bow your head, and a far bell answers.", "$n bows $s head, and a far bell answers."},
    {"A dry twig buds in your fingers.", "A dry twig buds in $n's fingers."},
    {"Every flame nearby leans toward you to listen.", "Every flame nearby leans toward $n to listen."},
    {"Barley springs up ripe in your footprints.", "Barley springs up ripe in $n's footprints."},
    {"You sigh, and the echo comes back as a psalm.", "$n sighs, and the echo comes back as a psalm."},
    {"The light around you falls as if through stained glass.",
     "The light around $n falls as if through stained glass."},
    {"You forgive the wind, and it drops at once.", "$n forgives the wind, and it drops at once."},
    {"The ghosts of old abbots queue for your advice.", "The ghosts of old abbots queue for $n's advice."},
    {"The stones underfoot say amen to your prayer.", "The stones underfoot say amen to $n's prayer."},
    {"A cathedral of light raises itself around you.", "A cathedral of light raises itself around $n."},
    {"The dawn comes early so as not to keep you waiting.", "The dawn comes early so as not to keep $n waiting."},
    {"The stars file down to have you hear their confession.", "The stars file down to have $n hear their confession."},
    {"All creation falls silent while you say grace.", "All creation falls silent while $n says grace."},
}};

// Where the thief is the subject, each verb in the second half needs its third person form, the
// later ones in the sentence included: "You roll two dice and get" becomes "$n rolls two dice and
// gets".
constexpr pose_list thief_poses{{
    {"You perform a small card trick.", "$n performs a small card trick."},
    {"You walk a coin across your knuckles.", "$n walks a coin across $s knuckles."},
    {"You roll two dice and get thirteen.", "$n rolls two dice and gets thirteen."},
    {"You yawn, and a lockpick glints on your tongue.", "$n yawns, and a lockpick glints on $s tongue."},
    {"You shrug off manacles that nobody saw you put on.", "$n shrugs off manacles that nobody saw $m put on."},
    {"You swap your boots over without lifting a foot.", "$n swaps $s boots over without lifting a foot."},
    {"You hand everyone back their buttons.", "$n hands everyone back their buttons."},
    {"You lift the yolk from an egg and leave the shell whole.",
     "$n lifts the yolk from an egg and leaves the shell whole."},
    {"You step behind a thread and are lost to sight.", "$n steps behind a thread and is lost to sight."},
    {"You forge a royal pardon behind your back.", "$n forges a royal pardon behind $s back."},
    {"You clap, and pocket the sound before it gets out.", "$n claps, and pockets the sound before it gets out."},
    {"You stroll off one way and arrive from the other two.", "$n strolls off one way and arrives from the other two."},
    {"You sell the ground you stand on, twice.", "$n sells the ground $e stands on, twice."},
    {"You shake a missing river out of your sleeve.", "$n shakes a missing river out of $s sleeve."},
    {"You palm the moon and leave a tin copy.", "$n palms the moon and leaves a tin copy."},
    {"You pick the lock of tomorrow and peek inside.", "$n picks the lock of tomorrow and peeks inside."},
    {"You deal Fate a hand and win the rest of the deck.", "$n deals Fate a hand and wins the rest of the deck."},
}};

// Like the other lists it has to fill all POSE_COUNT rows, because do_pose draws up to the last
// row without asking whether it has text. A row too many does not compile.
constexpr pose_list warrior_poses{{
    {"You show your bulging muscles.", "$n shows $s bulging muscles."},
    {"You roll your shoulders and a seam gives way.", "$n rolls $s shoulders and a seam gives way."},
    {"You drive a nail home with your thumb.", "$n drives a nail home with $s thumb."},
    {"You straighten a horseshoe and curl it up again.", "$n straightens a horseshoe and curls it up again."},
    {"You draw a deep breath and burst a chain.", "$n draws a deep breath and bursts a chain."},
    {"You wring a cup of water from a cobblestone.", "$n wrings a cup of water from a cobblestone."},
    {"You plait three crowbars into a keepsake.", "$n plaits three crowbars into a keepsake."},
    {"You strop an axe on your stubble.", "$n strops an axe on $s stubble."},
    {"You flip an anvil and call heads.", "$n flips an anvil and calls heads."},
    {"You pick your teeth with a battering ram.", "$n picks $s teeth with a battering ram."},
    {"You fan yourself with a drawbridge.", "$n fans $mself with a drawbridge."},
    {"You clear your throat, and a distant siege is lifted.", "$n clears $s throat, and a distant siege is lifted."},
    {"You stamp once and open a new well.", "$n stamps once and opens a new well."},
    {"You catch a thunderbolt and snap it over your knee.", "$n catches a thunderbolt and snaps it over $s knee."},
    {"You haul the coast a little closer.", "$n hauls the coast a little closer."},
    {"You put a shoulder to the tide and it goes back out.", "$n puts a shoulder to the tide and it goes back out."},
    {"You dig in your heels and the day stops turning.", "$n digs in $s heels and the day stops turning."},
}};

// By class. The other classes strike no poses.
constexpr std::array pose_table{mage_poses, cleric_poses, thief_poses, warrior_poses};

} // namespace

// The pose is told to the player and to the room separately, as each needs its own wording.
// Characters whose class has no list get no answer, and neither do mobiles.
void do_pose(character& ch, std::string_view)
{
    // This check has to come before the table is indexed: pose_table has rows 0 to 3, and a class
    // number beyond them would read past its end.
    if (is_npc(ch) || !has_row(pose_table, ch.char_class))
        return;

    // Both ends of the range can be drawn. At level 5 that is rows 0 to 5, so six poses; at level
    // 40 the minimum is 16, which gives all 17 and keeps the index inside the list. Low rows stay
    // in the draw at high levels.
    const pose& struck = pose_table[ch.char_class][random_range(0, std::min(ch.level, POSE_COUNT - 1))];
    // The reference taken above keeps this line and the next on the same row; drawing again for
    // the room would show it a different pose.
    act(struck.to_actor, ch, {}, {}, TO_ACTOR);
    act(struck.to_room, ch, {}, {}, TO_ROOM);
}
