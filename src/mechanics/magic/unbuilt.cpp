// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "mechanics/magic/area_spells.hpp"
#include "mechanics/magic/blessings.hpp"
#include "mechanics/magic/breaths.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/creation.hpp"
#include "mechanics/magic/cures.hpp"
#include "mechanics/magic/damage_spells.hpp"
#include "mechanics/magic/dispelling.hpp"
#include "mechanics/magic/enchantments.hpp"
#include "mechanics/magic/knowledge.hpp"
#include "mechanics/magic/maledictions.hpp"
#include "mechanics/magic/runes.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/transport.hpp"
#include "mechanics/magic/weapon_spells.hpp"

// A weak definition yields to an ordinary one with the same signature in another object file, so
// both can be linked without a duplicate symbol error. This body runs only when no ordinary one is
// linked, and then the call returns without any effect.
[[gnu::weak]] void obj_cast_spell(int sn, int level, character& ch, character* victim, object* obj) {}
[[gnu::weak]] void utter_spell(character& ch, int sn) {}
// The only function here that tells the character anything. The others return in silence, so this
// message shows that the weak do_cast is the one in use.
[[gnu::weak]] void do_cast(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The empty braces give false, which to a caller means that the affect did not resist. The
// ordinary definition in saves.cpp takes precedence when it is linked.
[[gnu::weak]] bool roll_dispel_save(int dispel_level, int affect_level, int duration)
{
    return {};
}
// False reads as nothing dispelled: the victim keeps its affects and no wear-off text is sent. A
// caller cannot tell this from an affect that resisted.
[[gnu::weak]] bool try_dispel(int dispel_level, character& victim, int sn)
{
    return {};
}
// A handler returns nothing, so its caller gets no sign that the empty body ran.
[[gnu::weak]] void spell_acid_blast(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_burning_hands(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cause_critical(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cause_light(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cause_serious(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_chill_touch(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_colour_spray(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_demonfire(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_dispel_evil(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_dispel_good(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_energy_drain(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_fireball(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_flamestrike(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_general_purpose(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_harm(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_high_explosive(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_lightning_bolt(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_magic_missile(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_ray_of_truth(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_shocking_grasp(int, int, character&, spell_target) {}
// The parameter types have to match the ordinary definition exactly. C++ allows overloads, so a
// handler with a different list would be a separate function, and calls made through the header's
// declaration would still end up here without an error.
[[gnu::weak]] void spell_call_lightning(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_chain_lightning(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_earthquake(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_holy_word(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_acid_breath(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_fire_breath(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_frost_breath(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_gas_breath(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_lightning_breath(int, int, character&, spell_target) {}
// When the ordinary definition sits in a static library, a linker does not usually pull in a
// library member just to replace a weak symbol that is already defined. Object files passed to it
// directly do not depend on this.
[[gnu::weak]] void spell_armor(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_bless(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_detect_evil(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_detect_good(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_detect_hidden(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_detect_invis(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_detect_magic(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_fireshield(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_fly(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_frenzy(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_giant_strength(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_haste(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_infravision(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_invisibility(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mass_invis(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_minsc_power(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_pass_door(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_protection_evil(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_protection_good(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_sanctuary(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_shield(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_stone_skin(int, int, character&, spell_target) {}
// The replacement must not be marked weak itself. Between two weak definitions the linker keeps
// one without complaint, and that one may be the empty body.
[[gnu::weak]] void spell_blindness(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_calm(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_change_sex(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_charm_person(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_curse(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_faerie_fire(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_faerie_fog(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_plague(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_poison(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_sleep(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_slow(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_weaken(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cancellation(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_dispel_magic(int, int, character&, spell_target) {}
// Deleting such a line while no other definition is linked turns a silent no-op into an undefined
// reference at link time, provided that something uses the name.
[[gnu::weak]] void spell_cure_blindness(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cure_critical(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cure_disease(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cure_light(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cure_poison(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_cure_serious(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_erecover(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_heal(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mass_healing(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mrecover(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_precover(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_refresh(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_continual_light(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_create_food(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_create_rose(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_create_spring(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_create_water(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_floating_disc(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_enchant_armor(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_enchant_weapon(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_fireproof(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_recharge(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_remove_curse(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_detect_poison(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_discern_weakness(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_identify(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_know_alignment(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_locate_object(int, int, character&, spell_target) {}
// This name and the next four have ordinary definitions in transport.cpp, which win when that file
// is linked.
[[gnu::weak]] void spell_control_weather(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_gate(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_summon(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_teleport(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_ventriloquate(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_farsight(int, int, character&, spell_target) {}
// The same holds for this handler and the one after it, whose ordinary definitions raise the
// portals in transport.cpp.
[[gnu::weak]] void spell_nexus(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_portal(int, int, character&, spell_target) {}
// Here and on the next line the ordinary definitions are those in runes.cpp. With these bodies an
// item gains neither a rune nor a scratch.
[[gnu::weak]] void spell_rune_of_warding(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_runic_scribing(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_spectral_hand(int, int, character&, spell_target) {}
// Both arguments come by reference, and neither the character nor the weapon is changed.
[[gnu::weak]] void weapon_spell(character& ch, object& weapon) {}
// False stands for a failed save. With this body halved_by_save would always give the full amount,
// and a summoned mob would have only its level, a fight, its flags or its shop to hold it back.
// The ordinary definition is in saves.cpp.
[[gnu::weak]] bool roll_spell_save(int level, character& victim, int damage_class)
{
    return {};
}
