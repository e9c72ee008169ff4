#include "core/storage/player_file.hpp"

#include "core/core.hpp"
#include "core/storage/character_records.hpp"
#include "core/storage/object_records.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/talent_file.hpp"
#include "core/world/group_table.hpp"
#include "core/world/vnums.hpp"
#include "platform/password.hpp"

namespace {

constexpr std::size_t MIN_NAME_LENGTH = 2;
constexpr std::size_t MAX_NAME_LENGTH = 200;
constexpr std::string_view REMORT_SUFFIX = "remort";

constexpr std::string_view RESERVED_NAMES =
    "all auto immortal self someone something the you demise balance circle loner honor none "
    "viceroy fortitude phoenix avengers demonic "
    // Whom the game's own messages speak for: the giver of sacrifices, the city's god, the staff and their ranks, and
    // the words that commands take for a group of players.
    "admin morvek creator god gods imp staff me players "
    "aragorn aslan bilbo conan dracula dumbledore elric frodo galadriel gandalf "
    "geralt gimli gollum legolas merlin sauron sherlock tarzan voldemort zorro";

constexpr flags<plr2_flag> EVENT_FLAGS = PLR2_WAR | PLR2_RED_LEADER | PLR2_BLUE_LEADER | PLR2_BLUE_TEAM |
                                         PLR2_RED_TEAM | PLR2_AWAITING_TEAM | PLR2_SINGLE_WAR | PLR2_DUEL_FIGHTER |
                                         PLR2_CHALLENGER | PLR2_CHALLENGED | PLR2_RAIDER | PLR2_DEFENDER;

bool imitates_quistor(std::string_view name)
{
    return !same_text(name, "Quistor") && (is_prefix("Quis", name) || is_suffix("Quistor", name));
}

bool is_well_spelled(std::string_view name)
{
    const auto both_capitals = [](char left, char right) { return is_upper(left) && is_upper(right); };
    return is_between(name.size(), MIN_NAME_LENGTH, MAX_NAME_LENGTH) && std::ranges::all_of(name, is_letter) &&
           name.find_first_not_of("iIlL") != name.npos && std::ranges::adjacent_find(name, both_capitals) == name.end();
}

// The name is one word of letters, which name_match tells from a prototype's keywords by whether it begins one of them.
// Many prototypes share one text of keywords (every boot text is kept once), and no text changes during the walk, so
// each text that begins no keyword is remembered and not read again.
bool names_a_mobile(std::string_view name)
{
    constexpr int REMEMBERED_BITS = 6;
    std::array<std::string_view, 1 << REMEMBERED_BITS> read_before{};
    const auto slot_of = [&](std::string_view text) -> std::string_view& {
        const std::uint64_t address = reinterpret_cast<std::uintptr_t>(text.data());
        return read_before[address * 0x9e3779b97f4a7c15 >> (64 - REMEMBERED_BITS)];
    };
    bool found = false;
    mob_index_hash.for_each([&](const mob_index& prototype) {
        if (found)
            return;
        const std::string_view keywords = prototype.name;
        std::string_view& slot = slot_of(keywords);
        if (slot.data() == keywords.data() && slot.size() == keywords.size())
            return;
        found = begins_a_keyword(name, keywords);
        slot = keywords;
    });
    return found;
}

std::string talent_file_path(std::string_view name)
{
    return TALENT_FOLDER / (capitalize_word(name) + ".skill");
}

// An old clear-text password is never written again.
bool hash_clear_password(pcdata& data)
{
    if (data.password.empty() || platform::is_password_hash(data.password))
        return true;

    const std::optional<std::string> hash = platform::hash_password(data.password);
    if (hash)
        data.password = *hash;
    return hash.has_value();
}

bool store(const std::string& path, const record_writer& content, std::string_view bug)
{
    if (replace_file(path, content.text(), file_access::owner_only))
        return true;
    log_bug_text(bug);
    return false;
}

// An idle owner is taken to the void without its pet.
bool has_pet_at_side(const character& ch)
{
    if (!ch.pet)
        return false;
    const bool in_void = ch.in_room && ch.in_room->vnum == ROOM_VNUM_VOID;
    return ch.pet->in_room == ch.in_room || (in_void && ch.pet->in_room == ch.pre_void_room);
}

character& make_blank_player(descriptor& d, std::string_view name)
{
    constexpr int WELL_FED = 48;

    character& ch = alloc_char();
    ch.pcdata = &alloc_pcdata();
    ch.desc = &d;
    d.ch = &ch;

    ch.name = name;
    ch.id = new_player_id();
    ch.race = RACE_HUMAN;
    ch.act = PLR_NOSUMMON;
    ch.comm = COMM_PROMPT | COMM_COMBINE;
    ch.prompt = "{c<%h/%Hhp %m/%Mm %v/%Vmv %X tnl>{x ";
    ch.pcdata->condition = {0, WELL_FED, WELL_FED, WELL_FED};
    ch.pcdata->remort_count = 1;
    return ch;
}

void read_sections(character& ch, text_reader& file)
{
    object_nest obj_nest;
    bool has_player = false;
    while (!file.failed()) {
        if (fread_past_comments(file) != '#')
            return file.fault("Load_char_obj: # not found.");

        const std::string section = fread_word(file);
        if (same_text(section, "PLAYER")) {
            fread_char(ch, file);
            has_player = true;
        } else if (same_text(section, "O") || same_text(section, "OBJECT")) {
            fread_obj(ch, file, obj_nest);
        } else if (same_text(section, "PET") && !ch.pet) {
            fread_pet(ch, file);
        } else if (same_text(section, "END") && has_player) {
            return expect_nothing_after(file, "#END");
        } else {
            file.fault("Load_char_obj: bad section.");
        }
    }
}

// False, and logged, when the file could not be opened or has a fault.
bool read_into(character& ch, std::optional<text_reader>& file, const std::string& path,
               void (*read)(character&, text_reader&))
{
    if (!file) {
        log_bug("Load_char_obj: cannot read %s.", path);
        return false;
    }
    read(ch, *file);
    return !file->failed();
}

bool read_into(character& ch, const std::string& path, void (*read)(character&, text_reader&))
{
    std::optional<text_reader> file = open_text_file(path);
    return read_into(ch, file, path, read);
}

void convert_old_versions(character& ch)
{
    if (ch.version < 2) {
        learn_basics(ch);
        learn_skill_or_group(ch, class_of(ch).default_group, true);
    }

    // The ranks of heroes and staff once began at 36.
    if (ch.version < 3) {
        constexpr std::array NEW_RANKS{51, 53, 56, 58, 60};
        for (int* rank : {&ch.level, &ch.trust})
            if (is_between(*rank, 36, 40))
                *rank = NEW_RANKS[*rank - 36];
    }

    if (ch.version < 4)
        ch.gold /= SILVER_PER_GOLD;
}

// The file holds `affected_by`, but none of the other words that affects set bits in.
void restore_unsaved_bits(character& ch)
{
    const auto restore = [&](const affect& aff) {
        if (aff.where != WHERE_AFFECTS)
            apply_affect_bits(ch, aff.where, aff.bitvector, true);
    };
    for (const affect& aff : ch.affected)
        restore(aff);
    for (const object& obj : ch.carrying)
        if (is_worn(obj))
            for_each_affect_of(obj, restore);
}

// A pet's record holds the figures that its affects changed, but not its resistances, which are given again.
void restore_unsaved_resistances(character& pet)
{
    for (const affect& aff : pet.affected)
        if (is_between(aff.location, APPLY_VRES_COLD, APPLY_VRES_SOUND))
            apply_affect_modifier(pet, aff, true);
}

// Wars, duels, raids and whoever charmed the player did not wait for it.
void leave_what_has_ended(character& ch)
{
    ch.plr2.clear(EVENT_FLAGS);
    if (ch.in_room && ch.in_room->room_flags.has(ROOM_ARENA | ROOM_HON_CIRC))
        ch.in_room = room_index_hash.find(ROOM_VNUM_TEMPLE);

    ch.affected_by.clear(AFF_CHARM);
    for (affect& aff : ch.affected)
        if (aff.sn == sn_charm_person && ch.affected.remove(aff))
            recycle_affect(aff);
}

} // namespace

