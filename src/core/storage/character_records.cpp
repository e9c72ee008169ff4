/*
 * Turns a player, or the pet that follows one, into a record of keyed lines, and builds the
 * character again from such a record. Writing runs through a fixed series of sections that go
 * straight to the record_writer. Reading takes one key at a time and offers it to a chain of
 * readers until one accepts it, so the order of the lines hardly matters. Once the record is read,
 * its values are forced into the ranges that the tables need, and then the character may recover
 * for the time since the LogO line. A pet takes the same path with fewer keys, but the effects of
 * its worn objects are subtracted before it is written.
 */
#include "core/storage/character_records.hpp"

#include "core/core.hpp"
#include "core/world/group_table.hpp"
#include "core/world/vnums.hpp"

namespace {

// Has to differ from REMORT_FILE_VERSION, which is 5, because the Vers line is what tells the two
// kinds of record apart once it is read back into ch.version.
constexpr int PLAYER_FILE_VERSION = 6;

// The ticks that a player waits for the next quest after leaving in the middle of one.
constexpr int ABANDONED_QUEST_WAIT = 10;

// A player who idles in the void, or whom staff loaded without a connection, belongs where it was before.
int saved_room_vnum(const character& ch)
{
    // Without a room the temple is saved, so that the Room line has a vnum in every case.
    if (!ch.in_room)
        return ROOM_VNUM_TEMPLE;
    // A player idling in the void who came from room 3001 is saved in 3001. Without a
    // pre_void_room the test fails, and the void itself is saved.
    if (ch.pre_void_room && (ch.in_room->vnum == ROOM_VNUM_VOID || !ch.desc))
        return ch.pre_void_room->vnum;
    return ch.in_room->vnum;
}

// Shared by the full record and the remort record, which differ here only in the version. The LogO
// line holds the moment of writing, from which fread_char later works out how long the player was
// away.
void write_heading(const character& ch, int version, record_writer& out)
{
    out.line("#PLAYER\n");
    out.line("Name %s~\n", ch.name);
    out.line("Id   %ld\n", ch.id);
    out.line("LogO %ld\n", time_now);
    out.line("Vers %d\n", version);
    out.optional("ShD  %s~\n", ch.short_descr);
    out.optional("LnD  %s~\n", ch.long_descr);
    out.optional("Desc %s~\n", ch.description);
}

// The caller chooses whose numbers count: a player is passed as it is, a pet as the copy from
// which take_off_gear has removed its equipment.
void write_vitals(const character& ch, record_writer& out)
{
    out.line("HMV  %ld %ld %d %d %d %d\n", ch.hp, ch.max_hp, ch.mana, ch.max_mana, ch.move, ch.max_move);
}

void write_standing(const character& ch, record_writer& out)
{
    const pcdata& data = *ch.pcdata;
    out.optional("Immtitle %s~\n", ch.immtitle);
    out.optional("Prom %s~\n", ch.prompt);
    out.line("Race %s~\n", race_of(ch).name);
    // Clan 0 means no guild and gets no line. The guild goes out by name, so its number may change
    // between saving and loading; read_guild finds the new one.
    out.line_if(ch.clan != 0, "Clan %s~\n", get_guild(ch.clan).name);
    out.optional("Rank %d\n", ch.rank);
    out.line("Sex  %d\n", ch.sex);
    out.line("Class  %d\n", ch.char_class);
    out.line("Levl %d\n", ch.level);
    out.optional("Tru  %d\n", ch.trust);
    out.line("Sec  %d\n", data.security);
    // The running session is added to the time from earlier ones: 5000 seconds played and a logon
    // 600 seconds ago give 5600. ch.played itself stays as it was, so a second save in the same
    // session does not count those 600 seconds twice.
    out.line("Plyd %d\n", ch.played + (time_now - ch.logon_time));
    out.line("Not  %ld %ld %ld %ld %ld\n", data.last_note, data.last_idea, data.last_penalty, data.last_news,
             data.last_changes);
    out.line("Scro %d\n", ch.lines);
    out.line("Room %d\n", saved_room_vnum(ch));
}

void write_state(const character& ch, record_writer& out)
{
    write_vitals(ch, out);
    // A negative amount is written as 0, the lowest that mend_creature_values accepts without a
    // log entry.
    out.line("Gold %ld\n", std::max(ch.gold, 0));
    out.line("Silv %ld\n", std::max(ch.silver, 0));
    out.line("Exp  %d\n", ch.exp);
    out.line("PKdi %d\n", ch.pcdata->pk_deaths);
    out.line("PKki %d\n", ch.pcdata->pk_kills);
    out.optional("Act  %s\n", ch.act);
    out.optional("Plr2  %s\n", ch.plr2);
    out.optional("AfBy %s\n", ch.affected_by);
    out.line("Comm %s\n", encode_flag_letters(ch.comm));
    out.optional("Wizn %s\n", ch.wiznet.options());
    out.optional("Invi %d\n", ch.invis_level);
    out.optional("Inco %d\n", ch.incog_level);
    // The record names no opponent, so a fighter is saved as standing.
    out.line("Pos  %d\n", ch.position == POSITION_FIGHTING ? POSITION_STANDING : ch.position);
    out.optional("Prac %d\n", ch.practice);
    out.optional("Trai %d\n", ch.train);
    out.line("SP %ld\n", ch.pcdata->skill_points);
    out.optional("Save  %d\n", ch.saving_throw);
    out.line("Alig  %d\n", ch.alignment);
    out.optional("Hit   %d\n", ch.hitroll);
    out.optional("Dam   %d\n", ch.damroll);
    out.numbers("ACs", ch.armor);
    out.optional("Wimp  %d\n", ch.wimpy);
    out.numbers("Attr", ch.perm_stat);
    out.numbers("AMod", ch.mod_stat);
    out.optional("QuestPnts %d\n", ch.quest_points);
    // Leaving in the middle of a quest with quest_next 0 and quest_time_left 7 writes 10. A wait
    // that is already running, say 4, is written as 4. The time left has no line of its own, so
    // the quest itself does not survive the save.
    out.optional("QuestNext %d\n",
                 ch.quest_next == 0 && ch.quest_time_left != 0 ? ABANDONED_QUEST_WAIT : ch.quest_next);
}

void write_account(const character& ch, record_writer& out)
{
    const pcdata& data = *ch.pcdata;
    out.line("Pass %s~\n", data.password);
    out.optional("Bin  %s~\n", data.bamfin);
    out.optional("Bout %s~\n", data.bamfout);
    out.line("Titl %s~\n", data.title);
    out.line("Pnts %d\n", data.points);
    out.line("TSex %d\n", data.true_sex);
    out.line("LLev %d\n", data.last_level);
    out.line("HMVP %d %d %d\n", data.perm_hp, data.perm_mana, data.perm_move);
    out.numbers("Cnd ", data.condition);
    out.line("Incr %d\n", data.remort_count);
    out.line("ArenaWins %d\n", data.arena_wins);
    out.line("ArenaLosses %d\n", data.arena_losses);
    out.line("HcWins %d\n", data.hc_wins);
    out.line("HcLosses %d\n", data.hc_losses);
    out.line("HeroExp %d\n", data.hero_exp);
    out.line("Balance %d\n", ch.balance);

    // The count stands before the values so that read_rankings knows how many to take, even after
    // GSTAT_COUNT has changed. The values stay on the same line, which is closed after the loop.
    out.line("GStats  %d ", GSTAT_COUNT);
    for (const int count : data.gstats)
        out.line("%ld ", count);
    out.line("\n");

    // The first empty slot ends the list, here and in the two loops below. Whoever removes an
    // entry has to close the gap, or the entries behind it are not saved.
    for (int slot = 0; slot < ALIAS_LIMIT && !data.alias[slot].empty(); ++slot)
        out.line("Alias %s %s~\n", data.alias[slot], data.alias_sub[slot]);
    for (int slot = 0; slot < TROPHY_LIMIT && !data.sever[slot].empty(); ++slot)
        out.line("Sever %s~\n", data.sever[slot]);
    for (int slot = 0; slot < TROPHY_LIMIT && !data.fatality[slot].empty(); ++slot)
        out.line("Fatality %s~\n", data.fatality[slot]);
}

// Skills and groups go out by name, so a record outlives a renumbering of either table. A skill at
// 0 percent gets no line.
void write_skills(const pcdata& data, record_writer& out)
{
    // The second row called gouge would be read back over the first, which is the one that counts.
    for (int sn = 0; is_named_skill(sn); ++sn)
        out.line_if(data.learned[sn] > 0 && sn != sn_gouge, "Sk %d '%s'\n", data.learned[sn], skill_table[sn].name);
    // A row with an empty name marks the end of the group table.
    for (int group = 0; !group_table[group].name.empty(); ++group)
        out.line_if(data.groups_known[group], "Gr '%s'\n", group_table[group].name);
}

// One percent of what is missing comes back for every 288 seconds away.
void recover_since(int64_t logoff_time, character& ch)
{
    // A LogO time in the future, as after the clock was set back, counts as now and gives no
    // recovery. A negative one counts as 0, which makes the absence so long that recovery is
    // complete.
    const int64_t away = time_now - std::clamp<int64_t>(logoff_time, 0, time_now);
    // Multiplied before it is divided, since 25 / 7200 alone would be 0 in whole numbers. One hour
    // away gives 3600 * 25 / 7200 = 12 percent, and eight hours reach the limit of 100.
    const int64_t percent = std::min<int64_t>(away * 25 / 7200, 100);
    // With hp 40 of 200 and 12 percent, 160 * 12 / 100 = 19 comes back, which makes 59. Points
    // above the maximum shrink in the same way: 240 of 200 at 50 percent falls to 220. The 64-bit
    // difference keeps both the subtraction and the product from overflowing an int.
    add_saturating(ch.hp, (int64_t{ch.max_hp} - ch.hp) * percent / 100);
    add_saturating(ch.mana, (int64_t{ch.max_mana} - ch.mana) * percent / 100);
    add_saturating(ch.move, (int64_t{ch.max_move} - ch.move) * percent / 100);
}

// The keys that players and pets have in common.
bool read_creature_key(character& ch, record_reader& line)
{
    // The race is held as a number but written as a name, so it needs a lookup and cannot go
    // through the plain reads below.
    if (line.is({"Race"})) {
        ch.race = race_by_name(fread_string(line.file));
        return true;
    }
    // The first spelling of each key is the one that the writers use; the others are accepted as
    // well. The chain stops at the first match, and a false answer leaves the key to the caller's
    // next reader. Where a key has several values, as HMV does, their order here must match
    // write_vitals.
    return line.read({"Name"}, ch.name) || line.read({"ShD", "ShortDescr"}, ch.short_descr) ||
           line.read({"LnD", "LongDescr"}, ch.long_descr) || line.read({"Desc", "Description"}, ch.description) ||
           line.read({"Sex"}, ch.sex) || line.read({"Levl", "Level", "Lev"}, ch.level) ||
           line.read({"HMV", "HpManaMove"}, ch.hp, ch.max_hp, ch.mana, ch.max_mana, ch.move, ch.max_move) ||
           line.read({"Gold"}, ch.gold) || line.read({"Silv"}, ch.silver) || line.read({"Exp"}, ch.exp) ||
           line.read({"Act"}, ch.act) || line.read({"AfBy", "AffectedBy"}, ch.affected_by) ||
           line.read({"Comm"}, ch.comm) || line.read({"Pos", "Position"}, ch.position) ||
           line.read({"Save", "SavingThrow"}, ch.saving_throw) || line.read({"Alig", "Alignment"}, ch.alignment) ||
           line.read({"Hit", "Hitroll"}, ch.hitroll) || line.read({"Dam", "Damroll"}, ch.damroll) ||
           line.read({"ACs"}, ch.armor) || line.read({"Attr", "AttrPerm"}, ch.perm_stat) ||
           line.read({"AMod", "AttrMod"}, ch.mod_stat);
}

// Read into a plain word first: the options are written through their own assignment, which gathers them.
bool read_wiznet_options(character& ch, record_reader& line)
{
    flags<wiznet_flag> options;
    if (!line.read({"Wizn"}, options))
        return false;
    ch.wiznet = options;
    return true;
}

// These keys fill fields of the character itself but are asked for in a player's record only;
// read_pet_keys does not call this.
bool read_standing_key(character& ch, record_reader& line)
{
    return line.read({"Id"}, ch.id) || line.read({"Vers", "Version"}, ch.version) ||
           line.read({"Immtitle"}, ch.immtitle) || line.read({"Prom", "Prompt"}, ch.prompt) ||
           line.read({"Rank"}, ch.rank) || line.read({"Class", "Cla"}, ch.char_class) ||
           line.read({"Tru", "Trust"}, ch.trust) || line.read({"Scro"}, ch.lines) || line.read({"Plr2"}, ch.plr2) ||
           read_wiznet_options(ch, line) || line.read({"Invi", "InvisLevel"}, ch.invis_level) ||
           line.read({"Inco"}, ch.incog_level) || line.read({"Prac", "Practice"}, ch.practice) ||
           line.read({"Trai"}, ch.train) || line.read({"Wimp", "Wimpy"}, ch.wimpy) ||
           line.read({"QuestPnts"}, ch.quest_points) || line.read({"QuestNext"}, ch.quest_next) ||
           line.read({"Balance"}, ch.balance);
}

// Fills the pcdata alone. Keys with several values, such as Not and HMVP, store them in the order
// listed, so that order has to follow write_standing and write_account.
bool read_account_key(pcdata& data, record_reader& line)
{
    return line.read({"Sec"}, data.security) ||
           line.read({"Not"}, data.last_note, data.last_idea, data.last_penalty, data.last_news, data.last_changes) ||
           line.read({"PKdi"}, data.pk_deaths) || line.read({"PKki"}, data.pk_kills) ||
           line.read({"SP"}, data.skill_points) || line.read({"Pass", "Password"}, data.password) ||
           line.read({"Bin", "Bamfin"}, data.bamfin) || line.read({"Bout", "Bamfout"}, data.bamfout) ||
           line.read({"Pnts", "Points"}, data.points) || line.read({"TSex", "TrueSex"}, data.true_sex) ||
           line.read({"LLev", "LastLevel"}, data.last_level) ||
           line.read({"HMVP", "HpManaMovePerm"}, data.perm_hp, data.perm_mana, data.perm_move) ||
           line.read({"Cnd"}, data.condition) || line.read({"Incr"}, data.remort_count) ||
           line.read({"ArenaWins"}, data.arena_wins) || line.read({"ArenaLosses"}, data.arena_losses) ||
           line.read({"HcWins"}, data.hc_wins) || line.read({"HcLosses"}, data.hc_losses) ||
           line.read({"HeroExp"}, data.hero_exp);
}

// Keys that older files hold and nothing writes any more.
bool read_retired_key(character& ch, record_reader& line)
{
    // The keys are claimed here so that they do not reach skip_unknown and its log entry. Their
    // values are dropped with the rest of the line.
    if (line.is({"AC", "Armor", "Vnum"})) {
        fread_skip_line(line.file);
        return true;
    }

    // The Cond line has three numbers, where the Cnd line now carries the whole array. Each goes
    // to its named slot, and the other slots keep what they had.
    auto& condition = ch.pcdata->condition;
    return line.read({"Note"}, ch.pcdata->last_note) ||
           line.read({"Cond", "Condition"}, condition[CONDITION_DRUNK], condition[CONDITION_FULL],
                     condition[CONDITION_THIRST]) ||
           line.read({"VresCold"}, ch.vres_cold) || line.read({"VresFire"}, ch.vres_fire) ||
           line.read({"VresAcid"}, ch.vres_acid) || line.read({"VresNegative"}, ch.vres_negative) ||
           line.read({"VresHoly"}, ch.vres_holy) || line.read({"VresLightning"}, ch.vres_lightning) ||
           line.read({"VresPierce"}, ch.vres_pierce) || line.read({"VresSlash"}, ch.vres_slash) ||
           line.read({"VresBash"}, ch.vres_bash) || line.read({"VresPoison"}, ch.vres_poison) ||
           line.read({"VresEnergy"}, ch.vres_energy) || line.read({"VresDisease"}, ch.vres_disease) ||
           line.read({"VresMagic"}, ch.vres_magic) || line.read({"VresWeapon"}, ch.vres_weapon) ||
           line.read({"VresMental"}, ch.vres_mental) || line.read({"VresLight"}, ch.vres_light) ||
           line.read({"VresSound"}, ch.vres_sound);
}

// The percentage stands before the name, as write_skills puts it. Both are read before the lookup,
// so a line with an unknown skill is still used up and the next key is found where it should be.
void read_skill(pcdata& data, text_reader& file)
{
    const int percent = fread_number(file);
    const std::string name = fread_word(file);
    // Static, so that what it remembers of skill_by_name serves the following lines and the next
    // players too.
    static remembered_rows skill_named{skill_by_name};
    if (const int sn = skill_named(name); sn >= 0)
        data.learned[sn] = percent;
    else
        log_bug("Fread_char: unknown skill. %s", name);
}

// An unknown group is logged and passed over, so a group that was taken out of the table does not
// stop its members from loading.
void read_group(character& ch, text_reader& file)
{
    const std::string name = fread_word(file);
    if (const int group = group_by_name(name); group >= 0)
        learn_group(ch, group);
    else
        log_bug("Fread_char: unknown group. %s", name);
}

void read_title(pcdata& data, text_reader& file)
{
    const shared_text title = fread_string(file);
    // The title is shown right behind the name, so "the Bold" gets a space in front, while ", the
    // Bold" is kept as it is. An empty title becomes a single space.
    const bool joins_name = title.view().find_first_of(".,!?") == 0;
    data.title = format_text("%s%s", joins_name ? "" : " ", title);
}

void read_room(character& ch, text_reader& file)
{
    // Sets the pointer and nothing else; the character is not entered among the people of the
    // room. A vnum that no longer exists leads to the void.
    ch.in_room = room_index_hash.find(fread_number(file));
    if (!ch.in_room)
        ch.in_room = room_index_hash.find(ROOM_VNUM_VOID);
}

// A guild may have been renamed while the player was away. Its roster still tells, and is asked before a guild
// whose name the old one only begins.
void read_guild(character& ch, text_reader& file)
{
    const shared_text name = fread_string(file);
    // Answers the number of the first guild that fits. The search starts at 1 because 0 stands for
    // no guild, which is also the answer when nothing fits.
    const auto clan_where = [](auto&& fits) {
        for (int number = 1; number < MAX_CLAN; ++number)
            if (fits(guild_table[number]))
                return number;
        return 0;
    };
    // An exact name wins over everything else. An empty name is kept out, or it would match a row
    // whose name is empty too.
    ch.clan = clan_where([&](const guild& row) { return !name.empty() && same_text(name, row.name); });
    // Searches the rosters for ch.name, which write_heading puts ahead of the Clan line.
    if (ch.clan == 0)
        ch.clan = clan_where([&](const guild& row) { return member_find(row, ch.name) != nullptr; });
    if (ch.clan == 0)
        ch.clan = guild_by_name(name);
}

void read_rankings(pcdata& data, text_reader& file)
{
    const int count = fread_number(file);
    if (count > GSTAT_COUNT)
        log_bug("Fread_char: %d statistics, dropping all but %d.", count, GSTAT_COUNT);
    // Takes every number that the line announces, even those without a slot: with room for 10 and
    // a count of 12, the last two are read and dropped, or they would be taken for keys. With a
    // lower count the remaining slots keep their values. The check for failure ends the loop early
    // when a damaged count runs past the end of the file.
    for (int index = 0; index < count && !file.failed(); ++index)
        if (const int value = fread_number(file); index < GSTAT_COUNT)
            data.gstats[index] = value;
}

// Answers the slot that took the text, which is past the end when all are full.
template <std::size_t Size>
std::size_t fill_next_slot(std::array<shared_text, Size>& slots, std::string_view text)
{
    // An empty text leaves its slot empty, so the next call fills the same one.
    const std::size_t slot = std::ranges::find_if(slots, &shared_text::empty) - slots.begin();
    if (slot < Size)
        slots[slot] = text;
    return slot;
}

void read_alias(pcdata& data, record_reader& line)
{
    // Name and meaning are both read even when the table is full, so that the file stands at the
    // next key afterwards. Sharing the slot number keeps the meaning beside its name.
    const std::size_t slot = fill_next_slot(data.alias, fread_word(line.file));
    // An Alia line has a single word as its meaning, while an Alias line has a text that ends in a
    // tilde and may contain spaces.
    const std::string meaning = line.is({"Alia"}) ? fread_word(line.file) : fread_string(line.file).str();
    if (slot < ALIAS_LIMIT)
        data.alias_sub[slot] = meaning;
}

// The keys that take more than storing a value.
bool read_special_key(character& ch, record_reader& line)
{
    pcdata& data = *ch.pcdata;
    // A key that no branch names is offered to read_affect at the end, and its answer decides
    // whether fread_char goes on to the other readers.
    if (line.is({"Sk", "Skill"}))
        read_skill(data, line.file);
    else if (line.is({"Gr", "Group"}))
        read_group(ch, line.file);
    else if (line.is({"Titl", "Title"}))
        read_title(data, line.file);
    else if (line.is({"Room"}))
        read_room(ch, line.file);
    else if (line.is({"Clan"}))
        read_guild(ch, line.file);
    else if (line.is({"Plyd", "Played"}))
        ch.played = fread_number(line.file);
    else if (line.is({"GStats"}))
        read_rankings(data, line.file);
    else if (line.is({"Alias", "Alia"}))
        read_alias(data, line);
    else if (line.is({"Sever"}))
        fill_next_slot(data.sever, fread_string(line.file));
    else if (line.is({"Fatality"}))
        fill_next_slot(data.fatality, fread_string(line.file));
    else
        return line.read_affect(ch.affected, line.is({"AffD"}) ? "Fread_char: unknown skill."
                                                               : "Fread_char: unknown skill on affect.");
    // The key counts as taken even when its value was refused and logged, so no other reader is
    // asked.
    return true;
}

// Logs the value as it was found and then moves it to the nearer limit: for a range of 0 to 100,
// 130 becomes 100 and -5 becomes 0. A value within the range passes silently.
void keep_within(std::string_view name, int& value, int minimum, int maximum)
{
    if (is_between(value, minimum, maximum))
        return;
    log_bug("Fread_char: bad %s %d.", name, value);
    value = std::clamp(value, minimum, maximum);
}

// A damaged or edited file can hold any number; the rules and tables take these only within the game's ranges.
void mend_creature_values(character& ch)
{
    keep_within("sex", ch.sex, SEX_NEUTRAL, SEX_FEMALE);
    keep_within("position", ch.position, POSITION_DEAD, POSITION_STANDING);
    keep_within("level", ch.level, 0, MAX_LEVEL);
    // INT_MAX is as much as an int can hold, so only negative amounts are changed here and for the
    // silver.
    keep_within("gold", ch.gold, 0, INT_MAX);
    keep_within("silver", ch.silver, 0, INT_MAX);
    for (int& stat : ch.perm_stat)
        keep_within("attribute", stat, MIN_STAT, MAX_STAT);
}

// Covers the ranges shared with pets first, then the fields that only a player's record fills. It
// expects the level to have been looked at already, as mend_impossible_values does.
void mend_player_values(character& ch)
{
    pcdata& data = *ch.pcdata;
    mend_creature_values(ch);
    keep_within("trust", ch.trust, 0, MAX_LEVEL);
    keep_within("invisibility", ch.invis_level, 0, MAX_LEVEL);
    keep_within("incognito", ch.incog_level, 0, MAX_LEVEL);
    keep_within("balance", ch.balance, 0, INT_MAX);
    keep_within("security", data.security, 0, MAX_SECURITY);
    keep_within("true sex", data.true_sex, SEX_NEUTRAL, SEX_FEMALE);
    for (int& percent : data.learned)
        keep_within("skill percentage", percent, 0, 100);
}

// Whatever the file says, these have to fit the tables that they index.
void mend_impossible_values(character& ch)
{
    // The Act line is taken over whole, so a player could come out of it with the bit that
    // read_pet_keys sets on pets.
    ch.act.clear(ACT_NPC);
    if (!has_row(class_table, ch.char_class)) {
        log_bug("Fread_char: bad class %d.", ch.char_class);
        ch.char_class = CLASS_MAGE;
    }
    // Race 0 is refused like a race without a pc_race, and both become human.
    if (ch.race == 0 || !race_of(ch).pc_race) {
        log_bug("Fread_char: bad race %d.", ch.race);
        ch.race = RACE_HUMAN;
    }
    // It would be gained back, and saved, one level at a time.
    if (ch.level < 0) {
        log_bug("Fread_char: bad level %d.", ch.level);
        ch.level = 1;
    }
    // Comes after the check of the level: a level of -3 is 1 by now, whereas the range in
    // mend_creature_values alone would have made it 0.
    mend_player_values(ch);
    if (!is_between(ch.rank, 0, GUILD_RANK_COUNT - 1)) {
        log_bug("Fread_char: bad rank %d.", ch.rank);
        ch.rank = std::clamp(ch.rank, 0, GUILD_RANK_COUNT - 1);
    }
}

// Expects Vnum as the very first word after the section word, which is why write_pet_record puts
// it there. A missing word or an unknown vnum leads to the fallback pet; the answer is null when
// that does not exist either, and fread_pet has to deal with it.
mob_index* read_pet_prototype(text_reader& file)
{
    if (!same_text(fread_word(file), "Vnum")) {
        log_bug("Fread_pet: no vnum in file.");
    } else {
        const int vnum = fread_number(file);
        if (mob_index* prototype = mob_index_hash.find(vnum))
            return prototype;
        log_bug("Fread_pet: bad vnum %d.", vnum);
    }
    return mob_index_hash.find(MOB_VNUM_FALLBACK_PET);
}

// Answers the time of saving.
int64_t read_pet_keys(character& pet, text_reader& file)
{
    // Starts as now, so a record without a LogO line counts as no time away.
    int64_t logoff_time = time_now;
    for (record_reader line{file}; line.next();) {
        if (line.is({"Clan"}))
            pet.clan = guild_by_name(fread_string(file));
        else if (!line.read({"LogO"}, logoff_time) && !read_creature_key(pet, line))
            line.read_affect(pet.affected, "Fread_char: unknown skill.");
    }
    // Set after the loop, because an Act line would overwrite it.
    pet.act.set(ACT_NPC);
    mend_creature_values(pet);
    return logoff_time;
}

} // namespace

