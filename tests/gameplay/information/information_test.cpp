/*
 * Types commands as a player, an immortal or a switched mobile and compares the reply with the
 * expected text, then looks at what the command left behind in the character, the log or a file.
 * The fixtures come from game_test, and the characters, rooms and objects that its helpers create
 * form the world the next command sees. Steps within a test are ordered: many replies depend on
 * flags, levels or files set by the lines before. The first half covers commands that report on
 * the game, the second half commands that change a player's own settings.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "platform/password.hpp"
#include "support/game_test.hpp"

#include <filesystem>

namespace {

class Information : public game_test {
protected:
    // Fills a fresh entry and appends it to the global help_list. Call order matters, because
    // entries that match the same word are printed in that order.
    void add_help(int level, std::string_view keywords, std::string_view text)
    {
        help_entry& help = alloc_help_entry();
        help.level = level;
        help.keyword = keywords;
        help.text = text;
        help_list.push_back(help);
    }

    // Hands the connection of staff over to body, as when an immortal plays a mobile. The staff
    // member must have a descriptor, since it is dereferenced right after the move. Afterwards
    // staff.desc is null, and commands have to be typed through body.desc.
    void switch_into(character& staff, character& body)
    {
        body.desc = std::exchange(staff.desc, nullptr);
        // The link back to the staff member is what tells a switched mobile's connection from an
        // ordinary one.
        body.desc->original = &staff;
        body.desc->ch = &body;
    }
};

class Settings : public game_test {};

TEST_F(Information, TheScoreSheetGrowsWithLevel)
{
    auto& ann = player("Ann");
    ann.alignment = -350;
    EXPECT_THAT(type(ann, "score"), AllOf(HasSubstr("Exp to level:"), HasSubstr("You are evil."),
                                          Not(HasSubstr("(AC)")), Not(HasSubstr("Hero's Exp"))));

    ann.level = LEVEL_HERO;
    // Dexterity improves armour only while awake, so the pierce figure is not the plain 100 here
    // but returns to it once Ann sleeps below.
    ann.perm_stat[STAT_DEX] = 20;
    EXPECT_THAT(type(ann, "score"), AllOf(HasSubstr("Hero's Exp"), Not(HasSubstr("Exp to level")), HasSubstr("(AC)"),
                                          Not(HasSubstr("Pierce: 100"))));
    ann.position = POSITION_SLEEPING;
    EXPECT_THAT(type(ann, "score"), HasSubstr("Pierce: 100"));
}

// Every byte of a sheet in colour, so that nothing moves, changes colour or goes missing unnoticed.
TEST_F(Information, TheScoreSheetKeepsItsLayout)
{
    auto& ann = player("Ann", {.level = 30, .char_class = CLASS_CLERIC, .sex = SEX_FEMALE, .gold = 12, .silver = 345});
    auto& zed = immortal("Zed");
    for (character* reader : {&ann, &zed})
        reader->act.set(PLR_COLOUR);
    // With the logon set to this very moment the current session adds nothing, so 7200 seconds
    // print as exactly 2 hours.
    ann.played = 7200;
    ann.logon_time = time_now;
    ann.hp = 90;
    ann.mana = 80;
    ann.move = 70;
    ann.practice = 4;
    ann.train = 2;
    ann.balance = 678;
    ann.alignment = 400;
    ann.wimpy = 15;
    ann.quest_points = 21;
    ann.quest_next = 3;
    // The sheet prints the permanent value and then the current one in brackets: strength 14 with
    // a modifier of 1 gives 14(15), and wisdom 16 with -2 gives 16(14).
    ann.perm_stat = {14, 15, 16, 17, 18};
    ann.mod_stat = {1, 0, -2, 0, 0};
    // Every figure prints 20 lower than it is set here, 90 as 70 and 60 as 40, because the
    // dexterity of 17 is counted in.
    ann.armor = {90, 80, 70, 60};
    ann.vres_fire = 25;
    ann.vres_light = -10;
    ann.pcdata->skill_points = 5;
    ann.pcdata->arena_wins = 6;
    ann.pcdata->hc_losses = 7;

    // The two sheets differ only in these.
    const auto sheet = [](const std::string& frame_colour, const std::string& rule_colour, const std::string& they,
                          const std::string& indent) {
        const std::string frame = frame_colour + std::string(81, '-') + "{x\n\r";
        const std::string rule = rule_colour + std::string(81, '+') + "{x\n\r";
        // The text is written with raw colour codes, which colour_to_buffer later turns into what
        // the given reader receives. Resistances are padded to two places, so 0 gets a blank, 25
        // fits and -10 runs one place over.
        return frame +
               "{xName: {WAnn{x\t\t\t{xLevel: {W30{x\t\t\t{xAge: {W17 (2 hours){x.\n\r"
               "{xRace: {Whuman\t\t\t{xSex: {Wfemale\t\t\t{xClass: {Wcleric{x\n\r"
               "{xHit Points: {G90{W/{G100\t\t{xMana: {G80{W/{G100\t\t{xMoves: {G70{W/{G100{x\n\r"
               "{xPracs: {W4\t\t\t{xTrains: {W2\t\t\t{xSkill Points: {W5{x\n\r"
               "{xItems: {W0/89\t\t\t{xWeight: {W0/225{x\n\r"
               "{xStr: {W14{D({W15{D)\t{xInt: {W15{D({W15{D)\t{xWis: {W16{D({W14{D)\t"
               "{xDex: {W17{D({W17{D)\t{xCon: {W18{D({W18{D){x\n\r"
               "{xExp: {W30000\t{yGold: {W12\t\t{wSilver: {W345\t{xBank: {W678{x\n\r"
               "{xQuest Points: {W21\t\t{xTill Next Quest: {W3{x\n\r"
               "{xExp to level:{W 1000{x\n\r"
               "Wimpy set to {W15{x hit points.\n\r" +
               they + " standing.\n\r" +
               "{x(AC) {xPierce: {W70  {xBash: {W60  {xSlash: {W50  {xExotic: {W40{x\n\r"
               "{xHitroll: {W1  {xDamroll: {W1{x.\n\r"
               "{xArena Record: {W6-0\t\t{xHonor Circle Record {W0-7{x\n\r" +
               rule + "{WResistances:{x\n\r" + indent +
               "{CCold\t{W 0\t{WHoly\t{W 0\t{bBash\t{W 0\t{CMagic\t{W 0\t{cSound\t{W 0{x\n\r" + indent +
               "{RFire\t{W25\t{YLtning\t{W 0\t{gPoison\t{W 0\t{RWeapon\t{W 0{x\n\r" + indent +
               "{GAcid\t{W 0\t{mPierce\t{W 0\t{rEnergy\t{W 0\t{MMental\t{W 0{x\n\r" + indent +
               "{DNeg\t{W 0\t{cSlash\t{W 0\t{yDisease\t{W 0\t{YLight\t{W-10{x\n\r" + rule + "Alignment: {W400{x.  " +
               they + " good.\n\r" + frame;
    };
    EXPECT_EQ(type(ann, "score"), colour_to_buffer(sheet("{b", "{w", "You are", ""), ann));
    // Staff read the same figures in other colours, and the resistances indented.
    EXPECT_EQ(type(zed, "remscore ann"), colour_to_buffer(sheet("{G", "{G", "They are", "\t"), zed));
}

TEST_F(Information, AffectsOfOneSpellShareItsName)
{
    auto& ann = player("Ann", {.level = 19});
    // The newest affect is listed first, so the nameless one heads the list and the permanent
    // bless comes before the one that lasts 3 hours.
    affect_add(ann, {.sn = sn_bless, .duration = 3, .location = APPLY_HITROLL, .modifier = 2});
    affect_add(ann, {.sn = sn_bless, .duration = -1});
    // A spell number of -1 has no skill behind it and must print as "none" instead of being looked
    // up.
    affect_add(ann, {.sn = -1});
    const std::string bless = format_text("Spell: %-15s", skill_name_or(sn_bless, "none"));

    // At level 19 the list holds names only, and the second bless adds no line of its own.
    EXPECT_EQ(type(ann, "affects"),
              "You are affected by the following spells:\n\rSpell: none           \n\r" + bless + "\n\r");
    // From level 20 on, each affect shows its details. A repeated spell leaves its name blank: 7
    // characters of "Spell: " and 15 of padded name make the 22 spaces.
    ann.level = 20;
    EXPECT_THAT(type(ann, "affects"), HasSubstr(bless + ": modifies none by 0 permanently\n\r" + std::string(22, ' ') +
                                                ": modifies hit roll by 2 for 3 hours\n\r"));
}

TEST_F(Information, TheCalendarNamesHourAndDay)
{
    auto& ann = player("Ann");
    // Hours and days count from zero. Hours 0 and 12 both print as 12 and differ only in am and
    // pm, and day 12 is the 13th, which checks that the teens take "th" while 2 and 20 give "3rd"
    // and "21st".
    const struct {
        game_calendar now;
        std::string_view line;
    } cases[] = {
        {{0, 2, 0}, "It is 12 o'clock am, Day of Thunder, 3rd the Month of Winter."},
        {{12, 12, 8}, "It is 12 o'clock pm, Day of the Sun, 13th the Month of the Dragon."},
        {{23, 20, 16}, "It is 11 o'clock pm, Day of the Moon, 21st the Month of the Great Evil."},
    };
    for (const auto& each : cases) {
        game_time = each.now;
        EXPECT_THAT(type(ann, "time"), StartsWith(each.line));
    }
}

TEST_F(Information, HelpShowsEveryEntryThatTheReaderMaySee)
{
    auto& ann = player("Ann");
    // The leading period is dropped when the text is shown and serves to keep the blanks behind
    // it, so the output starts with two spaces.
    add_help(0, "'ACID BLAST'", ".  It burns.\n\r");
    // A negative level hides the keyword line. It still limits who may read: -1 is open to Ann as
    // she is, while -12 below needs the trust of 11 that she gets at the end.
    add_help(-1, "acid summary", "Sour.\n\r");
    add_help(-12, "acid", "For veterans.\n\r");

    EXPECT_EQ(type(ann, "help acid"),
              "'ACID BLAST'\n\r  It burns.\n\r\n\r" + std::string(60, '=') + "\n\r\n\rSour.\n\r");
    // Case and extra blanks do not matter, and each typed word has to begin one of the keywords.
    // "bl" fits BLAST but nothing in "acid summary", so a single entry is left.
    EXPECT_EQ(type(ann, "help ACID   bl"), "'ACID BLAST'\n\r  It burns.\n\r");
    // Without an argument the command looks for the summary entry.
    EXPECT_EQ(type(ann, "help"), "Sour.\n\r");
    // A quoted blank is an argument that holds no word. It must match nothing, not every entry.
    EXPECT_EQ(type(ann, "help ' '"), "No help on that word.\n\r");
    ann.trust = 11;
    EXPECT_THAT(type(ann, "help acid"), HasSubstr("For veterans."));
}

TEST_F(Information, WhoSortsByLevelAndFilters)
{
    auto& ann = player("Ann");
    player("Bob", {.level = 30, .char_class = CLASS_MAGE}).race = race_by_name("elf");
    player("Cid", {.level = 20, .char_class = CLASS_MAGE}).clan = guild_by_name("Red");
    // Ann cannot see Dee, who therefore has to be absent from every list and from whois.
    player("Dee").affected_by.set(AFF_INVISIBLE);
    // Zed plays a rat during the whole test, yet the lists must show Zed with his own level and
    // name.
    switch_into(immortal("Zed"), mobile(RAT));

    // The list runs from the highest level down, and a range includes both ends. Filters of
    // different kinds must all hold: Cid is a mage but no elf, so "who mage elf" leaves him out.
    // "who blue" names a valid guild without members, which gives an empty list and no error.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"who", "Zed Bob Cid Ann "}, {"who 20 30", "Bob Cid "}, {"who mage elf", "Bob "}, {"who imm", "Zed "},
        {"who clan", "Cid "},        {"who red", "Cid "},       {"who blue", ""},
    };
    for (const auto& [line, expected] : cases) {
        const std::string list = type(ann, line);
        std::string names;
        // Takes the three characters before each line end as a name, so every player here needs a
        // three-letter name that closes the line. The search stops at the line end in front of the
        // total.
        for (std::size_t end = 0; (end = list.find("\n\r", end + 1)) < list.rfind("\n\rPlayers found");)
            names += list.substr(end - 3, 3) + ' ';
        EXPECT_EQ(names, expected) << line;
    }
    EXPECT_THAT(type(ann, "who imm"), AllOf(StartsWith("[110 "), HasSubstr(" IMP]  Zed")));
    EXPECT_EQ(type(ann, "who 1 2 3"), "Only two level numbers allowed.\n\r");
    EXPECT_EQ(type(ann, "who xyzzy"), "That's not a valid race, class, or clan.\n\r");
    EXPECT_THAT(type(ann, "whois b"), AllOf(HasSubstr("Level: 30"), HasSubstr("Race: elf")));
    EXPECT_EQ(type(ann, "whois dee"), "No one of that name is playing.\n\r");
}

TEST_F(Information, CountKeepsTheRecordInItsFile)
{
    auto& ann = player("Ann");
    player("Bob");

    // Two players are online. A record of 7 stands, while the record of 1 below is beaten and the
    // file rewritten with 2.
    write_game_file("data/maxwho.txt", "7\n");
    EXPECT_THAT(type(ann, "count"), AllOf(HasSubstr("today was 2."), HasSubstr("ever was 7.")));
    write_game_file("data/maxwho.txt", "1\n");
    EXPECT_THAT(type(ann, "count"), HasSubstr("ever was 2."));
    EXPECT_EQ(read_game_file("data/maxwho.txt"), "2\n");

    // A file that cannot be read is logged and gives no answer, and is not taken for a record of
    // zero.
    ASSERT_TRUE(remove_file(MAX_WHO_FILE));
    EXPECT_THAT(type(ann, "count"), IsEmpty());
    EXPECT_THAT(log_text(), HasSubstr("Error reading from maxwho.txt"));

    // A record that lost its line end may have lost digits with it.
    for (const char* damaged : {"garbled\n", "1", "", "3\n4\n"}) {
        write_game_file("data/maxwho.txt", damaged);
        EXPECT_THAT(type(ann, "count"), IsEmpty()) << damaged;
        // The damaged file must stay as it was, because writing the current count over it would
        // lose the old record for good.
        EXPECT_EQ(read_game_file("data/maxwho.txt"), damaged);
    }
    expect_bug("Max_who: the file is damaged.");
}

TEST_F(Information, WhereSkipsTheStealthyAndTheSecluded)
{
    auto& ann = player("Ann");
    player("Bob", {.room = GARDEN});
    player("Cid", {.room = CELLAR});
    // Cid's room is solitary, which keeps him off the list although he himself is not hidden.
    room(CELLAR).room_flags.set(ROOM_SOLITARY);
    EXPECT_THAT(type(ann, "where"), AllOf(HasSubstr("The Garden"), Not(HasSubstr("Cid"))));

    auto& rat = mobile(RAT, ISLAND);
    EXPECT_THAT(type(ann, "where rat"), HasSubstr("The Island"));
    // The same rat in the same place is no longer found once it sneaks, and the reply does not
    // hint that it exists.
    rat.affected_by.set(AFF_SNEAK);
    EXPECT_EQ(type(ann, "where rat"), "You didn't find any rat.\n\r");
}

TEST_F(Information, WhowasIsNotFooledByWhatAPlayerWrote)
{
    auto& ann = player("Ann");
    const auto whowas_with = [&](std::string_view lines) {
        // The description holds lines that look like fields, even an End, and runs up to the lone
        // tilde. A reader that went line by line would take the clan Blue or stop early. The
        // object section after the player's End carries a level of 99, which must not replace the
        // player's own.
        write_game_file("player/Bob", format_text("#PLAYER\nName Bob~\nDesc Tall.\nLevel x\nClan Blue\nEnd\n~\n"
                                                  "Race elf~\nSex  1\n%sEnd\n\n#O\nLev  99\nEnd\n#END\n",
                                                  lines));
        return type(ann, "whowas bob");
    };

    // The clan is printed directly before the name, hence RedBob.
    EXPECT_THAT(whowas_with("Clan Red~\nClass  0\nLevl 12\nTitl the Bold~\nArenaWins 4\n"),
                AllOf(StartsWith("Name: RedBob the Bold\n\rLevel: 12\n\rRace: elf Class: "), HasSubstr("[4]")));
    // A file without a level, with a class out of range or with a word in place of a number is
    // refused as a whole, so no half-filled answer appears. The last case is also logged as a bad
    // format.
    EXPECT_EQ(whowas_with("Class  0\n"), "Information not available.\n\r");
    EXPECT_EQ(whowas_with("Class  11\nLevl 12\n"), "Information not available.\n\r");
    EXPECT_EQ(whowas_with("Class  0\nLevl 12\nHcWins many\n"), "Information not available.\n\r");
    expect_bug("bad format");

    // The path leads to a file that exists by now, so only a check of the name itself can give
    // this answer.
    EXPECT_EQ(type(ann, "whowas ../player/Bob"), "There is no player by that name.\n\r");
    // The beginning of a name is enough to find someone who is online.
    EXPECT_EQ(type(ann, "whowas an"), "That char is playing right now.\n\r");
}

TEST_F(Information, AMobileCanRunEveryCommandWithoutChangingItsNature)
{
    auto& rat = mobile(RAT);
    switch_into(immortal("Zed"), rat);
    // Players and mobiles keep their flags in the same word. A player's toggle applied to a mobile
    // would therefore change what kind of mobile it is, which the comparison at the end would
    // show.
    const act_word nature = rat.act;

    for (const char* line :
         {"look",    "look self", "exits",     "worth",     "affects",   "weather",        "who",       "whois z",
          "count",   "where",     "inventory", "equipment", "title x",   "description $n", "report",    "password a b",
          "pk",      "autotitle", "autolist",  "autoloot",  "autosac",   "noloot",         "nofollow",  "nosummon",
          "socials", "sneak",     "hide",      "visible",   "pick door", "recall",         "clanrecall"})
        type(*rat.desc, line);

    EXPECT_THAT(type(*rat.desc, "score"), AllOf(HasSubstr("Class: mobile"), HasSubstr("Skill Points: 0")));
    EXPECT_EQ(rat.act, nature);
    // For a mobile, nosummon switches an immunity and leaves the act word alone.
    EXPECT_TRUE(rat.imm_flags.has(IMM_SUMMON));
}

TEST_F(Settings, TitlesAreCutAndCleaned)
{
    auto& ann = player("Ann");
    // The title is cut to 45 characters, and a space is put in front to part it from the name.
    type(ann, "title " + std::string(60, 'x'));
    EXPECT_EQ(ann.pcdata->title.view(), ' ' + std::string(45, 'x'));
    // A title that starts with a comma gets no space. The tilde becomes a dash because it ends a
    // string in the player file.
    type(ann, "title , a~b");
    EXPECT_EQ(ann.pcdata->title.view(), ", a-b");
}

TEST_F(Settings, ADescriptionIsBuiltLineByLine)
{
    auto& ann = player("Ann");
    // A plus adds a line, with or without a blank after it, and a minus takes the last one away.
    // Removing the only line left is reported as clearing, and one more minus finds nothing.
    type(ann, "description + one~");
    EXPECT_EQ(type(ann, "description +two"), "Your description is:\n\rone-\n\rtwo\n\r");
    EXPECT_EQ(type(ann, "description -"), "Your description is:\n\rone-\n\r");
    EXPECT_EQ(type(ann, "description -"), "Description cleared.\n\r");
    EXPECT_EQ(type(ann, "description -"), "No lines left to remove.\n\r");

    // At 1024 characters nothing more can be added, but a new description still replaces the whole
    // text.
    ann.description = std::string(1024, 'x');
    EXPECT_EQ(type(ann, "description + more"), "Description too long.\n\r");
    EXPECT_EQ(type(ann, "description anew"), "Your description is:\n\ranew\n\r");
}

TEST_F(Settings, APasswordThatCouldNotBeTypedAtLoginIsRefused)
{
    auto& ann = player("Ann");
    ann.pcdata->password = "Old one";

    EXPECT_THAT(type(ann, "password 'old one' Secret"), HasSubstr("Wrong password."));
    // A wrong old password costs a wait of 40, which slows down repeated tries.
    EXPECT_EQ(ann.wait, 40);
    EXPECT_THAT(type(ann, "password 'Old one' tiny"), HasSubstr("at least five"));
    // The outer quotes keep the leading blank as part of the new password. The other one holds a
    // tilde.
    for (const std::string password : {"' Secret'", "Sec~ret"})
        EXPECT_THAT(type(ann, "password 'Old one' " + password), HasSubstr("not acceptable")) << password;
    EXPECT_EQ(ann.pcdata->password.view(), "Old one");
}

TEST_F(Settings, ANewPasswordHoldsOnlyOnceItIsSavedAsAHash)
{
    auto& ann = player("Ann");
    ann.pcdata->password = "Former";

    // A folder with something in it takes the place of Ann's player file, so the save has to fail.
    std::filesystem::create_directories(PLAYER_FOLDER / "Ann/in the way");
    EXPECT_THAT(type(ann, "password Former Secret"), HasSubstr("could not be saved"));
    expect_bug("Save_char_obj");

    std::filesystem::remove_all(PLAYER_FOLDER / "Ann");
    // The former password is asked for and accepted again, which shows that the failed save did
    // not leave the new one in force.
    EXPECT_EQ(type(ann, "password Former Secret"), "Ok.\n\r");
    EXPECT_TRUE(platform::password_matches("Secret", ann.pcdata->password));
    EXPECT_THAT(read_game_file("player/Ann"), AllOf(HasSubstr(ann.pcdata->password.view()), Not(HasSubstr("Secret"))));
}

TEST_F(Settings, PlayerKillingNeedsAConfirmationThatCanBeWithdrawn)
{
    auto& ann = player("Ann");
    type(ann, "pk");
    EXPECT_EQ(type(ann, "pk no"), "PK readiness status removed.\n\r");
    // After the withdrawal the count starts afresh: this call only asks, and the flag appears with
    // the next one.
    type(ann, "pk");
    EXPECT_FALSE(ann.act.has(PLR_PK));
    type(ann, "pk");
    EXPECT_TRUE(ann.act.has(PLR_PK));
}

TEST_F(Settings, NumbersAndPromptsKeepToTheirLimits)
{
    auto& ann = player("Ann");
    // The cases run in order on one player, so "scroll" reports what "scroll 10" has set. The
    // wimpy answers fit 100 hit points: 20 is a fifth, and 51 is just over half. A prompt is cut
    // to 50 characters and gets a closing space, except when it ends in %c.
    const std::pair<std::string, std::string> cases[] = {
        {"wimpy", "Wimpy set to 20 hit points.\n\r"},
        {"wimpy 51", "Such cowardice ill becomes you.\n\r"},
        {"wimpy -1", "Your courage exceeds your wisdom.\n\r"},
        {"scroll 9", "You must provide a reasonable number.\n\r"},
        {"scroll 101", "You must provide a reasonable number.\n\r"},
        {"scroll 10", "Scroll set to 10 lines.\n\r"},
        {"scroll", "You currently display 10 lines per page.\n\r"},
        {"prompt %h~%c", "Prompt set to %h-%c\n\r"},
        {"prompt " + std::string(70, 'x'), "Prompt set to " + std::string(50, 'x') + " \n\r"},
        {"prompt colorful", ""},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_EQ(type(ann, line), answer);
    // Two lines fewer than the 10 asked for are stored, and the reply adds them back.
    EXPECT_EQ(ann.lines, 8);
    EXPECT_TRUE(ann.comm.has(COMM_PROMPT_COLOR));
}

TEST_F(Settings, EachToggleShowsInTheList)
{
    auto& ann = player("Ann");
    for (const std::string name :
         {"autoassist", "autoexit", "autogold", "autogolem", "autoloot", "autosac", "autosplit"}) {
        // The first call switches on, the list is read in between, and the second call switches
        // off again. Each command name must also be its label in the list.
        type(ann, name);
        EXPECT_THAT(type(ann, "autolist"), testing::ContainsRegex(name + " +ON"));
        EXPECT_THAT(type(ann, name), HasSubstr("removed"));
    }
}

} // namespace
