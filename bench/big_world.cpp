/*
 * Writes what a game server loads for the bench: 100 area files of 100 rooms each, and a file for
 * every player who is to log in. The numbers of rooms, mobiles and objects are all worked out from
 * row, column and kind, so the separate writers agree on them without sharing a table. The game
 * folder must already hold an area list, since the new areas are added to it.
 */
#include "big_world.hpp"

#include "basics.hpp"
#include "platform/files.hpp"
#include "platform/password.hpp"

#include <crypt.h>
#include <fstream>

namespace {

constexpr int SIDE = 100; // each row of the square is one area
constexpr int FIRST_VNUM = 13000;
constexpr int KINDS_PER_AREA = 20; // of mobiles, of stones and of trinkets
constexpr int BELONGINGS_PER_PLAYER = 10;

// Adding SIDE before taking the remainder lets an index of -1 wrap to the far edge, where C++
// would otherwise give a negative remainder: room_at(-1, 0) is 13000 + 99 * 100 + 0 = 22900.
int room_at(int row, int column)
{
    return FIRST_VNUM + (row + SIDE) % SIDE * SIDE + (column + SIDE) % SIDE;
}

int mobile_of(int row, int kind)
{
    return room_at(row, kind % KINDS_PER_AREA);
}

int stone_of(int row, int kind)
{
    return room_at(row, kind % KINDS_PER_AREA);
}

// Trinkets take the 20 numbers after the stones. In row 3, kind 47 wraps to 7, so the stone is
// 13307 and the trinket 13327.
int trinket_of(int row, int kind)
{
    return stone_of(row, kind) + KINDS_PER_AREA;
}

// Every second kind wanders. One lasts a player a few rounds.
void write_mobile(std::ostream& out, int vnum)
{
    out << "#MOB\nVnum " << vnum << "\nName vole sooty~\nShort a sooty vole~\n"
        << "Long A sooty vole bustles along with its cheeks full.\n~\nDescription It is as round as a bun.\n~\n"
        << "Race rabbit~\nAct_flags " << (vnum % 2 ? "AB" : "A") << "\nLevel 2\nHit_dice 1d99+99\nMana_dice 1d1+99\n"
        << "Dam_dice 1d3+0\nDam_type bite\nArmor 9 9 9 9\nStart_pos stand\nDefault_pos stand\nSex none\nSize tiny\n"
        << "EndMob\n\n";
}

void write_object(std::ostream& out, int vnum, const char* noun)
{
    out << "#OBJ\nVnum " << vnum << "\nName " << noun << " grey~\nShort a grey " << noun << "~\nDesc A grey " << noun
        << " lies in the ash.~\nItem_type trash\nWear A\nLevel 1\nWeight 1\nEndObj\n\n";
}

void write_room(std::ostream& out, int row, int column)
{
    const int vnum = room_at(row, column);
    out << "#ROOM\nVnum " << vnum << "\nName Hall " << vnum << "~\n"
        << "Desc Pillars stand in rows under a roof too high to see, and ash has drifted up\n"
        << "against every one of them. An arch opens in each of the four walls. Somebody\n"
        << "who passed this way has scratched the number " << vnum << " into the floor.\n~\nSector_type 0\n";

    // The list runs in the order of the door numbers, so door 0 leads one row up and door 2 one
    // row down, and each way out has a way back.
    int door = 0;
    for (const int next :
         {room_at(row - 1, column), room_at(row, column + 1), room_at(row + 1, column), room_at(row, column - 1)})
        out << "Exit\n" << door++ << "\n~\n~\n0\n0\n" << next << "\nwalks on~\n";
    out << "EndRoom\n\n";
}

void write_area(std::ostream&& out, int row)
{
    out << "#AREADATA\nName Halls " << row << "~\nBuilders None~\nVNUMs " << room_at(row, 0) << ' '
        << room_at(row, SIDE - 1) << "\nCredits Halls~\nSecurity 9\nEnd\n\n#MOBILESNEW\n";
    for (int kind = 0; kind < KINDS_PER_AREA; ++kind)
        write_mobile(out, mobile_of(row, kind));

    out << "#END\n\n#OBJECTSNEW\n";
    for (int kind = 0; kind < KINDS_PER_AREA; ++kind) {
        write_object(out, stone_of(row, kind), "stone");
        write_object(out, trinket_of(row, kind), "bead");
    }

    out << "#END\n\n#ROOMSNEW\n";
    for (int column = 0; column < SIDE; ++column)
        write_room(out, row, column);

    out << "#END\n\n#RESETS\n";
    for (int column = 0; column < SIDE; ++column) {
        const int room = room_at(row, column);
        // Kind 7 belongs in columns 7, 27, 47, 67 and 87, so 100 / 20 = 5 is the number of rooms
        // in the row that ask for the same mobile.
        out << "M 0 " << mobile_of(row, column) << ' ' << SIDE / KINDS_PER_AREA << ' ' << room << " 1\n"
            << "G 0 " << trinket_of(row, column) << " 0\nO 0 " << stone_of(row, column) << " 0 " << room << '\n';
    }
    // The flush comes before the check, so that a write that fails only when the buffer is
    // emptied, as on a full disk, still stops the bench.
    require(!!(out << "S\n\n#$\n" << std::flush), "cannot write an area");
}

std::string password_hash(hash_cost cost)
{
    return cost == hash_cost::cheap ? crypt(PASSWORD, "$5$rounds=1000$bench") : *platform::hash_password(PASSWORD);
}

// With colour, exits and the coloured prompt, without paging, and too hardy to tire or die.
void write_player(const std::string& game_folder, const std::string& name, int level, int room, const std::string& hash)
{
    std::ofstream out{game_folder + "/player/" + name};
    out << "#PLAYER\nName " << name << "~\nVers 6\nRace human~\nLevl " << level << "\nRoom " << room << "\nPass "
        << hash << "~\nScro 0\nAct DT\nComm NS\nHMV 9000 9000 100 100 9000 9000\nHMVP 9000 100 9000\n"
        << "Attr 18 18 18 18 18\nHit 20\nSk 90 'hand to hand'\nSk 75 'second attack'\nSk 75 'dodge'\nEnd\n";
    for (int kind = 0; kind < BELONGINGS_PER_PLAYER; ++kind)
        out << "#O\nVnum " << trinket_of(0, kind) << "\nNest 0\nEnd\n";
    require(!!(out << "#END\n" << std::flush), "cannot write a player");
}

} // namespace

