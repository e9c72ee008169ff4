// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "core/storage/area_list.hpp"
#include "core/storage/player_file.hpp"
#include "core/storage/resets.hpp"

// Weak symbols yield at link time to an ordinary definition with the same signature, so one can be
// added elsewhere without a clash; a signature that differs makes an overload instead.
[[gnu::weak]] void reset_room(room_index* room) {}
[[gnu::weak]] void reset_area(area& region) {}
[[gnu::weak]] void age_areas() {}
[[gnu::weak]] void add_room_reset(room_index* room, reset& command) {}
[[gnu::weak]] void load_area_files() {}
[[gnu::weak]] std::string_view greeting_text()
{
    return {};
}
[[gnu::weak]] bool name_is_acceptable(std::string_view name)
{
    // A value-initialised bool is false, so every name is refused here.
    return {};
}
[[gnu::weak]] std::string player_file_path(std::string_view name)
{
    return {};
}
[[gnu::weak]] bool save_char_obj(character& ch)
{
    return {};
}
[[gnu::weak]] load_result load_char_obj(descriptor& d, std::string_view name)
{
    return {};
}
