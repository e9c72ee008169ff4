#pragma once

#include "core/net/act.hpp"
#include "mechanics/combat/fight_state.hpp"

#include <optional>

// The small steps that spell handlers are made of.

// A caster and a victim, watched across whatever can kill or move either: a blow, or a message that a program hears.
class engagement {
public:
    engagement(character& ch, character& victim) : ch_(ch), victim_(victim), lives_(ch, victim) {}

    bool both_live() const { return !lives_.ended(); }
    // Both live, in one room.
    bool holds() const { return both_live() && ch_.in_room == victim_.in_room; }

    // These two do nothing unless it holds.
    void hurt(int amount, int damage_type, int damage_class) const;
    // The victim answers with a round of its own, even in the middle of a fight; never against itself.
    void retaliate() const;

private:
    character& ch_;
    character& victim_;
    fight_watch lives_;
};

// A row of a table of spells, found while compiling.
consteval const auto& row_for_spell(const auto& table, int sn)
{
    auto row = std::begin(table);
    while (row->sn != sn)
        ++row;
    return *row;
}

// Tells the reason, and is the empty answer of a search.
std::nullopt_t refuse_cast(std::string_view reason, const character& ch);

// One text for a caster who is the target, another for one who aimed at $N.
void tell_caster(character& ch, character& victim, std::string_view to_self, act_template about_other);
// Only when the caster is not the target.
void confirm_to_caster(const character& ch, const character& victim, std::string_view text = "Ok.\n\r");
// One text for the character, another about $n for the rest of its room.
void announce(character& subject, std::string_view to_subject, act_template to_room);
// The same text for the actor and for the rest of the room, about the object $p.
void show_object_event(act_template text, character& ch, object& obj);

// Adds the affect, and then its twin that changes another value.
void affect_add_twins(character& victim, affect aff, int twin_location, int twin_modifier);
// Adds the affect to an object, and its modifier to whoever wears the object: both are taken back together.
void affect_add_object_and_wearer(object& obj, const affect& aff);

// A new object on the floor; null when the world lacks its prototype.
object* conjure_into_room(int vnum, room_index& room);

// From the lower to the higher amount for each of the caster's own levels.
int roll_per_level(const character& ch, int low, int high);

// By how much haste, slowness and strength change their stat: 1 to 4.
int tiered_bonus(int level);
