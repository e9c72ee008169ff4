#pragma once

#include "core/world/records.hpp"

// Takes one line from a connection that is not playing yet. It may close the connection.
void nanny(descriptor& d, std::string_view line);

// A connection that is not playing yet is closed once it has made no progress for this long: counted from its opening
// while it is at the colour question, the name or the passwords, and from its last line once it is further on.
constexpr int64_t LOGIN_PATIENCE_SECONDS = 5 * 60;

// After each line of a connection that is not playing yet.
void note_login_progress(descriptor& d);
// Once a pass.
void close_silent_connections();
