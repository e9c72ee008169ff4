/*
 * Builds or edits a world in memory, saves it with the asave command or save_world, and then
 * checks the files on disk or a world booted from them. A test that needs a boot after a save
 * plays the first part in a forked child, so its memory is gone and the scratch folder alone
 * carries the result to the parent's boot. The strictest tests compare a text digest of the
 * records before and after that trip, and then the files of two saves in a row. The failure tests
 * put a folder where a file should go and expect the set of world files to stay as it was. A
 * failed save also logs a bug line, which the test must claim with expect_bug before TearDown.
 */
#include "staff_tools/building/saving.hpp"

#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/resets.hpp"
#include "mechanics/specials/specials.hpp"
#include "staff_tools/building/areas.hpp"
#include "support/game_test.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TOWN = 0; // area numbers
constexpr int GROUNDS = 1;
constexpr int FIRST_FREE = 3200;

constexpr std::string_view NOT_A_BUILDER = "You are not a builder for this area.\n\r";

// Holds a help and a social, besides a room.
constexpr std::string_view MIXED_FILE = "#AREADATA Name Mixed~ VNUMs 20000 20009 End\n"
                                        "#ROOMSNEW #ROOM Vnum 20000 Name Attic~ EndRoom #END\n"
                                        "#HELPS 0 attic~ Dusty.~ 0 $~\n"
                                        "#SOCIALS\nsneeze\nAtchoo~\n#\n#0\n#$\n";

// Works from the raw word ~0u rather than from named flags, so one template serves each flags type
// whatever enumerators it has. The argument gives the type as well as the place to store the
// result.
template <class... Enums>
void set_every_bit(flags<Enums...>& word)
{
    word = word.from_bits(~0u);
}

class Saving : public game_test {
protected:
    // Unlike game_test::SetUp, this does not boot. A test can therefore still add files or swap
    // the folder, and it must boot by itself before it touches a record.
    void SetUp() override { prepare_folder(); }

