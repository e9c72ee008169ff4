/*
 * Loads one text file per class into class_table and skill_table, and writes the tables back in
 * the same layout. load_classes clears the skill columns, then lets read_class_file pass each #
 * section to its reader. The readers store a value only while the file has not failed, so the
 * compiled-in value stands otherwise. class_file_text must keep to the format that these readers
 * expect.
 */
#include "mechanics/progression/class_files.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/text_reader.hpp"

namespace {

// Doubles as the mark for "not in the class file": load_classes fills it in, and class_file_text
// leaves out skills at or above it.
constexpr int LEVEL_OUT_OF_REACH = LEVEL_IMMORTAL;

// Indexed by class number, so the order must be that of class_table. A missing entry would still
// compile and log an empty line.
constexpr std::array<std::string_view, CLASS_COUNT> loading_notices{
    "Loading Mage.",       "Loading Cleric.",    "Loading Thief.",  "Loading Warrior.",
    "Loading Legionare.",  "Loading Draconian.", "Loading Sensei.", "Loading Zealot.",
    "Loading Tao Master.", "Loading Dagashi.",   "Loading Esper.",
};

// Ties a key in the file to a member of class_entry, so that one table serves both reading and
// writing.
struct number_key {
    std::string_view name;
    int class_entry::*field;
};

// In the order written.
constexpr number_key number_keys[] = {
    {"Prime", &class_entry::prime},     {"Weapon", &class_entry::weapon},     {"Guild1", &class_entry::guild1},
    {"Guild2", &class_entry::guild2},   {"Skill", &class_entry::skill_adept}, {"Thac00", &class_entry::thac0_00},
    {"Thac32", &class_entry::thac0_32}, {"HPMin", &class_entry::hp_min},      {"HPMax", &class_entry::hp_max},
    {"FMana", &class_entry::fmana},     {"ManaMin", &class_entry::mana_min},  {"ManaMax", &class_entry::mana_max},
};

std::string class_file_path(const class_entry& row)
{
    // Uses the name that the row holds at the moment: the compiled-in one when loading opens the
    // file, the loaded one when writing.
    return CLASS_FOLDER / (row.name + ".class");
}

void read_class_number(text_reader& file, int& field)
{
    const int number = fread_number(file);
    if (!file.failed())
        field = number;
}

void read_class_text(text_reader& file, std::string& field)
{
    const shared_text text = fread_string(file);
    if (!file.failed())
        field = text;
}

void read_class_key(text_reader& file, class_entry& row, std::string_view key)
{
    if (const number_key* number = entry_named(number_keys, key)) {
        read_class_number(file, row.*number->field);
    } else if (same_text(key, "Name")) {
        read_class_text(file, row.name);
    } else if (same_text(key, "Base")) {
        read_class_text(file, row.base_group);
    } else if (same_text(key, "Default")) {
        read_class_text(file, row.default_group);
    } else if (same_text(key, "WhoN")) {
        // The letters have no ~ to end them. One character is taken for each place in who_name, so
        // a shorter value would swallow what follows it, line end included.
        for (char& letter : row.who_name)
            if (!file.at_end())
                letter = static_cast<char>(file.get());
    } else if (same_text(key, "Remort")) {
        // Starts from the present flag, so a failed read leaves it as it was. Any number but 0
        // means true.
        int remort = row.remort;
        read_class_number(file, remort);
        row.remort = remort != 0;
    } else {
        file.fault("Load_classes: no match.");
    }
}

void read_class_section(text_reader& file, class_entry& row)
{
    // Kept so that a prime outside the range of stats can be undone: "Prime -1" is logged as -1
    // and the compiled-in attribute returns.
    const int usual_prime = row.prime;
    for (std::string key; !same_text(key = fread_word(file), "End") && !file.failed();) {
        if (key.empty())
            return file.fault("Load_classes: the class ends without its End.");
        read_class_key(file, row, key);
    }

    if (!is_between(row.prime, 0, STAT_COUNT - 1))
        log_bug("Load_classes: bad prime attribute %d.", std::exchange(row.prime, usual_prime));
}

void read_skills_section(text_reader& file, int char_class)
{
    for (;;) {
        const shared_text name = fread_string(file);
        // The list ends with a name, "End~", where the class section ends with the bare word
        // "End".
        if (same_text(name, "End"))
            return;
        int level = 0;
        int rating = 0;
        read_class_number(file, level);
        read_class_number(file, rating);
        if (file.failed())
            return;

        // An empty name is not looked up, as it could match an unnamed row of the table. An
        // unknown name costs only its own entry: both its numbers are already read, so the next
        // read starts at the next name.
        if (skill_entry* skill = name.empty() ? nullptr : entry_named(skill_table, name)) {
            skill->skill_level[char_class] = level;
            skill->rating[char_class] = rating;
        } else {
            log_bug("Bad skill call: %s", name);
        }
    }
}

// A class that lost a line or its end would lose skills, and "write classes" would make the loss last.
void read_class_file(text_reader& file, int char_class)
{
    while (!file.failed()) {
        if (fread_past_comments(file) != '#')
            return file.fault("Load_classes: # not found.");

        // Sections may come in either order. Only #END finishes the file properly, and nothing may
        // follow it.
        const std::string section = fread_word(file);
        if (same_text(section, "END"))
            return expect_nothing_after(file, "#END");
        if (same_text(section, "CLASS"))
            read_class_section(file, class_table[char_class]);
        else if (same_text(section, "SKILLS"))
            read_skills_section(file, char_class);
        else
            file.fault("Load_classes: bad section.");
    }
}

std::string class_file_text(int char_class)
{
    const class_entry& row = class_table[char_class];
    std::string text = format_text("#CLASS\nName %s~\nWhoN %s\n", row.name, row.who_name);
    for (const number_key& key : number_keys)
        append_format(text, "%s %d\n", key.name, row.*key.field);
    append_format(text, "Base %s~\nDefault %s~\nEnd\n#SKILLS\n", row.base_group, row.default_group);
    // A skill left out here comes back from the next load with LEVEL_OUT_OF_REACH and a rating of
    // 0.
    for (const skill_entry& skill : skill_table)
        if (!skill.name.empty() && skill.skill_level[char_class] < LEVEL_OUT_OF_REACH)
            append_format(text, "%s~\n%d %d\n", skill.name, skill.skill_level[char_class], skill.rating[char_class]);
    return text + "End~\n#END\n";
}

} // namespace

void load_classes()
{
    // Must come before the files are read, since they list only the skills that a class can reach.
    for (skill_entry& skill : skill_table) {
        skill.skill_level.fill(LEVEL_OUT_OF_REACH);
        skill.rating.fill(0);
    }

    for (int char_class = 0; char_class < CLASS_COUNT; ++char_class) {
        log_line(loading_notices[char_class]);
        std::optional<text_reader> file = open_text_file(class_file_path(class_table[char_class]));
        if (!file) {
            // The game does not start with a class file missing, even though compiled-in values
            // exist.
            log_line("Error opening class file.");
            std::exit(1);
        }
        read_class_file(*file, char_class);
    }
}

void write_class_files(character& ch)
{
    // Stops at the first file that cannot be written. The classes before it have already been
    // replaced, and those after it keep their old files.
    for (int char_class = 0; char_class < CLASS_COUNT; ++char_class)
        if (const std::string path = class_file_path(class_table[char_class]);
            !replace_file(path, class_file_text(char_class)))
            return format_to_char(ch, "Could not write %s.\n\r", path);
    text_to_char("Ok.\n\r", ch);
}
