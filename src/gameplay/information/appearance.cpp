/*
 * Builds the text a character sees when it looks at objects, at the people in a room or closely at
 * one person. Each text is made for one viewer, because sight, detection and settings decide what
 * appears in it. Objects are described by append_object_text, whether alone, in a list or as worn
 * equipment. show_char_closely ties the parts together: the messages about the look, the
 * description, the health bar, the equipment and perhaps a peek at the inventory. Lists and room
 * views reuse buffers that outlive the call, so neither may be started while another of its kind
 * is being built.
 */
#include "gameplay/information/appearance.hpp"

#include "core/core.hpp"
#include "mechanics/progression/improvement.hpp"

#include <algorithm>
#include <vector>

namespace {

// Indexed by wear location, so the order must follow those numbers; finger, neck and wrist appear
// twice because each has two slots. The trailing blanks line up the object names.
constexpr std::array<std::string_view, WEAR_LOC_COUNT> wear_slot_labels{
    "{D<{wused as {Wlight{D>{x     ", "{D<{wworn on {Wfinger{D>{x    ", "{D<{wworn on {Wfinger{D>{x    ",
    "{D<{wworn around {Wneck{D>{x  ", "{D<{wworn around {Wneck{D>{x  ", "{D<{wworn on {Wtorso{D>{x     ",
    "{D<{wworn on {Whead{D>{x      ", "{D<{wworn on {Wlegs{D>{x      ", "{D<{wworn on {Wfeet{D>{x      ",
    "{D<{wworn on {Whands{D>{x     ", "{D<{wworn on {Warms{D>{x      ", "{D<{wworn as {Wshield{D>{x    ",
    "{D<{wworn about {Wbody{D>{x   ", "{D<{wworn about {Wwaist{D>{x  ", "{D<{wworn around {Wwrist{D>{x ",
    "{D<{wworn around {Wwrist{D>{x ", "{D<{Wwielded{D>{x           ",   "{D<{Wsecondary weapon{D>{x  ",
    "{D<{Wheld{D>{x              ",   "{D<{Wfloating nearby{D>{x   ",   "{D<{wworn on {Wface{D>{x\t    ",
    "{W({Rlodged in a leg{W){x  ",    "{W({Rlodged in an arm{W){x ",    "{W({Rlodged in a rib{W){x  ",
    "{D<{Wnocked{D>{x            ",
};

// Stands where a combined list has no count to show.
constexpr std::string_view NO_COUNT = "     ";

void append_object_text(std::string& out, const object& obj, const character& viewer, bool short_form)
{
    // Adds nothing at all in this case, not even the marks. show_object_list later drops such
    // empty lines.
    if (obj.description.empty() || (short_form && obj.short_descr.empty()))
        return;

    const auto detects = [&](affect_flag sense, extra_flag aura) {
        return viewer.affected_by.has(sense) && obj.extra_flags.has(aura);
    };

    // Three marks of one column each, with a dot for whatever is absent or not sensed, so that
    // names line up. An invisible magic object reads [I.M] to a viewer who detects only magic.
    // Evil is tested before good and wins when both would show.
    out += obj.extra_flags.has(EXTRA_INVIS) ? "{D[{BI" : "{D[{B.";
    out += detects(AFF_DETECT_EVIL, EXTRA_EVIL) ? "{rE" : detects(AFF_DETECT_GOOD, EXTRA_BLESS) ? "{yG" : "{w.";
    out += detects(AFF_DETECT_MAGIC, EXTRA_MAGIC) ? "{MM{D]{x" : "{M.{D]{x";
    if (obj.extra_flags.has(EXTRA_HIDDEN))
        out += "{D[{rH{wi{Ddd{we{rn{D]{x";
    out += short_form ? obj.short_descr : obj.description;
}

// A line of an object list: its text lies in the list's one text, from `start` for `size` characters.
struct object_line {
    // An offset and not a view, because the shared text may move in memory as it grows.
    std::size_t start = 0;
    std::size_t size = 0;
    int count = 1;
};

// The lines of a list, their texts one after another in one text, and the output made of them. Kept from one list to
// the next, so that once they have grown, a list costs no allocation. They serve one list at a time: from gathering
// the lines to handing the output over, show_object_list only reads the objects and the viewer, and nothing runs there
// that could show another list (no act, no script, no trigger). Whatever is added there must keep it so.
struct object_list_scratch {
    std::vector<object_line> lines;
    std::string texts;
    std::string shown;
    text_buffer output;
} scratch;

// Writes each visible object's text at the end of the shared text and cuts it off again if an
// earlier line reads the same. A sword, a helmet and another like sword give two lines, the
// sword's with a count of 2. Likeness is judged by the text this viewer sees, not by the kind of
// object.
void gather_object_lines(const content_list& objects, const character& viewer, bool short_form, bool combine)
{
    std::vector<object_line>& lines = scratch.lines;
    std::string& texts = scratch.texts;
    lines.clear();
    texts.clear();
    // Makes the view afresh on each call, since adding a text can move the ones before it.
    const auto text_of = [&](const object_line& line) { return std::string_view{texts}.substr(line.start, line.size); };
    for (const object& obj : objects) {
        if (is_worn(obj) || !sees_obj(viewer, obj))
            continue;

        const std::size_t start = texts.size();
        append_object_text(texts, obj, viewer, short_form);
        const std::string_view text = std::string_view{texts}.substr(start);

        // Like objects tend to lie together, so the search starts at the newest line.
        const auto twin = combine ? std::ranges::find(lines.rbegin(), lines.rend(), text, text_of) : lines.rend();
        // Without combining, twin is always the end, so each object gets its own line.
        if (twin == lines.rend()) {
            lines.push_back({start, text.size()});
        } else {
            ++twin->count;
            texts.resize(start);
        }
    }
}

void append_char_in_room(std::string& out, const character& victim, const character& viewer)
{
    const auto tag = [&](bool applies, std::string_view text) {
        if (applies)
            out += text;
    };

    tag(victim.act.has(PLR_PK), "{R*{x");
    tag(victim.comm.has(COMM_AFK), "{D[{RAFK{D]{x");
    tag(victim.affected_by.has(AFF_INVISIBLE), "{D[{BI{bn{Dv{bi{Bs{D]{x");
    tag(victim.invis_level >= LEVEL_HERO, "{D[{mW{wiz{mi{D]{x");
    tag(victim.affected_by.has(AFF_HIDE), "{D[{rH{Did{re{D]{x");
    tag(victim.affected_by.has(AFF_CHARM), "{D[{CCh{Wa{Yr{Wm{Ced{D]{x");
    tag(victim.affected_by.has(AFF_PASS_DOOR), "{D[{WTr{wan{Dsl{wuc{Wen{wt{D]{x");
    tag(victim.affected_by.has(AFF_FAERIE_FIRE), "{D[{MPi{mn{rk A{mu{Mra{D]{x");
    // The two auras need the viewer's own detection, unlike the tags for the victim's other
    // affects.
    tag(is_evil(victim) && viewer.affected_by.has(AFF_DETECT_EVIL), "{D[{RRe{rd {DA{ru{Rra{D]{x");
    tag(is_good(victim) && viewer.affected_by.has(AFF_DETECT_GOOD), "{D[{YG{yo{Wl{wd{We{yn {YA{yu{Wr{wa{D]{x");
    tag(victim.affected_by.has(AFF_SANCTUARY), "{D[{WWhite Aura{D]{x");
    tag(is_player(victim) && victim.act.has(PLR_THIEF), "{D[{rT{DH{rI{DE{rF{D]{x");
    tag(victim.affected_by2.has(AFF2_FIRESHIELD), "{D[{RF{rir{Re{D]{x");
    tag(victim.affected_by2.has(AFF2_SHADOW_SLIP), "{D[{wShadowSlip{D]{x");
    tag(victim.affected_by2.has(AFF2_HOLY_ARMOR), "{D[{DA{Wr{Ym{Wo{Dr{D]{x");

    const bool undisturbed = victim.position == victim.start_pos && !victim.long_descr.empty();
    tag(!undisturbed && viewer.quest_mob > 0 && viewer.quest_mob == vnum_of(victim), "{D[{cTARGET{D]{x ");
    out += victim.long_descr;
}

std::string health_bar(const character& ch)
{
    // Each is one column wide, but for the last.
    constexpr std::string_view marks[] = {"{r.", "1", "{R.", "2", "{M.", "3", "{m.", "4", "{W.", "5",
                                          "{y.", "6", "{Y.", "7", "{c.", "8", "{C.", "9", "{g.", "{G10"};
    // There are 20 marks, so each stands for 5 percent. The last one, "10", takes two columns,
    // which makes the full width 21.
    constexpr int MARK_COUNT = std::ssize(marks);
    constexpr int WIDTH = MARK_COUNT + 1;

    // Multiplied in 64 bits so that large hit points don't overflow, and rounded down: 45 of 100
    // gives 9 marks, followed by 12 blanks. A maximum of 0 or less gives an empty bar instead of a
    // division by zero.
    const int64_t filled = ch.max_hp > 0 ? int64_t{ch.hp} * MARK_COUNT / ch.max_hp : 0;
    // Hit points below 0 show an empty bar, and those above the maximum a full one.
    const int shown = std::clamp(saturate(filled), 0, MARK_COUNT);

    std::string bar = "{D[";
    for (int mark = 0; mark < shown; ++mark)
        bar += marks[mark];
    // A full bar already fills the width; padding it would add one blank too many.
    if (shown < MARK_COUNT)
        bar.append(WIDTH - shown, ' ');
    return bar += "{D]{x \n\r";
}

void announce_look(character& victim, character& viewer)
{
    if (&victim == &viewer)
        return act("$n looks at $mself.", viewer, {}, {}, TO_ROOM);

    act("$n looks at you.", viewer, {}, victim, TO_VICT);
    act("$n looks at $N.", viewer, {}, victim, TO_ROOM_NOT_VICT);
}

void show_equipment_of(character& victim, character& viewer)
{
    bool headed = false;
    for (int location = 0; location < WEAR_LOC_COUNT; ++location) {
        const object* obj = get_obj_at_wear_loc(victim, location);
        if (!obj || !sees_obj(viewer, *obj))
            continue;

        // exchange returns the old value, so the heading is printed once, before the first item
        // the viewer can see, and not at all when there is none.
        if (!std::exchange(headed, true)) {
            text_to_char("\n\r", viewer);
            act("$N is using:", viewer, {}, victim, TO_ACTOR);
        }
        show_worn_object(*obj, viewer);
    }
}

} // namespace

