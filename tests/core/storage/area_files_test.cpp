/*
 * Boots a small game from area files written as text and checks what the loader made of them:
 * prototypes, rooms, resets, helps and socials, or the complaint with which the boot ends. A test
 * puts its files in the folder first and boots once, then looks records up by vnum or through the
 * global lists. Sections come in a keyword form, a positional form and an old form whose figures
 * are worked out anew. Input the loader can live with is reported through expect_bug and replaced
 * by a default, while damage exits with code 1 and is tested in a child process.
 */
#include "core/storage/area_list.hpp"

#include "support/game_test.hpp"

#include <cstdio>

using testing::ElementsAre;
using testing::ExitedWithCode;

namespace {

const std::string HEADER = "#AREADATA Name Extra~ End\n";

class AreaFiles : public game_test {
protected:
    // Only prepares the folder. Booting is left to the tests, because their files must exist
    // before boot() reads them.
    void SetUp() override { prepare_folder(); }

    // Closes the text with the end mark, so sections must not bring their own. The newline before
    // it keeps it off an unfinished last line.
    void boot_with(const std::string& sections)
    {
        add_area_file("extra.are", sections + "\n#$\n");
        boot();
    }
};

// Joins the command letters in list order, so one string comparison checks which resets a room
// kept and in what sequence.
std::string reset_letters(const room_index& room)
{
    std::string letters;
    for (const reset& command : room.resets)
        letters += command.command;
    return letters;
}

} // namespace

