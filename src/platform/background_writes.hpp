#pragma once

#include <string>
#include <vector>

// A thread of its own that makes files durable beside the caller. It is handed bytes and paths, never anything of the
// caller's own, and writes what it is handed in that order: a later write of a path never lands before an earlier one.
// Each file goes to a temporary file beside its target, is forced to the disk and renamed over it.
namespace platform {

struct file_to_write {
    std::string path;
    std::string content;
    bool owner_only = false;
    std::string complaint; // what the caller logs when it could not be written
};

// Files written in their order; the first that cannot be written ends the group, and the rest stay as they were.
using write_group = std::vector<file_to_write>;

struct failed_write {
    std::string path;
    std::string complaint;
    int reason; // errno
};

// Returns at once. When no thread can be started, writes them before it returns.
void write_in_background(std::vector<write_group> groups);

// Return once nothing that was handed over, for that path or at all, is still to be written.
void await_background_writes(const std::string& path);
void await_background_writes();

// The files that could not be written since the last call, in the order in which they failed.
std::vector<failed_write> take_failed_writes();

} // namespace platform
