// What the everyday commands offer to programs, and what is left of a command when a program meddles.

#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace {

constexpr int WITNESS = 5000;
constexpr int CHAIR = 5001;
constexpr int GATE = 5002;
constexpr int POTION = 5003;
constexpr int WAND = 5004;
constexpr int FLASK = 5005;
constexpr int KEEPER = 5006;

// Sets up the prototypes that programs are bound to, then plays commands against objects and
// mobiles made from them. The programs belong to the prototype or the room, not to the single
// copy, so a test binds them once and places as many copies as it needs.
class ProgramsInPlay : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        new_mobile_type(WITNESS, "witness");
        new_object_type(CHAIR, "chair", ITEM_FURNITURE, {1, 0, FURNITURE_SIT_ON});
        // Slot 3 is where the portal leads, so entering the gate means arriving in the garden.
        new_object_type(GATE, "gate", ITEM_PORTAL, {0, 0, 0, GARDEN});
    }

    mob_index& witness() { return *get_mob_index(WITNESS); }
    obj_index& sword() { return *get_obj_index(SWORD); }

    // The "<marks>" that programs echo, in the order heard.
    std::string marks_after(character& ch, std::string_view line)
    {
        const std::string output = type(ch, line);
        std::string marks;
        // Searching resumes one character past each '<'. An output of "<mobile>\n\r<object>\n\r"
        // gives "<mobile><object>", so both the marks and their order can be compared as one
        // string.
        for (std::size_t at = 0; (at = output.find('<', at)) != output.npos; ++at)
            marks += output.substr(at, output.find('>', at) + 1 - at);
        return marks;
    }
};

TEST_F(ProgramsInPlay, HandlingAndSpeechReachEachOwnerInTurn)
{
    // The binding order does not decide the running order: speech reaches the mobile first, then
    // objects and the room, while a gift reaches the object, the room and then the receiver.
    for (const trigger_flag kind : {TRIGGER_GET, TRIGGER_DROP, TRIGGER_GIVE, TRIGGER_SPEECH}) {
        bind_program(sword(), kind, "all", "obj echo <object>\n\r", bound_at::back);
        bind_program(room(HALL), kind, "all", "room echo <room>\n\r", bound_at::back);
    }
    bind_program(witness(), TRIGGER_GIVE, "sword", "mob echo <mobile>\n\r", bound_at::back);
    bind_program(witness(), TRIGGER_SPEECH, "all", "mob echo <mobile>\n\r", bound_at::back);
    bind_program(witness(), TRIGGER_BRIBE, "100", "mob echo <bribed>\n\r", bound_at::back);
    // The phrase fits both the emote and the message of a real gift. Neither may set it off, so
    // "<fooled>" appears in no expected result.
    bind_program(witness(), TRIGGER_ACT, "sword to", "mob echo <fooled>\n\r", bound_at::back);
    bind_program(*get_obj_index(CHAIR), TRIGGER_SIT, "101", "obj echo <chair>\n\r", bound_at::back);
    // The bribe threshold is 100 silver. The 99 silver fall short of it, while the single gold
    // piece is worth 100 and meets it.
    auto& ann = player("Ann", {.gold = 1, .silver = 99});
    mobile(WITNESS);
    place(SWORD);
    place(CHAIR);

    // The steps share one scene and must run in this order. "drop all" starts no program but does
    // drop the sword, or the "get sword" after it would find nothing.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"say hello all", "<mobile><object><room>"},
        {"tell witness that is all", "<mobile>"},
        {"get sword", "<object><room>"},
        {"drop all", ""},
        {"get sword", "<object><room>"},
        {"drop sword", "<object><room>"},
        {"get sword", "<object><room>"},
        {"emote gives a sword to a witness.", ""},
        {"give sword witness", "<object><room><mobile>"},
        {"give 99 silver witness", ""},
        {"give 1 gold witness", "<bribed>"},
        {"sit chair", "<chair>"},
    };
    for (const auto& [line, marks] : steps)
        EXPECT_EQ(marks_after(ann, line), marks) << line;
}

