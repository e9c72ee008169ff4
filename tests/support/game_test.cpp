/*
 * Runs the real game inside the test process, on a scratch copy of a world, and talks to it
 * through socket pairs. A typed line goes straight to the dispatcher, and the reply is flushed
 * through the socket and collected at the far end. Game time moves only when pulses steps the
 * game, never with the real clock. The log listener gathers bug lines, and any that expect_bug has
 * not claimed fail the test in TearDown. All of this state is global to the process.
 */
#include "support/game_test.hpp"

#include "core/net/connection.hpp"
#include "core/net/password_checks.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "server/boot.hpp"
#include "server/game_loop.hpp"
#include "support/places.hpp"

#include <deque>
#include <map>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Noon of a game day.
constexpr int64_t START_TIME = 1'800'000'000 - (1'800'000'000 - 650'336'715) % (24 * 60) + 12 * 60;

// The player's end of a connection.
struct client {
    // Becomes -1 once the game's end has been closed and the rest has been read.
    int socket;
    // Checked before each use, since the game may drop the connection while text it sent still
    // waits in the socket.
    ref<descriptor> server_side;
    std::string received;
};

// A deque, because client_of points at its elements, and appending to a deque does not move them.
std::deque<client> clients;
// By connection and by the character last seen on it.
std::map<const void*, client*> client_of;

std::string whole_log;
std::vector<std::string> bug_lines;
// Carries over from one call of pulses to the next, so that short calls add up to whole seconds.
int pulse_count = 0;

void record_log_line(std::string_view text)
{
    whole_log.append(text).append("\n");
    if (text.starts_with("[*****] BUG: "))
        bug_lines.emplace_back(text);
    // Shown only when the test fails.
    std::fprintf(stderr, "log: %s\n", std::string{text}.c_str());
}

void receive_output()
{
    for (client& each : clients) {
        if (descriptor* d = each.server_side) {
            // Noted on each pass, so that the last words to a character can still be found after
            // the link is gone.
            if (d->ch)
                client_of[d->ch] = &each;
            // What the game has buffered must be in the socket before the read below.
            if (!d->outbuf.empty())
                flush_output(*d, false);
        }
        char block[4096];
        // The socket does not block, so read gives -1 when nothing is left, which ends the loop. A
        // count of 0 means that the game closed its end. The socket then becomes -1, and that ends
        // the loop too.
        for (ssize_t count; each.socket >= 0 && (count = read(each.socket, block, sizeof block)) >= 0;) {
            each.received.append(block, count);
            if (count == 0)
                close(std::exchange(each.socket, -1));
        }
    }
}

// Hands out each text only once. Someone never seen on a connection has heard nothing.
std::string take_output(const void* whose)
{
    receive_output();
    const auto found = client_of.find(whose);
    return found == client_of.end() ? "" : std::exchange(found->second->received, "");
}

descriptor& open_connection()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends) != 0)
        std::abort();
    // Nobody reads while the game writes, so a long reply has to fit into the socket's own buffer.
    const int room_for_output = 1 << 20;
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &room_for_output, sizeof room_for_output);

    descriptor& d = adopt_connection(ends[0], "localhost");
    // The game keeps the first end and the test the second. The entry is made at once, so that a
    // greeting can be read before any character exists.
    client_of[&d] = &clients.emplace_back(client{ends[1], d});
    return d;
}

template <class T>
T& required(T* record)
{
    if (!record) {
        // There is no record to return a reference to, so the whole process ends after the
        // message.
        ADD_FAILURE() << "the test names a vnum that its world lacks";
        std::exit(1);
    }
    return *record;
}

} // namespace

void game_test::SetUp()
{
    prepare_folder();
    boot();
}

void game_test::TearDown()
{
    EXPECT_THAT(bug_lines, IsEmpty());
}

void game_test::prepare_folder(bool shipped_world)
{
    // Must be set before any full path is asked for, as in the chdir below.
    install_root = make_scratch_folder();
    shipped_world ? copy_shipped_world(install_root) : copy_fixture_world(install_root);
    ASSERT_EQ(chdir(AREA_FOLDER.full().c_str()), 0);
    // A fixed start time, set before the boot, gives each run the same calendar.
    time_now = START_TIME;
    boot_time_text = calendar_text(time_now) + '\n';
    // In place before the boot, so that bug lines logged while loading count as well.
    log_listener = record_log_line;
}

