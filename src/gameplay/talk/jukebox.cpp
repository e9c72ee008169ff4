/*
 * Reads songs from the music file and plays them a line per tick, on the music channel and on
 * jukeboxes in the world. load_music fills song_table, and the queues hold row numbers into it
 * rather than the songs themselves. do_play adds a number to a queue, and music_tick moves the
 * queues on and sends out the lines. A song_queue is only a view over plain ints, either the
 * global array or a jukebox's values, so its changes last after the view is gone.
 */
#include "gameplay/talk/jukebox.hpp"

#include "core/core.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/text_reader.hpp"

#include <span>
#include <vector>

namespace {

constexpr int SONG_TABLE_SIZE = 20;
constexpr int SONG_LINE_LIMIT = 100;
constexpr int NO_SONG = -1;
constexpr int TITLE_LINE = -1;

struct song_entry {
    shared_text group;
    shared_text name;
    std::vector<shared_text> lyrics;
};

std::vector<song_entry> song_table;
// The first slot is the next line, which leaves room for ten songs.
std::array<int, 11> global_song_queue;

// What a queue plays in one tick.
struct song_line {
    // Refers into song_table, so it must not be kept once the table changes.
    const song_entry& song;
    const shared_text* lyric; // null for the title
};

// The music channel's queue or a jukebox's values: the line that comes next, then the songs, the one playing first.
class song_queue {
public:
    // A jukebox's values can be set or loaded as anything.
    explicit song_queue(std::span<int> slots) : line_(slots.front()), songs_(slots.subspan(1))
    {
        // Too low a line would index before the lyrics; one that is too high needs no care, as
        // advance treats it as the end of the song.
        line_ = std::max(line_, TITLE_LINE);
        std::ranges::replace_if(
            songs_, [](int song) { return !has_row(song_table, song); }, NO_SONG);
    }

    // A free last slot is enough for add to find a place.
    bool is_full() const { return songs_.back() != NO_SONG; }

    // Needs a free slot, so is_full must be asked first; otherwise the search would end past the
    // last slot and write there. An idle queue may hold a stale line number, which is reset so
    // that the song starts with its title.
    void add(int song)
    {
        if (songs_.front() == NO_SONG)
            line_ = TITLE_LINE;
        *std::ranges::find(songs_, NO_SONG) = song;
    }