// The heading has to come first, since it opens the section and gives the name by which read_guild
// searches the rosters.
void write_player_record(const character& ch, record_writer& out)
{
    write_heading(ch, PLAYER_FILE_VERSION, out);
    write_standing(ch, out);
    write_state(ch, out);
    write_account(ch, out);
    write_skills(*ch.pcdata, out);
    out.affects(ch.affected);
    out.line("End\n\n");
}

// Level, race, room, money, experience and affects are left out, so the next life starts with what
// a new character has. Skills and groups come along whole, through the same write_skills as in the
// full record.
void write_remort_record(const character& ch, record_writer& out)
{
    write_heading(ch, REMORT_FILE_VERSION, out);
    out.optional("Prom %s~\n", ch.prompt);
    out.line("Sex  %d\n", ch.sex);
    out.line_if(ch.trust != 0, "Scro %d\n", ch.lines);
    out.optional("Act  %s\n", ch.act);
    out.line("Pass %s~\n", ch.pcdata->password);
    out.line("Incr %d\n", ch.pcdata->remort_count);
    write_skills(*ch.pcdata, out);
    out.line("End\n\n");
}

void fread_char(character& ch, text_reader& file)
{
    log_format("Loading %s.", ch.name);

    int64_t logoff_time = time_now;
    // Each reader sees a key only when those before it have refused it, so a key claimed by two of
    // them goes to the earlier one. What nobody takes is logged and skipped, and loading goes on.
    for (record_reader line{file}; line.next();)
        if (!read_special_key(ch, line) && !line.read({"LogO"}, logoff_time) && !read_creature_key(ch, line) &&
            !read_standing_key(ch, line) && !read_account_key(*ch.pcdata, line) && !read_retired_key(ch, line))
            line.skip_unknown("Fread_char: no match.");

    // Waits for the end of the record, since a later line could overwrite a value that was already
    // mended.
    mend_impossible_values(ch);
    // Tests the bits that the record gave, so it has to follow the loop. Those it holds back keep
    // the hp, mana and moves with which they left.
    if (!ch.affected_by.has(AFF_POISON | AFF_PLAGUE | AFF_DAGASHI_POISON))
        recover_since(logoff_time, ch);
}

