#pragma once

#include "core/world/relations.hpp"

void set_fighting(character& ch, character& victim);

// Watches both sides of an attack across steps that can kill either.
class fight_watch {
public:
    fight_watch(character& attacker, character& victim)
        : attacker_(attacker), victim_(victim), attacker_life_(attacker), victim_life_(victim)
    {
    }

    // One of the two has died or left the world.
    bool ended() const { return attacker_life_.ended() || victim_life_.ended(); }

    // Both live, and the victim is the attacker's opponent.
    bool engaged() const { return !ended() && attacker_.fighting == &victim_; }

private:
    character& attacker_;
    character& victim_;
    life_watch attacker_life_;
    life_watch victim_life_;
};

// Defences and weapon effects are told only when neither fighter has asked for short fights.
inline bool shows_fight_details(const character& ch, const character& victim)
{
    return !(ch.comm | victim.comm).has(COMM_SHORTFIGHTS);
}