    // Boots and plays in a process of its own, so that this one can then boot what that left on disk.
    void in_earlier_run(const std::function<void(character& builder)>& play)
    {
        // Text still waiting in stdio buffers would be copied by fork and printed by both
        // processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // A failed check in here changes only the child's copy of the test result. The parent
            // learns of it through the exit status alone.
            play(boot_with_builder());
            // The child never returns to the test runner, so the check for unclaimed bug lines has
            // to be called by hand, before HasFailure is read.
            TearDown();
            std::fflush(nullptr);
            // Leaves without running exit handlers or the remaining tests a second time. The
            // status is 0 when no check failed and 1 otherwise.
            _exit(HasFailure());
        }
        // Starts as a failure, so that a fork or waitpid that fails does not pass for a clean run.
        // A child killed by a signal gives a nonzero status too.
        int status = -1;
        waitpid(child, &status, 0);
        // This returns from the helper only. The calling test goes on with whatever the child left
        // on disk.
        ASSERT_EQ(status, 0);
    }

    character& boot_with_builder()
    {
        boot();
        return immortal("Ann");
    }

    // The replies are thrown away, so a line that the game refuses shows only in what the test
    // checks later.
    void type_all(character& ch, std::initializer_list<std::string_view> lines)
    {
        for (const std::string_view line : lines)
            type(ch, line);
    }

    // Not even the superuser can replace a folder by a file.
    void make_unwritable(const std::string& name)
    {
        // The folder gets an entry of its own because an empty one could still be removed or
        // replaced. A bare name lands among the area files, since prepare_folder makes their
        // folder the working directory. Use remove_all to undo this.
        std::filesystem::remove(name);
        std::filesystem::create_directories(name + "/in the way");
    }

    // Takes a snapshot of the area files and their list, keyed by bare file name. Other files,
    // such as guild.dat, are left out. A folder made by make_unwritable under an .are name is
    // listed too, so take both snapshots of a comparison with it either in place or gone.
    std::map<std::string, std::string> world_files()
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator{AREA_FOLDER.full()})
            if (entry.path().extension() == ".are" || entry.path().filename() == "area.lst")
                files[entry.path().filename()] = read_file(entry.path()).value_or("");
        return files;
    }

    int helps_called(std::string_view keyword)
    {
        return help_list.count_if([&](const help_entry& help) { return help.keyword == keyword; });
    }

    // All that is stored, told without the writer: what the editors show, and what they leave out.
    std::string world_digest(character& builder)
    {
        std::string text;
        // Keeps only the reply to "show". The closing "done" matters, because an editor left open
        // would receive the next lines.
        const auto show = [&](std::string_view editor, int vnum) {
            type(builder, format_text("%s %d", editor, vnum));
            text += type(builder, "show");
            type(builder, "done");
        };
        for (const area& region : area_list)
            append_format(text, "%s|%s|%s|%d\n", region.name, region.credits, region.builders, region.security);
        // Walking the vnums in order, rather than the hash tables, keeps the text independent of
        // the order in which records were loaded.
        for (int vnum = 0; vnum <= MAX_VNUM; ++vnum) {
            if (const mob_index* mob = get_mob_index(vnum)) {
                show("medit", vnum);
                // The raw bits stand beside the editor's text, so a flag that it does not print
                // still counts.
                append_format(text, "%x %x\n", mob->act.bits(), mob->parts.bits());
            }
            if (const obj_index* obj = get_obj_index(vnum)) {
                show("oedit", vnum);
                text += hidden_fields(*obj);
            }
            if (const room_index* place = get_room_index(vnum))
                text += room_fields(*place);
        }
        // Sorted, because the order of the program lists is not part of what a save must keep. Two
        // programs equal in kind, vnum, area and code would count as one.
        std::set<std::string> programs;
        for (const prog_owner_kind kind : {PROG_MOBILE, PROG_OBJECT, PROG_ROOM})
            for (const prog_code& program : prog_code_list(kind))
                programs.insert(format_text("%d %d %s %s\n", kind, program.vnum, program.area->name, program.code));
        for (const std::string& program : programs)
            text += program;
        // Helps and socials are told in table order, so a changed order counts as a difference
        // here.
        for (const help_entry& help : help_list)
            append_format(text, "%d|%s|%s\n", help.level, help.keyword, help.text);
        for (const social_entry& social : social_table)
            for (const shared_text& message : social.message)
                append_format(text, "%s|%s\n", social.name, message);
        return text;
    }

    // Runs shape on a booted world and saves it in the child, then boots the result. Lossless
    // means that the digest survives the trip, and stable means that saving the loaded world gives
    // the same text again. The second check also catches changes that the digest does not tell.
    void expect_lossless_and_stable(const std::function<void()>& shape)
    {
        in_earlier_run([&](character& builder) {
            shape();
            // Taken before the save, so that it tells what shape made and not what the save may
            // have turned it into. It goes to disk because the child's memory ends with the child.
            write_game_file("digest", world_digest(builder));
            EXPECT_EQ(type(builder, "asave world"), "You saved the world.\n\r");
        });
        // Must be read before the second save below writes over these files.
        const auto first_save = world_files();

        character& builder = boot_with_builder();
        expect_same_text(read_game_file("digest"), world_digest(builder), "the records");
        EXPECT_EQ(type(builder, "asave world"), "You saved the world.\n\r");
        // A file that only the second save makes has no entry in first_save, so at throws and the
        // test fails.
        for (const auto& [name, content] : world_files())
            expect_same_text(first_save.at(name), content, name);
    }

    void make_every_kind_of_mobile();
    void make_every_kind_of_object();
    void make_every_kind_of_room();