// Uses a string of its own and not the scratch buffers, so it does not disturb a list that is
// being built.
std::string object_display_text(const object& obj, const character& viewer, bool short_form)
{
    std::string text;
    append_object_text(text, obj, viewer, short_form);
    return text;
}

void show_object_list(const content_list& objects, character& viewer, bool short_form, bool show_nothing)
{
    if (!viewer.desc)
        return;

    // Mobiles always get combined lists; players choose with COMM_COMBINE.
    const bool combine = is_npc(viewer) || viewer.comm.has(COMM_COMBINE);
    gather_object_lines(objects, viewer, short_form, combine);
    const std::vector<object_line>& lines = scratch.lines;
    if (lines.empty()) {
        if (show_nothing)
            format_to_char(viewer, "%sNothing.\n\r", combine ? NO_COUNT : empty_string);
        return;
    }

    text_buffer& output = scratch.output;
    reset_buf(output);
    output.size = TEXT_BUFFER_DEFAULT_SIZE;
    std::string& shown = scratch.shown;
    for (const object_line& line : lines) {
        if (line.size == 0)
            continue;
        shown.clear();
        // The count takes five columns, as NO_COUNT does, so single objects line up with counted
        // ones. From 100 on the count is wider.
        if (line.count > 1)
            append_format(shown, "(%2d) ", line.count);
        else if (combine)
            shown += NO_COUNT;
        shown.append(scratch.texts, line.start, line.size).append("\n\r");
        // A line that is refused ends the list; what was added before it is still sent.
        if (!append_line(output, shown))
            break;
    }
    paged_text_to_char(buf_text(output), viewer);
}

