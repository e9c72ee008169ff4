/*
 * Tells players who else is in the game, where they are, and what is known of those who have left.
 * The commands for those online gather characters through the descriptor list, keep the ones the
 * asker can see, and print them with shared line builders. do_whowas reads a player file key by
 * key instead, without building a character, and shares the career lines with do_whois. do_count
 * keeps the highest count in memory and in a small record file, which is read before it is
 * replaced.
 */
#include "gameplay/information/who.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "core/storage/text_reader.hpp"
#include "mechanics/combat/safety.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The most players that anyone has counted since the server started.
int max_players_today = 0;

// A switched immortal is its own character here, and is seen only when both of its bodies are.
std::vector<const character*> players_seen_by(const character& ch)
{
    std::vector<const character*> players;
    for (const descriptor& d : descriptor_list) {
        const character* body = playing_character(d);
        // The body in play may be missing, so it is tested before either look at it.
        if (body && sees_char(ch, *body) && sees_char(ch, *own_character(d)))
            players.push_back(own_character(d));
    }
    return players;
}

// Picks one of three forms: a title of their own for staff, a fixed banner for heroes, and
// otherwise level, race and rank.
void append_level_block(std::string& out, const character& player)
{
    constexpr std::string_view staff_ranks[] = {"AVA", "ANG", "DEM", "IMM", "GOD", "DEI", "SUP", "CRE", "IMP"};

    // Strictly above LEVEL_IMMORTAL: the lowest staff level gets the plain form even with an
    // immtitle.
    if (player.level > LEVEL_IMMORTAL && !player.immtitle.empty())
        return append_format(out, "{D[  %s  {D]{x  ", player.immtitle);
    if (player.level == LEVEL_HERO) {
        out += player.pcdata->remort_count == 0 ? "{D[  {GD{CE{GM{CI{GH{CE{GR{CO   {D]{x  "
                                                : "{D[     {RH{WE{BR{RO    {D]{x  ";
        return;
    }

    // A race without a row in the table gets blanks, so the block is still printed and no row is
    // read past the end.
    const std::string_view race =
        has_row(pc_race_table, player.race) ? pc_race_table[player.race].who_name : "        ";
    // LEVEL_IMMORTAL itself gives index 0, "AVA", and eight levels higher gives "IMP". The list
    // has to hold an entry for every level up to MAX_LEVEL, so a change to either limit means a
    // change to it.
    const std::string_view rank = is_between(player.level, LEVEL_IMMORTAL, MAX_LEVEL)
                                      ? staff_ranks[player.level - LEVEL_IMMORTAL]
                                      : class_of(player).who_name;
    append_format(out, "{D[{Y%3d {B%4s {R%s{D]{x  ", player.level, race, rank);
}

// A guild role is leading it, or a side in a raid.
void append_player_line(std::string& out, const character& player, bool with_guild_roles)
{
    // Appends at once, so the order of the calls below is the order of the tags on the line.
    const auto tag = [&](bool applies, std::string_view text) {
        if (applies)
            out += text;
    };
    const guild& clan = get_guild(player.clan);

    out += "{g";
    append_level_block(out, player);
    tag(player.act.has(PLR_PK), "{R*{x");
    tag(player.incog_level >= LEVEL_HERO, "{D[{bI{cn{bc{co{bg{D]{x");
    tag(player.invis_level >= LEVEL_HERO, "{D[{mW{wiz{mi{D]{x");
    // An independent guild shows its name even when is_in_guild says no.
    tag(is_in_guild(player) || clan.flags.has(GUILD_INDEPENDENT), clan.who_name);
    tag(with_guild_roles && player.act.has(PLR_GUILD_LEADER), "{D[{WLdr{D]{x");
    tag(player.comm.has(COMM_AFK), "{D[{RAFK{D]{x");
    tag(player.act.has(PLR_THIEF), "{D[{GTHIEF{D]{x");
    tag(player.plr2.has(PLR2_WAR), "{D[{YA{GR{BE{MN{CA{D]{x");
    tag(with_guild_roles && player.plr2.has(PLR2_RAIDER), "{D[{RR{rA{DID{rE{RR{D]{x");
    tag(with_guild_roles && player.plr2.has(PLR2_DEFENDER), "{D[{RR{DA{rID{DE{RD{D]{x");
    tag(player.plr2.has(PLR2_RED_TEAM), "{D[{RR{Re{Rd{D]{x");
    tag(player.plr2.has(PLR2_BLUE_TEAM), "{D[{BB{bl{Bu{be{D]{x");
    tag(player.plr2.has(PLR2_RED_LEADER), "{D[{RLdr{D]{x");
    tag(player.plr2.has(PLR2_BLUE_LEADER), "{D[{BLdr{D]{x");
    tag(player.act.has(PLR_CODING), "{D[{CC{cO{WDI{cN{CG{D]{x");
    tag(player.act.has(PLR_QUESTING), "{D[{cQUESTOR{D]{x");
    tag(player.plr2.has(PLR2_CHALLENGER), "{D[{YChallenger{D]{x");
    tag(player.plr2.has(PLR2_DUEL_FIGHTER), "{D[{YChallenged{D]{x");
    // Nothing is put between the two, because set_title has already stored the title with a
    // leading blank where one is needed.
    append_format(out, "%s%s{x\n\r", player.short_descr, player.pcdata->title);
}