private:
    // Compares a window of 400 characters around the first difference, to keep the failure message
    // readable. A difference at 1000 shows 800 to 1199, and one at 50 shows 0 to 399. Equal texts
    // compare their equal ends. If one text is the start of the other, the window reaches past the
    // shorter end and still differs.
    static void expect_same_text(const std::string& before, const std::string& after, std::string_view what)
    {
        const std::size_t same = std::ranges::mismatch(before, after).in1 - before.begin();
        const std::size_t from = same - std::min<std::size_t>(same, 200);
        EXPECT_EQ(before.substr(from, 400), after.substr(from, 400)) << what;
    }

    // Covers the item type, flags and values as plain numbers, and the parts of affects and extra
    // descriptions that are wanted beside the editor's text.
    static std::string hidden_fields(const obj_index& obj)
    {
        std::string text = format_text("%d %x %x", obj.item_type, obj.extra_flags.bits(), obj.wear_flags.bits());
        for (const int value : obj.value)
            append_format(text, " %d", value);
        for (const affect& aff : obj.affects)
            append_format(text, " %d:%x", aff.where, aff.bitvector);
        for (const extra_desc& extra : obj.extra_descs)
            text += extra.description;
        return text;
    }

    // Rooms are told wholly from their fields, with no editor involved. Exits, resets and bindings
    // appear in stored order, so a reordered list counts as a difference.
    static std::string room_fields(const room_index& place)
    {
        std::string text = format_text("%d|%s|%s|%s|%s|%x %d %d %d %d\n", place.vnum, place.area->name, place.name,
                                       place.description, place.owner, place.room_flags.bits(), place.sector_type,
                                       place.heal_rate, place.mana_rate, place.clan);
        // A missing exit leaves a dash, so the others keep their place by direction. An exit that
        // leads nowhere is told with room 0, which keeps it apart from no exit at all.
        for (const room_exit* exit : place.exits)
            text += !exit ? "-"
                          : format_text("%d %x %d|%s|%s|%s\n", exit->to_room ? exit->to_room->vnum : 0,
                                        exit->base_flags.bits(), exit->key, exit->keyword, exit->description,
                                        exit->exit_string);
        for (const extra_desc& extra : place.extra_descs)
            append_format(text, "%s|%s\n", extra.keyword, extra.description);
        for (const reset& command : place.resets)
            append_format(text, "%c %d %d %d %d\n", command.command, command.param1, command.param2, command.param3,
                          command.param4);
        for (const prog_entry& binding : place.rprogs)
            append_format(text, "%x %d %s\n", binding.trigger, binding.vnum, binding.phrase);
        return text;
    }
};

// Adds one program to the list of the given kind and binds it once for each row of the trigger
// table. All three kinds can use vnum 3200, since each has a list of its own.
void bind_every_trigger(list<prog_entry>& bindings, prog_owner_kind kind, const flag_table& triggers)
{
    prog_code& program = alloc_prog_code();
    program.vnum = FIRST_FREE;
    // The program is put in the grounds by number, whereas the new types and rooms take the area
    // of the hall.
    program.area = area_by_number(GROUNDS);
    program.code = "* Two lines\n\rsay of code\n\r";
    prog_code_list(kind).push_front(program);

    for (const flag_entry& trigger : triggers.rows) {
        prog_entry& binding = alloc_prog_entry();
        binding.trigger = static_cast<trigger_flag>(trigger.bit);
        binding.vnum = program.vnum;
        // Each phrase carries its trigger's name, so bindings that swap phrases would show up.
        binding.phrase = format_text("on %s", trigger.name);
        bindings.push_front(binding);
    }
}

// The space inside a keyword and the two spaces that begin a line are there to catch a reader that
// splits or trims. Appending keeps "first one" in front.
void add_two_extra_descs(list<extra_desc>& entries)
{
    for (const std::string_view keyword : {"first one", "second"}) {
        extra_desc& extra = alloc_extra_desc();
        extra.keyword = keyword;
        extra.description = format_text("The %s,\n\r  in two lines.\n\r", keyword);
        entries.push_back(extra);
    }
}

