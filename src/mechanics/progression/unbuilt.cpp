// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "mechanics/progression/class_files.hpp"
#include "mechanics/progression/improvement.hpp"
#include "mechanics/progression/levels.hpp"
#include "mechanics/progression/practice.hpp"
#include "mechanics/progression/remort.hpp"
#include "mechanics/progression/skill_groups.hpp"
#include "mechanics/progression/talents.hpp"

// A weak definition yields at link time to an ordinary one with the same signature, without a
// clash. A changed parameter type would make a separate overload instead, so signatures here must
// follow the headers. A linker does not pull a member out of a static library merely to replace a
// weak definition, so the object file with the real one has to be linked itself.
[[gnu::weak]] void load_classes() {}
// An empty initialiser makes an int 0, so each name gets the same group number.
[[gnu::weak]] int group_by_name(std::string_view name)
{
    return {};
}
[[gnu::weak]] void learn_group(character& ch, int group) {}
[[gnu::weak]] void learn_skill_or_group(character& ch, std::string_view name, bool pay) {}
// The commands answer with a line of text, so that a player who types one sees a reply.
[[gnu::weak]] void do_gain(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_groups(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_skills(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_spells(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The bodies from here to the next command leave the character untouched, and callers get no sign
// of it.
[[gnu::weak]] void improve_skill(character& ch, int sn, bool success, int multiplier) {}
[[gnu::weak]] void add_experience(character& ch, int gain) {}
[[gnu::weak]] void apply_level_gains(character& ch, bool silent) {}
[[gnu::weak]] void apply_autotitle(character& ch) {}
[[gnu::weak]] void do_practice(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_train(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_remor(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_remort(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// talents.cpp has ordinary definitions of this and of the other talent functions below; linked
// together, those take effect.
[[gnu::weak]] int return_skill_str(const character& ch, std::string_view path)
{
    return {};
}
[[gnu::weak]] int return_bonus(const character& ch, std::string_view path)
{
    return {};
}
[[gnu::weak]] int talent_bonus_for_skill(const character& ch, int sn)
{
    return {};
}
[[gnu::weak]] void set_all_talents(character& ch, int level) {}
[[gnu::weak]] void recalc_all_talents(character& ch) {}
[[gnu::weak]] void gain_sp(character& ch, character& victim) {}
[[gnu::weak]] void convert_character(character& ch) {}
[[gnu::weak]] void do_recordsn(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_remtalents(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_talents(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_upgrade(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// A flat 1000 for any character and any number of points.
[[gnu::weak]] int level_exp_cost(const character& ch, int points)
{
    return 1000;
}
// -1 and not 0, because 0 would name a real slot, while callers read -1 as a skill without a
// talent.
[[gnu::weak]] int skill_talent_slot(int sn)
{
    return -1;
}