// What the words after "who" ask for. Different kinds of condition must all hold, while several
// entries of one kind are alternatives: two numbers, two races and a class give players of that
// class, within those levels, of either race.
struct who_filter {
    std::vector<int> level_bounds; // the lowest, then the highest
    std::vector<int> classes;      // of each list, an empty one admits all
    std::vector<int> races;
    std::vector<int> guilds;
    bool immortals_only = false;
    bool guild_members_only = false;

    // False for a word that means nothing here.
    bool add_name(std::string_view word)
    {
        // The first match wins, so this order settles words that fit several kinds: an
        // abbreviation of "immortals" is never tried as a class, and a class name goes before a
        // race. Race 0 and races without a row for players are passed over, and guild 0 counts as
        // no match.
        if (is_prefix(word, "immortals"))
            immortals_only = true;
        else if (const int char_class = class_by_name(word); char_class >= 0)
            classes.push_back(char_class);
        else if (const int race = race_by_name(word); race > 0 && has_row(pc_race_table, race))
            races.push_back(race);
        else if (is_prefix(word, "clan"))
            guild_members_only = true;
        else if (const int clan = guild_by_name(word); clan != 0)
            guilds.push_back(clan);
        else
            return false;
        return true;
    }

    bool admits(const character& player) const
    {
        // An empty list sets no condition, which is how an unfiltered "who" admits everyone within
        // the level limits.
        const auto among = [](const std::vector<int>& wanted, int value) {
            return wanted.empty() || std::ranges::count(wanted, value) > 0;
        };
        // A single number is a lower bound only: "who 10" runs from 10 to MAX_LEVEL. The bounds
        // are not swapped, so 50 followed by 20 admits nobody.
        const int lowest = level_bounds.empty() ? 1 : std::max(level_bounds[0], 1);
        const int highest = level_bounds.size() < 2 ? MAX_LEVEL : std::min(level_bounds[1], MAX_LEVEL);

        return is_between(player.level, lowest, highest) && (!immortals_only || is_immortal(player)) &&
               (!guild_members_only || is_in_guild(player)) && among(classes, player.char_class) &&
               among(races, player.race) && among(guilds, player.clan);
    }
};

// do_whois fills this by position, so the order of the fields must stay in step with the braces
// there.
struct fight_record {
    int arena_wins = 0;
    int arena_losses = 0;
    int hc_wins = 0;
    int hc_losses = 0;
};

// Used both for players online and for those read from a file, hence plain values in place of a
// character.
void show_career(const character& ch, int level, std::string_view race, std::string_view class_name,
                 const fight_record& record)
{
    format_to_char(ch, "{xLevel:{G %d{x\n\r", level);
    format_to_char(ch, "{xRace:{B %s{x Class:{R %s{x\n\r", race, class_name);
    format_to_char(ch, "{YA{GR{BE{MN{CA\t{GWins:\t{D[{G%d{D]\t\t{YHonor Circle\t{GWins:\t{D[{G%d{D]{x\n\r",
                   record.arena_wins, record.hc_wins);
    format_to_char(ch, "\t{RLosses:\t{D[{R%d{D]\t\t\t\t{RLosses:\t{D[{R%d{D]{x.\n\r", record.arena_losses,
                   record.hc_losses);
}

