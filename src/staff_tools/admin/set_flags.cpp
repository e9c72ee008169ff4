/*
 * Changes the flag words of a character from typed flag names. do_flag splits the line, finds the
 * victim and picks a row of flag_fields. change_flags then gathers the names into one set of bits,
 * and the row's function writes the result into the word the row stands for. The names come from
 * the row's flag table, which also marks the flags that staff may not change.
 */
#include "staff_tools/admin/set_flags.hpp"

#include "core/core.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// Each value is the sign itself, so peel_operation can compare it with the typed text. TOGGLE is
// what remains when no sign is found, and its blank is never looked for.
enum operation : char { ADD = '+', REMOVE = '-', REPLACE = '=', TOGGLE = ' ' };

// Holds the table by reference and lives for a single call.
struct flag_change {
    const flag_table& table;
    operation how;
    flag_bits named;

    flag_bits applied_to(flag_bits old) const
    {
        // Bits of rows that are not settable keep their old value, whatever the operation, and
        // without a message. With 4 fixed and an old word of 5, "= 2" gives 6: the 2 is stored,
        // the 1 goes and the 4 stays. Toggling 1 and 4 in the same word gives 4.
        flag_bits fixed = 0;
        for (const flag_entry& row : table.rows)
            if (!row.settable)
                fixed |= row.bit;

        const flag_bits wanted = how == ADD       ? old | named
                                 : how == REMOVE  ? old & ~named
                                 : how == REPLACE ? named
                                                  : old ^ named;
        return (wanted & ~fixed) | (old & fixed);
    }
};

// The member is a template argument, so each word gets a plain function that fits the pointer in
// flag_field.
template <auto Word>
void change_word(character& victim, const flag_change& change)
{
    auto& word = victim.*Word;
    word = word.from_bits(change.applied_to(word.bits()));
}

struct flag_field {
    std::string_view name;
    void (*change)(character& victim, const flag_change& change);
    const flag_table& table;
    // An empty refusal means that this kind of character may have the field changed.
    std::string_view refusal_for_player = {};
    std::string_view refusal_for_mobile = {};
};

// "act" and "plr" write the same word with different tables, and their refusals keep each table to
// its own kind of character. A new row for a shared word needs the same care.
constexpr flag_field flag_fields[] = {
    {"act", change_word<&character::act>, act_flag_names, "Use plr for PCs.\n\r"},
    {"plr", change_word<&character::act>, plr_flag_names, {}, "Use act for NPCs.\n\r"},
    {"aff", change_word<&character::affected_by>, affect_flag_names},
    {"aff2", change_word<&character::affected_by2>, affect2_flag_names},
    {"immunity", change_word<&character::imm_flags>, imm_flag_names},
    {"resist", change_word<&character::res_flags>, imm_flag_names},
    {"vuln", change_word<&character::vuln_flags>, imm_flag_names},
    {"form", change_word<&character::form>, form_flag_names, "Form can't be set on PCs.\n\r"},
    {"parts", change_word<&character::parts>, part_flag_names, "Parts can't be set on PCs.\n\r"},
    {"comm", change_word<&character::comm>, comm_flag_names, {}, "Comm can't be set on NPCs.\n\r"},
};

// The whole word goes, though only its first character counts.
operation peel_operation(std::string_view& argument)
{
    // The sign has to stand as a word of its own: "+ a b" gives ADD and leaves "a b". Without a
    // sign nothing is peeled, and the first flag name stays in place.
    for (const operation sign : {ADD, REMOVE, REPLACE}) {
        if (argument.starts_with(sign)) {
            peel_argument(argument);
            return sign;
        }
    }
    return TOGGLE;
}

void change_flags(const character& ch, character& victim, const flag_field& field, operation how,
                  std::string_view names)
{
    if (const auto refusal = is_npc(victim) ? field.refusal_for_mobile : field.refusal_for_player; !refusal.empty())
        return text_to_char(refusal, ch);

    victim.home_area = nullptr;
    // All names are looked up before anything is written to the word, so one unknown name leaves
    // its flags as they were. A name given twice counts once, also when toggling.
    flag_bits named = 0;
    while (!names.empty()) {
        const flag_bits bit = flag_bit_by_name(peel_argument(names), field.table);
        if (bit == 0)
            return text_to_char("That flag doesn't exist!\n\r", ch);
        named |= bit;
    }
    field.change(victim, {field.table, how, named});
}

} // namespace

void do_flag(character& ch, std::string_view argument)
{
    const std::string kind = peel_argument(argument);
    const std::string name = peel_argument(argument);
    const std::string field = peel_argument(argument);
    // Can only be peeled after the field, because each peel takes the front word of what is left.
    // A sign with nothing behind it leaves argument empty and is caught below.
    const operation how = peel_operation(argument);
    if (kind.empty())
        return text_to_char("Syntax:\n\r"
                            "  flag mob  <name> <field> <flags>\n\r"
                            "  flag char <name> <field> <flags>\n\r"
                            "  mob  flags: act,aff,off,imm,res,vuln,form,part\n\r"
                            "  char flags: plr,comm,aff,imm,res,vuln,\n\r"
                            "  +: add flag, -: remove flag, = set equal to\n\r"
                            "  otherwise flag toggles the flags listed.\n\r",
                            ch);
    if (name.empty())
        return text_to_char("What do you wish to set flags on?\n\r", ch);
    if (field.empty())
        return text_to_char("You need to specify a flag to set.\n\r", ch);
    if (argument.empty())
        return text_to_char("Which flags do you wish to change?\n\r", ch);
    // Both kinds lead to the same search; whether a field suits the victim is decided later, by
    // what the victim is and not by this word.
    if (!is_prefix(kind, "mob") && !is_prefix(kind, "char"))
        return;

    character* victim = find_victim(ch, name, "You can't find them.\n\r");
    if (!victim)
        return;
    const int row = row_by_name(flag_fields, field);
    if (row < 0)
        return text_to_char("That's not an acceptable flag.\n\r", ch);
    change_flags(ch, *victim, flag_fields[row], how, argument);
}