TEST_F(ProgramsInPlay, AnExitProgramBarsWalkersAndGreetingsStopWhenOneCarriesTheGuestOff)
{
    // The phrase is a direction number, and 0 is north. Entering the gate is not a walk north, so
    // this program leaves it alone.
    bind_program(room(HALL), TRIGGER_EXALL, "0", "room echo <barred>\n\r", bound_at::back);
    bind_program(witness(), TRIGGER_GREET, "101", "mob echo <mobile>\n\r", bound_at::back);
    // The witness greets first, then the sword's program carries Ann to the island. The garden's
    // own program must then not run, or she would end up in the cellar. Being transferred is no
    // walk either, so "<island>" is not heard.
    bind_program(sword(), TRIGGER_GRALL, "101", format_text("obj echo <object>\n\robj transfer $n %d\n\r", ISLAND),
                 bound_at::back);
    bind_program(room(GARDEN), TRIGGER_GRALL, "101", format_text("room transfer $n %d\n\r", CELLAR), bound_at::back);
    bind_program(room(ISLAND), TRIGGER_GRALL, "101", "room echo <island>\n\r", bound_at::back);
    auto& ann = player("Ann");
    place(GATE);
    place(SWORD, GARDEN);
    mobile(WITNESS, GARDEN);

    EXPECT_EQ(marks_after(ann, "north"), "<barred>");
    EXPECT_EQ(ann.in_room->vnum, HALL);
    EXPECT_EQ(marks_after(ann, "enter gate"), "<mobile><object>");
    EXPECT_EQ(ann.in_room->vnum, ISLAND);
}

TEST_F(ProgramsInPlay, ASeatThatThrowsItsSitterOutLeavesThemStanding)
{
    // The program runs before Ann is seated. Once it has moved her away, the command must stop
    // without tying her to a chair in another room.
    bind_program(*get_obj_index(CHAIR), TRIGGER_SIT, "101", format_text("obj transfer $n %d\n\r", ISLAND),
                 bound_at::back);
    auto& ann = player("Ann");
    place(CHAIR);

    EXPECT_THAT(type(ann, "sit chair"), Not(HasSubstr("You sit")));
    EXPECT_EQ(ann.position, POSITION_STANDING);
    EXPECT_EQ(ann.furniture, nullptr);
}

TEST_F(ProgramsInPlay, AClingingFollowerCannotKeepAMasterWhoQuits)
{
    // The witness answers the very message that releases it by following again. Quitting must
    // still leave no pointer to Ann, who is about to be extracted.
    bind_program(witness(), TRIGGER_ACT, "You stop following", "follow ann\n\r", bound_at::back);
    auto& ann = player("Ann");
    auto& follower = mobile(WITNESS);
    follower.master = &ann;

    type(ann, "quit");
    EXPECT_EQ(follower.master, nullptr);
}