namespace {

// Compares addresses, not contents: two affects with equal values are still two, and only the one
// set aside belongs to the gear.
bool is_among(const std::vector<const affect*>& copies, const affect* aff)
{
    return std::ranges::find(copies, aff) != copies.end();
}

// The copies that the pet's worn objects gave it of their spell affects, one for each.
std::vector<const affect*> copies_from_gear(const character& pet)
{
    // The pointers lead into pet.affected, so that list must not change while the answer is in
    // use.
    std::vector<const affect*> copies;
    for (const object& obj : pet.carrying) {
        if (!is_worn(obj))
            continue;
        for (const affect& spell : obj.affects) {
            if (spell.location != APPLY_SPELLAFFECT)
                continue;
            // Copies that are already claimed are passed over. With two rings of the same spell,
            // each claims one copy; otherwise both would find the first, and the second would be
            // saved as the pet's own.
            const affect* copy = pet.affected.find_if(
                [&](const affect& aff) { return is_wearers_copy(aff, spell) && !is_among(copies, &aff); });
            if (copy)
                copies.push_back(copy);
        }
    }
    return copies;
}

// A pet's belongings are not written with it, so what they give it is left out of its record too: the modifiers, the
// armour, the copies of their spell affects and the bits that neither an affect of its own nor its prototype grants.
void take_off_gear(const character& pet, character& bare, const std::vector<const affect*>& copies)
{
    // Starts with the pet's present totals, gear included, from which the loop below takes off the
    // share of each worn object. A value that gear changes has to be copied here, or the
    // subtraction would start from that of a fresh character.
    bare.sex = pet.sex;
    bare.hp = pet.hp;
    bare.mana = pet.mana;
    bare.move = pet.move;
    bare.max_hp = pet.max_hp;
    bare.max_mana = pet.max_mana;
    bare.max_move = pet.max_move;
    bare.saving_throw = pet.saving_throw;
    bare.hitroll = pet.hitroll;
    bare.damroll = pet.damroll;
    bare.armor = pet.armor;
    bare.mod_stat = pet.mod_stat;

    // Collects the bits of all worn objects first. Which of them must go can be told only when the
    // pet's own are known.
    flag_bits from_gear = 0;
    for (const object& obj : pet.carrying) {
        if (!is_worn(obj))
            continue;
        for (int type = 0; type < ARMOR_TYPE_COUNT; ++type)
            add_saturating(bare.armor[type], obj_armor_value(obj, obj.wear_loc, type));
        for_each_affect_of(obj, [&](const affect& aff) {
            // With false, the modifier is taken back instead of given.
            apply_affect_modifier(bare, aff, false);
            if (aff.where == WHERE_AFFECTS)
                from_gear |= aff.bitvector;
        });
    }

    // Counts what the prototype grants and what the pet's affects grant, leaving out the affects
    // that are only copies from its gear.
    flag_bits own = pet.mob_index->affected_by.bits();
    for (const affect& aff : pet.affected)
        if (aff.where == WHERE_AFFECTS && !is_among(copies, &aff))
            own |= aff.bitvector;
    // Taken from the pet only now, so that nothing the loop did to these bits of the copy remains.
    bare.affected_by = pet.affected_by;
    // If gear grants bits 0110 and the pet's own sources grant 0100, then 0110 & ~0100 = 0010 is
    // cleared. The shared bit stays, as the pet has it without the gear.
    bare.affected_by.clear(flags<affect_flag>::from_bits(from_gear & ~own));
}

} // namespace