void show_worn_object(const object& obj, const character& viewer)
{
    std::string line{row_of(wear_slot_labels, obj.wear_loc)};
    // An item the viewer can't see keeps its slot label but not its name. show_equipment_of skips
    // such items before it calls this.
    if (sees_obj(viewer, obj)) {
        append_object_text(line, obj, viewer, true);
        line += "\n\r";
    } else {
        line += "something.\n\r";
    }
    text_to_char(line, viewer);
}

void show_room_occupants(const occupant_list& occupants, const character& viewer)
{
    const int trust = effective_trust(viewer);
    // Kept from one look to the next, so that it seldom allocates: nothing that runs here shows another room.
    static std::string lines;
    lines.clear();
    for (const character& occupant : occupants) {
        // Leaves out the viewer itself and anyone whose invisibility level is above the viewer's
        // trust; for those not even the red eyes are shown.
        if (&occupant == &viewer || occupant.invis_level > trust)
            continue;

        if (sees_char(viewer, occupant))
            append_char_in_room(lines, occupant, viewer);
        else if (occupant.affected_by.has(AFF_INFRARED) && room_is_unlit(*viewer.in_room))
            lines += "You see glowing red eyes watching YOU!\n\r";
    }
    if (!lines.empty())
        text_to_char(lines, viewer);
}

void show_char_closely(character& victim, character& viewer)
{
    // The watches must be set before the messages go out, since either character may be gone
    // afterwards, and then neither reference may be used.
    const life_watch victim_life{victim};
    const life_watch viewer_life{viewer};
    // When the victim can't see the viewer, neither the victim nor the room is told of the look.
    if (sees_char(victim, viewer))
        announce_look(victim, viewer);
    if (victim_life.ended() || viewer_life.ended())
        return;

    if (victim.description.empty())
        act("You see nothing special about $M.", viewer, {}, victim, TO_ACTOR);
    else
        text_to_char(victim.description, viewer);

    format_to_char(viewer, "%s\n\r%s", capitalize_first(name_seen_by(victim, viewer)), health_bar(victim));
    show_equipment_of(victim, viewer);

    // Players only, and never on oneself. A failed roll gives no message and no chance to improve
    // the skill.
    if (&victim != &viewer && is_player(viewer) && random_percent() < get_skill(viewer, sn_peek)) {
        text_to_char("\n\rYou peek at the inventory:\n\r", viewer);
        improve_skill(viewer, sn_peek, true, 4);
        // The list leaves out worn objects, which the equipment above has already covered.
        show_object_list(victim.carrying, viewer, true, true);
    }
}