// The order of keywords matters here: 5001 has Aff before Race, 5002 has Race before Aff. The
// stray section word, the unknown keyword and the starred lines must be passed over without losing
// the place in the text.
TEST_F(AreaFiles, KeywordMobilesTakeTheBitsOfTheRaceReadSoFar)
{
    boot_with(HEADER + R"(#MOBILESNEW
* a comment
#STRAY #MOB vnum 5001 Aff B Race dragon~ Act_flags B Res A Form 0 Parts 0 Fpar A Unknown 12
* Level 99
Level 7 Hit_dice 2d6+-3 Armor 1 2 3 -4 Material "dark steel" Clan blu~
Start_pos nowhere Sex odd Size vast MobTrig SURR 5001 100~ MobTrig greet 5001 50~ EndMob
#MOB Vnum 5002 Race dragon~ Aff B EndMob
#END #MOBPROGS #5001 say hello~ #0)");
    expect_bug("CHECK_POS : size == -1 < 0");

    const race_entry& dragon = race_table[race_by_name("dragon")];
    mob_index& mob = *get_mob_index(5001);
    // Aff came before Race, so the dragon's own bits are absent. Res came after it and therefore
    // includes the race's bits, as Aff does for 5002.
    EXPECT_EQ(mob.affected_by, AFF_INVISIBLE);
    EXPECT_EQ(get_mob_index(5002)->affected_by, dragon.affected_by | AFF_INVISIBLE);
    EXPECT_EQ(mob.res_flags, dragon.res_flags | IMM_SUMMON);
    // Fpar takes bits away: A removes the head from the parts the race gave.
    EXPECT_EQ(mob.parts.bits(), dragon.parts.bits() - PART_HEAD);
    EXPECT_EQ(mob.level, 7);
    EXPECT_THAT(mob.hit_dice, ElementsAre(2, 6, -3));
    // Armor is stored at ten times the figure in the file, sign included: -4 becomes -40.
    EXPECT_THAT(mob.armor, ElementsAre(10, 20, 30, -40));
    EXPECT_EQ(mob.material.view(), "dark steel");
    EXPECT_EQ(mob.clan, 2);
    // None of the three words in the file is known, so each field falls back to its default
    // instead of stopping the boot.
    EXPECT_EQ(std::tuple(mob.start_pos, mob.sex, mob.size), std::tuple(POSITION_STANDING, SEX_NEUTRAL, SIZE_MEDIUM));
    EXPECT_TRUE(mob.name.empty());

    // Trigger names are accepted in either case. Programs are listed newest first, so first() is
    // the greet one with phrase 50. The code arrives in a later section and is joined to them by
    // vnum.
    EXPECT_EQ(mob.trigger_flags, TRIGGER_SURRENDER | TRIGGER_GREET);
    EXPECT_EQ(mob.mprogs.first()->phrase.view(), "50");
    EXPECT_EQ(mob.mprogs.last()->code.view(), "say hello");
    EXPECT_EQ(get_prog_code(5001, PROG_MOBILE)->area, mob.area);
    // The header names no vnums, so the range comes from the prototypes read.
    EXPECT_EQ(std::pair(mob.area->min_vnum, mob.area->max_vnum), std::pair(5001, 5002));
    EXPECT_TRUE(is_npc(mobile(5002))) << "although it has no act flags";
}

TEST_F(AreaFiles, KeywordObjectsReadValuesByTypeAndEveryKindOfApply)
{
    boot_with(HEADER + R"(#OBJECTSNEW
#OBJ Vnum 5001 Item_type weapon Values staff 2 5 bite AF Weapon_spell 'acid blast' Level 9 Condition W
AffectObj 1 2
F Faff 0 0 B Fimm 0 0 C Fres 0 0 C Fvul 0 0 C Faff2 0 0 A Fweap 0 0 D Fobj 18 3 f
ExtraDesc runes~ They glow.~ O GREET 5001 100~ EndObj
#OBJ Vnum 5002 Item_type potion Values 12 'cure light' '' armor 'no such' EndObj
#OBJ Vnum 5003 Item_type drink Values 5 4 'lava' 1 0 EndObj
#OBJ Vnum 5004 Item_type golem_part Values leg EndObj
#OBJ Vnum 5005 Values A B 3 -1 0 Item_type trash EndObj
#END #OBJPROGS #5001 obj echo hum~ #0)");
    expect_bug("CHECK_POS : liq_lookup == -1 < 0");

    const obj_index& spear = *get_obj_index(5001);
    // Flag letters count from A as bit 0, so AF is 0x01 + 0x20 = 0x21.
    EXPECT_THAT(spear.value, ElementsAre(WCLASS_SPEAR, 2, 5, attack_by_name("bite"), 0x21));
    EXPECT_EQ(spear.weapon_spell, sn_acid_blast);
    EXPECT_EQ(spear.condition, 50);
    std::vector<int> wheres;
    for (const affect& aff : spear.affects)
        wheres.push_back(aff.where);
    // The reverse of the order in the file: Fobj was read last and stands first, AffectObj was
    // read first and stands last.
    EXPECT_THAT(wheres, ElementsAre(WHERE_OBJECT, WHERE_WEAPON, WHERE_AFFECTS2, WHERE_VULN, WHERE_RESIST, WHERE_IMMUNE,
                                    WHERE_AFFECTS, WHERE_OBJECT));
    const affect& last_read = *spear.affects.first();
    // Small letters go on after Z, so f is bit 26 + 5 = 31, or 0x80000000. The affect takes its
    // level from the object.
    EXPECT_EQ(std::tuple(last_read.level, last_read.location, last_read.modifier, last_read.bitvector),
              std::tuple(9, APPLY_HITROLL, 3, 0x80000000));
    EXPECT_EQ(spear.extra_descs.first()->description.view(), "They glow.");
    EXPECT_EQ(spear.trigger_flags, TRIGGER_GRALL);
    EXPECT_EQ(spear.oprogs.first()->code.view(), "obj echo hum");

    // A spell name that is not found becomes -1 and the slots after it keep their places.
    EXPECT_THAT(get_obj_index(5002)->value, ElementsAre(12, sn_cure_light, -1, sn_armor, -1));
    EXPECT_THAT(get_obj_index(5003)->value, ElementsAre(5, 4, liq_lookup("water"), 1, 0));
    EXPECT_THAT(get_obj_index(5004)->value, ElementsAre(GOLEM_PART_LEG, 0, 0, 0, 0));
    // Values stands before Item_type here, so no type can guide the reading: A and B are taken as
    // flag letters, 1 and 2, and the rest as plain numbers.
    EXPECT_THAT(get_obj_index(5005)->value, ElementsAre(1, 2, 3, -1, 0));
}

TEST_F(AreaFiles, KeywordRoomsKeepDoorsRatesAndPrograms)
{
    boot_with(HEADER + R"(#ROOMSNEW
#ROOM Vnum 5001 ManaRate 150 HealRate 80 Clan Red~ Owner Ann~ R SPEECH 5001 open up~
Exit 0 A gate.~ gate~ 4 3024 5002 leaves north~ ExitFlags 0 HK EndRoom
#ROOM Vnum 5002 'Mana Rate' 50 Exit 2 A painted door.~ door~ 1 0 0 ~ EndRoom
#END #RESETS
D 0 5001 0 2
D 0 5002 2 1
D 0 5002 2 7
S #ROOMPROGS #5001 room echo click~ #0)");
    expect_bug("Load_resets: 'D': bad 'locks': 7.");

    const room_index& gatehouse = room(5001);
    const room_exit& gate = *gatehouse.exits[DIR_NORTH];
    EXPECT_EQ(gate.to_room, &room(5002));
    EXPECT_EQ(gate.key, KEY);
    // Built from three sources: the lock number 4, the letters HK of ExitFlags, and the D reset,
    // whose 2 adds closed and locked.
    EXPECT_EQ(gate.base_flags,
              EXIT_DOOR | EXIT_PICKPROOF | EXIT_NOPASS | EXIT_CLOSED | EXIT_LOCKED | EXIT_EASY | EXIT_NOCLOSE);
    EXPECT_EQ(gate.flags, gate.base_flags);
    EXPECT_EQ(std::tuple(gatehouse.mana_rate, gatehouse.heal_rate, gatehouse.clan), std::tuple(150, 80, 1));
    EXPECT_EQ(gatehouse.rprogs.first()->code.view(), "room echo click");
    // D resets are worked into the exits while loading and leave nothing in the room's list.
    EXPECT_TRUE(gatehouse.resets.empty() && gatehouse.room_flags.empty());

    EXPECT_EQ(room(5002).mana_rate, 50);
    // Closed comes from the D reset with 1. The one with 7 is reported and changes nothing.
    EXPECT_EQ(room(5002).exits[DIR_SOUTH]->flags, EXIT_DOOR | EXIT_CLOSED);
    // The only exit here leads to vnum 0. Room 5001, whose exit reaches a real room, gets no such
    // flag.
    EXPECT_EQ(room(5002).room_flags, ROOM_NO_MOB);
}

// Fields are told apart by position alone, so one token too many or too few shifts all that
// follow. Mobile, object and room share vnum 3100, each kind having its own numbering.
TEST_F(AreaFiles, PositionalSections)
{
    boot_with(R"(#AREA named.are~ Named~ By us~ 3100 3199
#MOBILES
#3100 smith~ the smith~ a smith works.~ he sweats.~ human~ BC B A 500 7 12 3 2d3+4 5d6+7 8d9+10 pound 1 2 3 4
F B C D E sit stand female 900 0 0 large iron
C Blue~
F a 4
F aff2 A
M bribe 3100 10~
#0
#OBJECTS
{3100 wand~ a wand~ a stick~ A wand.~ wood~ wand A AO 10 3 2 'magic missile' 0 8 5 60 G
A 13 5
F R 0 0 H
E first~ One.~
E second~ Two.~
O get 3100 100~
#0
#ROOMS
#3100 Forge~ Hot.~ 0 D 1
D0 ~ grate~ 2 -1 3001 leaves north~
D1 ~ ~ 7 -1 -1 ~
H 120 M 90 C Red~ O Ann~ E anvil~ Black.~ R random 3100 0~
S
#0
#MOBPROGS #3100 a~ #0 #OBJPROGS #3100 b~ #0 #ROOMPROGS #3100 c~ #0
#SHOPS 3100 5 9 0 0 0 120 60 6 20 the smith
0)");

    const mob_index& smith = *get_mob_index(3100);
    EXPECT_EQ(smith.long_descr.view(), "A smith works.");
    // BC is 2 + 4, and the line F a 4 takes the 4 away again. The NPC flag is added by the loader.
    EXPECT_EQ(smith.act, ACT_NPC | ACT_SENTINEL);
    EXPECT_TRUE(smith.affected_by2.empty());
    EXPECT_EQ(std::tuple(smith.alignment, smith.group, smith.level, smith.hitroll, smith.wealth, smith.clan),
              std::tuple(500, 7, 12, 3, 900, 2));
    EXPECT_THAT(smith.dam_dice, ElementsAre(8, 9, 10));
    EXPECT_EQ(std::tuple(smith.teach_flags, smith.vuln_flags, smith.start_pos, smith.sex, smith.size),
              std::tuple(TEACH_MULTI_HIT, IMM_BASH, POSITION_SITTING, SEX_FEMALE, SIZE_LARGE));
    EXPECT_EQ(smith.mprogs.first()->code.view(), "a");
    // After the keeper come five trade types, then markup 120, markdown 60 and the hours 6 and 20.
    // Type 9, the second, is armor.
    EXPECT_EQ(std::tuple(smith.shop->trade_type[1], smith.shop->markdown, smith.shop->closing_hour),
              std::tuple(ITEM_ARMOR, 60, 20));

    const obj_index& wand = *get_obj_index(3100);
    EXPECT_THAT(wand.value, ElementsAre(10, 3, 2, sn_magic_missile, 0));
    EXPECT_EQ(std::tuple(wand.level, wand.weight, wand.cost, wand.condition), std::tuple(8, 5, 60, 90));
    EXPECT_EQ(wand.orig_short.view(), "a stick");
    EXPECT_EQ(wand.affects.first()->where, WHERE_RESIST);
    EXPECT_EQ(wand.extra_descs.first()->keyword.view(), "second");
    EXPECT_EQ(wand.trigger_flags, TRIGGER_GET);

    const room_index& forge = room(3100);
    // The file gives only D, so the law flag is the loader's addition.
    EXPECT_EQ(forge.room_flags, ROOM_INDOORS | ROOM_LAW);
    EXPECT_EQ(forge.exits[DIR_NORTH]->base_flags, EXIT_DOOR | EXIT_PICKPROOF);
    // Lock number 7 stands for no kind of door and leaves the exit without flags.
    EXPECT_TRUE(forge.exits[DIR_EAST]->base_flags.empty());
    EXPECT_EQ(std::tuple(forge.heal_rate, forge.mana_rate, forge.clan), std::tuple(120, 90, 1));
    // The area keeps the file name stated in its #AREA section, while the list of files read keeps
    // the real one.
    EXPECT_EQ(forge.area->file_name.view(), "named.are");
    EXPECT_EQ(files_read_at_boot.back().name, "extra.are");
    EXPECT_EQ(files_read_at_boot.back().area, forge.area);
}

// The resets decide object levels, so their order is part of the input: each object is measured by
// the mobile reset before it.
TEST_F(AreaFiles, OldPrototypesGetTheirFiguresFromTheirLevelAndResets)
{
    boot_with(HEADER + R"(#MOBOLD
#5001 elf scout~ a scout~ here.~ ~ B 0 0 S 10 0 0 1d1+1 1d1+1 40000 0 0 5 1
#5002 zz~ a giant~ here.~ ~ B 0 0 S 50 0 0 1d1+1 1d1+1 0 0 8 8 1
#0
#OBJOLD
#5001 sword two-handed~ A greatsword~ a sword.~ ~ 5 0 AN 0 0 0 3 20 999 0
A 18 2
#5002 potion~ a potion~ ~ ~ 10 0 A 5 1 0 0 1 1 0
#5003 chest~ a chest~ ~ ~ 15 0 0 50 0 0 0 1 1 0
#5004 mail~ some mail~ ~ ~ 9 0 AD 4 0 0 0 1 1 0
#5005 oddity~ an oddity~ ~ ~ 31 0 0 0 0 0 0 1 1 0
#0
#ROOMSNEW #ROOM Vnum 5001 EndRoom #END
#SHOPS 5002 0 0 0 0 0 100 100 0 23
0
#RESETS
M 0 5002 1 5001 1
G 0 5002 0
O 0 5003 0 5001
P 0 5004 1 5003 1
M 0 5001 1 5001 1
E 0 5001 0 16
S)");
    expect_bug("Obj_convert: vnum[5005] bad type");

    const mob_index& scout = *get_mob_index(5001);
    // The race is looked up from the name list, not the short description: "zz" fits no race, so
    // the giant ends up human.
    EXPECT_EQ(scout.race, race_by_name("elf"));
    // The 1d1+1 in the file is discarded. The highest roll fits level * (level + 8) * 9 / 10: 2 *
    // 33 + 96 = 162 at level 10, and 10 * 168 + 930 = 2610 for the giant at level 50.
    EXPECT_THAT(scout.hit_dice, ElementsAre(2, 33, 96));
    EXPECT_THAT(scout.dam_dice, ElementsAre(3, 5, 7));
    EXPECT_EQ(std::tuple(scout.wealth, scout.start_pos, scout.default_pos),
              std::tuple(20, POSITION_STANDING, POSITION_RESTING));
    const mob_index& giant = *get_mob_index(5002);
    EXPECT_EQ(giant.race, RACE_HUMAN);
    EXPECT_THAT(giant.hit_dice, ElementsAre(10, 168, 930));
    EXPECT_THAT(giant.dam_dice, ElementsAre(5, 17, 27));

    const obj_index& sword = *get_obj_index(5001);
    EXPECT_EQ(sword.short_descr.view(), "a greatsword");
    // The level is that of the scout wielding it, and the 999 in the file gives way to a cost of
    // 100.
    EXPECT_EQ(std::pair(sword.level, sword.cost), std::pair(10, 100));
    EXPECT_THAT(sword.value, ElementsAre(0, 3, 5, 3, WTYPE_TWOHANDS));
    EXPECT_EQ(get_obj_index(5002)->level, 5) << "the least for a potion in a shop";
    EXPECT_EQ(get_obj_index(5002)->value[1], sn_armor);
    // The chest is laid down after the level 50 giant and comes out two levels below it. The mail
    // put inside has its armor of 4 replaced too.
    EXPECT_EQ(get_obj_index(5003)->level, 48);
    EXPECT_THAT(get_obj_index(5004)->value, ElementsAre(12, 12, 12, 0, 0));
}

// early.are is read before the file that defines object 6001, so object vnums in resets can be
// resolved only once all files are in.
TEST_F(AreaFiles, ResetsFindTheirRoomsAndMayNameLaterPrototypes)
{
    add_area_file("early.are", HEADER + R"(#ROOMSNEW #ROOM Vnum 5001 EndRoom #ROOM Vnum 5002 EndRoom #END
#RESETS
P 0 3022 1 3021 1 dropped: no room is known yet
M 0 3020 1 5001 1
* Room 5002 is only talked about here
G 0 6001 0
P 0 3022 -1 6001 1
O 0 3020 0 5999 dropped: no such room
*Room 5002
G 0 3022 0
R 0 5002 4
S
#$)");
    boot_with(HEADER + "#OBJECTSNEW #OBJ Vnum 6001 Item_type container EndObj #END");

    // G and P carry no room of their own and go to the current one, set by M or by a line starting
    // "*Room". With a space after the star the line is a mere comment, so the first G stays in
    // 5001.
    EXPECT_EQ(reset_letters(room(5001)), "MGP");
    EXPECT_EQ(reset_letters(room(5002)), "GR");
    // Only the G that creates the container counts. The P that names it as its target does not.
    EXPECT_EQ(get_obj_index(6001)->reset_refs, 1);
    EXPECT_EQ(room(5001).characters.first()->carrying.first()->contents.size(), 1);
}

TEST_F(AreaFiles, HelpsAndSocialsRememberTheirFile)
{
    boot_with(HEADER + R"(#helps 3 GREETING~ Hello.~ 0 $~
#SOCIALS
nod ignored words
You nod.
$
You nod at $N.
#
anamethatisfartoolongtokeep
#
#0)");
    expect_bug("Load_socials");

    EXPECT_EQ(greeting_text(), "Hello.");
    // Help areas are listed newest first and areas oldest first, so opposite ends meet here.
    EXPECT_EQ(area_list.last()->help_area, help_area_list.first());
    EXPECT_EQ(help_area_list.first()->entries.first(), help_list.last());
    EXPECT_EQ(help_area_list.last()->area, nullptr);

    ASSERT_EQ(social_table.size(), 3u);
    // A lone $ leaves its message empty and keeps the place, while # ends the social early and
    // leaves the rest empty.
    EXPECT_THAT(social_table[1].message, ElementsAre("You nod.", "", "You nod at $N.", "", "", "", "", ""));
    EXPECT_EQ(social_table[1].file_name.view(), "extra.are");
    // The overlong name is cut to 19 characters and the social is kept.
    EXPECT_EQ(social_table[2].name.size(), 19u);
}

TEST_F(AreaFiles, TheStandardInputServesEveryDashOfTheList)
{
    // Both areas sit in one stream, so the second dash must go on reading where the first stopped,
    // after its #$.
    write_game_file("area/piped", "#AREADATA Name One~ End #$ #AREADATA Name Two~ End #$");
    ASSERT_TRUE(std::freopen("piped", "r", stdin));
    write_game_file("area/area.lst", "- -again $");
    boot();
    EXPECT_EQ(area_list.size(), 2);
    EXPECT_EQ(area_list.last()->name.view(), "Two");
}

TEST_F(AreaFiles, DamageEndsTheBootWithTheFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "Boot_db: # not found"},
        {"#ROOMSX", "bad section name"},
        {"#HELPS 0 cut", "Fread_string: EOF"},
        {"#MOBILESNEW #MOB Level high", "Fread_number: bad format"},
        {"#MOBILESNEW #MOB Vnum 5001", "ends before EndMOB"},
        {"#MOBILESNEW #MOB Vnum 3020", "Load_mobiles: vnum 3020 duplicated"},
        {"#OBJECTSNEW #OBJ Vnum 65537", "vnum 65537 is not between"},
        {"#OBJECTSNEW #OBJ O surr 1 ~", "OBJprogs: invalid trigger"},
        {"#ROOMSNEW #ROOM Vnum 5001 Exit 6", "vnum 5001 has bad door number"},
        {"#ROOMSNEW #ROOM Vnum 5001 Exit 0 ~ ~ 0 0 5999 ~ EndRoom #END #$", "Get_room_index: bad vnum 5999"},
        {"#ROOMS #-1", "vnum -1 is not between"},
        {"#ROOMS #5001 ~ ~ 0 0 0", "has flag not 'DES'"},
        {"#MOBOLD #5001 ~ ~ ~ ~ 0 0 0 X 1 0 0 1d1+1 1d1+1 0 0 8 8 1", "vnum 5001 non-S"},
        {"#RESETS D 0 3001 0 1", "exit 0 not door"},
        {"#RESETS R 0 3001 7", "bad exit 7"},
        {"#RESETS O 0 5999 0 3001\nS #$", "Get_obj_index: bad vnum 5999"},
        {"#SPECIALS", "not .MS"},
        {"#SOCIALS", "Fread_string_eol  EOF"},
        {"#MOBPROGS #5 a~ #5 b~", "Load_mobprogs: vnum 5 duplicated"},
    };
    // Enters the file in the area list once; the loop then only replaces its content.
    add_area_file("extra.are", "");
    for (const auto& [damaged, complaint] : cases) {
        write_game_file("area/extra.are", HEADER + damaged);
        // Each boot runs in a child process, so its exit and its half-loaded world leave the next
        // case untouched.
        EXPECT_EXIT(boot(), ExitedWithCode(1), std::string{"FILE: extra.are LINE: 2\n.*"} + complaint) << damaged;
    }
}

TEST_F(AreaFiles, SoDoesWhatIsMissing)
{
    // The first three cases break the area list itself, the last two the file it names. A code
    // vnum that no section defines is noticed only when programs are joined to their rooms.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"help.are\ngone.are $", "", "area.lst LINE: 2\n.*no area file gone.are"},
        {"help.are", "", "area list ends without"},
        {"help.are $\ntown.are $", "", "area.lst LINE: 2\n.*goes on after its \\$"},
        {"extra.are $", "#ROOMSNEW #ROOM", "no #AREA seen yet"},
        {"extra.are $", HEADER + "#ROOMSNEW #ROOM Vnum 1 R act 9 x~ EndRoom #END #$", "Fix_roomprogs: code vnum 9"},
    };
    for (const auto& [names, content, complaint] : cases) {
        write_game_file("area/area.lst", names);
        write_game_file("area/extra.are", content);
        EXPECT_EXIT(boot(), ExitedWithCode(1), complaint);
    }
}
