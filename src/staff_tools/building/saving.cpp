/*
 * Carries out the asave command and the save of the whole world. The handlers that save areas
 * gather pointers into area_list, widen them with the areas tied to them, check the builder's
 * right to each one, and hand the set to a fresh world_save. That object only queues area files
 * until finish commits them, so changed marks are cleared and success is reported after finish and
 * not before. Copies and guild data are written at once, which is why their handlers never call
 * finish.
 */
#include "staff_tools/building/saving.hpp"

#include "core/core.hpp"
#include "core/storage/text_reader.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editors.hpp"
#include "staff_tools/building/world_files.hpp"

namespace {

// Exactly this: any other security, even a higher one, leaves the help files alone.
constexpr int HELP_SECURITY = 9;

constexpr std::string_view NOT_A_BUILDER = "You are not a builder for this area.\n\r";

using area_set = std::vector<area*>;

// Keeps the order of area_list and names each area at most once. The pointers go straight into
// area_list, so they hold only while those records stay in it.
area_set areas_where(auto&& wanted)
{
    area_set areas;
    for (area& region : area_list)
        if (wanted(region))
            areas.push_back(&region);
    return areas;
}

// Filters the whole area_list again instead of appending partners, so an area tied to two chosen
// ones still appears once. With A chosen and areas_to_save_with(A) giving A and B, the answer is A
// and B.
area_set with_partners(const area_set& areas)
{
    return areas_where([&](const area& candidate) {
        return std::ranges::any_of(
            areas, [&](area* region) { return std::ranges::count(areas_to_save_with(*region), &candidate) > 0; });
    });
}

// One forbidden area refuses the whole set. An empty set passes, so "asave changed" with nothing
// changed still goes on to write the area list.
bool may_save(const character& ch, const area_set& areas)
{
    return std::ranges::all_of(areas, [&](const area* region) { return may_build(ch, *region); });
}

// Answers those that are to be written when the save finishes.
area_set save_list_and_areas(world_save& save, const area_set& areas)
{
    // Writing ends ties, so they are all looked at first.
    area_set tied;
    for (area* region : areas)
        if (areas_to_save_with(*region).size() > 1)
            tied.push_back(region);

    const bool listed = save.save_area_list();
    area_set written;
    for (area* region : areas) {
        // It may name a record of an area that the old list lacks.
        if (!listed && std::ranges::count(tied, region) > 0)
            continue;
        // Written means queued here; the file reaches the disk only when finish commits.
        if (save.open_area(*region))
            written.push_back(region);
    }
    return written;
}

void clear_changed_marks(const area_set& areas)
{
    for (area* region : areas)
        region->flags.clear(AREA_CHANGED);
}

// Answers those that were written.
area_set save_world_of(world_save& save, const area_set& areas)
{
    // Guild data goes first because areas can name a guild. A failure is not tested here but stays
    // in the save's failures for the report.
    save.save_guild_data();
    return save_list_and_areas(save, areas);
}

// The one place where queued areas count as written: a failed finish turns them into an empty set,
// and clearing marks on that does nothing.
area_set written_if_finished(world_save& save, const area_set& written)
{
    return save.finish() ? written : area_set{};
}

// Call it after finish, since a failed commit adds its name only then. An empty success text means
// silence when all went well.
void report(const world_save& save, std::string_view success, const character& ch)
{
    for (const std::string& name : save.failures())
        format_to_char(ch, "Could not write %s.\n\r", name);
    if (save.failures().empty() && !success.empty())
        text_to_char(success, ch);
}

void asave_number(character& ch, int number)
{
    area* region = area_by_number(number);
    if (!region)
        return text_to_char("That area does not exist.\n\r", ch);
    const area_set areas = areas_to_save_with(*region);
    if (!may_save(ch, areas))
        return text_to_char(NOT_A_BUILDER, ch);

    world_save save;
    save_list_and_areas(save, areas);
    static_cast<void>(save.finish());
    report(save, "", ch);
}

void asave_world(character& ch)
{
    // Partners are added before the check, so a builder of A is refused the whole save when A is
    // tied to a B that is not theirs.
    const area_set areas = with_partners(areas_where([&](const area& region) { return may_build(ch, region); }));
    if (!may_save(ch, areas))
        return text_to_char(NOT_A_BUILDER, ch);

    world_save save;
    const area_set written = save_world_of(save, areas);
    if (ch.pcdata && ch.pcdata->security == HELP_SECURITY)
        save.open_help();
    clear_changed_marks(written_if_finished(save, written));
    report(save, "You saved the world.\n\r", ch);
}

void asave_changed(character& ch)
{
    const area_set areas = with_partners(
        areas_where([&](const area& region) { return region.flags.has(AREA_CHANGED) && may_build(ch, region); }));
    if (!may_save(ch, areas))
        return text_to_char(NOT_A_BUILDER, ch);

    world_save save;
    // The argument is evaluated first, so everything is queued before finish runs inside the call.
    const area_set written = written_if_finished(save, save_list_and_areas(save, areas));
    clear_changed_marks(written);

    text_to_char("Saved zones:\n\r", ch);
    for (const area* region : written)
        format_to_char(ch, "%24s - '%s'\n\r", region->name, region->file_name);
    // "None." appears only when no area was written and nothing failed, because report drops the
    // success text after a failure.
    report(save, written.empty() ? "None.\n\r" : "", ch);
}

// Needs a character with a descriptor. Objects and mobiles lead to the area of their prototype;
// any other editor falls back on the room the character stands in.
area& edited_area(const character& ch)
{
    switch (ch.desc->editor) {
    case EDIT_AREA:
        return edited<area>(ch);
    case EDIT_OBJECT:
        return *edited<obj_index>(ch).area;
    case EDIT_MOBILE:
        return *edited<mob_index>(ch).area;
    default:
        return *ch.in_room->area;
    }
}

void asave_area(character& ch)
{
    if (!ch.desc)
        return;
    if (ch.desc->editor == EDIT_NONE)
        return text_to_char("You are not editing an area, therefore an area vnum is required.\n\r", ch);
    const area_set areas = areas_to_save_with(edited_area(ch));
    if (!may_save(ch, areas))
        return text_to_char(NOT_A_BUILDER, ch);

    world_save save;
    clear_changed_marks(written_if_finished(save, save_list_and_areas(save, areas)));
    report(save, "Area saved.\n\r", ch);
}

void asave_new(character& ch)
{
    world_save save;
    for (const area& region : area_list)
        save.fwrite_area(region);
    report(save, "", ch);
}

void asave_list(character& ch)
{
    world_save save;
    // Areas without a file, or with an outdated one, are queued before the list itself.
    save.save_area_list();
    static_cast<void>(save.finish());
    report(save, "", ch);
}

void asave_helps(character& ch)
{
    world_save save;
    save.open_help();
    static_cast<void>(save.finish());
    report(save, "Helps Saved.\n\r", ch);
}

void asave_guilds(character& ch)
{
    world_save save;
    save.save_guild_data();
    report(save, "", ch);
}

struct asave_keyword {
    std::string_view name;
    void (*run)(character& ch);
};

constexpr asave_keyword asave_keywords[] = {
    {"world", asave_world}, {"new", asave_new},     {"changed", asave_changed}, {"list", asave_list},
    {"area", asave_area},   {"helps", asave_helps}, {"guilds", asave_guilds},
};

} // namespace

