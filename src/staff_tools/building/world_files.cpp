/*
 * Builds the text of the area files, the help file and the area list, and queues it in one batch
 * that finish commits. Area and help files pass through write_once, which lets each name be queued
 * once a round. Queuing already changes files_read_at_boot, outdated_files and help_file_unlisted,
 * so the constructor copies them and a failed finish puts them back. Rounds must therefore not
 * overlap, or a failing one would undo what another had noted. Guild data and area copies bypass
 * the batch and are written at once.
 */
#include "staff_tools/building/world_files.hpp"

#include "core/core.hpp"
#include "core/storage/area_list.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "staff_tools/building/area_writer.hpp"
#include "staff_tools/building/areas.hpp"

#include <set>

namespace {

constexpr std::string_view HELP_FILE = "help.are";
constexpr std::string_view SOCIAL_FILE = "social.are";
constexpr std::string_view END_OF_FILE = "#$\n";

// Files that an area has moved into or out of since they were written.
std::set<std::string> outdated_files;

// The help file has been written, but the area list on disk does not name it yet.
bool help_file_unlisted = false;

// The list may give a file with its folder.
const listed_file* listed_as(std::string_view plain_name)
{
    // The slash in the suffix makes "x/help.are" match "help.are" while "myhelp.are" does not. The
    // pointer leads into files_read_at_boot and is void once that list grows or is replaced.
    for (const listed_file& file : files_read_at_boot)
        if (file.name == plain_name || file.name.ends_with(format_text("/%s", plain_name)))
            return &file;
    return nullptr;
}

std::string help_file_name()
{
    const listed_file* file = listed_as(HELP_FILE);
    return file ? file->name : std::string{HELP_FILE};
}

// An area may have been renamed, or have been read from a file of another name. What shared that file moves with it.
void follow_renamed_areas()
{
    for (listed_file& file : files_read_at_boot) {
        if (!file.area || file.area->file_name == file.name)
            continue;
        // The socials are matched by the old name, so they move before file.name is overwritten
        // below.
        for (social_entry& social : social_table)
            if (social.file_name == file.name)
                social.file_name = file.area->file_name;
        // Both names become outdated: the old file may still hold the area's text, and the new one
        // may exist without it. After this the names agree, so calling the function again changes
        // nothing.
        outdated_files.insert(file.name);
        file.name = file.area->file_name;
        outdated_files.insert(file.name);
    }
}

bool has_helps(const area& region)
{
    return (region.help_area && !region.help_area->entries.empty()) ||
           std::ranges::any_of(files_read_at_boot, [&](const listed_file& file) {
               return file.holds_helps && region.file_name == file.name;
           });
}

// Several areas can share one file, so the text is gathered by file name and not from a single
// area. Leaving one out would drop it from the file.
std::string file_text(const std::string& name)
{
    std::string text;
    for (const area& region : area_list)
        if (region.file_name == name)
            text += area_sections(region);
    if (name == help_file_name())
        text += help_section();
    return text.append(social_section(name)).append(END_OF_FILE);
}

std::string area_list_text()
{
    // Holds views of names that stay unchanged while the list is built. A second insert of a name
    // answers false, so a file shared by two areas is listed once.
    std::set<std::string_view> named;
    std::string text;
    const auto add = [&](std::string_view name) {
        if (named.insert(name).second)
            append_format(text, "%s\n", file_word(name));
    };

    if (const listed_file* socials = listed_as(SOCIAL_FILE); socials && !socials->area)
        add(socials->name);
    for (const listed_file& file : files_read_at_boot)
        if (!file.area)
            add(file.name);
    for (const area& region : area_list)
        add(region.file_name);
    return text + "$\n";
}

std::string_view without_folder(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned:
    // "x/a.are" gives "a.are" and "a.are" stays as it is.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

world_save::world_save()
    : listed_before_(files_read_at_boot), outdated_before_(outdated_files), help_unlisted_before_(help_file_unlisted)
{
}

// With `first`, the round's files are appended to that batch, which is why the others go ahead. On
// failure the shared lists return to their state at the start, and all outcomes turn false, so a
// later write_once for the same name also fails.
bool world_save::finish(file_batch* first)
{
    file_batch& batch = first ? *first : batch_;
    if (first)
        first->append(std::move(batch_));
    if (batch.commit()) {
        for (area* region : written_areas_)
            note_area_written(*region);
        return true;
    }

    files_read_at_boot = listed_before_;
    outdated_files = outdated_before_;
    help_file_unlisted = help_unlisted_before_;
    for (auto& [name, outcome] : outcomes_)
        outcome = false;
    written_areas_.clear();

    const std::string_view failed = without_folder(batch.failed());
    if (failed == without_folder(AREA_LIST_FILE.relative))
        log_bug("Save_area_list: fopen");
    else if (failed == without_folder(help_file_name()))
        log_bug("Open_help: fopen");
    else if (!first || outcomes_.contains(batch.failed()))
        log_bug("Open_area: fopen");
    return fail(failed);
}

bool world_save::save_area_list()
{
    if (!write_unfiled_areas())
        return false;
    batch_.add(AREA_LIST_FILE.full(), area_list_text());
    outcomes_[std::string{without_folder(AREA_LIST_FILE.relative)}] = true;
    // Cleared before open_help is called below. As open_help calls back here while the flag is
    // set, this order ends the recursion.
    help_file_unlisted = false;

    // The helps of an area that was written just now have gone to the help file, and the others must follow.
    if (const auto helps = outcomes_.find(help_file_name()); helps != outcomes_.end() && helps->second)
        open_help();
    return true;
}

bool world_save::open_area(area& region)
{
    follow_renamed_areas();
    // The help file is queued first, so an area's helps are taken out of its own file only once
    // their new place is in the batch.
    return (!has_helps(region) || open_help()) && write_area_file(region);
}

bool world_save::open_help()
{
    follow_renamed_areas();
    if (!write_help_file() || (help_file_unlisted && !save_area_list()))
        return false;

    // Every other file that held helps is written again without them. write_once changes
    // holds_helps in this same list during the walk but never its length, so the loop stays valid.
    for (const listed_file& file : files_read_at_boot) {
        if (!file.holds_helps || file.name == help_file_name())
            continue;
        if (!file.area)
            write_once(file.name);
        else
            for (area* region : areas_to_save_with(*file.area))
                write_area_file(*region);
    }
    return true;
}

// Puts only this area and the socials of its file in the copy, and drops any folder from the name.
// The write happens at once, so finish has no part in it.
bool world_save::fwrite_area(const area& region)
{
    const std::string path = NEW_AREA_FOLDER / without_folder(region.file_name);
    wiznet_broadcast(act_format("%s", path), nullptr, nullptr, {}, {}, 0);
    if (replace_file(path, area_sections(region).append(social_section(region.file_name)).append(END_OF_FILE)))
        return true;
    log_bug("fwrite_area: fopen");
    return fail(region.file_name);
}

bool world_save::save_guild_data()
{
    return save_guilds() || fail(without_folder(GUILD_FILE.relative));
}

// A list that names a missing file would stop the next boot.
bool world_save::write_unfiled_areas()
{
    follow_renamed_areas();
    bool all_written = true;
    for (area& unfiled : area_list) {
        if (file_exists(unfiled.file_name.str()) && !outdated_files.contains(unfiled.file_name.str()))
            continue;
        // The &= evaluates its right side even after a failure, so the remaining areas are still
        // tried.
        for (area* region : areas_to_save_with(unfiled))
            all_written &= (!has_helps(*region) || write_help_file()) && write_area_file(*region);
    }
    return all_written;
}

bool world_save::write_help_file()
{
    if (!write_once(help_file_name()))
        return false;
    if (!listed_as(HELP_FILE)) {
        // The entry is added in memory only; the flag makes open_help write the area list too, so
        // that the disk also names the file.
        files_read_at_boot.push_back({.name = std::string{HELP_FILE}});
        help_file_unlisted = true;
    }
    return true;
}

// A room or mobile would boot without its guild if the guild file lacked the name.
bool world_save::write_guilds_named_by(area& region)
{
    // Guild numbers start at 1. One save covers all guilds, so the first unsaved one that this
    // area names settles the answer.
    for (int number = 1; number < MAX_CLAN; ++number)
        if (!guild_name_is_saved(number) && areas_naming_guild(number).contains(&region))
            return save_guild_data();
    return true;
}

bool world_save::write_area_file(area& region)
{
    if (!write_guilds_named_by(region) || !write_once(region.file_name.str()))
        return false;
    // An area can be added more than once, for example by open_help and then by open_area.
    written_areas_.push_back(&region);
    return true;
}

bool world_save::write_once(const std::string& name)
{
    // The first call fixes the text for the round; changes made to the world after it are not
    // picked up by a second call.
    if (const auto earlier = outcomes_.find(name); earlier != outcomes_.end())
        return earlier->second;

    batch_.add(name, file_text(name));
    outcomes_[name] = true;
    outdated_files.erase(name);
    for (listed_file& file : files_read_at_boot)
        if (file.name == name)
            file.holds_helps = name == help_file_name();
    return true;
}

// Names each file once, and always answers false so that callers can end with it.
bool world_save::fail(std::string_view name)
{
    if (std::ranges::find(failures_, name) == failures_.end())
        failures_.emplace_back(name);
    return false;
}