void add_big_world(const std::string& game_folder)
{
    const std::string list_path = game_folder + "/area/area.lst";
    const std::string shipped = platform::read_file(list_path).value_or("");
    require(!shipped.empty(), "cannot read " + list_path);

    // Opening the list empties it, so it has to be read first. The new names go in before the last
    // `$`, which ends the list, and a fresh one closes it.
    std::ofstream list{list_path};
    list << shipped.substr(0, shipped.rfind('$'));
    for (int row = 0; row < SIDE; ++row) {
        const std::string name = "halls" + std::to_string(row) + ".are";
        write_area(std::ofstream{game_folder + "/area/" + name}, row);
        list << name << '\n';
    }
    list << "$\n";
}

void add_players(const std::string& game_folder, int first_number, int count, hash_cost cost)
{
    constexpr int STRIDE = 3907; // rooms from one player to the next; a prime, so that no two start together
    const std::string hash = password_hash(cost);
    // Player 3 starts 3 * 3907 % 10000 = 1721 rooms on, in room 14721. All players of one call
    // share a hash, so a costly one is paid for once.
    for (int number = first_number; number < first_number + count; ++number)
        write_player(game_folder, player_name(number), 50, FIRST_VNUM + number * STRIDE % (SIDE * SIDE), hash);
}

// Hears of every tick on the staff channel, so that the bench knows which pass ran one.
void add_immortal(const std::string& game_folder)
{
    write_player(game_folder, IMMORTAL_NAME, 110, FIRST_VNUM, password_hash(hash_cost::cheap));
    const std::string path = game_folder + "/player/" + IMMORTAL_NAME;
    std::string file = platform::read_file(path).value_or("");
    // The first `End` closes the player's own section; the later ones close the belongings, where
    // the new line would be out of place.
    const std::size_t section_end = file.find("End\n");
    require(section_end != file.npos, "cannot write the immortal");
    require(platform::replace_file(path, file.insert(section_end, "Wizn AB\n"), false), "cannot write the immortal");
}

std::string player_name(int number)
{
    std::string name = "Zed";
    // Digits become letters, from 0 as `a` to 9 as `j`, so 250 gives `Zedcfa` and no two numbers
    // share a name.
    for (const char digit : std::to_string(number))
        name += static_cast<char>('a' + digit - '0');
    return name;
}