// Every other one has all flags, and the rest none, not even those of their race.
void Saving::make_every_kind_of_mobile()
{
    // These try the quoting of words: a space, a leading apostrophe, and a double quote within a
    // single word. That last one has to come back as it is, unlike the quotes in the rat's fur
    // further down.
    constexpr std::string_view materials[] = {"flesh", "dark steel", "'tis EndMob", "a\"b"};
    const std::vector<std::string_view> specials = special_names();
    // Two mobiles for each race: i of 0 and 1 give race 0, and 2 and 3 give race 1. The odd one of
    // each pair gets the flags.
    for (int i = 0; i < 2 * std::ssize(race_table); ++i) {
        // Steps through a table and starts over at its end. With four materials, i = 5 picks the
        // one at index 1. A table with more rows than the loop has steps would not be covered to
        // its end.
        const auto in_turn = [&](const auto& table) { return static_cast<int>(i % std::size(table)); };
        mob_index& mob = new_mobile_type(FIRST_FREE + i, "beast");
        mob.race = i / 2;
        mob.description = "Two\n\rlines.\n\r";
        mob.material = materials[in_turn(materials)];
        mob.dam_type = in_turn(attack_table);
        mob.start_pos = in_turn(position_table);
        // Falls as the start position rises, so a mix-up of the two fields would be noticed.
        mob.default_pos = POSITION_STANDING - mob.start_pos;
        mob.sex = in_turn(sex_table);
        mob.size = in_turn(size_table);
        mob.clan = i % 3;
        // Zero for the first mobile and negative from then on, to try the sign in all three
        // fields.
        mob.group = mob.hitroll = mob.alignment = -i;
        // Stays at the top of the int range, where a reader that overflows would lose the value.
        mob.wealth = INT_MAX - i;
        mob.mana_dice = {i, 3, -i};
        // Multiples of ten, because that is what the file keeps: a later test sees -15 come back
        // as -10 and 19 as 10.
        mob.armor = {-10, 20, -300, 40};
        mob.teach_flags = TEACH_TAO_1;
        // new_mobile_type has copied form and parts from the guard, so both are emptied again
        // here.
        mob.form = {};
        mob.parts = {};
        mob.spec_fun = special_by_name(specials[in_turn(specials)]);
        // The words are of different flags types and cannot share an array, so a generic lambda
        // unfolds the call over them.
        if (i % 2 == 1)
            [](auto&... words) { (set_every_bit(words), ...); }(mob.act, mob.affected_by, mob.affected_by2,
                                                                mob.off_flags, mob.teach_flags, mob.imm_flags,
                                                                mob.res_flags, mob.vuln_flags, mob.form, mob.parts);
    }

    mob_index& keeper = *get_mob_index(FIRST_FREE);
    // The assignment yields the allocated shop itself, so the address taken is that of the lasting
    // record and not of the temporary.
    keeper.shop =
        &(alloc_shop() = {.keeper = FIRST_FREE, .trade_type = {1, 0, 5, 9, 47}, .markup = 150, .markdown = -5});
    bind_every_trigger(keeper.mprogs, PROG_MOBILE, mprog_trigger_names);
}

void Saving::make_every_kind_of_object()
{
    int vnum = FIRST_FREE;
    // Numbers without an item type of their own are called "none" and skipped. They use up no
    // vnum.
    for (int type = ITEM_LIGHT; type <= ITEM_SHEATH; ++type) {
        if (item_type_name(type) == "none")
            continue;
        obj_index& obj = new_object_type(vnum++, "thing", type, {1, 2, 3, 4, 5});
        // The first value is 1 for a quiver and 0 for an arrow. The two values not listed become
        // 0.
        if (type == ITEM_QUIVER || type == ITEM_ARROW)
            obj.value = {type == ITEM_QUIVER, 2, 3};
        // Only the first value is given, so the array becomes 3, 0, 0, 0, 0 and the trip is tried
        // with that value alone.
        if (type == ITEM_GOLEM_PART || type == ITEM_SMITH_ORE || type == ITEM_SHEATH)
            obj.value = {3};
    }
    new_object_type(vnum++, "lamp", ITEM_LIGHT, {INT_MIN, INT_MAX, -1});
    // One scroll for each skill number below sn_axe, so that each of those numbers has to survive
    // the file.
    for (int sn = 1; sn < sn_axe; ++sn)
        new_object_type(vnum++, "scroll", ITEM_SCROLL, {1, sn, -1, -1, 0});
    // The row goes into the fourth value, which tries each damage type once, while the first value
    // runs from 0 to 9 and repeats. The call returns the stored record, so the spell can be set on
    // it directly.
    for (int row = 0; row < std::ssize(attack_table); ++row)
        new_object_type(vnum++, "arm", ITEM_WEAPON, {row % 10, 1, 2, row, -1}).weapon_spell = sn_cure_light;
    // Tries each liquid, and the conditions in turn: row 7 gets 10. These six come back exactly,
    // while the 60 in the next test but one returns as 75.
    for (int row = 0; row < std::ssize(liquid_table); ++row)
        new_object_type(vnum++, "cup", ITEM_DRINK, {9, 8, row, 1}).condition =
            std::array{0, 10, 25, 50, 75, 90}[row % 6];

    // The first object made above gets the fields that do not depend on the item type, negative
    // numbers included.
    obj_index& obj = *get_obj_index(FIRST_FREE);
    obj.orig_short = "what it was";
    obj.material = "dark steel";
    obj.level = obj.weight = obj.cost = -7;
    set_every_bit(obj.extra_flags);
    set_every_bit(obj.wear_flags);
    // As letters, these bits are the key of a binding.
    for (const flag_entry& where : affect_where_names.rows)
        obj.affects.push_back(
            alloc_affect({.where = where.bit, .location = APPLY_HP, .modifier = -3, .bitvector = 0x4000}));
    // Has a modifier but sets no bits, unlike the affects above. It goes last, and hidden_fields
    // tells affects in list order.
    obj.affects.push_back(alloc_affect({.where = WHERE_OBJECT, .location = APPLY_AC, .modifier = 9}));
    add_two_extra_descs(obj.extra_descs);
    bind_every_trigger(obj.oprogs, PROG_OBJECT, oprog_trigger_names);
}

