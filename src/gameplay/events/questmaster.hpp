#pragma once

#include "core/base/format.hpp"
#include "core/net/act.hpp"
#include "gameplay/talk/speech.hpp"

// A player's dealings with a questmaster. Whatever is said or done in the room can start a program that removes either
// of them, so each step makes its changes first and talks afterwards.
struct quest_visit {
    character& ch;
    character& master;

    bool both_present() const { return ch.valid && master.valid; }

    template <class... Args>
    void say(format_for<Args...> format, const Args&... args) const
    {
        if (both_present())
            do_say(master, format_text(format, args...));
    }

    // $n is the player, $N the questmaster and $p the item.
    void show(act_template text, act_target audience, object* item = nullptr) const
    {
        if (both_present())
            act(text, ch, item, master, audience);
    }
};

void list_quest_goods(const quest_visit& visit);
void buy_quest_goods(const quest_visit& visit, std::string_view name);
