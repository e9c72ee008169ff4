#pragma once

#include "core/storage/area_list.hpp"
#include "core/storage/files.hpp"
#include "core/world/records.hpp"

#include <map>
#include <set>
#include <vector>

// One round of writing the world's files, in which none but the area list is written twice. The files of the round go
// to the disk together at finish, all of them or none, so that nothing leaves one file before the one that takes it
// over is written and listed. Until then every step answers true.
class world_save {
public:
    world_save();

    // False when nothing was written; what the round had marked as saved is then as it was before. With `first`, its
    // files go in the same batch ahead of the round's, and are written with them or not at all.
    [[nodiscard]] bool finish(file_batch* first = nullptr);

    // Areas that have no file yet are written first.
    bool save_area_list();

    // The areas that are tied to this one are the caller's business.
    bool open_area(area& region);

    // Moves every help into the one help file. True when they are safe there.
    bool open_help();

    // A copy in the folder of copies, which the server never reads.
    bool fwrite_area(const area& region);

    bool save_guild_data();

    // The names of the files that could not be written, complete after finish.
    const std::vector<std::string>& failures() const { return failures_; }

private:
    bool write_unfiled_areas();
    bool write_help_file();
    bool write_guilds_named_by(area& region);
    bool write_area_file(area& region);
    bool write_once(const std::string& name);
    bool fail(std::string_view name);

    std::map<std::string, bool> outcomes_;
    std::vector<std::string> failures_;
    file_batch batch_;
    std::vector<area*> written_areas_;

    // As they were when the round began.
    std::vector<listed_file> listed_before_;
    std::set<std::string> outdated_before_;
    bool help_unlisted_before_;
};
