/*
 * Adds, deletes, lists and copies the programs bound to a mobile, object or room, with one set of
 * functions for all three. What differs between them, the replies and the trigger table, comes
 * from the row of binding_kinds that owner.kind selects. The functions keep two things in step:
 * the list of bindings and the owner's trigger flags, which hold a trigger as long as some binding
 * uses it. Adding and copying go through new_binding, which also ties the areas, while deleting
 * rebuilds the flags from the bindings that are left. Input is checked in full before the list is
 * touched, so a refusal leaves the owner as it was.
 */
#include "staff_tools/building/bindings.hpp"

#include "core/core.hpp"
#include "scripting/inspection.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"

namespace {

// A row has to give its own replies, but heading and row fall back to the plain layout, which
// objects and rooms use. The values for row are passed in the order number, vnum, trigger name,
// phrase, so a replacement must take them in that order.
struct binding_kind {
    const flag_table& triggers;
    std::string_view help_topic;
    std::string_view add_syntax;
    std::string_view no_program;
    std::string_view added;
    std::string_view delete_syntax;
    std::string_view negative_number;
    std::string_view no_bindings;
    std::string_view no_such_binding;
    std::string_view removed;
    format_for<int> title;
    std::string_view heading = " Number Vnum Trigger Phrase\n\r"
                               " ------ ---- ------- ------\n\r";
    format_for<int, int, std::string_view, std::string_view> row = "[%5d] %4d %7s %s\n\r";
};

// By prog_owner_kind.
constexpr binding_kind binding_kinds[] = {
    {
        .triggers = mprog_trigger_names,
        .help_topic = "mprog",
        .add_syntax = "Syntax:   addmprog [vnum] [trigger] [phrase]\n\r",
        .no_program = "No such MOBProgram.\n\r",
        .added = "Mprog Added.\n\r",
        .delete_syntax = "Syntax:  delmprog [#mprog]\n\r",
        .negative_number = "Only non-negative mprog-numbers allowed.\n\r",
        .no_bindings = "MEdit:  Non existant mprog.\n\r",
        .no_such_binding = "No such mprog.\n\r",
        .removed = "Mprog removed.\n\r",
        .title = "\n\rMOBPrograms for [%5d]:\n\r",
        .heading = " {GNumber {YVnum {RTrigger {CPhrase\n\r"
                   " {G------ {Y---- {R------- {C------\n\r",
        .row = "{D[{G%5d{D] {Y%4d {R%7s {C%s\n\r{x",
    },
    {
        .triggers = oprog_trigger_names,
        .help_topic = "oprog",
        .add_syntax = "Syntax:   addoprog [vnum] [trigger] [phrase]\n\r",
        .no_program = "No such OBJProgram.\n\r",
        .added = "Oprog Added.\n\r",
        .delete_syntax = "Syntax:  deloprog [#oprog]\n\r",
        .negative_number = "Only non-negative oprog-numbers allowed.\n\r",
        .no_bindings = "OEdit:  Non existant oprog.\n\r",
        .no_such_binding = "No such oprog.\n\r",
        .removed = "Oprog removed.\n\r",
        .title = "\n\rOBJPrograms for [%5d]:\n\r",
    },
    {
        .triggers = rprog_trigger_names,
        .help_topic = "rprog",
        .add_syntax = "Syntax:   addrprog [vnum] [trigger] [phrase]\n\r",
        .no_program = "No such ROOMProgram.\n\r",
        .added = "Rprog Added.\n\r",
        .delete_syntax = "Syntax:  delrprog [#rprog]\n\r",
        .negative_number = "Only non-negative rprog-numbers allowed.\n\r",
        .no_bindings = "REdit:  Non existant rprog.\n\r",
        .no_such_binding = "No such rprog.\n\r",
        .removed = "Rprog removed.\n\r",
        .title = "\n\rROOMPrograms for [%5d]:\n\r",
    },
};

// The objects and mobiles in the world are counted as listening as their prototype's flags say, so every change goes
// through here.
void change_triggers(const binding_owner& owner, flags<trigger_flag> triggers)
{
    // The new set goes into the record first, because recount_listeners is handed only the old one
    // and has to find the new one in the record. A room has neither pointer set, so for it just
    // the flags change.
    const flags<trigger_flag> before = std::exchange(owner.trigger_flags, triggers);
    if (owner.prototype)
        recount_listeners(*owner.prototype, before);
    if (owner.mobile)
        recount_listeners(*owner.mobile, before);
}

// Programs are never deleted, so only a new binding ties areas.
prog_entry& new_binding(binding_owner owner, const prog_code& program, trigger_flag trigger, std::string_view phrase)
{
    // The entry comes back in no list yet, and the caller decides which end it joins. The owner's
    // flags already include its trigger by then, so a caller must not drop the entry.
    prog_entry& binding = alloc_prog_entry();
    binding.trigger = trigger;
    binding.phrase = phrase;
    binding.vnum = program.vnum;
    binding.code = program.code;
    // Works on a copy, so that change_triggers still sees the old set in the record. A trigger
    // that another binding already uses is simply set again and the flags stay the same.
    flags<trigger_flag> triggers = owner.trigger_flags;
    triggers.set(trigger);
    change_triggers(owner, triggers);
    // A program may belong to no area, and then there is nothing to tie.
    if (program.area)
        tie_areas(owner.region, *program.area);
    return binding;
}

} // namespace

