#include "staff_tools/admin/moving.hpp"

#include "core/core.hpp"

room_index* resolve_location(character* searcher, std::string_view text)
{
    if (is_integer_text(text))
        return get_room_index(to_number(text));
    if (const character* found = get_char_anywhere(searcher, text))
        return found->in_room;
    const object* obj = get_obj_anywhere(searcher, text);
    return obj ? obj->in_room : nullptr;
}
