// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/movement/doors.hpp"
#include "gameplay/movement/portals.hpp"
#include "gameplay/movement/positions.hpp"
#include "gameplay/movement/recall.hpp"
#include "gameplay/movement/walking.hpp"

// A weak definition gives way at link time to an ordinary one of the same name and parameter
// types, so both can be linked without a clash. Where this one is used, the call returns silently
// and the character stays put.
[[gnu::weak]] void do_move(character& ch, int door, bool following) {}
// The parameter types must match the ordinary definition exactly. With a different type the two
// are separate overloads, and callers of this signature would still get the refusal below.
[[gnu::weak]] void do_down(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_east(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_north(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_south(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_up(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_west(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// If ordinary definitions come from a static library, the linker does not fetch an archive member
// merely to replace a weak definition it already has; such objects must be linked in directly or
// by other means.
[[gnu::weak]] void do_close(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_lock(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_open(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pick(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_unlock(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// From here to do_wake the commands have ordinary definitions in positions.cpp, which win when
// both objects are linked.
[[gnu::weak]] void do_hide(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rest(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sleep(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sneak(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_stand(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_visible(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wake(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The three commands from here on give way in the same way to recall.cpp.
[[gnu::weak]] void do_clanrecall(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_recall(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_speedwalk(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// Returns a null pointer, so a caller linked against this one has to be ready for having no room.
[[gnu::weak]] room_index* random_room(character& ch)
{
    return {};
}
[[gnu::weak]] void do_enter(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