void Saving::make_every_kind_of_room()
{
    // Indexed by direction below, so there must be at least DIRECTION_COUNT rows.
    constexpr flags<exit_flag> exit_kinds[] = {
        EXIT_EASY,
        EXIT_DOOR | EXIT_CLOSED,
        EXIT_DOOR | EXIT_PICKPROOF | EXIT_CLOSED | EXIT_LOCKED,
        EXIT_DOOR | EXIT_NOPASS | EXIT_HARD | EXIT_CLOSED,
        EXIT_DOOR | EXIT_PICKPROOF | EXIT_NOPASS,
        EXIT_DOOR | EXIT_INFURIATING | EXIT_NOCLOSE | EXIT_NOLOCK,
    };
    room_index& place = new_room(FIRST_FREE);
    place.description = "Two\n\rlines.\n\r";
    place.owner = "Ann";
    place.clan = 1;
    place.sector_type = SECTOR_DESERT;
    place.mana_rate = -50;
    set_every_bit(place.room_flags);
    add_two_extra_descs(place.extra_descs);
    bind_every_trigger(place.rprogs, PROG_ROOM, rprog_trigger_names);
    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        room_exit& exit = *(place.exits[door] = &alloc_exit());
        // Even directions lead to a room and odd ones nowhere, so both forms are written.
        exit.to_room = door % 2 == 0 ? &room(12000) : nullptr;
        exit.base_flags = exit_kinds[door];
        // Runs from -1 through 0 upwards, to keep the two apart from each other and from a real
        // key.
        exit.key = door - 1;
        exit.keyword = "iron gate";
        exit.description = "A gate.\n\r";
        exit.exit_string = "slips away";
    }

    // It shares a bucket with the hall, and its first reset names no room.
    room_index& stray = new_room(HALL + 1024);
    stray.room_flags = ROOM_NO_MOB;
    // The order is part of what has to come back, as GIVE and EQUIP name no room or mobile of
    // their own.
    const reset resets[] = {
        {.command = RESET_PUT, .param1 = BREAD, .param2 = -1, .param3 = BAG, .param4 = 2},
        {.command = RESET_MOBILE, .param1 = GUARD, .param2 = 3, .param3 = stray.vnum, .param4 = 2},
        {.command = RESET_GIVE, .param1 = BAG, .param2 = 4},
        {.command = RESET_EQUIP, .param1 = SWORD, .param2 = 5, .param3 = WEAR_LOC_WIELDED},
        {.command = RESET_OBJECT, .param1 = KEY, .param3 = stray.vnum},
        {.command = RESET_RANDOMIZE, .param1 = stray.vnum, .param2 = 1},
    };
    for (const reset& command : resets)
        add_room_reset(&stray, alloc_reset() = command);
    // new_room adds a room without touching its area's range, so the town's last vnum is raised to
    // take in the stray.
    area_by_number(TOWN)->max_vnum = stray.vnum;
}

TEST_F(Saving, TheShippedWorldLosesNothingAndSavesTheSameAgain)
{
    // Replaces the small world that SetUp has put in place. It must come before the first boot.
    prepare_folder(true);
    expect_lossless_and_stable([] {});
}

TEST_F(Saving, EveryFieldFlagAndItemTypeComesBack)
{
    expect_lossless_and_stable([&] {
        // Runs before the new types are made, so it marks only the mobiles that were loaded. The
        // new ones set their own teach_flags.
        mob_index_hash.for_each([](mob_index& mob) { mob.teach_flags.set(TEACH_NONE); });
        make_every_kind_of_mobile();
        make_every_kind_of_object();
        make_every_kind_of_room();
    });
}