// What a player file tells about its player, without loading it.
struct saved_player {
    // The optional fields are the ones a file must supply; the others have defaults that can be
    // shown as they are.
    std::optional<shared_text> name;
    std::optional<shared_text> race;
    std::optional<int> char_class;
    std::optional<int> sex;
    std::optional<int> level;
    shared_text title;
    int clan = 0;
    fight_record record;

    // The class is tested for presence before its row is looked up. show_saved_player relies on
    // this result when it opens the optionals and indexes class_table.
    bool is_complete() const { return name && race && sex && level && char_class && has_row(class_table, *char_class); }
};

// Passes over the value of a key nobody asked for. Text is read to its tilde, even across several
// lines, and then the rest of the line goes; other values end with their line. Keys arrive in
// lower case, so new entries must be written that way.
void skip_value(text_reader& file, std::string_view key)
{
    // These end in a tilde, and hold the player's own words: no line of theirs may be taken for a key.
    constexpr std::string_view text_keys[] = {"shd",         "shortdescr", "lnd",    "longdescr", "desc",
                                              "description", "immtitle",   "prom",   "prompt",    "pass",
                                              "password",    "bin",        "bamfin", "bout",      "bamfout",
                                              "title",       "alias",      "sever",  "fatality"};

    if (std::ranges::count(text_keys, key) > 0)
        fread_string(file);
    fread_skip_line(file);
}

// The record is a number and its line end, which a file cut short has lost.
std::optional<int> read_max_who()
{
    // Nine digits, at most 999999999, still fit into a 32-bit int.
    constexpr std::size_t MAX_DIGITS = 9;

    std::optional<text_reader> file = open_text_file(MAX_WHO_FILE);
    if (!file)
        return std::nullopt;
    std::string digits;
    while (file->peek() != '\n' && file->peek() != text_reader::END_OF_FILE)
        digits += static_cast<char>(file->get());
    // Takes the line end off the file, so the test for the end of the file below sees what comes
    // after it. "57\n" gives 57, while "57" alone and "57\n3" are both refused.
    const bool line_ended = file->get() == '\n';
    if (digits.empty() || digits.size() > MAX_DIGITS || !std::ranges::all_of(digits, is_digit) || !line_ended ||
        file->peek() != text_reader::END_OF_FILE) {
        file->fault("Max_who: the file is damaged.");
        return std::nullopt;
    }
    return to_number(digits);
}

// Reads pairs of key and value until "end" or the end of the file, in whatever order they come; a
// repeated key overwrites the earlier value. The end is tested before each word is read. Whether
// enough was found is left to the caller.
saved_player fread_saved_player(text_reader& file)
{
    saved_player player;
    for (std::string key; !file.at_end() && (key = lower_case(fread_word(file))) != "end";) {
        if (key == "name")
            player.name = fread_string(file);
        else if (key == "race")
            player.race = fread_string(file);
        else if (key == "class")
            player.char_class = fread_number(file);
        else if (key == "sex")
            player.sex = fread_number(file);
        else if (key == "levl" || key == "lev" || key == "level")
            player.level = fread_number(file);
        else if (key == "titl")
            player.title = fread_string(file);
        else if (key == "clan")
            player.clan = guild_by_name(fread_string(file));
        else if (key == "arenawins")
            player.record.arena_wins = fread_number(file);
        else if (key == "arenalosses")
            player.record.arena_losses = fread_number(file);
        else if (key == "hcwins")
            player.record.hc_wins = fread_number(file);
        else if (key == "hclosses")
            player.record.hc_losses = fread_number(file);
        else
            skip_value(file, key);
    }
    return player;
}