// Takes three arguments in the order vnum, trigger, phrase and ignores whatever follows the third.
// The checks run from syntax to trigger to program, so a builder who gets both the trigger and the
// vnum wrong hears about the trigger first.
bool add_binding(character& ch, std::string_view argument, binding_owner owner)
{
    const binding_kind& kind = binding_kinds[owner.kind];
    const std::string vnum = peel_argument(argument);
    const std::string trigger_word = peel_argument(argument);
    const std::string phrase = peel_argument(argument);
    if (!is_integer_text(vnum) || trigger_word.empty() || phrase.empty())
        return refuse(kind.add_syntax, ch);

    // One name only: an area file has no word for two triggers at once.
    const int trigger = flag_bit_by_name(trigger_word, kind.triggers);
    // Zero means that the table has no such name. The help call lists the valid ones and answers
    // false, which serves as this function's refusal as well.
    if (trigger == 0) {
        text_to_char("Valid flags are:\n\r", ch);
        return show_olc_help(ch, kind.help_topic);
    }
    // The owner's kind is part of the lookup, so that a room, say, is given a room program.
    const prog_code* program = get_prog_code(to_number(vnum), owner.kind);
    if (!program)
        return refuse(kind.no_program, ch);

    // The newest binding goes to the front and becomes number 0 in show_bindings, which moves the
    // numbers of the older ones up by one.
    owner.bindings.push_front(new_binding(owner, *program, static_cast<trigger_flag>(trigger), phrase));
    return confirm(kind.added, ch);
}

// The number is the position that show_bindings prints, counted from 0, and not the vnum of the
// program. Deleting number 1 of three makes the old number 2 the new number 1.
bool delete_binding(character& ch, std::string_view argument, binding_owner owner)
{
    const binding_kind& kind = binding_kinds[owner.kind];
    const std::string number = peel_argument(argument);
    if (!is_integer_text(number))
        return refuse(kind.delete_syntax, ch);
    // element_at would find nothing for a negative index either, so this check only gives the
    // builder a clearer reply.
    if (to_number(number) < 0)
        return refuse(kind.negative_number, ch);
    if (owner.bindings.empty())
        return refuse(kind.no_bindings, ch);
    prog_entry* binding = element_at(owner.bindings, to_number(number));
    if (!binding)
        return refuse(kind.no_such_binding, ch);

    // The entry leaves the list before it is recycled, so that the list never holds a recycled
    // one.
    owner.bindings.remove(*binding);
    recycle_prog_entry(*binding);
    // The flags are built anew from the remaining bindings, since another one may use the same
    // trigger. With two bindings on one trigger, deleting the first must leave the flag set.
    flags<trigger_flag> triggers;
    for (const prog_entry& remaining : owner.bindings)
        triggers.set(remaining.trigger);
    change_triggers(owner, triggers);
    return confirm(kind.removed, ch);
}

void show_bindings(const character& ch, binding_owner owner)
{
    if (owner.bindings.empty())
        return;

    const binding_kind& kind = binding_kinds[owner.kind];
    format_to_char(ch, kind.title, owner.vnum);
    text_to_char(kind.heading, ch);
    // Must start at 0 and follow list order, as delete_binding counts the same way.
    int number = 0;
    for (const prog_entry& binding : owner.bindings)
        format_to_char(ch, kind.row, number++, binding.vnum, trigger_name(binding.trigger), binding.phrase);
}

void copy_bindings(binding_owner source, binding_owner target)
{
    // The old bindings and their flags go together. If the flags were kept, new_binding would add
    // to them, and the target would go on claiming triggers that none of its bindings has.
    recycle_all(target.bindings, recycle_prog_entry);
    change_triggers(target, {});
    // The program is looked up again because new_binding needs its code and its area, and a
    // binding whose program is not found is left out. Adding at the back keeps the order of the
    // source, where add_binding's way of adding at the front would reverse it.
    for (const prog_entry& binding : source.bindings)
        if (const prog_code* program = get_prog_code(binding.vnum, source.kind))
            target.bindings.push_back(new_binding(target, *program, binding.trigger, binding.phrase));
}
