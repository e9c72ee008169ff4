#pragma once

#include <string>
#include <vector>

namespace platform {

// Replaces this process with the executable, which finds the given sockets open under the same numbers. It returns only
// on failure, with the reason in errno and nothing changed.
void become_successor(const std::string& executable, std::vector<std::string> arguments,
                      const std::vector<int>& sockets);

} // namespace platform
