/*
 * Checks the script language from its flow of control down to single conditions and variables, and
 * then tries the programs that ship with the game. The flow tests run whole programs, whereas the
 * condition and variable tests hand a context straight to cmd_eval or expand_arg. A program that
 * sleeps keeps a unit of prog_call_level until it ends or is dropped, so several tests check that
 * the count returns to 0. The last fixture boots the game and runs each bound program both line by
 * line and whole.
 */
#include "scripting/conditions.hpp"
#include "scripting/script_test.hpp"
#include "scripting/variables.hpp"

#include <set>
#include <sstream>

namespace {

std::string repeated(std::string_view text, int times)
{
    std::string result;
    while (times-- > 0)
        result += text;
    return result;
}

} // namespace

class ProgramFlow : public script_test {
protected:
    // Wakes sleeping programs and does none of the other work of a pulse, so the text returned
    // comes from them and from whatever Ann had not yet read.
    std::string after_pulses(int count)
    {
        while (count-- > 0)
            resume_sleeping_progs();
        return seen(*ann);
    }
};

TEST_F(ProgramFlow, BlocksChooseTheLinesThatRun)
{
    // Indented lines and capitals are accepted and lines with a star are skipped. In a branch not
    // taken nothing is evaluated, so "if nonsense" logs no fault. Conditions join from left to
    // right: true or true, and false, gives false. Eleven open blocks are still allowed, and a
    // missing endif is no fault.
    const std::pair<std::string, std::string_view> cases[] = {
        {"\n\r  * mob echo 1\n\r\tMOB echo 2", "2\n\r"},
        {"if ispc $n\nmob echo 1\nelse\nmob echo 2\nendif\nmob echo 3", "1\n\r3\n\r"},
        {"if isnpc $n\nif nonsense\nelse\nmob echo 1\nendif\nbreak\nsleep\nelse\nmob echo 2\nendif", "2\n\r"},
        {"if ispc $n\nor ispc $n\nand isnpc $n\nmob echo 1\nendif", ""},
        {"if isnpc $n\nand isnpc $n\nor ispc $n\nmob echo 1\nend\nendif\nmob echo 2", "1\n\r"},
        {repeated("if ispc $n\n", 11) + "mob echo 1", "1\n\r"},
    };
    for (const auto& [code, shown] : cases)
        EXPECT_EQ(run(*guard, code), shown) << code;
}

TEST_F(ProgramFlow, StructuralFaultsEndTheRunAndOthersDoNot)
{
    // Each program goes on with an echo that must not be reached. Twelve open blocks are one more
    // than the limit allows.
    const std::pair<std::string, std::string_view> fatal[] = {
        {"if", "Roomprog: invalid if_check (if), room 3001 prog 1"},
        {"if ispc $n\nor ispcs $n", "invalid if_check (or)"},
        {"and ispc $n", "and without if"},
        {"else", "else without if"},
        {"endif", "endif without if"},
        {repeated("if ispc $n\n", 12), "Max nested level exceeded"},
    };
    for (const auto& [code, bug] : fatal) {
        EXPECT_EQ(run(room(HALL), code + "\nroom echo 1"), "") << code;
        expect_bug(bug);
    }

    // Three of the four lines are refused, each with its own log line, and the run still gets to
    // the last.
    EXPECT_EQ(run(place(BAG), "say hi\nmob echo 1\nobj kill ann\nobj echo 2"), "2\n\r");
    expect_bug("Normal MUD command in non-MOBprog");
    expect_bug("mob command in non MOBprog");
    expect_bug("Obj_interpret: invalid cmd from obj 3021: 'kill'");
}

TEST_F(ProgramFlow, RecursionAndRunawaysAreCutOff)
{
    // The program calls itself, and the fifth level is the last that runs, hence five echoes.
    EXPECT_EQ(run(*guard, "mob echo 1\nmob call 1"), repeated("1\n\r", 5));
    expect_bug("MAX_CALL_LEVEL exceeded, vnum 3021, mprog vnum 1");

    // The limit on depth alone would let 200 calls at each level multiply, so a second limit on
    // the total work has to stop the run.
    run(*guard, repeated("mob call 2\n", 200));
    expect_bug("MAX_CALL_LEVEL");
    expect_bug("runaway");

    // With three guards, each vforce reaches the two others, so forty nested ones would double the
    // work forty times.
    mobile(GUARD);
    mobile(GUARD);
    for (const std::string& line : {repeated("mob vforce 3021 ", 40), repeated("mob at 3001 ", 5000)}) {
        run(*guard, line + "mob forget");
        expect_bug("runaway");
    }
    // A run that was cut off must not leave its count behind, or this harmless one would fail too.
    EXPECT_EQ(run(*guard, "mob echo 1"), "1\n\r");
}

