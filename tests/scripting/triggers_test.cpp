/*
 * Each test binds scripts to a mobile, an object or a room, sets something off by a typed command
 * or a direct update call, and reads from Ann's output which scripts ran. The usual script prints
 * a tag with its label and the name of its actor, so a test looks for tags that should be there
 * and for the absence of the rest. Bindings pile up within a test, and later steps count on the
 * earlier ones. Several checks hold only because a newer binding is tried before an older one.
 * Positions, rooms and time are changed by hand between steps.
 */
#include "core/storage/resets.hpp"
#include "gameplay/objects/object_tick.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/specials/mobile_activity.hpp"
#include "scripting/script_test.hpp"
#include "support/world_checks.hpp"

class Triggers : public script_test {
protected:
    // A program that only announces itself, as "<label:actor>".
    void mark(prog_owner owner, trigger_flag trigger, std::string_view phrase, std::string_view label)
    {
        // The order must match the numbering of the owner kinds, as the owner's kind is the index.
        // The format call fills in only the two %s and leaves $n for the script run: label "saw"
        // on a mobile gives "mob gecho <saw:$n>", which Ann sees as "<saw:Ann>" when she set it
        // off.
        constexpr by_owner_kind<std::string_view> PREFIXES{"mob", "obj", "room"};
        bind(owner, trigger, phrase, format_text("%s gecho <%s:$n>", PREFIXES[owner.kind], label));
    }

    // The room is the hall, so a test must set the trigger off there to get all three tags. The
    // mobile's and the object's bindings go to their index, not to the one copy passed in.
    void mark_each_owner(trigger_flag trigger, std::string_view phrase, object& obj)
    {
        mark(*guard, trigger, phrase, "mob");
        mark(obj, trigger, phrase, "obj");
        mark(room(HALL), trigger, phrase, "room");
    }

    // Asks for the three labels of mark_each_owner with one actor, in whatever order they were
    // printed.
    static auto all_three(std::string_view actor)
    {
        return AllOf(HasSubstr(format_text("<mob:%s>", actor)), HasSubstr(format_text("<obj:%s>", actor)),
                     HasSubstr(format_text("<room:%s>", actor)));
    }

    // Refuses a "<" anywhere, so it suits only output in which nothing but a tag holds that
    // character.
    static auto none() { return Not(HasSubstr("<")); }
};

// The spoken line "open sesame" holds both phrases bound to the guard, yet only the newer one runs
// for him. The older one is still there: a tell without "sesame" brings it out.
TEST_F(Triggers, SpeechIsCaseSensitiveAndTheNewestBindingWins)
{
    mark(*guard, TRIGGER_SPEECH, "open", "older");
    mark_each_owner(TRIGGER_SPEECH, "sesame", place(BAG));

    EXPECT_THAT(type(*ann, "say open sesame"), AllOf(all_three("Ann"), Not(HasSubstr("older"))));
    EXPECT_THAT(type(*ann, "say SESAME"), none());
    EXPECT_THAT(type(*ann, "tell guard open up"), HasSubstr("<older:Ann>"));
}

// A mobile sees what happens only while awake, and hears what is said only at its ease.
TEST_F(Triggers, AMobileSeesWhileAwakeAndHearsAtItsDefaultPosition)
{
    mark(*guard, TRIGGER_ACT, "waves", "saw");
    mark(*guard, TRIGGER_SPEECH, "sesame", "heard");
    const auto wave_and_say = [&] {
        // Ann does not get her own TO_ROOM message, so the tag she reads comes from the guard's
        // script alone.
        act("$n waves.", *ann, {}, {}, TO_ROOM);
        const std::string saw = heard(*ann);
        return saw + type(*ann, "say sesame");
    };

    EXPECT_THAT(wave_and_say(), AllOf(HasSubstr("<saw:Ann>"), HasSubstr("<heard:Ann>")));
    guard->position = POSITION_RESTING;
    EXPECT_THAT(wave_and_say(), AllOf(HasSubstr("<saw:Ann>"), Not(HasSubstr("<heard:"))));
    guard->position = POSITION_SLEEPING;
    EXPECT_THAT(wave_and_say(), none());

    // Its ease is where it rests by nature, not the highest it can be at.
    guard->mob_index->default_pos = POSITION_RESTING;
    guard->position = POSITION_STANDING;
    // Standing is above his default of resting, and still he does not react to speech: the
    // position has to equal the default, not merely reach it. Reacting to an act needs no such
    // match.
    EXPECT_THAT(wave_and_say(), AllOf(HasSubstr("<saw:Ann>"), Not(HasSubstr("<heard:"))));
    guard->position = POSITION_RESTING;
    EXPECT_THAT(wave_and_say(), AllOf(HasSubstr("<saw:Ann>"), HasSubstr("<heard:Ann>")));
}

