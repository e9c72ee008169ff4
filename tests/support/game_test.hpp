#pragma once

#include "core/core.hpp"
#include "core/world/vnums.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The fixture world: tests/support/world. HALL, the temple, has GARDEN to its north and, behind a closed door that KEY
// locks, CELLAR to its east. ISLAND has no exits. All are lit, and none has a flag or an occupant.
constexpr int HALL = ROOM_VNUM_TEMPLE;
constexpr int GARDEN = 3002;
constexpr int CELLAR = 3003;
constexpr int ISLAND = 3004;

constexpr int SWORD = 3020;  // "a sword": level 1, 2d4 slash, weight 30, cost 100
constexpr int BAG = 3021;    // "a bag": open, weight 10, holds 100 pounds
constexpr int BREAD = 3022;  // "a loaf of bread": weight 5, cost 10
constexpr int HELMET = 3023; // "a helmet": 5 against each kind of blow, weight 20, cost 200
constexpr int KEY = 3024;    // "a key"

constexpr int RAT = 3020;   // "a rat": level 1, 10 hit points, 1d2 bite, no money
constexpr int GUARD = 3021; // "a guard": level 20, 300 hit points, 2d6 slash, no money

// Runs a periodic routine of the game several times over, as so many pulses or ticks would.
inline void repeat(int times, void (*update)())
{
    for (int turn = 0; turn < times; ++turn)
        update();
}

struct player_options {
    int room = HALL;
    int level = 10;
    int char_class = CLASS_WARRIOR;
    int sex = SEX_MALE;
    int gold = 0;
    int silver = 0;
};

// Plays the game inside the test's own process, in a game folder of its own, with a fixed seed and pulses stepped by
// hand. Every test runs in a fresh process, so it may change anything. It fails on a bug line that it did not expect.
class game_test : public testing::Test {
protected:
    // Boots. Override it to change the game folder first: call prepare_folder, write files, then call boot.
    void SetUp() override;
    void TearDown() override;

    // The fixture world, or a copy of the shipped one.
    void prepare_folder(bool shipped_world = false);
    void boot();

    // Paths are below the game folder: "area/ban.txt".
    void write_game_file(const std::string& path, std::string_view content);
    std::string read_game_file(const std::string& path);
    // Before boot: writes the file and adds it to the area list.
    void add_area_file(const std::string& name, std::string_view content);

    // A human at full health (100 hit points) who is in the game on a connection of its own: no colour, prompt or
    // paging.
    character& player(std::string_view name, const player_options& options = {});
    character& immortal(std::string_view name, int room = HALL);
    character& mobile(int vnum, int room = HALL);
    object& give(character& ch, int vnum);
    object& wear(character& ch, int vnum, int wear_loc);
    object& place(int vnum, int room = HALL);
    // Makes the skill available to the character's class at level 1, and known.
    void teach(character& ch, int sn, int percent = 100);

    // New prototypes and rooms for one test to shape. Objects are takeable; mobiles are copies of GUARD.
    obj_index& new_object_type(int vnum, std::string_view keyword, int item_type, std::array<int, 5> values = {});
    mob_index& new_mobile_type(int vnum, std::string_view keyword);
    room_index& new_room(int vnum);
    room_index& room(int vnum);

    // Handles one line at once, whatever the lag, and answers the character's output since the line was typed.
    std::string type(character& ch, std::string_view line);
    std::string type(descriptor& d, std::string_view line);
    // The output since `type` or `heard` last answered for this connection. It works after the connection closed, too.
    std::string heard(character& ch);
    std::string heard(descriptor& d);

    // A new connection that has been asked about colour.
    descriptor& connect();
    // Bytes as the client sends them, for the next pass to read.
    void send(descriptor& d, std::string_view bytes);
    void drop_link(character& ch);

    // Whole passes of the game loop; the clock moves on by a second for every four.
    void pulses(int count);

    // Takes the bug lines that hold this text off the record, and fails when there is none.
    void expect_bug(std::string_view text);
    std::string log_text() const;
};