TEST_F(ProgramFlow, WhatARunExtractsIsMissingAndItsOwnerEndsIt)
{
    // The call passes the rat as $n and the sword as $o. Once purged, both get the words for
    // missing things, and a condition on $n is false.
    program(PROG_MOBILE, "mob purge $n\nmob purge $o\nmob echo $N $O\nif isnpc $n\nmob echo still here\nendif");
    mobile(RAT);
    place(SWORD);
    EXPECT_EQ(run(*guard, "mob call 1 rat sword"), "Someone something\n\r");

    // The bag is carried by the guard and goes with him, so its own program stops before the echo.
    EXPECT_EQ(run(give(*guard, BAG), "obj purge guard\nobj gecho 1"), "");
    EXPECT_EQ(run(mobile(RAT), "mob at 3002 mob purge self\nmob gecho 1"), "");
    EXPECT_EQ(char_list.size(), 1);
}

TEST_F(ProgramFlow, SleepResumesInsideItsBlockAndBlocksOnlyItsActor)
{
    // The blank line must not shift the place where the program resumes, which is inside the if
    // block. The second sleep has no number and lasts 4 pulses: nothing after 3, the last echo on
    // the next.
    bind(*guard, TRIGGER_SPEECH, "go",
         "if ispc $n\n\nmob echoat $n 1\nsleep 3\nmob echoat $n 2\nelse\nmob echo no\nendif\nsleep\nmob echoat $n 3");
    character& bob = player("Bob");

    EXPECT_THAT(type(*ann, "say go"), HasSubstr("1\n\r"));
    // Ann's earlier run is still asleep, so hers is not started again, while Bob can start his
    // own.
    EXPECT_THAT(type(*ann, "say go"), Not(HasSubstr("1\n\r")));
    EXPECT_THAT(type(bob, "say go"), HasSubstr("1\n\r"));
    seen(*ann);
    EXPECT_EQ(after_pulses(2), "");
    EXPECT_EQ(after_pulses(1), "2\n\r");
    EXPECT_EQ(after_pulses(3), "");
    pulses(1);
    EXPECT_THAT(seen(*ann), HasSubstr("3\n\r"));
    EXPECT_EQ(prog_call_level, 0);
}

TEST_F(ProgramFlow, EveryDroppedSleeperGivesItsUnitBack)
{
    const std::string_view code = "sleep 2\nmob gecho awake";
    character& bob = player("Bob");
    character& rat = mobile(RAT);
    program(PROG_MOBILE, code);
    // The sleepers add up to five units: the called program with Bob as its actor, the rat's, the
    // guard's, the room's and the one that will purge its owner. That is the limit, so a sixth
    // program is refused.
    run(*guard, "mob call 1 bob");
    run(rat, code);
    run(*guard, code);
    run(room(HALL), "sleep 0\nroom gecho awake");
    expect_bug("argument NaN, using 4 as default. mob 0");
    run(*guard, "sleep 1\nmob purge self");
    EXPECT_EQ(run(*guard, "mob echo sixth"), "");
    expect_bug("MAX_CALL_LEVEL");

    type(bob, "quit");
    extract_char(rat, true);
    // Bob's departure and the rat's extraction each give one unit back, 5 - 2 = 3, without waiting
    // for a pulse.
    EXPECT_EQ(prog_call_level, 3);
    EXPECT_THAT(after_pulses(4), Not(HasSubstr("awake")));
    EXPECT_EQ(prog_call_level, 0);

    run(mobile(RAT), code);
    // The actor walks away from the sleeping program. Gecho would reach her anywhere, so her empty
    // text shows that it was dropped.
    type(*ann, "north");
    EXPECT_EQ(after_pulses(4), "");
    EXPECT_EQ(prog_call_level, 0);
}

TEST_F(ProgramFlow, CodeEditedDuringASleepCannotUnbalanceTheScan)
{
    for (const auto& [line, bug] : {std::pair{"endif\n", "endif without if"}, {"if ispc $n\n", "Max nested level"}}) {
        run(*guard, repeated("* wait\n", 20) + "sleep 1");
        mpcode_list.first()->code = repeated(line, 21) + "mob echo 1";
        EXPECT_EQ(after_pulses(1), "");
        expect_bug(bug);
    }
}