void show_saved_player(const character& ch, text_reader& file)
{
    // A file must open with "#PLAYER". One that does not is reported in the log only, with no
    // message to the one who asked.
    if (file.at_end() || fread_nonblank(file) != '#')
        return log_bug("Do_whowas: # not found.");
    if (!same_text(fread_word(file), "PLAYER"))
        return log_bug("Bug in whowas: File opened is not Player file.");

    const saved_player player = fread_saved_player(file);
    // Has to come before the lines below, which open the optional fields without another test.
    if (file.failed() || !player.is_complete())
        return text_to_char("Information not available.\n\r", ch);

    format_to_char(ch, "{xName: %s%s %s{x\n\r", get_guild(player.clan).who_name, *player.name, player.title);
    show_career(ch, *player.level, *player.race, class_table[*player.char_class].name, player.record);
}

// The other character may be in no room and is then simply not in the area. ch itself has to be in
// one.
bool is_in_area_of(const character& ch, const character& other)
{
    return other.in_room && other.in_room->area == ch.in_room->area;
}

// Needs other to be in a room; both callers have passed is_in_area_of by then.
void show_whereabouts(const character& ch, const character& other)
{
    format_to_char(ch, "%-28s %s\n\r", display_name(other), other.in_room->name);
}

void show_nearby_players(const character& ch)
{
    text_to_char("Players near you:\n\r", ch);
    bool found = false;
    for (const descriptor& d : descriptor_list) {
        const character* player = playing_character(d);
        // A switched immortal plays a mobile's body, which is_npc leaves out of this list.
        if (!player || is_npc(*player) || !is_in_area_of(ch, *player))
            continue;

        const room_index& room = *player->in_room;
        // Someone in a private room is listed only for an owner of that room, and someone in a
        // ROOM_NOWHERE room for nobody.
        if (!room.room_flags.has(ROOM_NOWHERE) && (owns_room(ch, room) || !is_private_room(room)) &&
            sees_char(ch, *player)) {
            show_whereabouts(ch, *player);
            found = true;
        }
    }
    if (!found)
        text_to_char("None\n\r", ch);
}

// Takes the other's level minus one's own and returns the first row that reaches it, so the rows
// must stay in rising order. A difference of 3 passes 1 and stops at 4, -7 stops at -5, and 10 or
// more falls through to the last verdict.
act_template odds_against(int64_t levels_above)
{
    constexpr struct {
        int up_to;
        act_template verdict;
    } odds[] = {
        {-10, "You can kill $N naked and weaponless."},
        {-5, "$N is no match for you."},
        {-2, "$N looks like an easy kill."},
        {1, "The perfect match!"},
        {4, "$N says 'Do you feel lucky, punk?'."},
        {9, "$N laughs at you mercilessly."},
    };

    for (const auto& row : odds)
        if (levels_above <= row.up_to)
            return row.verdict;
    return "Death will thank you for your gift.";
}

} // namespace

// Reads all words into a filter first, so a wrong word ends the command before anything is listed.
void do_who(character& ch, std::string_view argument)
{
    who_filter filter;
    for (std::string word; !(word = peel_argument(argument)).empty();) {
        if (is_integer_text(word))
            filter.level_bounds.push_back(to_number(word));
        else if (!filter.add_name(word))
            return text_to_char("That's not a valid race, class, or clan.\n\r", ch);
        // Tested after each word, so a third number is refused as soon as it is read.
        if (filter.level_bounds.size() > 2)
            return text_to_char("Only two level numbers allowed.\n\r", ch);
    }

    std::vector<const character*> players = players_seen_by(ch);
    std::erase_if(players, [&](const character* player) { return !filter.admits(*player); });
    // Highest level first. Being stable, the sort leaves players of equal level in the order of
    // the descriptor list.
    std::ranges::stable_sort(players, std::greater{}, &character::level);

    std::string lines;
    for (const character* player : players)
        append_player_line(lines, *player, true);
    // Counts what is left after the filter, not everyone the asker can see.
    append_format(lines, "\n\rPlayers found: %d\n\r", players.size());
    paged_text_to_char(lines, ch);
}