// Passwords are hashed between the steps of a test and never during the passes that it steps, so that it sees the same
// whatever the speed of the machine.
void game_test::boot()
{
    hold_password_answers(true);
    boot_db();
}

// As an operator would, from outside the game: whatever the game thought of the file before no longer holds.
void game_test::write_game_file(const std::string& path, std::string_view content)
{
    note_file_damaged(game_path{path}.full(), false);
    ASSERT_TRUE(replace_file(game_path{path}, content)) << path;
}

std::string game_test::read_game_file(const std::string& path)
{
    return read_file(game_path{path}).value_or("");
}

void game_test::add_area_file(const std::string& name, std::string_view content)
{
    write_game_file("area/" + name, content);
    std::string areas = read_game_file("area/area.lst");
    // Puts the name right before the end mark: "town.are\n$\n" becomes "town.are\nmixed.are\n$\n".
    // The list must hold a '$', or insert throws.
    write_game_file("area/area.lst", areas.insert(areas.rfind('$'), name + '\n'));
}

// Builds a character by hand, with no login and no player file, and puts it straight into play on
// a connection of its own.
character& game_test::player(std::string_view name, const player_options& options)
{
    character& ch = alloc_char();
    ch.name = name;
    ch.short_descr = name;
    ch.long_descr = format_text("%s is here.\n\r", name);
    ch.id = new_player_id();
    ch.version = 6;
    ch.level = options.level;
    ch.char_class = options.char_class;
    ch.sex = options.sex;
    ch.gold = options.gold;
    ch.silver = options.silver;
    ch.race = RACE_HUMAN;
    ch.size = SIZE_MEDIUM;
    ch.form = race_of(ch).form;
    ch.parts = race_of(ch).parts;
    ch.hp = ch.max_hp = 100;
    ch.lines = 0;

    ch.pcdata = &alloc_pcdata();
    ch.pcdata->true_sex = ch.sex;
    ch.pcdata->perm_hp = ch.max_hp;
    ch.pcdata->perm_mana = ch.max_mana;
    ch.pcdata->perm_move = ch.max_move;
    ch.pcdata->condition = {0, 0, 48, 48};
    ch.pcdata->points = 40;
    // Depends on the points set just above, so it has to come after them.
    ch.exp = ch.level * level_exp_cost(ch, ch.pcdata->points);

    ch.desc = &open_connection();
    ch.desc->ch = &ch;
    ch.desc->connected = CONN_PLAYING;
    // Lets heard find the character at once, before receive_output has seen it on the connection.
    client_of[&ch] = client_of[ch.desc];
    char_list.push_front(ch);
    char_to_room(ch, &room(options.room));
    return ch;
}

character& game_test::immortal(std::string_view name, int room)
{
    character& ch = player(name, {.room = room, .level = MAX_LEVEL});
    ch.pcdata->security = 9;
    return ch;
}

character& game_test::mobile(int vnum, int room_vnum)
{
    character& mob = required(spawn_mobile(get_mob_index(vnum)));
    char_to_room(mob, &room(room_vnum));
    return mob;
}

object& game_test::give(character& ch, int vnum)
{
    obj_index& prototype = required(get_obj_index(vnum));
    object& obj = *create_object(&prototype, prototype.level);
    obj_into_char(obj, ch);
    return obj;
}

object& game_test::wear(character& ch, int vnum, int wear_loc)
{
    object& obj = give(ch, vnum);
    equip_char(ch, obj, wear_loc);
    return obj;
}

object& game_test::place(int vnum, int room_vnum)
{
    obj_index& prototype = required(get_obj_index(vnum));
    object& obj = *create_object(&prototype, prototype.level);
    obj_into_room(obj, room(room_vnum));
    return obj;
}

// Opens the skill to the whole class from level 1 by changing the shared skill_table, so other
// characters of that class are affected too. A rating of 0 is raised to 1, and a higher one stays.
void game_test::teach(character& ch, int sn, int percent)
{
    skill_table[sn].skill_level[ch.char_class] = 1;
    skill_table[sn].rating[ch.char_class] = std::max(skill_table[sn].rating[ch.char_class], 1);
    ch.pcdata->learned[sn] = percent;
}

