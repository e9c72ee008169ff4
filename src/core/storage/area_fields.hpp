#pragma once

#include "core/storage/text_reader.hpp"
#include "core/world/records.hpp"

// What the forms of area sections have in common. All of it runs during boot only, where any fault is the end.

// The area whose header the file being read holds; null until that header.
inline area* loading_area = nullptr;

// A new last area of area_list, due for its first reset.
area& begin_area();
void require_area_header(format_for<> complaint);
void require_vnum_in_range(int vnum);
void widen_area_vnums(int vnum);

// Records with nothing set, unlike those that the editors start from.
mob_index& blank_mobile();
obj_index& blank_object();

// The vnum must be in range and free.
void claim_mobile_vnum(mob_index& mob, int vnum);
void claim_object_vnum(obj_index& obj, int vnum);
void claim_room_vnum(room_index& room, int vnum);

// A finished record joins the last area and can be looked up.
void link_record(mob_index& mob);
void link_record(obj_index& obj);
void link_record(room_index& room);

// The vnum after the mark that opens a positional record; 0 ends the section.
int read_record_vnum(text_reader& file, std::string_view marks, format_for<> mark_missing);

// For a text that was changed after reading: instances share a boot text, but would each copy any other.
std::string_view as_boot_text(std::string_view text);

// A mobile has the bits of its race besides those that the file gives it.
template <class... Enums>
void read_flags_with(text_reader& file, flags<Enums...>& word, auto racial_bits)
{
    fread_flags(file, word);
    word.set(racial_bits);
}

// The flag words of a mobile that a file can take racial bits out of again, under their names in each form.
struct removable_flags {
    std::string_view positional_name;
    std::string_view key;
    void (*remove)(mob_index& mob, flag_bits bits);
};

extern const std::array<removable_flags, 10> removable_flag_words;

// The four that begin a positional record.
void read_mobile_texts(text_reader& file, mob_index& mob);
std::array<int, 3> read_dice(text_reader& file);
void read_armor(text_reader& file, mob_index& mob);
void read_act_flags(text_reader& file, mob_index& mob);

// An unknown word gives standing, none and medium.
int read_position(text_reader& file);
int read_sex(text_reader& file);
int read_size(text_reader& file);

// Their form depends on the item type, which must be set.
void read_object_values(text_reader& file, obj_index& obj);
int read_condition(text_reader& file);
// A location and a modifier; read_flag_apply takes bits after them.
affect& read_apply(text_reader& file, obj_index& obj);
void read_flag_apply(text_reader& file, obj_index& obj, affect_where where);

void read_extra_desc(text_reader& file, list<extra_desc>& entries);
int read_door(text_reader& file, const room_index& room);
// What follows the door number.
void read_exit(text_reader& file, room_index& room, int door);

void read_trigger(text_reader& file, mob_index& mob);
void read_trigger(text_reader& file, obj_index& obj);
void read_trigger(text_reader& file, room_index& room);
