// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "mechanics/classes/dagashi.hpp"
#include "mechanics/classes/draconian.hpp"
#include "mechanics/classes/forms.hpp"
#include "mechanics/classes/golems.hpp"
#include "mechanics/classes/legionare.hpp"
#include "mechanics/classes/sensei.hpp"
#include "mechanics/classes/tao_and_esper.hpp"
#include "mechanics/classes/zealot.hpp"

// The weak mark lets the linker prefer an ordinary definition of the same function, and this body
// runs only if none is linked. The parameter types must match exactly, because the C++ symbol name
// includes them; a different list makes a separate overload and leaves this one in use. A linker
// does not fetch a member from a static library just to replace a weak definition, so the
// replacing object has to be linked in its own right.
[[gnu::weak]] void do_burst_of_speed(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_circle(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_coat(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_gouge(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The spell bodies are empty, so unlike the commands they send no line: a cast that lands here
// changes nothing and says nothing.
[[gnu::weak]] void spell_dragonfury(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_elemental_wrath(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_exodus(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mystic_sight(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_skeleton_dance(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_thermonuclear_blast(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_venom_lance(int, int, character&, spell_target) {}
// Each handler declared in legionare.hpp has a body here that ignores its argument and answers
// with one line.
[[gnu::weak]] void do_emerge(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_enterfort(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_exitfort(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_fortify(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_phalanx(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_shield_wall(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_strike(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// This one, do_shadowslip and do_triple_kick also have ordinary definitions in sensei.cpp. When
// both objects are linked, those win without a duplicate-symbol error, and these bodies are
// dropped.
[[gnu::weak]] void do_haduken(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_shadowslip(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_triple_kick(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The nine spells from here to spell_vise_grip have ordinary definitions in tao_and_esper.cpp,
// which take precedence in the same way.
[[gnu::weak]] void spell_elemental_shield(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_giga_blast(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_hold_person(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mind_blast(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mind_crush(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_mind_thrust(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_repulsar(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_supernova(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_vise_grip(int, int, character&, spell_target) {}
// This command and the six spells after it are defined without the weak mark in zealot.cpp, so
// those versions are the ones linked beside this object.
[[gnu::weak]] void do_smite(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void spell_divine_right(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_fanatics_flame(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_greater_healing(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_heavenly_justice(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_holy_armor(int, int, character&, spell_target) {}
[[gnu::weak]] void spell_judgement(int, int, character&, spell_target) {}
[[gnu::weak]] void form_smiling_death(int, int, character&, spell_target) {}
[[gnu::weak]] void form_mantis_dance(int, int, character&, spell_target) {}
// The ordinary definition is in sensei.cpp, beside the commands, although this weak one sits among
// the forms.
[[gnu::weak]] void form_deadly_fingertips(int, int, character&, spell_target) {}
[[gnu::weak]] void do_execute(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_forms(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The empty braces make false, so a caller that lands here is told that nothing was dropped, and
// neither the victim nor the room is changed.
[[gnu::weak]] bool golem_component_drop(character& victim, room_index& room)
{
    return {};
}
[[gnu::weak]] void do_create_golem(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
