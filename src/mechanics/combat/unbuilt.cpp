// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "mechanics/combat/combat_skills.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/damage_effects.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_commands.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"

[[gnu::weak]] void fight_update() {}
[[gnu::weak]] void attack_round(character& ch, character& victim, int damage_type) {}
[[gnu::weak]] bool can_use_skill(const character& ch, std::string_view skill_name)
{
    // Empty braces make a bool false, so with this body nobody can use any skill.
    return {};
}
// With this body a round still runs through its rolls and calls to improve_skill, but no blow
// lands.
[[gnu::weak]] void one_hit(character& ch, character& victim, int damage_type, bool second_weapon) {}
[[gnu::weak]] bool damage(character& ch, character& victim, int amount, int damage_type, int damage_class, bool shown)
{
    return {};
}
[[gnu::weak]] void set_position_from_hp(character& ch) {}
[[gnu::weak]] bool is_safe(character& ch, character& victim)
{
    // False means not protected, so this body lets every attack through.
    return {};
}
[[gnu::weak]] bool is_safe_from_spell(character& ch, character& victim, bool area_spell)
{
    // As with is_safe, false leaves the victim open to the spell.
    return {};
}
[[gnu::weak]] void check_killer(character& ch, character& victim) {}
[[gnu::weak]] void set_fighting(character& ch, character& victim) {}
[[gnu::weak]] void finish_kill(character& killer, character& victim) {}
[[gnu::weak]] void acid_damage_effect(spell_target target, int level, int amount) {}
[[gnu::weak]] void cold_damage_effect(spell_target target, int level, int amount) {}
// The fire, cold and shock effects are named in the table of elemental weapons, which needs their
// addresses to link even if no such weapon is ever used.
[[gnu::weak]] void fire_damage_effect(spell_target target, int level, int amount) {}
[[gnu::weak]] void poison_damage_effect(spell_target target, int level, int amount) {}
[[gnu::weak]] void shock_damage_effect(spell_target target, int level, int amount) {}
[[gnu::weak]] void disarm_victim(character& ch, character& victim) {}
[[gnu::weak]] void do_backstab(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_bash(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_berserk(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_dirt(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_disarm(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_kick(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rescue(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_trip(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_whirlwind(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_flee(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_kill(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_murde(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_murder(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sla(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_slay(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_surrender(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// With this body ch.fighting stays set, so fight_update goes on to the assist check and the
// triggers for a fighter that it meant to stop.
[[gnu::weak]] void clear_fighting(character& ch, bool both) {}
