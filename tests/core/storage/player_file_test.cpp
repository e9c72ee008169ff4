/*
 * Saves players through the game's own code and compares the character, or the text of its file,
 * before and after a load. Round trips go through relog, which saves, removes and logs in again.
 * Faults and old formats go through load_with, which writes a small file by hand and reads it
 * without entering the world. Many tests log in twice or more, since a figure that is applied
 * again at a load then drifts further each time. Expected log entries are claimed with expect_bug.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/group_table.hpp"
#include "platform/password.hpp"
#include "support/game_test.hpp"

#include <filesystem>

using testing::ElementsAre;

namespace {

constexpr int AMULET = 3050;

// Keeps the order of the list, so that a comparison with ElementsAre checks the order of the
// objects as well as which ones are there.
std::vector<int> vnums_of(const content_list& objects)
{
    std::vector<int> vnums;
    for (const object& obj : objects)
        vnums.push_back(obj.obj_index->vnum);
    return vnums;
}

} // namespace

// The loading helpers here work on the one file player/Ann, so a second load_with in a test
// replaces the file that the first one wrote.
class PlayerFile : public game_test {
protected:
    // A copy that has not entered the world.
    character& load(load_result expected = load_result::loaded)
    {
        descriptor& d = connect();
        EXPECT_EQ(load_char_obj(d, "Ann"), expected);
        return *d.ch;
    }

    // The given lines follow the standard Vers and Levl lines, and a key that is repeated there
    // replaces the earlier value: "Level 37" wins over "Levl 5". The sections go between the
    // player's End and the closing #END, where objects and pets belong.
    character& load_with(std::string_view player_lines, std::string_view sections = "")
    {
        write_game_file("player/Ann",
                        format_text("#PLAYER\nName Ann~\nVers 6\nLevl 5\n%s\nEnd\n%s#END\n", player_lines, sections));
        return load();
    }

    // Saves the player, takes it out of the world and brings it back through the login dialogue.
    character& relog(character& ch)
    {
        // The save has to come first, because the character leaves the world two lines further on.
        // Callers go on with the returned reference in place of the one they passed in.
        EXPECT_TRUE(save_char_obj(ch));
        drop_link(ch);
        extract_char(ch, true);
        descriptor& d = connect();
        for (const char* line : {"n", "Ann", "", ""})
            type(d, line);
        return *d.ch;
    }

    // Links the two both ways, through master and leader on the pet and through pet on the owner,
    // and sets the charm bit as well. The owner must stand in a room, since the guard is made
    // there.
    character& give_pet(character& owner)
    {
        character& pet = mobile(GUARD, owner.in_room->vnum);
        pet.master = pet.leader = &owner;
        pet.affected_by.set(AFF_CHARM);
        owner.pet = &pet;
        return pet;
    }

    // Returns the new object and not the container, so calls can be nested to fill a bag inside a
    // bag. The vnum must have a prototype, as the result of create_object is dereferenced
    // unchecked.
    object& stow(object& container, int vnum)
    {
        object& obj = *create_object(get_obj_index(vnum), 0);
        obj_into_obj(obj, container);
        return obj;
    }
};

TEST_F(PlayerFile, ARichCharacterIsTheSameAfterTenLogins)
{
    obj_index& amulet = new_object_type(AMULET, "amulet", ITEM_JEWELRY);
    amulet.affects.push_front(alloc_affect({.where = WHERE_IMMUNE, .sn = -1, .bitvector = IMM_FIRE}));
    amulet.affects.push_front(alloc_affect({.sn = sn_fly, .location = APPLY_SPELLAFFECT, .bitvector = AFF_FLYING}));
    mob_index& guard = *get_mob_index(GUARD);
    // The pet's own purse is emptied further down. A load that rolled the prototype's wealth anew
    // would therefore show up as a pet with money.
    guard.wealth = 5000;
    guard.affected_by.set(AFF_SANCTUARY);

    character* ann = &player("Ann", {.room = GARDEN, .gold = 7});
    ann->description = "Two\n\rlines.\n\r";
    ann->pcdata->title = " the Bold";
    ann->pcdata->alias[0] = "x";
    ann->pcdata->alias_sub[0] = "say hello there";
    ann->pcdata->sever[0] = "a rat";
    ann->pcdata->talent_level[81] = 9;
    // A lookup of the name of sn_gouge finds sn_gouge_taught, so two different values are set here
    // to show that the 5 does not come back over the 60.
    ann->pcdata->learned[sn_gouge_taught] = 60;
    ann->pcdata->learned[sn_gouge] = 5;
    learn_group(*ann, group_by_name("weather"));
    affect_add(*ann, {.where = WHERE_AFFECTS2, .sn = sn_gouge, .duration = 5, .bitvector = AFF2_GOUGED});
    affect_add(*ann, {.sn = sn_armor, .duration = 9, .location = APPLY_AC, .modifier = -20});
    wear(*ann, AMULET, WEAR_LOC_NECK1);

    object& sword = give(*ann, SWORD);
    copy_index_affects(sword);
    // Sets the lowest and the highest of 32 bits; the highest is the sign bit, which is lost or
    // changed if the number is written or read within a narrower range.
    sword.extra_flags = flags<extra_flag>::from_bits(0x80000001);
    affect_add_object(sword, {.where = WHERE_OBJECT, .sn = -1, .location = APPLY_HITROLL, .modifier = 3});
    equip_char(*ann, sword, WEAR_LOC_WIELDED);

    object& bag = give(*ann, BAG);
    stow(bag, KEY);
    // The inner call returns the second bag, so the bread lies two levels deep.
    stow(stow(bag, BAG), BREAD);
    stow(bag, HELMET);
    bag.keyring.push_front(alloc_key_node());
    bag.keyring.first()->key = get_obj_index(KEY);

    character& pet = give_pet(*ann);
    // An empty purse is the one amount that a fresh roll from a wealth of 5000 could not pass for.
    pet.gold = pet.silver = 0;
    pet.position = POSITION_SLEEPING;
    // Taken before the first save, so that the weight of nested contents is compared with a figure
    // that no load has touched.
    const int weight = ann->carry_weight;
    ASSERT_TRUE(save_char_obj(*ann));
    // Saving must leave the living pet as it was, even if the file is to hold another position.
    EXPECT_EQ(pet.position, POSITION_SLEEPING);

    // Affects change places at every load, and so are back in order after an even number.
    ann = &relog(relog(*ann));
    ASSERT_TRUE(save_char_obj(*ann));
    // The reference text is taken after two logins and compared after eight more, ten in all. Both
    // counts are even, so the order of the affects matches and the whole file can be compared as
    // text.
    const std::string early_file = read_game_file("player/Ann");
    for (int login = 0; login < 8; ++login)
        ann = &relog(*ann);
    ASSERT_TRUE(save_char_obj(*ann));
    EXPECT_EQ(read_game_file("player/Ann"), early_file);

    EXPECT_EQ(ann->in_room->vnum, GARDEN);
    EXPECT_EQ(ann->description, "Two\n\rlines.\n\r");
    EXPECT_EQ(ann->pcdata->title, " the Bold");
    EXPECT_EQ(ann->pcdata->alias_sub[0], "say hello there");
    EXPECT_EQ(ann->pcdata->talent_level[81], 9);
    EXPECT_EQ(ann->pcdata->learned[sn_gouge_taught], 60);
    EXPECT_EQ(ann->hitroll, 3);
    // A modifier that was applied again at every load would lower this by a further 20 for each
    // login, and the sword's hitroll above would climb by 3 in the same way.
    EXPECT_EQ(ann->armor[ARMOR_BASH], 80);
    EXPECT_EQ(ann->carry_weight, weight);
    EXPECT_TRUE(has_affect_sn(*ann, sn_gouge) && ann->affected_by2.has(AFF2_GOUGED) && ann->imm_flags.has(IMM_FIRE));
    EXPECT_THAT(vnums_of(ann->carrying), ElementsAre(BAG, SWORD, AMULET));
    // The last object stowed stands first in the list. A load that pushed the objects in the order
    // in which it read them could turn this list round.
    EXPECT_THAT(vnums_of(ann->carrying.first()->contents), ElementsAre(HELMET, BAG, KEY));
    EXPECT_EQ(ann->carrying.first()->keyring.size(), 1);
    EXPECT_EQ(get_obj_at_wear_loc(*ann, WEAR_LOC_WIELDED)->extra_flags.bits(), 0x80000001);
    // One for the outer bag and one for the inner. The count would grow with each login if leaving
    // the world did not give back what loading adds.
    EXPECT_EQ(get_obj_index(BAG)->active, 2);
    ASSERT_TRUE(ann->pet);
    EXPECT_EQ(ann->pet->in_room, ann->in_room);
    EXPECT_EQ(wealth_of(*ann->pet), 0);
    EXPECT_EQ(guard.active, 1);
}

TEST_F(PlayerFile, EverySkillGroupAndRaceIsFoundAgainByItsName)
{
    // Files name skills, groups and races instead of numbering them, so a name that led to another
    // entry would move a player's progress there. The one expected exception is sn_gouge, whose
    // name leads to sn_gouge_taught.
    for (int sn = 0; is_named_skill(sn); ++sn)
        EXPECT_EQ(skill_by_name(skill_table[sn].name), sn == sn_gouge ? sn_gouge_taught : sn) << skill_table[sn].name;
    // The last row of the table is left out of the check.
    for (int group = 0; group < GROUP_TABLE_SIZE - 1; ++group)
        EXPECT_EQ(group_by_name(group_table[group].name), group);
    for (int race = 0; race < std::ssize(pc_race_table); ++race)
        EXPECT_EQ(race_by_name(race_table[race].name), race) << race_table[race].name;
}

TEST_F(PlayerFile, NestingHasNoLimit)
{
    character& ann = player("Ann");
    object* innermost = &give(ann, BAG);
    // One bag is given and 150 are stowed, each in the one before, which makes the 151 counted
    // below.
    for (int depth = 0; depth < 150; ++depth)
        innermost = &stow(*innermost, BAG);

    int depth = 0;
    // Follows the first object at each level down, which is enough because no bag holds more than
    // one.
    for (object* bag = relog(ann).carrying.first(); bag; bag = bag->contents.first())
        ++depth;
    EXPECT_EQ(depth, 151);
}

TEST_F(PlayerFile, ATildeCannotAddKeys)
{
    character& ann = player("Ann");
    // A tilde ends a text in the file. Written as it stands, it would end the title after "x", and
    // the rest would be read as keys, giving a trust of 110. The save turns it into a dash.
    ann.immtitle = "x~ Tru 110 Bin y";
    // A tilde in a line's later text only.
    ann.pcdata->alias[0] = "x";
    ann.pcdata->alias_sub[0] = "say ~ Tru 110";
    const character& again = relog(ann);
    EXPECT_EQ(again.trust, 0);
    EXPECT_EQ(again.immtitle, "x- Tru 110 Bin y");
    EXPECT_EQ(again.pcdata->alias_sub[0], "say - Tru 110");
}

TEST_F(PlayerFile, AClearPasswordIsHashedAndTheFileIsPrivate)
{
    character& ann = player("Ann");
    // Sets the password in clear, past any dialogue, so that it is the save that has to hash it.
    ann.pcdata->password = "$ecret word";
    ASSERT_TRUE(save_char_obj(ann));

    // The search leaves out the dollar sign, so a clear copy in which just that sign was altered
    // would be found too.
    EXPECT_THAT(read_game_file("player/Ann"), Not(HasSubstr("ecret")));
    const std::string stored = load().pcdata->password.str();
    EXPECT_TRUE(platform::password_matches("$ecret word", stored));
    // The stored text must not work as a password itself, or whoever reads the file could log in
    // with it.
    EXPECT_FALSE(platform::password_matches(stored, stored));
    // Hashing the same word again gives another text, so a password can be checked with
    // password_matches but not by comparing two hashes.
    EXPECT_NE(platform::hash_password("$ecret word"), stored);

    using std::filesystem::perms;
    // The comparison is exact: any right for the group or for others fails it. The name is given
    // in lower case here and still leads to the file of Ann.
    EXPECT_EQ(std::filesystem::status(player_file_path("ann")).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(PlayerFile, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    character& ann = player("Ann");
    ASSERT_TRUE(save_char_obj(ann));
    const std::string before = read_game_file("player/Ann");

    // A directory standing at this path makes the save fail when it opens its file for writing, as
    // the logged fopen shows.
    std::filesystem::create_directory("../player/.vesktmp.0");
    // Changes the character, so that a file written in spite of the failure would differ from the
    // earlier text.
    ann.gold = 99;
    EXPECT_THAT(type(ann, "save"), HasSubstr("Your character could not be saved."));
    EXPECT_EQ(read_game_file("player/Ann"), before);
    expect_bug("Save_char_obj: fopen");
}

TEST_F(PlayerFile, AnIdlePlayerIsSavedWhereItWasWithItsPet)
{
    character& ann = player("Ann", {.room = GARDEN});
    give_pet(ann);
    // Leaves the pet behind in the garden. With no room remembered from before the void the two
    // are apart, and the pet is not written.
    relocate_char(ann, &room(ROOM_VNUM_VOID));
    ASSERT_TRUE(save_char_obj(ann));
    EXPECT_THAT(read_game_file("player/Ann"), Not(HasSubstr("#PET")));

    // The garden now counts as the player's room, though the player still stands in the void. It
    // is written as the room, and the pet waiting there is written too.
    ann.pre_void_room = room(GARDEN);
    ann.position = POSITION_FIGHTING;
    ann.gold = -5;
    ASSERT_TRUE(save_char_obj(ann));
    // The negative gold is written as 0 and the fighting position as 8. The patterns take in the
    // line end, so that "Gold 0" cannot match the start of a longer number.
    EXPECT_THAT(read_game_file("player/Ann"),
                AllOf(HasSubstr("Room 3002\n"), HasSubstr("Gold 0\n"), HasSubstr("Pos  8\nSP"), HasSubstr("#PET")));
}

// The file holds a pet's figures as its affects left them, except its resistances, which its affects give again.
TEST_F(PlayerFile, APetsWardStillGuardsItAfterALoginAndNothingWhenItEnds)
{
    character* ann = &player("Ann");
    character& pet = give_pet(*ann);
    // One affect on a resistance and one on hitroll, as the two come back by different ways: the
    // resistance from the affect, the hitroll from the saved figure.
    affect_add(pet, {.sn = sn_armor, .duration = 5, .location = APPLY_VRES_FIRE, .modifier = 20});
    affect_add(pet, {.sn = sn_armor, .duration = 5, .location = APPLY_HITROLL, .modifier = 4});
    const int hitroll = pet.hitroll;

    // If a load added the hitroll affect to the saved figure again, two logins would leave it 8
    // too high.
    ann = &relog(relog(*ann));
    ASSERT_TRUE(ann->pet);
    character& back = *ann->pet;
    EXPECT_EQ(back.vres_fire, 20);
    EXPECT_EQ(back.hitroll, hitroll);
    // Ending the spell must take off exactly what it gave. A drop of 4 in hitroll shows that the
    // affect kept its modifier although the load did not apply it.
    affect_remove_sn(back, sn_armor);
    EXPECT_EQ(back.vres_fire, 0);
    EXPECT_EQ(back.hitroll, hitroll - 4);
}

// A pet's belongings are not kept, and neither is what they did for it.
TEST_F(PlayerFile, APetKeepsNothingOfTheGearItWoreAtEveryLogin)
{
    obj_index& amulet = new_object_type(AMULET, "amulet", ITEM_JEWELRY);
    for (const int location :
         {APPLY_HITROLL, APPLY_DAMROLL, APPLY_SAVES, APPLY_STRENGTH, APPLY_HP, APPLY_MANA, APPLY_MOVE, APPLY_AC})
        amulet.affects.push_front(alloc_affect({.sn = -1, .location = location, .modifier = 3}));
    amulet.affects.push_front(alloc_affect({.sn = -1, .bitvector = (AFF_FLYING | AFF_HASTE).bits()}));
    character* ann = &player("Ann");
    character& pet = give_pet(*ann);
    // The pet has haste from its own spell as well as from the amulet. Taking away what the amulet
    // gave must not clear this bit along with it.
    affect_add(pet, {.sn = sn_haste, .duration = 9, .bitvector = AFF_HASTE});
    // Gathers the figures into one tuple, so that a single comparison covers all that the gear may
    // change.
    const auto figures = [](const character& ch) {
        return std::tuple{ch.hitroll, ch.damroll,  ch.saving_throw, ch.mod_stat,   ch.armor,
                          ch.max_hp,  ch.max_mana, ch.max_move,     ch.affected_by};
    };
    // Taken after the haste spell and before any gear, because this is the state that the logins
    // must bring back.
    const auto bare = figures(pet);
    wear(pet, AMULET, WEAR_LOC_NECK1);
    object& helmet = give(pet, HELMET);
    // Wearing the helmet puts a copy of this spell on the pet, which a save has to tell from a
    // spell of the pet's own.
    helmet.affects.push_front(alloc_affect(
        {.sn = sn_sanctuary, .level = 20, .duration = -1, .location = APPLY_SPELLAFFECT, .bitvector = AFF_SANCTUARY}));
    equip_char(pet, helmet, WEAR_LOC_HEAD);
    // Without this check the later comparison would also pass if the gear had never changed
    // anything.
    ASSERT_NE(figures(pet), bare);
    ASSERT_TRUE(pet.affected_by.has(AFF_SANCTUARY));

    // A remnant of 3 in one figure would have grown to 6 after the second login if each save and
    // load left one behind.
    ann = &relog(relog(*ann));
    ASSERT_TRUE(ann->pet);
    EXPECT_TRUE(ann->pet->carrying.empty());
    EXPECT_EQ(figures(*ann->pet), bare);
    // The haste cast on the pet is left, and the helmet's sanctuary is gone.
    EXPECT_EQ(ann->pet->affected.size(), 1U);
}

// Each worn copy of a spell is left out, one for each object, while the pet's own casting of that spell stays.
TEST_F(PlayerFile, APetKeepsItsOwnSpellAndNoCopyFromTwoLikeObjects)
{
    character* ann = &player("Ann");
    character& pet = give_pet(*ann);
    // Has the same skill, level and bit as the copies below. Just the duration, 9 against -1, and
    // the location set it apart.
    affect_add(pet, {.sn = sn_sanctuary, .level = 20, .duration = 9, .bitvector = AFF_SANCTUARY});
    for (const int location : {WEAR_LOC_HEAD, WEAR_LOC_NECK1}) {
        object& helmet = give(pet, HELMET);
        helmet.affects.push_front(alloc_affect({.sn = sn_sanctuary,
                                                .level = 20,
                                                .duration = -1,
                                                .location = APPLY_SPELLAFFECT,
                                                .bitvector = AFF_SANCTUARY}));
        equip_char(pet, helmet, location);
    }
    // The pet's own casting and one copy for each of the two helmets.
    ASSERT_EQ(pet.affected.size(), 3U);

    ann = &relog(relog(*ann));
    ASSERT_TRUE(ann->pet);
    const character& back = *ann->pet;
    ASSERT_EQ(back.affected.size(), 1U);
    // The duration of 9 proves that the affect that stayed is the pet's own and not one of the
    // copies.
    EXPECT_EQ(back.affected.first()->duration, 9);
    EXPECT_EQ(back.affected.first()->location, APPLY_NONE);
    EXPECT_TRUE(back.affected_by.has(AFF_SANCTUARY));
}

TEST_F(PlayerFile, StaffChannelOptionsReadBackAreHeard)
{
    // Nothing else takes this option, so only the reading of the file can tell the channel that anybody has.
    character& ann = immortal("Ann");
    ASSERT_TRUE(save_char_obj(ann));
    std::string file = read_game_file("player/Ann");
    // The first End closes the player's section, so the option lands among the player's own keys.
    file.insert(file.find("End\n"), "Wizn AP\n");
    write_game_file("player/Ann", file);
    // Does not use relog, because its save would write the file again and lose the line just
    // added.
    drop_link(ann);
    extract_char(ann, true);
    descriptor& d = connect();
    // One more empty line than in relog, as the login of an immortal asks for it.
    for (const char* line : {"n", "Ann", "", "", ""})
        type(d, line);

    wiznet_broadcast(act_format("Bob was restored."), nullptr, nullptr, WIZNET_RESTORE, {}, 0);
    EXPECT_EQ(heard(d), "Bob was restored.\n\r");
}

TEST_F(PlayerFile, WhatHasEndedMeanwhileIsLeftBehind)
{
    // The letter S is bit 18, the same 262144 that the charm affect carries. Charm is dropped both
    // as a bit and as an affect, while T, flying, stays. Of the four Plr2 letters one is still
    // kept, and a room that is no longer there leads to the hall.
    const character& ann = load_with("Room 12001\nPlr2 AELN\nAfBy ST\nAffc 'charm person' 0 9 9 0 0 262144");
    EXPECT_EQ(ann.in_room->vnum, HALL);
    EXPECT_EQ(ann.plr2, PLR2_NOAUTOTITLE);
    EXPECT_EQ(ann.affected_by, AFF_FLYING);
    EXPECT_TRUE(ann.affected.empty());
}

TEST_F(PlayerFile, TimeAwayHealsUnlessPoisoned)
{
    // The text ends its last line itself, so the poison bit can be added after it as a key of its
    // own.
    const std::string four_hours_ago = format_text("LogO %d\nHMV 100 200 0 100 0 100\n", time_now - 4 * 3600);
    // Four hours give back half of what is missing: 100 of 200 hit points leave 100 to heal, so 50
    // are added.
    EXPECT_EQ(load_with(four_hours_ago).hp, 150);
    EXPECT_EQ(load_with(four_hours_ago + "AfBy M").hp, 100);
    // With no logoff time in the file there is no time away to reckon with, and nothing heals.
    EXPECT_EQ(load_with("HMV 100 200 0 100 0 100").hp, 100);
}

TEST_F(PlayerFile, OldVersionsAndOldKeysAreConverted)
{
    // Version 1 comes after the standard version 6 and replaces it, which turns on the
    // conversions. Long forms of keys, a comment line and an affect given by AffD are read along
    // the way.
    const character& ann = load_with("Version 1\nCla 3\nLevel 37\nTrust 36\nGold 950\nCond 1 2 3\nAlia x look\n"
                                     "AC 1 2 3\n* a comment\nAffD 'armor' 5 6 -20 17 0\nTitle , the Old~");
    EXPECT_EQ(ann.level, 53);
    EXPECT_EQ(ann.trust, 51);
    // Old gold is divided by 100 and rounded down: 950 gives 9.
    EXPECT_EQ(ann.gold, 9);
    EXPECT_EQ(ann.pcdata->points, 40);
    EXPECT_EQ(ann.pcdata->learned[sn_recall], 50);
    EXPECT_EQ(ann.pcdata->remort_count, 1);
    // The file gives three conditions, and the fourth is filled with 48.
    EXPECT_THAT(ann.pcdata->condition, ElementsAre(1, 2, 3, 48));
    EXPECT_EQ(ann.pcdata->alias_sub[0], "look");
    EXPECT_EQ(ann.pcdata->title, ", the Old");
    EXPECT_EQ(ann.affected.first()->modifier, -20);
}

TEST_F(PlayerFile, ImpossibleValuesAreMendedAndUnknownNamesPassedOver)
{
    // Talents are read from a file of their own beside the player's. The unknown one is logged,
    // and the one after it must still be read.
    write_game_file("player/skill/Ann.skill", "Name Ann~\nSkill uber 5\nSkill combat 3\nEnd\n");
    // Act A sets the lowest bit, which must not stop the character from counting as a player.
    // GStats announces and gives 13 numbers where there is room for 12.
    std::string lines = "Levl -32768\nClass 11\nRace wolf~\nRank 9\nAct A\nRoom 31999\nSk 5 'zz'\nGr 'zz'\nWhat ever\n"
                        "GStats 13 1 2 3 4 5 6 7 8 9 10 11 12 13\nPos 99\nSex -4\n";
    // Runs one past the last allowed alias, to show that the extra one is dropped and does not
    // take the place of the last slot.
    for (int alias = 0; alias <= ALIAS_LIMIT; ++alias)
        append_format(lines, "Alias a%d b%d~\n", alias, alias);

    const character& ann = load_with(lines);
    EXPECT_TRUE(is_player(ann));
    EXPECT_EQ(ann.char_class, CLASS_MAGE);
    EXPECT_EQ(ann.race, RACE_HUMAN);
    EXPECT_EQ(ann.level, 1);
    EXPECT_EQ(ann.rank, 5);
    EXPECT_EQ(ann.in_room->vnum, ROOM_VNUM_VOID);
    // The twelfth number is the last one kept; the thirteenth is read past, so the Pos line after
    // it is still understood.
    EXPECT_EQ(ann.pcdata->gstats.back(), 12);
    EXPECT_EQ(ann.pcdata->alias_sub.back(), "b4");
    EXPECT_EQ(ann.pcdata->talent_level[0], 3);
    EXPECT_EQ(ann.position, POSITION_STANDING);
    EXPECT_EQ(ann.sex, SEX_NEUTRAL);
    for (const char* bug :
         {"bad level", "bad class", "bad race", "bad rank", "unknown skill. ", "unknown group. ", "no match",
          "13 statistics", "Fread_skills: Ann: unknown skill: uber (5%)", "bad position", "bad sex"})
        expect_bug(bug);
}

// Any number fits in a file; none may lift a player above the staff or index a table past its end.
TEST_F(PlayerFile, NumbersOutOfTheGamesRangesAreClampedAndLogged)
{
    const character& ann =
        load_with("Levl 99999999999\nTru 500\nSec 40\nGold -7\nSilv -1\nBalance -9\nInvi 999\nInco -3\n"
                  "Attr 99 1 13 13 2147483647\nSk 1000 'sword'\nSk -5 'dagger'\nTSex 7\n");
    EXPECT_EQ(std::tuple(ann.level, ann.trust, ann.pcdata->security), std::tuple(MAX_LEVEL, MAX_LEVEL, MAX_SECURITY));
    EXPECT_EQ(std::tuple(ann.gold, ann.silver, ann.balance), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(ann.invis_level, ann.incog_level), std::tuple(MAX_LEVEL, 0));
    EXPECT_THAT(ann.perm_stat, ElementsAre(MAX_STAT, MIN_STAT, 13, 13, MAX_STAT));
    EXPECT_EQ(std::pair(ann.pcdata->learned[sn_sword], ann.pcdata->learned[sn_dagger]), std::pair(100, 0));
    EXPECT_EQ(ann.pcdata->true_sex, SEX_FEMALE);
    // The player's name and the line in the file must stand in the log just ahead of the fault, so
    // that a bad entry can be found.
    EXPECT_THAT(log_text(), testing::ContainsRegex("Ann LINE: [0-9]+\n.*Fread_char: bad level 2147483647"));
    expect_bug("Fread_char: bad");
}

TEST_F(PlayerFile, AMemberOfARenamedGuildIsFoundOnItsRoster)
{
    // No guild has this name and no roster lists Ann yet, so the membership is lost.
    EXPECT_EQ(load_with("Clan Azure~").clan, 0);

    guild_member member;
    member.name = "Ann";
    guild_table[2].members.push_front(member);
    EXPECT_EQ(load_with("Clan Azure~").clan, 2);
    guild_table[2].members.remove(member);
}

// The old name of a renamed guild may begin the name of another guild, which the player never joined.
TEST_F(PlayerFile, TheRosterOfARenamedGuildComesBeforeAGuildThatTheOldNameBegins)
{
    // Guild names are tried in three steps: a full match, then the rosters, then a name that
    // begins with the text. "Owls" begins Owlsbane, but Ann stands on the roster of the Hawks, so
    // guild 2 wins.
    guild_table[1].name = "Owlsbane";
    guild_table[2].name = "Hawks";
    guild_member member;
    member.name = "Ann";
    guild_table[2].members.push_front(member);

    EXPECT_EQ(load_with("Clan Owls~").clan, 2);
    // A full match comes before the roster, even while Ann is still listed in guild 2.
    EXPECT_EQ(load_with("Clan Owlsbane~").clan, 1);
    guild_table[2].members.remove(member);
    // With the roster empty, the beginning of a name is enough.
    EXPECT_EQ(load_with("Clan Owl~").clan, 1);

    guild_table[1].name = guild_table[2].name = "";
}

TEST_F(PlayerFile, ObjectsSurviveChangesToTheWorld)
{
    new_object_type(AMULET, "mail", ITEM_ARMOR).new_format = false;
    // The first object has no prototype and is dropped. The bread was nested in it and so goes to
    // the player's own hands, and its keyring loses the unknown key but keeps the other. The
    // amulet has Nest 1 after the bag and lands inside it.
    const character& ann = load_with("", "#O\nVnum 31999\nNest 0\nEnd\n"
                                         "#O\nVnum 3022\nNest 1\nKeyring  31999 3024 -1\nSpell 1 'heal'\nEnd\n"
                                         "#O\nVnum 3021\nOldstyle\nNest 0\nWt 999\nWear 18\nEnd\n"
                                         "#OBJECT\nVnum 3050\nNest 1\nValues 5 0 0 0\nWear 99\nEnd\n");
    ASSERT_THAT(vnums_of(ann.carrying), ElementsAre(BAG, BREAD));
    const object& bag = *ann.carrying.first();
    EXPECT_EQ(bag.weight, 10);
    EXPECT_EQ(bag.wear_loc, WEAR_LOC_HOLD);
    EXPECT_EQ(bag.obj_index->active, 1);
    ASSERT_THAT(vnums_of(bag.contents), ElementsAre(AMULET));
    // Armor in the old format has one figure, which is copied to the first three values.
    EXPECT_THAT(bag.contents.first()->value, ElementsAre(5, 5, 5, 0, 0));
    // A wear location outside the range is logged, and the object is then simply not worn.
    EXPECT_EQ(bag.contents.first()->wear_loc, WEAR_LOC_NONE);
    EXPECT_EQ(ann.carrying.last()->keyring.size(), 1);
    EXPECT_EQ(ann.carrying.last()->value[1], sn_heal);
    expect_bug("Fread_obj: bad vnum 31999.");
    expect_bug("Fread_obj: incomplete object.");
    expect_bug("Fread_obj: bad wear location 99.");
}

TEST_F(PlayerFile, APetWithoutItsPrototypeIsReplacedOrElseSkipped)
{
    // The affect and the End belong to the same section, so a pet that cannot be made still has to
    // be read through to its end.
    const std::string pet = "#PET\nVnum 31999\nName rex~\nAffc 'haste' 0 1 1 1 2 0\nEnd\n";
    EXPECT_EQ(vnum_of(*load_with("", pet).pet), MOB_VNUM_FALLBACK_PET);
    // With the substitute gone as well the pet is given up, but the player still loads.
    mob_index_hash.remove(*get_mob_index(MOB_VNUM_FALLBACK_PET));
    EXPECT_FALSE(load_with("", pet).pet);
    expect_bug("Fread_pet: bad vnum 31999.");
}

TEST_F(PlayerFile, AFileCutOffAnywhereIsDamagedAndLeavesNothingBehind)
{
    character& ann = player("Ann");
    stow(give(ann, BAG), BREAD);
    give_pet(ann);
    ASSERT_TRUE(save_char_obj(ann));
    const std::string whole = read_game_file("player/Ann");
    const int characters = char_list.size();
    const int objects = object_list.size();

    descriptor& d = connect();
    // Cuts at 0, 7, 14 and so on, up to a length that lacks at least the last two characters. The
    // empty file is among them and counts as damaged, not as a new player.
    for (std::size_t size = 0; size < whole.size() - 1; size += 7) {
        write_game_file("player/Ann", whole.substr(0, size));
        ASSERT_EQ(load_char_obj(d, "Ann"), load_result::damaged) << size;
        // The copy never entered the world, so it is recycled directly instead of being extracted.
        // Anything a broken load had already made must go with it, or the counts below differ.
        recycle_char(*d.ch);
    }
    EXPECT_EQ(char_list.size(), characters);
    EXPECT_EQ(object_list.size(), objects);
    EXPECT_EQ(get_obj_index(BAG)->active, 1);
    expect_bug("BUG");
}

TEST_F(PlayerFile, NamesAreScreened)
{
    for (const char* name : {"Ann", "Al", "McTavish", "Quistor", "Ratchet"})
        EXPECT_TRUE(name_is_acceptable(name)) << name;
    // A name becomes part of a file's path, so "../Ann" would lead out of the players' directory.
    // Capitals inside a name are not refused as such, since McTavish passes while ANn does not.
    for (const char* name : {"", "A", "Self", "Gandalf", "Quisling", "Maquistor", "Ann2", "../Ann", "Ann Lee", "Illi",
                             "ANn", "Gua", "Annremort", "Admin", "morvek", "Me", "Gods"})
        EXPECT_FALSE(name_is_acceptable(name)) << name;
    EXPECT_TRUE(name_is_acceptable(std::string(200, 'x')));
    EXPECT_FALSE(name_is_acceptable(std::string(201, 'x')));
}

// Most of these share one text of keywords, which is read once; a text of the same length elsewhere is read on its own.
TEST_F(PlayerFile, ANameThatBeginsAMobilesKeywordIsRefusedWhateverTextsTheKeywordsShare)
{
    const std::string_view shared = share_boot_text("vole sooty", true);
    // Forty mobiles get the very same text, not equal copies of it.
    for (int vnum = 30100; vnum < 30140; ++vnum)
        new_mobile_type(vnum, "placeholder").name = shared;
    // Ten characters long, like the shared text. If texts were told apart by length alone, these
    // keywords would never be read and Wren would pass.
    new_mobile_type(30140, "wren dusky");
    // The quotes make this a single keyword. Night begins it and is refused, while Heron stands in
    // the middle and is accepted.
    new_mobile_type(30141, "'night heron'");

    for (const char* name : {"Vol", "Sooty", "Wren", "Dusk", "Night", "Nig"})
        EXPECT_FALSE(name_is_acceptable(name)) << name;
    // The name has to begin the keyword, not the other way round: Vol begins vole, but Voles is
    // longer than it.
    for (const char* name : {"Voles", "Heron", "Sootyx", "Wrens"})
        EXPECT_TRUE(name_is_acceptable(name)) << name;
}

TEST_F(PlayerFile, AFileReadAsDamagedIsNotSavedOverAndHoldsNobodyElseBack)
{
    character& ann = player("Ann");
    character& bob = player("Bob");
    ASSERT_TRUE(save_char_obj(ann));
    const std::string kept = read_game_file("player/Ann");
    // Marks the file as damaged by hand, as a load that failed would. The save then refuses to
    // replace what might still be mended.
    note_file_damaged(game_path{"player/Ann"}.full(), true);
    ann.gold = bob.gold = 77;

    EXPECT_FALSE(save_char_obj(ann));
    // The list names the players who could not be saved. Bob comes through in the same pass, so
    // one refusal does not end it.
    EXPECT_THAT(save_all_players(), ElementsAre("Ann"));
    EXPECT_EQ(read_game_file("player/Ann"), kept);
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Gold 77"));
    expect_bug("was read as damaged");
}