TEST_F(Saving, WhatNoFileCanHoldIsRoundedOrReplaced)
{
    in_earlier_run([&](character& builder) {
        mob_index& rat = *get_mob_index(RAT);
        // -1 is a row in none of these tables. After the boot, the first three have become
        // standing, neutral and medium.
        rat.start_pos = rat.sex = rat.size = rat.dam_type = -1;
        rat.armor = {-15, 19};
        rat.name = "ra~t";
        rat.description = "Gr~ey.";
        rat.material = "\"old\" fur";
        new_object_type(FIRST_FREE, "cup", ITEM_DRINK, {1, 1, 99}).condition = 60;
        new_object_type(FIRST_FREE + 1, "pill", ITEM_PILL, {-3, 999});
        // Asks for a range of 1 to 10 before the save. The types at 3200 and 3201 lie outside it
        // and still have to come back.
        type_all(builder, {"aedit", "vnum 1 10", "asave area"});
    });
    boot();
    const mob_index& rat = *get_mob_index(RAT);
    EXPECT_EQ(std::tuple(rat.start_pos, rat.sex, rat.size), std::tuple(POSITION_STANDING, SEX_NEUTRAL, SIZE_MEDIUM));
    // Rounding goes toward zero: -15 becomes -10 and not -20.
    EXPECT_EQ(rat.armor, (std::array{-10, 10, 0, 0}));
    // A tilde ends a string in these files, so it cannot be stored. It turns into a dash in the
    // name and vanishes from the description, and double quotes turn into single ones.
    EXPECT_EQ(format_text("%s %s %s", rat.name, rat.description, rat.material), "ra-t Grey. 'old' fur");
    EXPECT_EQ(get_obj_index(FIRST_FREE)->value[2], 0);
    EXPECT_EQ(get_obj_index(FIRST_FREE)->condition, 75);
    // The level of -3 comes back as 0 and the spell number 999 as -1.
    EXPECT_EQ(get_obj_index(FIRST_FREE + 1)->value, (std::array{0, -1, 0, 0, 0}));
}

TEST_F(Saving, EachKeywordWritesAndClearsWhatItSays)
{
    character& ann = boot_with_builder();
    area& town = *area_by_number(TOWN);
    EXPECT_THAT(type(ann, "asave the world"), StartsWith("Syntax:\n\r  asave <vnum> "));
    EXPECT_EQ(type(ann, "asave 3001"), "That area does not exist.\n\r");
    EXPECT_EQ(type(ann, "asave area"), "You are not editing an area, therefore an area vnum is required.\n\r");
    EXPECT_EQ(type(ann, "asave changed"), "Saved zones:\n\rNone.\n\r");
    EXPECT_EQ(read_game_file("area/area.lst"), "social.are\nhelp.are\ntown.are\ngrounds.are\ncircle.are\n$\n");

    type_all(ann, {"oedit 3020", "name blade"});
    EXPECT_EQ(type(ann, "asave 0"), "");
    EXPECT_THAT(read_game_file("area/town.are"), HasSubstr("#OBJ\nVnum 3020\nName blade~\nShort a sword~\n"));
    // Saving by number wrote the file but left the area marked as changed, so this save lists the
    // town again and only then clears the mark.
    EXPECT_EQ(type(ann, "asave changed"), "Saved zones:\n\r                    Town - 'town.are'\n\r");
    EXPECT_FALSE(town.flags.has(AREA_CHANGED));

    // The object editor stays open while Ann goes elsewhere, and "asave area" still has to save
    // the area of the object being edited.
    type_all(ann, {"name sabre", "goto 9001"});
    EXPECT_EQ(type(ann, "asave area"), "Area saved.\n\r");
    EXPECT_FALSE(town.flags.has(AREA_CHANGED));

    type_all(ann, {"name rapier", "done"});
    // From here on Ann may not build in the town. "asave world" reports success yet leaves the
    // town's file with the sabre, while "asave new" writes the rapier to its separate folder
    // without asking for rights.
    ann.pcdata->security = 0;
    EXPECT_EQ(type(ann, "asave 0"), NOT_A_BUILDER);
    EXPECT_EQ(type(ann, "asave world"), "You saved the world.\n\r");
    EXPECT_EQ(type(ann, "asave new"), "");
    EXPECT_THAT(read_game_file("area/town.are"), HasSubstr("sabre"));
    EXPECT_THAT(read_game_file("new_area/town.are"), HasSubstr("rapier"));
}