void write_pet_record(const character& pet, record_writer& out)
{
    // The copies are found once and used twice: to work out the bare values, and to leave the same
    // affects out at the end of the record.
    const std::vector<const affect*> copies = copies_from_gear(pet);
    character bare;
    // From here on, values that gear can change are written from bare and the others from pet.
    // Writing a hitroll from pet would turn the bonus of a worn object into a lasting one.
    take_off_gear(pet, bare, copies);
    const mob_index& prototype = *pet.mob_index;
    out.line("#PET\n");
    out.line("Vnum %d\n", prototype.vnum);
    out.line("Name %s~\n", pet.name);
    out.line("LogO %ld\n", time_now);
    // Lines under a comparison are written only where the pet differs from its prototype. That is
    // enough, because fread_pet spawns the pet from the same prototype and lays the record over
    // it.
    out.line_if(pet.short_descr != prototype.short_descr, "ShD  %s~\n", pet.short_descr);
    out.line_if(pet.long_descr != prototype.long_descr, "LnD  %s~\n", pet.long_descr);
    out.line_if(pet.description != prototype.description, "Desc %s~\n", pet.description);
    out.line_if(pet.race != prototype.race, "Race %s~\n", race_of(pet).name);
    out.line_if(pet.clan != 0, "Clan %s~\n", get_guild(pet.clan).name);
    out.line("Sex  %d\n", bare.sex);
    out.line_if(pet.level != prototype.level, "Levl %d\n", pet.level);
    write_vitals(bare, out);
    // fread_pet empties the purse before it reads, so these lines alone decide what money the pet
    // comes back with.
    out.optional("Gold %ld\n", std::max(pet.gold, 0));
    out.optional("Silv %ld\n", std::max(pet.silver, 0));
    out.optional("Exp  %d\n", std::max(pet.exp, 0));
    out.line_if(pet.act != prototype.act, "Act  %s\n", encode_flag_letters(pet.act));
    out.line_if(bare.affected_by != prototype.affected_by, "AfBy %s\n", encode_flag_letters(bare.affected_by));
    out.optional("Comm %s\n", pet.comm);
    out.line("Pos  %d\n", POSITION_STANDING);
    out.optional("Save %d\n", bare.saving_throw);
    out.line_if(pet.alignment != prototype.alignment, "Alig %d\n", pet.alignment);
    out.line_if(bare.hitroll != prototype.hitroll, "Hit  %d\n", bare.hitroll);
    // The prototype keeps its damage bonus with its dice, so that is the number to compare with.
    out.line_if(bare.damroll != prototype.dam_dice[DICE_BONUS], "Dam  %d\n", bare.damroll);
    out.numbers("ACs ", bare.armor);
    out.numbers("Attr", pet.perm_stat);
    out.numbers("AMod", bare.mod_stat);
    out.affects(pet.affected, [&](const affect& aff) { return !is_among(copies, &aff); });
    out.line("End\n");
}

void fread_pet(character& owner, text_reader& file)
{
    mob_index* prototype = read_pet_prototype(file);
    if (!prototype) {
        // The record has to be read to its end even without a pet, or its remaining lines would be
        // taken for the next section. The affects it collects are recycled before the stand-alone
        // character goes away.
        character passed_over;
        read_pet_keys(passed_over, file);
        return recycle_all(passed_over.affected, recycle_affect);
    }

    // The record holds the money and the affects that the pet really has.
    character& pet = *spawn_mobile(prototype);
    pet.gold = pet.silver = 0;
    recycle_all(pet.affected, recycle_affect);

    const int64_t logoff_time = read_pet_keys(pet, file);
    // The bond is held on both sides, so the pet's master and leader and the owner's pet have to
    // be set together.
    pet.leader = pet.master = &owner;
    owner.pet = &pet;
    // The owner's bits decide here, not the pet's, so the player's section has to be read before
    // this one.
    if (!owner.affected_by.has(AFF_POISON | AFF_PLAGUE))
        recover_since(logoff_time, pet);
}
