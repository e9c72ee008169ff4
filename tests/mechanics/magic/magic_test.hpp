#pragma once

#include "mechanics/magic/casting.hpp"
#include "support/game_test.hpp"

class magic_test : public game_test {
protected:
    // Enough to outlast any one spell or round.
    static constexpr int STURDY = 30000;

    // Casts at its full level, and has mana and hit points to spare.
    character& mage(std::string_view name, int level = 50, int room = HALL)
    {
        character& ch = player(name, {.room = room, .level = level, .char_class = CLASS_MAGE});
        ch.hp = ch.max_hp = ch.pcdata->perm_hp = STURDY;
        ch.mana = ch.max_mana = ch.pcdata->perm_mana = 1000;
        return ch;
    }

    character& sturdy_guard(int room = HALL)
    {
        character& guard = mobile(GUARD, room);
        guard.hp = guard.max_hp = STURDY;
        return guard;
    }

    // Kills any mortal whom it hits.
    character& slayer()
    {
        character& guard = sturdy_guard();
        guard.level = 100;
        guard.hitroll = 5000;
        guard.damroll = 100'000;
        guard.imm_flags = IMM_MAGIC;
        return guard;
    }

    // Without the line break that precedes output which answers no typed line.
    std::string heard(character& ch)
    {
        std::string output = game_test::heard(ch);
        return output.starts_with("\n\r") ? output.substr(2) : output;
    }

    // What the caster reads when the handler runs, with no cost, safety check or answer around it.
    std::string release(int sn, int level, character& ch, spell_target target = {}, std::string_view text = "")
    {
        heard(ch);
        cast_target_text = text;
        release_spell(sn, level, ch, target);
        return heard(ch);
    }

    // No save is certain to fail, so a test tries until the dice allow what it is about.
    static bool eventually(auto&& attempt)
    {
        for (int tries = 0; tries < 2000; ++tries)
            if (attempt())
                return true;
        return false;
    }

    bool lay(int sn, int level, character& ch, character& victim)
    {
        return eventually([&] {
            release(sn, level, ch, victim);
            clear_fighting(victim, true);
            ch.hp = ch.max_hp;
            victim.hp = victim.max_hp;
            return has_affect_sn(victim, sn);
        });
    }

    static int occurrences(std::string_view part, std::string_view text)
    {
        int count = 0;
        for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
};
