#include "core/world/affect_aging.hpp"

#include "core/core.hpp"

namespace {

// True when the affect has run out.
bool age(affect& aff)
{
    if (aff.duration <= 0)
        return aff.duration == 0;
    --aff.duration;
    if (random_range(0, 4) == 0 && aff.level > 0)
        --aff.level;
    return false;
}

// A spell that left several affects in a row is mourned once, by the last of them.
bool ending_is_told(const affect& aff, const list<affect>& affects)
{
    const affect* next = affects.after(aff);
    return aff.sn > 0 && has_row(skill_table, aff.sn) && !(next && next->sn == aff.sn && next->duration <= 0);
}

void tell_of_ending(object& obj, int sn)
{
    // The dollar signs in the text of fanatics flame are no codes.
    const std::string_view text = skill_table[sn].object_wear_off_text;
    const act_text message = sn == sn_fanatics_flame ? act_format("%s", text) : act_text{std::string{text}};

    if (obj.carrier)
        act(message, *obj.carrier, obj, {}, TO_ACTOR);
    else if (obj.in_room && !obj.in_room->characters.empty())
        act(message, *obj.in_room->characters.first(), obj, {}, TO_ALL);
}

} // namespace

void age_affects(character& ch)
{
    for (affect& aff : ch.affected) {
        if (!age(aff))
            continue;
        if (ending_is_told(aff, ch.affected) && !skill_table[aff.sn].wear_off_text.empty())
            format_to_char(ch, "%s\n\r", skill_table[aff.sn].wear_off_text);
        affect_remove(ch, aff);
    }
}

void age_affects(object& obj)
{
    for (affect& aff : obj.affects) {
        if (!age(aff))
            continue;
        if (ending_is_told(aff, obj.affects))
            tell_of_ending(obj, aff.sn);
        if (aff.valid)
            affect_remove_object(obj, aff);
    }
}