TEST_F(Saving, AFailedWriteIsToldAndWritesNothing)
{
    character& ann = boot_with_builder();
    type_all(ann, {"oedit 3020", "name blade", "done", "oedit 11055", "name keep", "done"});
    make_unwritable("town.are");
    // Taken with the folder already in the way, so that any difference below comes from the save.
    const auto before = world_files();

    EXPECT_EQ(type(ann, "asave world"), "Could not write town.are.\n\r");
    EXPECT_EQ(world_files(), before);
    // Both areas have to stay marked, the writable one too, or a later "asave changed" would pass
    // them over.
    EXPECT_TRUE(area_by_number(TOWN)->flags.has(AREA_CHANGED));
    EXPECT_TRUE(area_by_number(GROUNDS)->flags.has(AREA_CHANGED));
    EXPECT_FALSE(save_world());
    // Claims the lines of both failed saves, the command's and save_world's.
    expect_bug("Open_area: fopen");
}

TEST_F(Saving, TiedAreasAreWrittenTogetherOrNotAtAll)
{
    in_earlier_run([&](character& ann) {
        // The new exit joins rooms of two areas, so one file without the other would tell only
        // half of it.
        type_all(ann, {"redit 3004", "up dig 9500", "done", "aedit 1", "changed", "done"});
        character& bob = immortal("Bob");
        bob.pcdata->security = 0;
        // Bob may build in the town but not in the grounds. Each of his saves is refused whole,
        // since the town cannot be written without the area it is tied to.
        area_by_number(TOWN)->builders = "Bob";

        const auto before = world_files();
        for (const std::string_view line : {"asave 0", "asave changed", "asave world"})
            EXPECT_EQ(type(bob, line), NOT_A_BUILDER);
        EXPECT_EQ(world_files(), before);
        EXPECT_THAT(type(ann, "asave changed"), HasSubstr("grounds.are"));
    });
    boot();
    EXPECT_EQ(room(ISLAND).exits[DIR_UP]->to_room, &room(9500));
}

TEST_F(Saving, AGuildsNewNameReachesEveryFileThatHoldsIt)
{
    in_earlier_run([&](character& ann) {
        // Puts one guild on two rooms and a mobile, so that its name is held by more than the area
        // saved below.
        room(ISLAND).clan = get_mob_index(GUARD)->clan = room(9001).clan = 2;
        // Only area 0 is saved after the renaming. The other holders of the name have to be
        // written with it, or the boot at the end would not find their guild.
        type_all(ann, {"asave world", "gedit 2", "name Azure", "asave 0"});
        type_all(ann, {"create", "name Verdant", "done", "redit 3001", "clan Verdant"});

        const auto before = world_files();
        make_unwritable(GUILD_FILE.full());
        EXPECT_EQ(type(ann, "asave area"), "Could not write guild.dat.\n\r");
        // The guild file failed, so no area file may name a guild that the file on disk does not
        // know.
        EXPECT_EQ(world_files(), before);
        expect_bug("Open_guild: fopen");

        std::filesystem::remove_all(GUILD_FILE.full());
        EXPECT_EQ(type(ann, "asave area"), "Area saved.\n\r");
    });
    boot();
    EXPECT_THAT((std::array{room(ISLAND).clan, get_mob_index(GUARD)->clan, room(9001).clan}), testing::Each(2));
    EXPECT_EQ(get_guild(room(3001).clan).name, "Verdant");
}

TEST_F(Saving, DeletingLeavesNoFileNamingWhatIsGone)
{
    in_earlier_run([&](character& ann) {
        // First puts the room, the object and a reset that names both on disk, so that a file left
        // unwritten after the deletions would still name them.
        type_all(ann, {"goto 30000", "resets 1 obj 11055 room", "asave world"});
        // The circle's file names the fort through a room that has gone from memory.
        type_all(ann, {"redit delete 30000", "oedit delete 11055", "asave 1"});
        // The town's file holds the bread, whose vnum a new area takes over.
        type_all(ann, {"oedit delete 3022", "aedit 0", "vnum 1 10", "create", "vnum 3022 3022", "done"});
        // The old bread must leave the town's file in the same save, or the next boot would meet
        // vnum 3022 twice.
        type_all(ann, {"oedit create 3022", "name crust", "asave area"});
    });
    boot();
    EXPECT_EQ(get_room_index(30000), nullptr);
    EXPECT_EQ(get_obj_index(BREAD)->name, "crust");
}

