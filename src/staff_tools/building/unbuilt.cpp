// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "staff_tools/building/area_copy.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/bindings.hpp"
#include "staff_tools/building/deleting.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"
#include "staff_tools/building/editors.hpp"
#include "staff_tools/building/entry_commands.hpp"
#include "staff_tools/building/help_editor.hpp"
#include "staff_tools/building/mobile_editor.hpp"
#include "staff_tools/building/object_editor.hpp"
#include "staff_tools/building/program_editors.hpp"
#include "staff_tools/building/reset_editor.hpp"
#include "staff_tools/building/saving.hpp"

// A weak definition yields at link time to an ordinary one with the same name and parameter types,
// and serves when there is none; the two together are no duplicate symbol error. The empty braces
// return the zero value of the return type, here false.
[[gnu::weak]] bool dispatch_editor(descriptor& d)
{
    return {};
}
// Denies everyone every area. "asave world" then gathers no areas, and since an empty set passes
// may_save, it still writes the guild data and the area list.
[[gnu::weak]] bool may_build(const character& ch, const area& region)
{
    return {};
}
// Answers null, which stands for no area, so a caller has to test the pointer before using it.
[[gnu::weak]] area* area_of_vnum(int vnum)
{
    return {};
}
// A command returns nothing to its caller, so the player is told in words. Each command has its
// own weak symbol, so one can be replaced without touching the others.
[[gnu::weak]] void do_aedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_alist(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_edit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_gedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_hedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_medit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_oedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_opedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_redit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_rpedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_resets(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_reload(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_copy_area(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_mpedit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] bool save_world()
{
    return true;
}
// Has the same parameters as the ordinary definition in saving.cpp, which wins when both are
// linked.
[[gnu::weak]] void do_asave(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// An empty name, not an error: the caller gets a valid string with nothing in it.
[[gnu::weak]] std::string editor_name(const character& ch)
{
    return {};
}
[[gnu::weak]] std::string editor_vnum(const character& ch)
{
    return {};
}
// A const object at namespace scope is private to its file unless it is declared extern, and a
// weak symbol must be visible to the linker. That is why extern stands on a definition with an
// initialiser.
[[gnu::weak]] extern const olc_command_table object_olc_commands{};
[[gnu::weak]] extern const olc_command_table mobile_olc_commands{};
[[gnu::weak]] extern const olc_command_table mpcode_olc_commands{};
[[gnu::weak]] extern const olc_command_table opcode_olc_commands{};
[[gnu::weak]] extern const olc_command_table rpcode_olc_commands{};
// The handlers from here on answer false and, unlike the commands above, send the character no
// text.
[[gnu::weak]] bool oedit_create(character& ch, std::string_view argument)
{
    return {};
}
[[gnu::weak]] bool oedit_show(character& ch, std::string_view argument)
{
    return {};
}
[[gnu::weak]] bool medit_create(character& ch, std::string_view argument)
{
    return {};
}
[[gnu::weak]] bool medit_show(character& ch, std::string_view argument)
{
    return {};
}
// The delete handlers leave the record as it is, and false keeps that from looking like a success.
[[gnu::weak]] bool medit_delete(character& ch, std::string_view argument)
{
    return {};
}
[[gnu::weak]] bool oedit_delete(character& ch, std::string_view argument)
{
    return {};
}
[[gnu::weak]] bool redit_delete(character& ch, std::string_view argument)
{
    return {};
}
// Reads nothing from the prototype and keeps no reference to it; the members get only their
// default initialisation.
[[gnu::weak]] prototype_change::prototype_change(const obj_index& prototype) {}
