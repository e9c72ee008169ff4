#pragma once

#include "core/net/act.hpp"

#include <vector>

struct slay_message {
    int number = 0;
    std::string name;
    std::string owner;
    std::string victim_msg;
    std::string char_msg;
    std::string room_msg;
};
inline std::vector<slay_message> slay_message_list;

void load_slay_messages();

// A typed slay text as a template: only its name and pronoun codes expand.
act_text slay_template(std::string_view text);

void do_editslay(character& ch, std::string_view argument);