class Conditions : public script_test {
protected:
    void expect(const prog_context& context, bool value, std::initializer_list<std::string_view> conditions)
    {
        for (const std::string_view condition : conditions)
            EXPECT_EQ(cmd_eval(context, condition), value) << condition;
    }
};

TEST_F(Conditions, AMobileAsksAboutWhatItSees)
{
    character& twin = mobile(GUARD);
    character& rat = mobile(RAT);
    // The guard cannot see her, so people is 3: Ann, the twin and the rat, without the guard
    // himself.
    player("Ghost").affected_by.set(AFF_INVISIBLE);
    object& sword = place(SWORD);
    object& helmet = wear(*ann, HELMET, WEAR_LOC_HEAD);
    give(*ann, BREAD);
    ann->alignment = 350;
    ann->gold = 1;
    ann->silver = 60;
    ann->hp = 25;
    rat.master = rat.leader = ann;
    rat.affected_by.set(AFF_CHARM);
    rat.off_flags.set(OFF_BASH);
    rat.imm_flags.set(IMM_FIRE);
    // A maximum of 0 must not be divided by; hpcnt answers with more than 100.
    rat.max_hp = 0;
    guard->prog_delay = 1;
    game_time.hour = 7;

    // The fourth part answers to $o and the fifth to $t or $p, each only if it is of the right
    // kind. No target was set, so $q becomes Ann. Her 1 gold and 60 silver make 160. An unknown
    // word makes has and clan true but affected false.
    const prog_context context{1, *guard, ann, sword, rat};
    expect(context, true,
           {"rand 0",           "mobhere 3020",    "mobhere ann",       "objhere 3020",    "objhere sword",
            "mobexists rat",    "objexists bread", "people == 3",       "players < 2",     "mobs >= 2",
            "clones == 1",      "order == 1",      "HOUR != 8",         "hour <= 7",       "ispc $n",
            "ispc $r",          "isnpc $i",        "isgood $n",         "isneutral $t",    "ischarm $t",
            "isfollow $t",      "isactive $n",     "isdelay $i",        "isvisible $o",    "hastarget $i",
            "istarget $n",      "name $q ann",     "affected $t charm", "act $i sent",     "off $t bash",
            "imm $t fire",      "carries $n 3023", "carries $n bread",  "wears $n 3023",   "wears $n helmet",
            "has $n food",      "has $n misspelt", "uses $n armor",     "name $o sw",      "pos $n standing",
            "clan $n misspelt", "race $n human",   "objtype $o weapon", "vnum $o == 3020", "vnum $n == 0",
            "hpcnt $n == 25",   "hpcnt $t > 100",  "room $n == 3001",   "room $o == 0",    "sex $n == 2",
            "level $n == 10",   "align $n > 349",  "money $n == 160",   "objval1 $o == 2", "objval2 $o == 4",
            "grpsize $n == 1"});
    expect(context, false,
           {"rand 100",      "ispc",         "mobhere ghost",     "objhere 3022",         "hour > 7",
            "hour < 7",      "isneutral $n", "isevil $n",         "isimmort $n",          "isfollow $n",
            "istarget $t",   "ispc $o",      "vnum $p == 0",      "affected $t misspelt", "carries $n helmet",
            "wears $n 3022", "uses $n food", "objtype $n weapon", "exists $n == 0",       "class $n != 9"});
    // The twin, made later, is order 0 and the guard order 1.
    expect({1, twin, ann, "text", helmet}, true, {"order == 0", "vnum $p == 3023"});
    expect({1, twin, ann, rat, helmet}, false, {"isnpc $t", "name $o rat"});
}

TEST_F(Conditions, ObjectsAndRoomsSeeEverythingButNeedARoom)
{
    ann->affected_by.set(AFF_INVISIBLE);
    object& key = give(*ann, KEY);
    expect({1, room(HALL), ann}, true, {"people == 2", "mobhere ann"});
    expect({1, key, ann}, true, {"players == 1", "room $i == 3001", "vnum $i == 3024", "name $i key", "order == 0"});

    // Inside a bag the key has no room, so even comparisons that hold for any number are false.
    // Its commands do nothing either, except gecho, which needs no place.
    obj_into_obj(key, place(BAG));
    expect({1, key, ann}, false, {"people >= 0", "order == 0", "mobhere 3021", "room $i != 1", "level $r >= 0"});
    EXPECT_EQ(run(key, "obj echo 1\nobj zecho 2\nobj mload 3020\nobj purge\nobj goto 3002\nobj gecho $r"),
              "someone\n\r");
    EXPECT_TRUE(key.container);
}