// The witness acts on the first thing that it sees, in the middle of the command.
TEST_F(ProgramsInPlay, NoCommandStumblesOverAWitnessWhoMeddles)
{
    // The deeds kill the actor, clear the room, strip the actor, make them drop everything, or
    // move them away. Each can take from a running command the character, object or room that it
    // is working with.
    const std::string deeds[] = {"mob damage $n 9999 9999 kill", "mob purge", "mob remove $n all",
                                 "mob force $n drop all", format_text("mob transfer $n %d", ISLAND)};
    constexpr std::string_view lines[] = {
        "look witness",
        "examine witness",
        "open west",
        "sit chair",
        "sleep",
        "hide sword",
        "recall",
        "enter gate",
        "get all",
        "get all bag",
        "put all bag",
        "drop all",
        "drop 5 gold",
        "give 5 gold witness",
        "wear all",
        "wield sword",
        "remove all",
        "eat bread",
        "drink flask",
        "pour flask out",
        "quaff potion",
        "zap witness",
        "sacrifice key",
        "donate sword",
        "display bag witness",
        "sell sword",
        "buy bread",
        "follow witness",
        "say hello",
        "tell witness hello",
        "report",
        "quit",
    };
    new_object_type(POTION, "potion", ITEM_POTION, {10, sn_armor});
    new_object_type(WAND, "wand", ITEM_WAND, {10, 1, 1, sn_armor});
    new_object_type(FLASK, "flask", ITEM_DRINK, {10, 10, 0, 1});
    // The keeper deals in weapons and is given bread below, so "sell sword" and "buy bread" both
    // get as far as a trade.
    shop& trade = *(new_mobile_type(KEEPER, "keeper").shop = &alloc_shop());
    trade.trade_type[0] = ITEM_WEAPON;
    // The code is filled in later, once for each deed, through mprogs.first().
    bind_program(witness(), TRIGGER_ACT, "", "", bound_at::back);

    // Sets the whole scene anew for one command, so that each line has something to work on: a
    // closed west door to open, a bag with a key in it, a pit to donate to. Afterwards it checks
    // the world and clears it for the next round.
    const auto play = [&](character& actor, std::string_view line) {
        for (const int vnum : {SWORD, HELMET, BREAD, POTION, FLASK})
            give(actor, vnum);
        obj_into_obj(*create_object(get_obj_index(KEY), 0), give(actor, BAG));
        wear(actor, WAND, WEAR_LOC_HOLD);
        for (const int vnum : {CHAIR, GATE, KEY})
            place(vnum, CELLAR);
        character& keeper = mobile(KEEPER, CELLAR);
        give(keeper, BREAD);
        keeper.gold = actor.gold = 100;
        place(OBJ_VNUM_DONATION_PIT, ROOM_VNUM_ALTAR);
        mobile(WITNESS, CELLAR);
        room(CELLAR).exits[DIR_WEST]->flags.set(EXIT_CLOSED);

        interpret_command(actor, line);
        for (object& obj : object_list) {
            // Whatever happened, an object must still be somewhere: in a room, in a container, or
            // with a carrier who is still valid. A purge or a death in the middle of a command
            // could leave one with nobody.
            EXPECT_TRUE(obj.in_room || obj.container || (obj.carrier && obj.carrier->valid)) << obj.name.view();
            // Contents are left to go with their holder. The loop extracts while it walks
            // object_list, so the list has to allow removal during iteration.
            if (!obj.container)
                extract_obj(obj);
        }
        // With every object gone, a weight other than 0 means that some step moved an item without
        // keeping the carrier's total in step. An actor who is gone is not measured.
        EXPECT_EQ(actor.valid ? actor.carry_weight : 0, 0);
        for (character& each : char_list)
            if (is_npc(each))
                extract_char(each, true);
    };

    auto& bystander = player("Bob", {.room = CELLAR});
    for (const std::string& deed : deeds) {
        // The delay makes the witness act once per scene: its first sight sets it, and later ones,
        // including those its own deed causes, stop at the break. "<now>" is echoed before the
        // deed, while the bystander can surely hear it.
        witness().mprogs.first()->code =
            "if isdelay $i\n\rbreak\n\rendif\n\rmob delay 99\n\rmob echo <now>\n\r" + deed + "\n\r";
        for (const std::string_view line : lines) {
            SCOPED_TRACE(format_text("%s / %s", line, deed));
            play(mobile(GUARD, CELLAR), line);

            character& ann = player("Ann", {.room = CELLAR});
            // Empties what the guard's round left in Bob's output, so the "<now>" expected below
            // can only come from Ann's round.
            heard(bystander);
            play(ann, line);
            EXPECT_THAT(heard(bystander), HasSubstr("<now>"));
            // Ann may already be gone, by quitting for instance, and then has no link left to
            // drop.
            if (ann.valid)
                drop_link(ann);
            extract_char(ann, true);
            pulses(1);
        }
    }
}

} // namespace