bool name_is_acceptable(std::string_view name)
{
    return is_well_spelled(name) && !name_match_exact(name, RESERVED_NAMES) && !imitates_quistor(name) &&
           !is_suffix(REMORT_SUFFIX, name) && !names_a_mobile(name);
}

std::string player_file_path(std::string_view name)
{
    return PLAYER_FOLDER / capitalize_word(name);
}

std::optional<std::string> password_on_file(std::string_view name)
{
    if (!is_well_spelled(name))
        return std::nullopt;
    const std::optional<std::string> content = read_file(player_file_path(name));
    if (!content)
        return std::nullopt;

    // The first line of the key, as the player's record is written before anything else; a text of the record's that
    // happens to hold such a line only makes the guess wrong.
    constexpr std::string_view KEY = "\nPass ";
    const std::size_t key = content->find(KEY);
    if (key == content->npos)
        return std::nullopt;
    const std::size_t start = content->find_first_not_of(' ', key + KEY.size());
    const std::size_t end = content->find_first_of("~\n\r", start);
    if (end == content->npos || (*content)[end] != '~')
        return std::nullopt;
    return content->substr(start, end - start);
}

std::string remort_file_name(std::string_view name)
{
    return capitalize_word(name).append(REMORT_SUFFIX);
}

namespace {

// False, with nothing added, when the password could not be made safe to write or a file was read as damaged.
bool add_player_files(character& body, file_batch& batch)
{
    character& ch = body.desc && body.desc->original ? *body.desc->original : body;
    if (is_npc(ch))
        return true;
    if (!hash_clear_password(*ch.pcdata))
        return false;
    // A file that was read as damaged is kept for the operator; the others of a batch need not wait for it.
    for (const std::string& path : {player_file_path(ch.name), talent_file_path(ch.name)})
        if (is_file_damaged(path)) {
            log_bug("%s was read as damaged, and is kept as it is.", path);
            return false;
        }

    record_writer player;
    write_player_record(ch, player);
    write_obj_records(ch.carrying, player);
    if (has_pet_at_side(ch))
        write_pet_record(*ch.pet, player);
    player.line("#END\n");

    record_writer talents;
    write_skill_file(ch, talents);

    // Talents that are stored without the points paid for them would be free, so the two go together.
    batch.add(player_file_path(ch.name), player.text(), file_access::owner_only);
    batch.add(talent_file_path(ch.name), talents.text(), file_access::owner_only);
    update_top_stats(ch, false);
    return true;
}

} // namespace

