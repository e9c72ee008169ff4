#pragma once

#include "core/world/records.hpp"

// Lives while a program, or a line that one forced, is running. Meanwhile the interpreter keeps its dangerous commands
// out of reach, and all that the outermost scope sets off shares one allowance of commands: the call limit alone would
// still let programs that call or force each other several times over keep the server busy for hours.
class script_scope {
public:
    script_scope();
    ~script_scope();
    script_scope(const script_scope&) = delete;
    script_scope& operator=(const script_scope&) = delete;

    // Counts one command. False once the allowance is used up, which is logged the first time.
    [[nodiscard]] bool allows_command(std::string_view line) const;
};

// The character runs the line on a script's orders.
void run_scripted_line(character& ch, std::string_view line);