    // Nothing while it is idle, nor in the tick that ends a song.
    std::optional<song_line> advance()
    {
        if (songs_.front() == NO_SONG)
            return std::nullopt;

        const song_entry& song = song_table[songs_.front()];
        if (line_ >= std::ssize(song.lyrics)) {
            line_ = TITLE_LINE;
            *std::shift_left(songs_.begin(), songs_.end(), 1) = NO_SONG;
            return std::nullopt;
        }
        const int line = line_++;
        return song_line{song, line == TITLE_LINE ? nullptr : &song.lyrics[line]};
    }

private:
    int& line_;
    std::span<int> songs_;
};

song_entry read_song(text_reader& file)
{
    // Items in braces are evaluated from left to right, so the group is read before the name.
    song_entry song{fread_string(file), fread_string(file), {}};
    for (int count = 0; !file.failed() && !take_letter(file, "~"); ++count) {
        if (count == SONG_LINE_LIMIT)
            log_bug("Too many lines in a song -- limit is  %d.", SONG_LINE_LIMIT);
        shared_text lyric = fread_line_string(file);
        // Lines past the limit are still read, to keep the place in the file, but are dropped. The
        // report comes once, at the 101st line.
        if (count < SONG_LINE_LIMIT)
            song.lyrics.push_back(std::move(lyric));
    }
    return song;
}

void play_on_channel(const song_line& line)
{
    const std::string text = line.lyric
                                 ? format_text("{W[{BMusic{W] '{B%s{W'{x", *line.lyric)
                                 : format_text("{W[{BMusic{W] {G%s,{W '{B%s{W'{x", line.song.group, line.song.name);
    // The switches are those of the connection's own character, while the line goes to the body
    // being played.
    for (const descriptor& d : descriptor_list)
        if (character* listener = playing_character(d);
            listener && !own_character(d)->comm.has(COMM_NOMUSIC | COMM_QUIET))
            act("$t", *listener, text, {}, TO_ACTOR, POSITION_SLEEPING);
}

// A character that is still logging in has a room, but is not there yet.
room_index* room_of(const object& jukebox)
{
    return jukebox.carrier && char_list.contains(*jukebox.carrier) ? jukebox.carrier->in_room : jukebox.in_room;
}

// Without a room the queue stands still, but in an empty room it advances before the characters
// are looked at, so the song runs on unheard.
void play_jukebox(object& jukebox)
{
    song_queue queue{jukebox.value};
    const room_index* room = room_of(jukebox);
    if (!room)
        return;

    const std::optional<song_line> line = queue.advance();
    if (!line || room->characters.empty())
        return;
    act(line->lyric ? act_format("$p bops: '%s'", *line->lyric)
                    : act_format("$p starts playing %s, %s.", line->song.group, line->song.name),
        *room->characters.first(), jukebox, {}, TO_ALL);
}

void list_songs(const character& ch, const object& jukebox, std::string_view argument)
{
    const bool by_artist = peel_argument(argument) == "artist";
    std::string listing =
        capitalize_word(format_text("%s has the following songs available:\n\r", jukebox.short_descr));
    // Titles go two to a row: the second of each pair ends the row, and with three titles the last
    // row is closed after the loop. The listing by artist leaves the count at zero.
    int titles = 0;
    for (const song_entry& song : song_table) {
        if (!is_prefix(argument, by_artist ? song.group : song.name))
            continue;
        if (by_artist)
            append_format(listing, "%-39s %-39s\n\r", song.group, song.name);
        else
            append_format(listing, "%-35s %s", song.name, ++titles % 2 == 0 ? "\n\r" : "");
    }
    if (titles % 2 != 0)
        listing += "\n\r";
    paged_text_to_char(listing, ch);
}

// The queue is taken by value, yet adding to it changes the ints of the jukebox or channel behind
// it.
void request_song(const character& ch, song_queue queue, std::string_view title)
{
    if (title.empty())
        return text_to_char("Play what?\n\r", ch);
    if (queue.is_full())
        return text_to_char("The jukebox is full up right now.\n\r", ch);
    const int song = row_by_name(song_table, title);
    if (song < 0)
        return text_to_char("That song isn't available.\n\r", ch);

    queue.add(song);
    text_to_char("Coming right up.\n\r", ch);
}

} // namespace

// The channel's queue is emptied along with the table, since old row numbers could mean other
// songs after a reload. Without the file both stay empty and nothing plays.
void load_music()
{
    global_song_queue.fill(NO_SONG);
    song_table.clear();
    std::optional<text_reader> file = open_text_file(MUSIC_FILE);
    if (!file)
        return log_bug("Couldn't open music file, no songs available.");

    while (std::ssize(song_table) < SONG_TABLE_SIZE && !take_letter(*file, "#")) {
        song_entry song = read_song(*file);
        // The song that was being read is dropped, while those before it remain playable.
        if (file->failed())
            return log_format("The music file is damaged; %d songs were read.", song_table.size());
        song_table.push_back(std::move(song));
    }
}

void music_tick()
{
    if (const std::optional<song_line> line = song_queue{global_song_queue}.advance())
        play_on_channel(*line);
    // Jukeboxes keep separate queues, so each is at its own place in its own song.
    for (object* jukebox = next_jukebox(nullptr); jukebox; jukebox = next_jukebox(jukebox))
        if (jukebox->item_type == ITEM_JUKEBOX)
            play_jukebox(*jukebox);
}

void do_play(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Play what?\n\r", ch);
    // A jukebox in sight is needed even for "loud", which plays on the channel.
    object* jukebox = ch.in_room->contents.find_if(
        [&](const object& obj) { return obj.item_type == ITEM_JUKEBOX && sees_obj(ch, obj); });
    if (!jukebox)
        return text_to_char("You see nothing to play.\n\r", ch);

    // The words are peeled off a copy because a plain request needs the whole argument: there the
    // first word is part of the title.
    std::string_view rest = argument;
    const std::string word = peel_argument(rest);
    if (word == "list")
        list_songs(ch, *jukebox, rest);
    else if (word == "loud")
        request_song(ch, song_queue{global_song_queue}, rest);
    else
        request_song(ch, song_queue{jukebox->value}, argument);
}