// Takes every area, whoever may build it. The callback runs only if it is set and no failure has
// been noted so far; its batch is then handed to finish, which puts it ahead of the world's files.
bool save_world(const std::function<void(file_batch&)>& first)
{
    world_save save;
    const area_set written = save_world_of(save, areas_where([](const area&) { return true; }));
    file_batch ahead;
    const bool along = first && save.failures().empty();
    if (along)
        first(ahead);
    clear_changed_marks(save.finish(along ? &ahead : nullptr) ? written : area_set{});
    return save.failures().empty();
}

void do_asave(character& ch, std::string_view argument)
{
    if (!argument.empty() && is_integer_text(argument))
        return asave_number(ch, to_number(argument));
    // Null when no keyword fits, and the syntax is shown instead.
    if (const asave_keyword* keyword = entry_named(asave_keywords, argument))
        return keyword->run(ch);

    text_to_char("Syntax:\n\r"
                 "  asave <vnum>   - saves a particular area\n\r"
                 "  asave list     - saves the area.lst file\n\r"
                 "  asave area     - saves the area being edited\n\r"
                 "  asave changed  - saves all changed zones\n\r"
                 "  asave world    - saves the world! (db dump)\n\r"
                 "  asave helps    - saves the help files\n\r"
                 "\n\r",
                 ch);
}