// The caller picks a vnum that is free, as nothing here looks for an earlier holder. The type
// joins the area of the hall.
obj_index& game_test::new_object_type(int vnum, std::string_view keyword, int item_type, std::array<int, 5> values)
{
    obj_index& prototype = alloc_obj_index();
    prototype.vnum = vnum;
    prototype.area = room(HALL).area;
    prototype.name = keyword;
    prototype.short_descr = format_text("a %s", keyword);
    prototype.description = format_text("A %s lies here.", keyword);
    prototype.item_type = item_type;
    prototype.wear_flags = WEAR_TAKE;
    prototype.value = values;
    obj_index_hash.add(prototype);
    return prototype;
}

// Uses the guard as a model for level, dice and body. The race is not copied, so a caller that
// needs one sets it.
mob_index& game_test::new_mobile_type(int vnum, std::string_view keyword)
{
    const mob_index& guard = required(get_mob_index(GUARD));
    mob_index& prototype = alloc_mob_index();
    prototype.vnum = vnum;
    prototype.area = guard.area;
    prototype.name = keyword;
    prototype.short_descr = format_text("a %s", keyword);
    prototype.long_descr = format_text("A %s is here.\n\r", keyword);
    prototype.act = guard.act;
    prototype.form = guard.form;
    prototype.parts = guard.parts;
    prototype.sex = guard.sex;
    prototype.level = guard.level;
    prototype.hit_dice = guard.hit_dice;
    prototype.mana_dice = guard.mana_dice;
    prototype.dam_dice = guard.dam_dice;
    prototype.dam_type = guard.dam_type;
    prototype.armor = guard.armor;
    mob_index_hash.add(prototype);
    return prototype;
}

room_index& game_test::new_room(int vnum)
{
    room_index& made = alloc_room_index();
    made.vnum = vnum;
    made.area = room(HALL).area;
    made.name = format_text("Room %d", vnum);
    room_index_hash.add(made);
    return made;
}

room_index& game_test::room(int vnum)
{
    return required(get_room_index(vnum));
}

std::string game_test::type(character& ch, std::string_view line)
{
    if (ch.desc)
        return type(*ch.desc, line);
    // Without a connection the command still runs, but there is nowhere to read a reply from.
    interpret_command(ch, line);
    wait_for_password_answers();
    return "";
}

std::string game_test::type(descriptor& d, std::string_view line)
{
    // Drops older output, so that the result holds only the answer to this line.
    heard(d);
    if (!d.valid) {
        ADD_FAILURE() << "typed on a closed connection: " << line;
        return "";
    }

    d.command_line = line.empty() ? " " : line;
    d.got_command = true;
    dispatch_line(d);
    // Has to come before the reply is collected, because a line that needs a password hashed is
    // answered only after that.
    wait_for_password_answers();
    return heard(d);
}

std::string game_test::heard(character& ch)
{
    return take_output(&ch);
}

std::string game_test::heard(descriptor& d)
{
    return take_output(&d);
}

descriptor& game_test::connect()
{
    descriptor& d = open_connection();
    greet_connection(d);
    return d;
}

void game_test::send(descriptor& d, std::string_view bytes)
{
    // Sends raw bytes through the socket instead of calling the dispatcher, so the game has to
    // read and split them itself on a later pass.
    const client& far_end = *client_of.at(&d);
    ASSERT_EQ(write(far_end.socket, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void game_test::drop_link(character& ch)
{
    close_socket(*ch.desc);
}

void game_test::pulses(int count)
{
    wait_for_password_answers();
    for (int pulse = 0; pulse < count; ++pulse) {
        run_game_pass();
        // Reading after each pass keeps the socket's buffer from filling up over a long run.
        receive_output();
        if (++pulse_count % PULSES_PER_SECOND == 0)
            ++time_now;
    }
}

void game_test::expect_bug(std::string_view text)
{
    // Removes each line that holds the text, however many there are, so TearDown then sees only
    // the unexpected ones.
    const auto taken = std::erase_if(bug_lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    EXPECT_GT(taken, 0u) << "no bug line holds: " << text;
}

std::string game_test::log_text() const
{
    return whole_log;
}
