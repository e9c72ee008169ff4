/*
 * Saves a player's talent levels as one Skill line per slot, keyed by the talent's name, and loads
 * them back. Since names and not slots are stored, the table's rows may be reordered without
 * harming old files.
 */
#include "core/storage/talent_file.hpp"

#include "core/core.hpp"
#include "core/world/talent_paths.hpp"

void write_skill_file(const character& ch, record_writer& out)
{
    out.line("Name %s~\n", ch.name);
    out.line("Version 2\n");
    for (int slot = 0; slot < TALENT_COUNT; ++slot)
        out.line("Skill %s %ld\n", tree_skill_table[slot], ch.pcdata->talent_level[slot]);
    out.line("End\n\n");
}

void fread_skills(character& ch, text_reader& file)
{
    log_format("Loading %s.skill.", ch.name);

    for (record_reader line{file}; line.next();) {
        if (line.is({"Name", "Version"})) {
            fread_skip_line(file);
            continue;
        }
        // Any other key is a fault that gives up the rest of the file; levels read so far stay.
        if (!line.is({"Skill", "Sk"}))
            return file.fault("Fread_skills: no match.");

        const std::string path = fread_word(file);
        const int level = std::max(fread_number(file), 0);
        // Static, so later loads reuse the rows found by earlier ones.
        static remembered_rows talent_named{match_skill};
        if (const int slot = talent_named(path); has_row(tree_skill_table, slot))
            ch.pcdata->talent_level[slot] = level;
        else
            log_bug("Fread_skills: %s: unknown skill: %s (%d%%)", ch.name, path, level);
    }
    expect_nothing_after(file, "End");
}