TEST_F(Conditions, SyntaxFaultsAreLoggedAndFalse)
{
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"people = 1", "Cmd_eval_room: prog 1 syntax error(2) '= 1'"},
        {"ispc n", "syntax error(3) 'n'"},
        {"ispc $x", "syntax error(4) '$x'"},
        {"level $n is 3", "syntax error(5): '$n is 3'"},
        {"ispc $i", "received code case 'i'"},
        {"clones $n == 0", "received CHK_CLONES"},
    };
    for (const auto& [condition, bug] : faults) {
        expect({1, room(HALL), ann}, false, {condition});
        expect_bug(bug);
    }
}

TEST_F(Conditions, ATargetThatLeftIsForgottenEvenWhenItsRecordIsReused)
{
    character& rat = mobile(RAT);
    // This first look makes the rat the room's target.
    expect({1, room(HALL), &rat}, false, {"ispc $q"});
    extract_char(rat, true);
    // The new rat may get the very record of the old one, so a target remembered by address alone
    // would seem to be back. It must count as gone, and Ann takes its place.
    reclaim_recycled_records();
    mobile(RAT);
    expect({1, room(HALL), ann}, true, {"ispc $q"});
}

class Variables : public script_test {};

TEST_F(Variables, EveryCodeAndItsFallback)
{
    character& rat = mobile(RAT);
    rat.sex = -1;
    guard->sex = SEX_MALE;
    guard->prog_target = guard;
    object& sword = place(SWORD);
    const prog_context context{1, *guard, ann, sword, rat};

    EXPECT_EQ(expand_arg(context, "$i $I $j $k $l$a|$n $N $e $m $s|$t $T $E $M $S|$q $Q $X $Y $Z|$o $O $p"),
              "guard a guard he him his|Ann Ann she her her|Rat a rat it it its|Guard a guard he him his|"
              "sword a sword something");
    // $J has nobody to stand for until $r has picked someone, and from then on it follows that
    // pick.
    EXPECT_EQ(expand_arg(context, "$J $r $R $J $K $L"), "someone Ann Ann she her her");

    ann->affected_by.set(AFF_INVISIBLE);
    EXPECT_EQ(expand_arg(context, "$n $s $r"), "someone someone's someone");
    EXPECT_EQ(expand_arg({1, sword, ann, {}, sword}, "$n $I $P"), "Ann a sword a sword");

    // An unknown code and a dollar at the end both become the marker. The log gives the
    // character's number: 120 is x, and 0 is the end of the text.
    EXPECT_EQ(expand_arg(context, "a$xb$"), "a <@@@> b <@@@> ");
    expect_bug("Expand_arg_mob: bad code 120.");
    expect_bug("Expand_arg_mob: bad code 0.");
    EXPECT_EQ(expand_arg({1, room(HALL), ann}, "$I"), " <@@@> ");
    expect_bug("room had an \"I\" case");
}

