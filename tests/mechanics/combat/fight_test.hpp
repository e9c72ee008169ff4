#pragma once

#include "mechanics/combat/fight_state.hpp"
#include "mechanics/magic/magic_test.hpp"
#include "support/programs.hpp"

// Ann, of level 50, and a guard stand in the hall. Both outlast any one blow.
class fight_test : public magic_test {
protected:
    void SetUp() override
    {
        magic_test::SetUp();
        ann = &mage("Ann");
        ann->hitroll = 5000;
        guard = &sturdy_guard();
    }

    static void engage(character& a, character& b)
    {
        set_fighting(a, b);
        set_fighting(b, a);
    }

    // Ends Ann's fight, and makes both as good as new.
    void make_peace()
    {
        clear_fighting(*ann, true);
        for (character* each : {ann, guard}) {
            strip_affects(*each);
            each->hp = each->max_hp;
            each->mana = each->max_mana;
            each->wait = each->daze = 0;
            each->position = POSITION_STANDING;
        }
    }

    // Types the line until the answer holds the text, and gives that answer.
    std::string type_until(std::string_view line, std::string_view text, auto&& prepare)
    {
        std::string answer;
        const bool found = eventually([&] {
            prepare();
            answer = type(*ann, line);
            return answer.find(text) != answer.npos;
        });
        EXPECT_TRUE(found) << line << " never answered " << text << ", but " << answer;
        return answer;
    }

    std::string open_until(std::string_view line, std::string_view text)
    {
        return type_until(line, text, [&] { make_peace(); });
    }

    std::string fight_until(std::string_view line, std::string_view text)
    {
        return type_until(line, text, [&] {
            make_peace();
            engage(*ann, *guard);
        });
    }

    // The guard runs the program whenever it hears the phrase.
    void on_hearing(std::string_view phrase, std::string_view code, trigger_flag trigger = TRIGGER_ACT)
    {
        bind_program(*guard->mob_index, trigger, phrase, code);
    }

    object& weapon(character& ch, int vnum, std::string_view keyword, int weapon_class, int location = WEAR_LOC_WIELDED)
    {
        new_object_type(vnum, keyword, ITEM_WEAPON, {weapon_class, 2, 4, attack_by_name("pierce"), 0});
        return wear(ch, vnum, location);
    }

    character* ann = nullptr;
    character* guard = nullptr;
};
