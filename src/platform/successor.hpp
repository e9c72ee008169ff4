#pragma once

#include <string>
#include <vector>

namespace platform {

// Replaces this process with the executable, which finds the given sockets open under the same numbers. It returns only
// on failure, with the reason in errno and nothing changed.
void become_successor(const std::string& executable, std::vector<std::string> arguments,
                      const std::vector<int>& sockets);

// Closes the handles here at once, and for good in a process of their own that ends when it has closed them: what
// closing the last handle of a file waits for then holds up neither this process nor a successor.
void close_beside(std::vector<int> handles);

} // namespace platform
