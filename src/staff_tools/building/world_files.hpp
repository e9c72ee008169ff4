#pragma once

#include "core/world/records.hpp"

#include <map>
#include <vector>

// One round of writing the world's files, in which none but the area list is written twice. A file is replaced whole or
// not at all, and nothing leaves one file before the one that takes it over is written and listed.
class world_save {
public:
    // Areas that have no file yet are written first.
    bool save_area_list();

    // The areas that are tied to this one are the caller's business.
    bool open_area(area& region);

    // Moves every help into the one help file. True when they are safe there.
    bool open_help();

    // A copy in the folder of copies, which the server never reads.
    bool fwrite_area(const area& region);

    bool save_guild_data();

    // The names of the files that could not be written.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    bool write_unfiled_areas();
    bool write_help_file();
    bool write_guilds_named_by(area& region);
    bool write_area_file(area& region);
    bool write_once(const std::string& name, format_for<> complaint);
    bool fail(std::string_view name);

    std::map<std::string, bool> outcomes_;
    std::vector<std::string> failures_;
};
