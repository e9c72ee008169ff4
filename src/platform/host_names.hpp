#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A reverse lookup that runs on a thread of its own. It may be dropped unfinished.
class host_lookup {
public:
    explicit host_lookup(std::uint32_t address);

    bool finished() const;
    // Empty while it runs, and when the address has no name.
    std::string name() const;

    struct job;

private:
    std::shared_ptr<job> job_;
};

// Each may hold a handle of its own while it runs, a lookup that was dropped unfinished too.
int running_host_lookups();

} // namespace platform