// The mobile's phrase is compared with the finished sentence, names filled in, while the object's
// and the room's are compared with the raw "$n drops $p". In the guard's script $O names the
// dropped sword; $T and $P have nothing to stand for and turn into "someone" and "something".
TEST_F(Triggers, MobilesHearAMessageAndThingsItsTemplate)
{
    give(*ann, SWORD);
    bind(*guard, TRIGGER_ACT, "Ann drops a sword", "mob gecho <$O, $T, $P>");
    mark(place(BAG), TRIGGER_ACT, "$n drops $p", "obj");
    mark(room(HALL), TRIGGER_ACT, "$n drops $p", "room");

    EXPECT_THAT(type(*ann, "drop sword"),
                AllOf(HasSubstr("<a sword, someone, something>"), HasSubstr("<obj:Ann>"), HasSubstr("<room:Ann>")));
}

TEST_F(Triggers, ArrivalsAreGreetedAndGrallNeedsNoSight)
{
    mark_each_owner(TRIGGER_GRALL, "101", place(BAG));
    mark(*guard, TRIGGER_GREET, "101", "greet");
    // Greetings run on arrival, so Ann first has to leave the hall and come back.
    type(*ann, "north");
    EXPECT_THAT(type(*ann, "south"), AllOf(HasSubstr("<greet:Ann>"), Not(HasSubstr("<mob:"))));

    // At rest the guard no longer runs his GREET script, and his GRALL script takes its place.
    // While he stood, GREET ran and GRALL did not, so one arrival gets one script from him.
    guard->position = POSITION_RESTING;
    type(*ann, "north");
    EXPECT_THAT(type(*ann, "south"), AllOf(all_three("Ann"), Not(HasSubstr("<greet:"))));

    character& rat = mobile(RAT, GARDEN);
    mark(rat, TRIGGER_ENTRY, "101", "entry");
    interpret_command(rat, "south");
    // The rat's own ENTRY script has no actor, hence "someone". Its arrival does not set off the
    // room's GRALL script, as Ann's did.
    EXPECT_THAT(seen(*ann), AllOf(HasSubstr("<entry:someone>"), Not(HasSubstr("<room:"))));
}

TEST_F(Triggers, NobodyGreetsAnActorThatAnEarlierProgramRemoved)
{
    mark_each_owner(TRIGGER_GRALL, "101", place(BAG));
    // The rat's script has to run before the others for this to prove anything: it makes Bob quit
    // in the middle of the greeting, and the remaining scripts must then be skipped instead of
    // naming a character who is gone.
    bind(mobile(RAT), TRIGGER_GREET, "101", "mob force $n quit");
    character& bob = player("Bob", {.room = GARDEN});

    type(bob, "south");
    EXPECT_FALSE(find_player("Bob"));
    EXPECT_THAT(seen(*ann), none());
}

TEST_F(Triggers, TheFirstExitProgramTakesTheMove)
{
    // The phrase is the number of the direction: 0 is north, 1 east and 2 south. The guard's "1"
    // therefore does not match a walk north, and the room's script answers.
    mark(*guard, TRIGGER_EXALL, "1", "east");
    mark(room(HALL), TRIGGER_EXALL, "0", "room");
    EXPECT_EQ(type(*ann, "north"), "<room:Ann>\n\r");
    // Each new binding outranks the one before, which shows the order: mobile, then object, then
    // room. The exact comparison proves that one script ran and that no room description followed,
    // so the move was stopped.
    mark(give(*ann, BAG), TRIGGER_EXALL, "0", "obj");
    EXPECT_EQ(type(*ann, "north"), "<obj:Ann>\n\r");
    mark(*guard, TRIGGER_EXIT, "0", "exit");
    EXPECT_EQ(type(*ann, "north"), "<exit:Ann>\n\r");

    // EXIT falls silent when the guard rests, so the bag answers again. EXALL works in spite of
    // his position.
    guard->position = POSITION_RESTING;
    EXPECT_EQ(type(*ann, "north"), "<obj:Ann>\n\r");
    mark(*guard, TRIGGER_EXALL, "0", "exall");
    EXPECT_EQ(type(*ann, "north"), "<exall:Ann>\n\r");
    EXPECT_EQ(ann->in_room, &room(HALL));
}

