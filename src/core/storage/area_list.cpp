/*
 * Loads the world from the files named in the area list. The whole list is read and its names
 * checked before the first area file is opened. Each file is a run of "#NAME" sections, dispatched
 * through section_table until "#$", and files_read_at_boot records which file held which area.
 * Links between records are made last, when all files are in.
 */
#include "core/storage/area_list.hpp"

#include "core/core.hpp"
#include "core/storage/area_fields.hpp"
#include "core/storage/area_links.hpp"
#include "core/storage/keyword_sections.hpp"
#include "core/storage/old_sections.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/plain_sections.hpp"
#include "core/storage/positional_sections.hpp"
#include "platform/files.hpp"

namespace {

struct section_entry {
    std::string_view name;
    void (*read)(text_reader& file);
};

// The word after "#" picks the reader, so "#ROOMS" goes to load_rooms; a name without a row ends
// the boot.
constexpr section_entry section_table[] = {
    {"AREA", read_area_section},  {"AREADATA", read_areadata_section}, {"HELPS", load_helps},
    {"MOBOLD", load_mobiles_old}, {"MOBILESNEW", load_mobiles_new},    {"MOBILES", load_mobiles},
    {"MOBPROGS", load_mobprogs},  {"OBJPROGS", load_objprogs},         {"ROOMPROGS", load_roomprogs},
    {"OBJOLD", load_objects_old}, {"OBJECTSNEW", load_objects_new},    {"OBJECTS", load_objects},
    {"RESETS", load_resets},      {"ROOMSNEW", load_rooms_new},        {"ROOMS", load_rooms},
    {"SHOPS", load_shops},        {"SOCIALS", load_socials},           {"SPECIALS", load_specials},
};

[[noreturn]] void exit_unreadable(std::string_view path)
{
    log_system_error(path);
    std::exit(1);
}

// Must run after the section's reader, which may have added an area. If one file holds areas A and
// B, its first entry gets A and a second entry with the same name gets B; further sections of B
// add nothing.
void note_section(const section_entry& section)
{
    listed_file& file = files_read_at_boot.back();
    if (section.read == load_helps)
        file.holds_helps = true;
    else if (section.read == load_socials)
        return;
    else if (!file.area)
        file.area = area_list.last();
    else if (file.area != area_list.last())
        files_read_at_boot.push_back({file.name, area_list.last()});
}

void read_sections(text_reader& file)
{
    // Reset for each file, so that the header of the previous file does not count for this one.
    loading_area = nullptr;
    // Added before the first section, because note_section works on the last entry.
    files_read_at_boot.push_back({std::string{file.file_name()}});
    for (;;) {
        if (fread_nonblank(file) != '#')
            exit_with_bug("Boot_db: # not found.");
        const std::string name = fread_word(file);
        if (name.starts_with('$'))
            return;
        const section_entry* section = entry_named(section_table, name);
        if (!section)
            exit_with_bug("Boot_db: bad section name.");
        section->read(file);
        note_section(*section);
    }
}

// The stream may hold several files, one for each "-" of the list.
void read_standard_input(const std::string& name)
{
    // Static, so standard input is read once, at the first "-"; later calls find what the earlier
    // ones left over.
    static std::string unread = platform::read_standard_input();
    text_reader file{name, std::exchange(unread, {})};
    read_sections(file);
    // Whatever follows the closing "#$" is put back for the next "-" in the list.
    while (file.peek() != text_reader::END_OF_FILE)
        unread += static_cast<char>(file.get());
}

void read_area_file(const std::string& name)
{
    if (name.starts_with('-'))
        return read_standard_input(name);
    std::optional<text_reader> file = open_text_file(name);
    if (!file)
        exit_unreadable(name);
    read_sections(*file);
    // Standard input skips this test, since another file may follow there.
    expect_nothing_after(*file, "#$");
}

std::vector<std::string> read_area_list()
{
    std::optional<text_reader> file = open_text_file(AREA_LIST_FILE);
    if (!file)
        exit_unreadable(AREA_LIST_FILE.full());

    // A name that lost letters names no file, and is the list's fault rather than a missing area's.
    std::vector<std::string> names;
    while (!file->at_end()) {
        std::string name = fread_word(*file);
        if (name.starts_with('$')) {
            if (!file->at_end())
                exit_with_bug("Boot_db: the area list goes on after its $.");
            return names;
        }
        // Names beginning with "-" stand for standard input, so no file is looked for.
        if (!name.starts_with('-') && !platform::file_exists(name))
            exit_with_bug("Boot_db: no area file %s.", name);
        names.push_back(std::move(name));
    }
    // Reached only when the "$" never came, so a list that was cut short does not boot part of the
    // world.
    exit_with_bug("Boot_db: the area list ends without its $.");
}

} // namespace

void load_area_files()
{
    for (const std::string& name : read_area_list())
        read_area_file(name);
    // Comes before fix_exits, which looks up the same rooms but has no file and line to report.
    check_forward_references();
    fix_exits();
    fix_mobprogs();
    fix_objprogs();
    fix_roomprogs();
}

std::string_view greeting_text()
{
    // Searches from the end, so the last greeting in the list wins; deleted entries are passed
    // over, and without a match the text is empty.
    for (const help_entry* help = help_list.last(); help; help = help_list.before(*help))
        if (!help->deleted && same_text(help->keyword, "greeting"))
            return help->text;
    return empty_string;
}