bool save_char_obj(character& ch)
{
    file_batch batch;
    if (!add_player_files(ch, batch))
        return false;
    if (batch.commit())
        return true;
    log_bug("Save_char_obj: fopen");
    return false;
}

namespace {

// Answers those that could not be added; `in_batch` gets the others.
std::vector<std::string> add_players(const std::vector<character*>& players, file_batch& batch,
                                     std::vector<std::string>& in_batch)
{
    std::vector<std::string> unsaved;
    for (character* ch : players) {
        if (add_player_files(*ch, batch))
            in_batch.emplace_back(ch->name.str());
        else
            unsaved.emplace_back(ch->name.str());
    }
    return unsaved;
}

std::vector<character*> all_players()
{
    std::vector<character*> players;
    for (character& ch : char_list)
        if (is_player(ch))
            players.push_back(&ch);
    return players;
}

std::vector<std::string> save_players_by(const std::vector<character*>& players, bool (*commit)(file_batch&))
{
    file_batch batch;
    std::vector<std::string> in_batch;
    std::vector<std::string> unsaved = add_players(players, batch, in_batch);
    if (!commit(batch)) {
        log_bug("Save_all_players: fopen");
        unsaved.insert(unsaved.end(), in_batch.begin(), in_batch.end());
    }
    return unsaved;
}

} // namespace

std::vector<std::string> save_players(const std::vector<character*>& players)
{
    return save_players_by(players, [](file_batch& batch) { return batch.commit(); });
}

std::vector<std::string> autosave_players(const std::vector<character*>& players)
{
    return save_players_by(players, [](file_batch& batch) { return batch.commit_in_background(); });
}

std::vector<std::string> save_all_players()
{
    return save_players(all_players());
}

std::vector<std::string> add_all_players(file_batch& batch)
{
    std::vector<std::string> in_batch;
    return add_players(all_players(), batch, in_batch);
}

bool save_remort_char(character& ch)
{
    if (!hash_clear_password(*ch.pcdata))
        return false;

    record_writer player;
    write_remort_record(ch, player);
    write_obj_records(ch.carrying, player);
    player.line("#END\n");
    return store(player_file_path(remort_file_name(ch.name)), player, "Save_remort_char: fopen");
}

load_result load_char_obj(descriptor& d, std::string_view name)
{
    constexpr int ATTACK_PUNCH = 17;

    character& ch = make_blank_player(d, name);
    const std::string path = player_file_path(name);
    const std::string talent_path = talent_file_path(name);
    // Most names that come to the door have a file, so it is opened first and looked for only when it could not be.
    std::optional<text_reader> file = open_text_file(path);
    if (!file && !file_exists(path))
        return load_result::no_such_player;
    if (!read_into(ch, file, path, read_sections) ||
        (file_exists(talent_path) && !read_into(ch, talent_path, fread_skills)))
        return load_result::damaged;

    ch.dam_type = ATTACK_PUNCH;
    apply_player_race(ch);
    convert_old_versions(ch);
    leave_what_has_ended(ch);
    restore_unsaved_bits(ch);
    if (ch.pet) {
        restore_unsaved_bits(*ch.pet);
        restore_unsaved_resistances(*ch.pet);
    }
    return load_result::loaded;
}