void do_whois(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("You must provide a name.\n\r", ch);

    std::vector<const character*> players = players_seen_by(ch);
    // The word may be the beginning of a name, so several players can match, and each gets an
    // entry below.
    std::erase_if(players, [&](const character* player) { return !is_prefix(name, player->name); });
    if (players.empty())
        return text_to_char("No one of that name is playing.\n\r", ch);

    for (const character* player : players) {
        std::string line = "\n\r";
        append_player_line(line, *player, false);
        text_to_char(line, ch);

        // players_seen_by gives a player's own character rather than a switched body, which is why
        // pcdata can be read here.
        const pcdata& data = *player->pcdata;
        show_career(ch, player->level, pc_race_of(*player).name, class_of(*player).name,
                    {data.arena_wins, data.arena_losses, data.hc_wins, data.hc_losses});
    }
}

// Answers from the player file, and only when no visible player's name begins with the word. For
// the file itself the name must be given in full.
void do_whowas(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("You must provide a name.\n\r", ch);
    if (std::ranges::any_of(players_seen_by(ch),
                            [&](const character* player) { return is_prefix(name, player->name); }))
        return text_to_char("That char is playing right now.\n\r", ch);

    // The typed word becomes part of a file path, so it has to pass as a name first. A word that
    // fails here and a name without a file end in the same message.
    if (name_is_acceptable(name))
        if (auto file = open_text_file(player_file_path(name)))
            return show_saved_player(ch, *file);
    text_to_char("There is no player by that name.\n\r", ch);
}

void do_count(character& ch, std::string_view)
{
    // A mobile, or a character without a connection, is no one to count for.
    if (is_npc(ch) || !ch.desc)
        return;

    // Counts bodies the asker can see, so the figure depends on who asks, and the highest one is
    // built from these counts.
    const int count = descriptor_list.count_if([&](const descriptor& d) {
        const character* body = playing_character(d);
        return body && sees_char(ch, *body);
    });
    max_players_today = std::max(max_players_today, count);

    // Read before any writing: when this fails the command stops, and a damaged record is not
    // overwritten with a lower figure.
    const std::optional<int> old_record_read = read_max_who();
    if (!old_record_read)
        return log_line("Error reading from maxwho.txt");

    const int old_record = *old_record_read;
    // Written only when beaten. With 40 on file and 42 today the file becomes "42\n", in the form
    // read_max_who accepts.
    if (old_record < max_players_today && !replace_file(MAX_WHO_FILE, format_text("%d\n", max_players_today)))
        return log_line("Error writing to maxwho.txt");

    format_to_char(ch, "The largest number of active players today was %d.\n\r", max_players_today);
    // old_record still holds the figure from before the write, so the larger of the two is the one
    // to show.
    format_to_char(ch, "The largest number of active players ever was %d.\n\r",
                   std::max(old_record, max_players_today));
    format_to_char(ch, "You can see %d characters\n\r", count);
}

// Without a name it lists players nearby. With one it searches all characters, mobiles included,
// and shows the first match in the area.
void do_where(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return show_nearby_players(ch);

    const character* found = char_list.find_if([&](const character& other) {
        return is_in_area_of(ch, other) && !other.affected_by.has(AFF_HIDE | AFF_SNEAK) &&
               !other.affected_by2.has(AFF2_SHADOW_SLIP) && name_match(name, other.name) && sees_char(ch, other);
    });
    if (!found)
        return act("You didn't find any $T.", ch, {}, name, TO_ACTOR);

    // The search accepted only characters in a room of this area, so the room can be read without
    // a further test.
    show_whereabouts(ch, *found);
}

void do_consider(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Consider killing whom?\n\r", ch);

    // Looks only in the room, unlike do_where, which covers the area.
    character* victim = get_char_room(ch, name);
    if (!victim)
        return text_to_char("They're not here.\n\r", ch);
    if (is_safe(ch, *victim))
        return text_to_char("Don't even think about it.\n\r", ch);

    // The difference is taken in 64 bits, so extreme levels cannot overflow it. A level 30 victim
    // seen from level 33 gives -3, which reads as an easy kill.
    act(odds_against(int64_t{victim->level} - ch.level), ch, {}, victim, TO_ACTOR);
}