// A mobile's programs go with it from room to room: heard, greeting and barring the way where it is, not where it was.
TEST_F(Triggers, AMobileTakesItsProgramsWhereItGoes)
{
    mark(*guard, TRIGGER_SPEECH, "sesame", "heard");
    mark(*guard, TRIGGER_GREET, "101", "greet");
    mark(*guard, TRIGGER_EXIT, "2", "exit");
    interpret_command(*guard, "north");

    EXPECT_THAT(type(*ann, "say sesame"), none());
    EXPECT_THAT(type(*ann, "north"), HasSubstr("<greet:Ann>"));
    EXPECT_THAT(type(*ann, "say sesame"), HasSubstr("<heard:Ann>"));
    // The guard stopped her, so Ann is still in the garden when he walks off to the hall.
    EXPECT_EQ(type(*ann, "south"), "<exit:Ann>\n\r");
    interpret_command(*guard, "south");
    EXPECT_THAT(type(*ann, "say sesame"), none());
    EXPECT_THAT(world_faults(), IsEmpty());
}

// An object's program is heard by the copies that come into the world after it was bound, and not by those gone.
TEST_F(Triggers, ArrivalAndExitProgramsFollowTheObjectsInTheWorld)
{
    object& first_bag = place(BAG);
    mark(first_bag, TRIGGER_GRALL, "101", "greet");
    mark(first_bag, TRIGGER_EXALL, "2", "exit");
    // The bindings sit on the bag's index and outlive this copy. With no bag in the world, nothing
    // may answer.
    extract_obj(first_bag);
    const auto walks_unheard_into = [](std::string_view room_name) {
        // The room name proves that the walk went through, not just that no tag was printed.
        return AllOf(HasSubstr(room_name), Not(HasSubstr("<greet:")), Not(HasSubstr("<exit:")));
    };
    EXPECT_THAT(type(*ann, "north"), walks_unheard_into("The Garden"));
    EXPECT_THAT(type(*ann, "south"), walks_unheard_into("The Hall"));

    // A carried bag arrives with Ann and greets her, then bars her way out. She is still in the
    // garden when it is destroyed, so the next walk south succeeds.
    object& carried = give(*ann, BAG);
    EXPECT_THAT(type(*ann, "north"), HasSubstr("<greet:Ann>"));
    EXPECT_EQ(type(*ann, "south"), "<exit:Ann>\n\r");
    extract_obj(carried);
    EXPECT_THAT(type(*ann, "south"), walks_unheard_into("The Hall"));

    object& lying = place(BAG, GARDEN);
    EXPECT_THAT(type(*ann, "north"), HasSubstr("<greet:Ann>"));
    EXPECT_EQ(type(*ann, "south"), "<exit:Ann>\n\r");
    extract_obj(lying);
    EXPECT_THAT(type(*ann, "south"), walks_unheard_into("The Hall"));
}

TEST_F(Triggers, HandlingObjectsAndMoney)
{
    object& sword = place(SWORD);
    for (const trigger_flag kind : {TRIGGER_GET, TRIGGER_DROP, TRIGGER_GIVE})
        mark(sword, kind, "whatever", "obj");
    // For a room the phrase lists names of objects, and "sword" is one of them. The sword's own
    // scripts run although their phrase, "whatever", matches nothing.
    mark(room(HALL), TRIGGER_DROP, "axe sword", "room");
    // The newest binding is tried first. The empty phrase matches nothing, then the sword's number
    // matches the sword, and bread falls through to "all".
    mark(*guard, TRIGGER_GIVE, "all", "anything");
    mark(*guard, TRIGGER_GIVE, std::to_string(SWORD), "mob");
    mark(*guard, TRIGGER_GIVE, "", "never");
    mark(*guard, TRIGGER_BRIBE, "100", "bribe");
    give(*ann, BREAD);
    give(*ann, KEY);
    // One gold and 99 silver put the gifts on either side of the bribe of 100: 99 silver falls
    // short, and one gold counts as 100.
    ann->gold = 1;
    ann->silver = 99;

    EXPECT_THAT(type(*ann, "get sword"), HasSubstr("<obj:Ann>"));
    EXPECT_THAT(type(*ann, "drop sword"), AllOf(HasSubstr("<obj:Ann>"), HasSubstr("<room:Ann>")));
    EXPECT_THAT(type(*ann, "drop key"), none());
    type(*ann, "get sword");
    EXPECT_THAT(type(*ann, "give sword guard"), AllOf(HasSubstr("<obj:Ann>"), HasSubstr("<mob:Ann>")));
    EXPECT_THAT(type(*ann, "give bread guard"), HasSubstr("<anything:Ann>"));
    EXPECT_THAT(type(*ann, "give 99 silver guard"), none());
    EXPECT_THAT(type(*ann, "give 1 gold guard"), HasSubstr("<bribe:Ann>"));

    new_object_type(4000, "bench", ITEM_FURNITURE, {2, 1000, FURNITURE_SIT_ON, 100, 100});
    mark(place(4000), TRIGGER_SIT, "101", "sit");
    EXPECT_THAT(type(*ann, "sit bench"), HasSubstr("<sit:Ann>"));
}

