/*
 * Looks up areas, checks file names and vnum ranges, and keeps track of which areas must be saved
 * together. Changes enter through mark_changed, note_vnum_vacated and note_vnum_taken,
 * areas_to_save_with reads the resulting sets, and note_area_written clears them after a save. The
 * sets hold plain pointers, so an area must keep its address while it is listed.
 */
#include "staff_tools/building/areas.hpp"

#include "core/core.hpp"
#include "core/storage/area_list.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"

namespace {

// Saving writes these two whether they exist yet or not.
constexpr std::string_view RESERVED_FILE_NAMES[] = {"help.are", "social.are"};

// AREA_CHANGED alone cannot be trusted with this, because the area editor lets a builder toggle it.
std::set<const area*> unwritten_areas;

// Each tie is held in both directions.
std::set<std::pair<const area*, const area*>> ties;

// Vnums given up by an area that has not been written since, each with that former area.
std::set<std::pair<int, area*>> vacated_vnums;

bool needs_saving(const area& region)
{
    return region.flags.has(AREA_CHANGED) || unwritten_areas.contains(&region);
}

} // namespace

area* area_by_number(int number)
{
    return area_list.find_if([&](const area& region) { return region.vnum == number; });
}

area* area_of_vnum(int vnum)
{
    // Both ends belong to the range. If ranges overlap, the first area in the list wins.
    return area_list.find_if([&](const area& region) { return is_between(vnum, region.min_vnum, region.max_vnum); });
}

std::set<area*> areas_naming_guild(int number)
{
    std::set<area*> areas;
    const auto collect = [&](const auto& record) {
        if (record.clan == number)
            areas.insert(record.area);
    };
    room_index_hash.for_each(collect);
    mob_index_hash.for_each(collect);
    return areas;
}

bool vnum_range_clear(int lower, int upper)
{
    // An area that surrounds the range has no end inside it and is not counted: 1-999 goes
    // unnoticed for 100-199. set_range finds that case by looking up the ends.
    const auto has_end_inside = [&](const area& region) {
        return is_between(region.min_vnum, lower, upper) || is_between(region.max_vnum, lower, upper);
    };
    return area_list.count_if(has_end_inside) <= 1;
}

bool file_name_is_free(std::string_view file_name, const area& region)
{
    const auto is_that_name = [&](std::string_view other) { return same_text(other, file_name); };
    // A file on disk blocks the name even if no loaded area claims it.
    return !std::ranges::any_of(RESERVED_FILE_NAMES, is_that_name) &&
           !std::ranges::any_of(files_read_at_boot, is_that_name, &listed_file::name) &&
           !area_list.find_if([&](const area& other) { return &other != &region && is_that_name(other.file_name); }) &&
           !file_exists(AREA_FOLDER / file_name);
}

void mark_changed(area& region)
{
    region.flags.set(AREA_CHANGED);
    unwritten_areas.insert(&region);
}

void tie_areas(area& region, area& partner)
{
    if (&region != &partner)
        ties.insert({{&region, &partner}, {&partner, &region}});
}

void note_vnum_vacated(area& region, int vnum)
{
    mark_changed(region);
    vacated_vnums.insert({vnum, &region});
}

void note_vnum_taken(area& region, int vnum)
{
    mark_changed(region);
    // If the former area's file still holds vnum 500 and only the new owner were saved, both files
    // would define 500. The tie makes them go out together.
    for (const auto& [vacated, former_area] : vacated_vnums)
        if (vacated == vnum)
            tie_areas(region, *former_area);
}

std::vector<area*> areas_to_save_with(area& region)
{
    std::vector<area*> group{&region};
    // Goes by index because the group grows during the loop, which would invalidate iterators.
    // Ties are followed onward: A tied to B and B to C brings in all three, provided B and C need
    // saving.
    for (std::size_t reached = 0; reached < group.size(); ++reached)
        for (area& other : area_list)
            if (ties.contains({group[reached], &other}) && needs_saving(other) && !std::ranges::count(group, &other))
                group.push_back(&other);
    return group;
}

void note_area_written(area& region)
{
    // Must come before the ties are filtered, since that test reads this set. A tie lasts until
    // both its areas are written.
    unwritten_areas.erase(&region);
    std::erase_if(vacated_vnums, [&](const auto& vacated) { return vacated.second == &region; });
    std::erase_if(ties, [](const auto& tie) {
        return !unwritten_areas.contains(tie.first) && !unwritten_areas.contains(tie.second);
    });
}

void do_alist(character& ch, std::string_view)
{
    std::string text = format_text("[%3s] [%-27s] (%-5s-%5s) [%-10s] %3s [%-10s]\n\r", "Num", "Area Name", "lvnum",
                                   "uvnum", "Filename", "Sec", "Builders");
    // The widths match the heading: a name cut to 29 characters fills the 27 and two brackets
    // above it.
    for (const area& region : area_list)
        append_format(text, "[%3d] %-29.29s (%-5d-%5d) %-12.12s [%d] [%-10.10s]\n\r", region.vnum, region.name,
                      region.min_vnum, region.max_vnum, region.file_name, region.security, region.builders);
    text_to_char(text, ch);
}