// Players rename their belongings. A program that names a thing it was given must name that thing alone.
TEST_F(Variables, ANameThatAPlayerChoseNamesOnlyWhatItIsGiven)
{
    object& loaf = give(*ann, BREAD);
    // Words that a command would read in a special way are passed over: all, numbered or all.
    // forms, vnums, self and quoted phrases. If no word is left, the result is "something". An
    // apostrophe inside a word does no harm.
    for (const auto& [keywords, word] : {std::pair{"all loaf", "loaf"},
                                         {"2.loaf all.loaf 3001 self", "something"},
                                         {"'loaf rat' crumb", "crumb"},
                                         {"o'brien's-loaf", "o'brien's-loaf"}}) {
        loaf.name = keywords;
        EXPECT_EQ(expand_arg({1, *guard, ann, loaf}, "$o"), word) << keywords;
    }
    extract_obj(loaf);

    // The keywords that a builder wrote stand as they are.
    object& cake = place(new_object_type(5001, "ash_cake cake", ITEM_FOOD).vnum);
    EXPECT_EQ(expand_arg({1, *guard, ann, cake}, "$o"), "ash_cake");

    const auto give_restrung_bread = [&](character& giver, std::string_view name, std::string_view giving) {
        give(giver, BREAD);
        giver.quest_points = 100;
        for (const std::string& line :
             {std::string{"restring bread"}, format_text("restring name %s", name), std::string{"restring short crumb"},
              std::string{"restring long crumb"}, std::string{"restring confirm"}, std::string{giving}})
            type(giver, line);
    };

    // A name that stands for everything the receiver carries.
    bind(*guard, TRIGGER_GIVE, "all", "mob junk $o");
    give(*guard, KEY);
    give_restrung_bread(*ann, "all", "give all guard");
    // The key and the bread are both still there; "junk all" would have taken them.
    EXPECT_EQ(guard->carrying.size(), 2);

    // A name of two words, the second of which names someone else.
    character& keeper = mobile(new_mobile_type(5000, "keeper").vnum);
    bind(keeper, TRIGGER_GIVE, "all", "give $o $n");
    character& rat = mobile(RAT);
    character& bob = player("Bob");
    give_restrung_bread(bob, "\"'loaf rat' crumb\"", "give crumb keeper");
    EXPECT_TRUE(rat.carrying.empty());
    // The keeper hands the bread back by the word crumb, so it ends with Bob and not with the rat.
    EXPECT_EQ(bob.carrying.size(), 1);
}

TEST_F(Variables, OneLineHasOneRandomCharacter)
{
    std::set<std::string> lines;
    // Fifty draws make it very likely that both occupants turn up, while a mixed line would add a
    // third entry to the set.
    for (int draw = 0; draw < 50; ++draw)
        lines.insert(expand_arg({1, room(HALL), nullptr}, "$r $r"));
    EXPECT_THAT(lines, testing::ElementsAre("Ann Ann", "Guard Guard"));
}

class ShippedPrograms : public game_test {
protected:
    void SetUp() override
    {
        prepare_folder(true);
        boot();
    }

    // Line by line, so that no branch hides a fault; a fault is a bug line, which fails the test.
    void try_each_line(const list<prog_entry>& bindings, room_index& stage, auto&& make_owner)
    {
        for (const prog_entry& binding : bindings) {
            SCOPED_TRACE(binding.code.view());
            // Each binding gets a fresh actor and owner, so that what one program does to them
            // cannot spoil the next. The high hp keeps the actor alive through damage.
            character& actor = player("Tester", {.room = stage.vnum});
            actor.hp = actor.max_hp = 100000;
            const prog_owner owner = make_owner();

            std::istringstream lines{binding.code.str()};
            for (std::string line; std::getline(lines, line);) {
                // An earlier line may have moved the actor, so he is brought back each time.
                relocate_char(actor, &stage);
                // Run alone, else and endif would log a missing if. A lone if is fine, since the
                // text may end inside a block.
                if (const std::string keyword = first_word(line); keyword != "else" && keyword != "endif")
                    program_flow({binding.vnum, owner, &actor}, line);
            }
            relocate_char(actor, &stage);
            program_flow({binding.vnum, owner, &actor}, binding.code);

            clear_fighting(actor, true);
            drop_link(actor);
            extract_char(actor, true);
            if (owner.mob)
                extract_char(*owner.mob, true);
            ++tried;
        }
    }

    int tried = 0;
};

TEST_F(ShippedPrograms, EveryLineRunsWithoutAFault)
{
    room_index& stage = room(ROOM_VNUM_TEMPLE);
    mob_index_hash.for_each([&](mob_index& type) {
        try_each_line(type.mprogs, stage, [&]() -> prog_owner { return mobile(type.vnum, stage.vnum); });
    });
    obj_index_hash.for_each([&](obj_index& type) {
        try_each_line(type.oprogs, stage, [&]() -> prog_owner { return place(type.vnum, stage.vnum); });
    });
    // A room is its own stage, as its programs act on the people in it.
    room_index_hash.for_each(
        [&](room_index& each) { try_each_line(each.rprogs, each, [&]() -> prog_owner { return each; }); });
    // Bindings are counted, and one program may be bound more than once, so this is a lower bound.
    // It fails if the loops reached fewer bindings than there are programs.
    EXPECT_GE(tried, mpcode_list.size() + opcode_list.size() + rpcode_list.size());
}