TEST_F(Saving, TheListNeverNamesAMissingFile)
{
    add_area_file("mixed.are", MIXED_FILE);
    // Has no area data of its own. Its room is expected in the area of the file listed before it.
    add_area_file("more.are", "#ROOMSNEW #ROOM Vnum 20001 Name Loft~ EndRoom #END\n#$\n");
    in_earlier_run([&](character& ann) {
        type_all(ann, {"aedit 3", "filename attic", "create", "done"});
        EXPECT_EQ(type(ann, "asave list"), "");
    });
    // The renamed area and the new one are listed under their file names, so saving the list has
    // to write those files too. The boot that follows would miss them otherwise.
    EXPECT_THAT(read_game_file("area/area.lst"), testing::EndsWith("circle.are\nattic.are\narea4.are\n$\n"));
    // The tilde belongs in the reply: a social's message ends with its line, not with a tilde.
    EXPECT_EQ(type(boot_with_builder(), "sneeze"), "Atchoo~\n\r");
    EXPECT_EQ(room(20001).area, room(20000).area);
    EXPECT_EQ(helps_called("attic"), 1);
}

TEST_F(Saving, HelpsMoveIntoOneListedFileAndSocialsStay)
{
    // No help.are is listed, and the helps are spread over two files that also hold socials.
    write_game_file("area/area.lst", "town.are\nextra.are\ngrounds.are\nmixed.are\n$\n");
    write_game_file("area/mixed.are", MIXED_FILE);
    write_game_file("area/extra.are",
                    "#HELPS 0 kept~ Kept.~ 0 gone~ Gone.~ 0 $~\n#SOCIALS\nnod\nYou nod.\n#\n#0\n#$\n");
    in_earlier_run([&](character& ann) {
        // Marks the second help, "gone", as deleted. It must be missing from the file written
        // below.
        help_list.after(*help_list.first())->deleted = true;
        EXPECT_EQ(type(ann, "asave helps"), "Helps Saved.\n\r");
    });
    // The file left with only a social comes first and the new help file next, ahead of the areas.
    EXPECT_EQ(read_game_file("area/area.lst"), "extra.are\nhelp.are\ntown.are\ngrounds.are\nmixed.are\n$\n");
    EXPECT_EQ(read_game_file("area/help.are"), "#HELPS\n0 kept~\n\nKept.~\n0 attic~\n\nDusty.~\n0 $~\n\n#$\n");
    boot();
    // "kept" and "attic" once each. A file that had held on to its helps would bring the count
    // above two.
    EXPECT_EQ(help_list.size(), 2);
    EXPECT_EQ(social_table.size(), 2u);
}

TEST_F(Saving, NoFileGivesUpItsHelpsBeforeTheyAreSafe)
{
    add_area_file("mixed.are", MIXED_FILE);
    character& ann = boot_with_builder();
    make_unwritable("help.are");
    EXPECT_EQ(type(ann, "asave world"), "Could not write help.are.\n\r");
    // With help.are unwritable, the only copy of the help is in this file, so it must not be
    // rewritten without it.
    EXPECT_EQ(read_game_file("area/mixed.are"), MIXED_FILE);
    expect_bug("Open_help: fopen");
}

// The help file that takes over another file's helps is written only together with that file.
TEST_F(Saving, HelpsThatMoveAreNeverInTwoFiles)
{
    add_area_file("mixed.are", MIXED_FILE);
    in_earlier_run([&](character& ann) {
        // Taken while mixed.are is still whole. The folder is therefore removed and the file put
        // back by hand before the comparison, which then turns on the other files, a new help.are
        // among them.
        const auto before = world_files();
        make_unwritable("mixed.are");
        EXPECT_EQ(type(ann, "asave world"), "Could not write mixed.are.\n\r");
        std::filesystem::remove_all("mixed.are");
        write_game_file("area/mixed.are", MIXED_FILE);
        EXPECT_EQ(world_files(), before);
        expect_bug("Open_area: fopen");
    });
    boot();
    EXPECT_EQ(helps_called("attic"), 1);
}

TEST_F(Saving, ARestartLeavesTheHelpFilesAlone)
{
    prepare_folder(true);
    const auto before = world_files();
    boot();
    EXPECT_TRUE(save_world());
    for (const auto& [name, content] : before) {
        // Only the help and social files are held to their exact text and to their place in the
        // list. Nothing is asked of the area files here.
        if (name.starts_with("help") || name == "social.are") {
            EXPECT_EQ(read_game_file("area/" + name), content);
            EXPECT_THAT(read_game_file("area/area.lst"), HasSubstr(name + '\n'));
        }
    }
}

} // namespace