TEST_F(Triggers, AFightFromFirstBlowToDeath)
{
    // Enough hit points for Ann to outlast the fight, whatever the dice say.
    ann->hp = ann->max_hp = 10000;
    mark_each_owner(TRIGGER_FIGHT, "101", wear(*ann, HELMET, WEAR_LOC_HEAD));
    mark(*guard, TRIGGER_KILL, "101", "kill");
    mark(*guard, TRIGGER_HPCNT, "50", "hurt");
    mark(*guard, TRIGGER_SURRENDER, "101", "mercy");
    mark(*guard, TRIGGER_DEATH, "101", "death");

    EXPECT_THAT(type(*ann, "kill guard"), HasSubstr("<kill:Ann>"));
    fight_update();
    // The helmet's script names the opponent of its wearer. The room's may name either fighter, so
    // its tag is left open.
    EXPECT_THAT(seen(*ann),
                AllOf(HasSubstr("<mob:Ann>"), HasSubstr("<obj:Guard>"), HasSubstr("<room:"), Not(HasSubstr("<hurt:"))));
    // A third of his hit points is about 33 percent, under the 50 of the HPCNT phrase; at full
    // health that script kept still.
    guard->hp = guard->max_hp / 3;
    fight_update();
    EXPECT_THAT(seen(*ann), HasSubstr("<hurt:Ann>"));
    EXPECT_THAT(type(*ann, "surrender"), HasSubstr("<mercy:Ann>"));
    // Lower and upper bound are equal, so the damage is certain to kill. The room strikes the
    // blow, and the death script names the guard himself as actor.
    EXPECT_THAT(run(room(HALL), "room damage guard 999 999"), HasSubstr("<death:Guard>"));
}

TEST_F(Triggers, UpdatesRunDelayedAndRandomPrograms)
{
    // Runs one round of all three updates, so that one helper serves mobiles, objects and rooms.
    const auto update = [&] {
        mobile_activity();
        object_tick();
        age_areas();
        return seen(*ann);
    };
    object& bag = place(BAG);
    mark_each_owner(TRIGGER_DELAY, "101", bag);
    run(*guard, "mob delay 2");
    run(bag, "obj delay 2");
    run(room(HALL), "room delay 2");
    // A delay of 2 goes to 1 in the first round and runs out in the second. A delayed script has
    // no actor and prints "someone".
    EXPECT_THAT(update(), none());
    EXPECT_THAT(update(), all_three("someone"));

    // Without the cancel, a delay of 1 would run out in the next round.
    run(*guard, "mob delay 1\nmob cancel");
    // The checks rely on phrase 1 never firing and phrase 101 firing without fail. The silent
    // bindings stay in place beside the new ones.
    mark_each_owner(TRIGGER_RANDOM, "1", bag);
    EXPECT_THAT(update(), none());
    mark_each_owner(TRIGGER_RANDOM, "101", bag);
    EXPECT_THAT(update(), all_three("someone"));
}

TEST_F(Triggers, StaffInspectBindingsAndCode)
{
    character& zed = immortal("Zed");
    mark(*guard, TRIGGER_SURRENDER, "30", "a");
    mark(*guard, TRIGGER_ACT, "waves", "b");
    // This makes a third program, but run() does not bind it, so it is missing from the list
    // below. Cancelling leaves the delay at -1, while an object that never had one shows 0.
    run(*guard, "mob remember ann\nmob cancel");
    place(BAG);

    EXPECT_EQ(type(zed, "mpstat guard"), "Mobile #3021   [a guard]\n\rDelay   -1     [Ann]\n\r"
                                         "[ 1] Trigger [ACT     ] Program [   2] Phrase [waves]\n\r"
                                         "[ 2] Trigger [SURRENDER] Program [   1] Phrase [30]\n\r");
    EXPECT_EQ(type(zed, "opstat bag"), "Object #3021   [a bag]\n\rDelay   0      [No target]\n\r[No programs set]\n\r");
    EXPECT_THAT(type(zed, "rpstat"), StartsWith("Room #3001 "));
    EXPECT_EQ(type(zed, "mpstat ann"), "That is not a mobile.\n\r");
    EXPECT_EQ(type(zed, "rpstat 99999"), "No such room.\n\r");
    EXPECT_THAT(type(zed, "mpdump 2"), HasSubstr("mob gecho <b:$n>"));
    // Number 2 exists, but in the list for mobiles. Each kind of owner is looked up in its own
    // list.
    EXPECT_EQ(type(zed, "opdump 2"), "No such OBJprogram.\n\r");
}
