/*
 * Evaluates one condition of a script program to true, false or, for an unknown keyword, no
 * answer. cmd_eval finds the keyword in a table and builds a question from the run; for most
 * keywords it then resolves a $ reference into a character or an object. The table's test reads
 * that question, and numeric tests finish in question::compare, which takes operator and number
 * from the words that are left. The reference must be taken before the test runs, because the test
 * relies on its result and on the words behind it. Syntax faults are logged under the program's
 * vnum and count as false.
 */
#include "scripting/conditions.hpp"

#include "core/core.hpp"
#include "core/storage/text_reader.hpp"
#include "scripting/room_queries.hpp"

namespace {

// Takes the program's vnum and the condition's arguments.
using syntax_error = by_owner_kind<format_for<int, std::string_view>>;

// For keywords that compare a count or the hour, so that the log tells them apart from those that
// compare a value of their reference.
constexpr syntax_error BAD_COUNT_OPERATOR{"Cmd_eval_mob: prog %d syntax error(2) '%s'",
                                          "Cmd_eval_obj: prog %d syntax error(2) '%s'",
                                          "Cmd_eval_room: prog %d syntax error(2) '%s'"};
constexpr syntax_error NO_REFERENCE{"Cmd_eval_mob: prog %d syntax error(3) '%s'",
                                    "Cmd_eval_obj: prog %d syntax error(3) '%s'",
                                    "Cmd_eval_room: prog %d syntax error(3) '%s'"};
constexpr syntax_error UNKNOWN_REFERENCE{"Cmd_eval_mob: prog %d syntax error(4) '%s'",
                                         "Cmd_eval_obj: prog %d syntax error(4) '%s'",
                                         "Cmd_eval_room: prog %d syntax error(4) '%s'"};
constexpr syntax_error BAD_VALUE_OPERATOR{"Cmd_eval_mob: prog %d syntax error(5): '%s'",
                                          "Cmd_eval_obj: prog %d syntax error(5): '%s'",
                                          "Cmd_eval_room: prog %d syntax error(5): '%s'"};

// An operator is described by its answer to each of the three possible outcomes, so a new one
// needs only a row in the table below.
struct prog_operator {
    std::string_view name;
    bool when_less;
    bool when_equal;
    bool when_greater;
};

constexpr prog_operator prog_operators[] = {
    {"==", false, true, false}, {">=", false, true, true}, {"<=", true, true, false},
    {">", false, false, true},  {"<", true, false, false}, {"!=", true, false, true},
};

// Exactly one of the three answers is picked. For 5 >= 5 it is when_equal, which is true in the
// row for ">=".
bool num_eval(int64_t left, const prog_operator& op, int64_t right)
{
    return left < right ? op.when_less : left == right ? op.when_equal : op.when_greater;
}

// The left side of a comparison. Without one, every comparison is false.
using figure = std::optional<int64_t>;

// One condition being evaluated.
struct question {
    // Held by reference, so the context must outlive the question.
    const prog_context& run;
    prog_owner owner;
    // Kept whole for the log, while rest gets shorter as words are taken.
    std::string_view arguments;

    // What its reference stands for: one of the two, for the keywords that take a reference.
    character* ch = nullptr;
    object* obj = nullptr;

    // What follows the reference, or the keyword when there is none.
    std::string_view rest;

    // Reads without consuming, so a test may call it repeatedly and get the same word.
    std::string word() const { return first_word(rest); }

    // Returns false so that a caller can log and answer in one statement.
    bool refuse(const syntax_error& wordings) const
    {
        log_bug(wordings[owner.kind], run.vnum, arguments);
        return false;
    }

    // With the operator and the number that follow.
    bool compare(figure left, const syntax_error& bad_operator = BAD_VALUE_OPERATOR) const
    {
        // A copy is peeled, which leaves the question unchanged for whoever holds it.
        std::string_view words = rest;
        const prog_operator* op = entry_named(prog_operators, peel_argument(words));
        // The operator is checked before the left side, so a faulty one is logged even when there
        // is no figure to compare.
        if (!op)
            return refuse(bad_operator);
        // With 12 on the left and ">= 10" in rest, 12 is the greater one and the answer is
        // when_greater, true.
        return left && num_eval(*left, *op, to_number(first_word(words)));
    }

    // False when it is faulty or stands for nothing at present.
    bool take_reference()
    {
        const std::string reference = peel_argument(rest);
        // The length is tested before the characters are read. Only the letter behind the $
        // decides, so "$name" means the same as "$n".
        if (reference.size() < 2 || reference[0] != '$' || !is_letter(reference[1]))
            return refuse(NO_REFERENCE);

        switch (reference[1]) {
        case 'i':
            // Logged but not refused outright: for a room both pointers stay null, and the
            // reference ends as false below.
            if (owner.room)
                log_bug("Cmd_eval_room: received code case 'i'.");
            ch = owner.mob;
            obj = owner.obj;
            break;
        case 'n':
            ch = run.actor;
            break;
        case 't':
            ch = run.victim;
            break;
        case 'r':
            ch = get_random_char(owner);
            break;
        case 'q':
            // Since cmd_eval fills an empty target first, this is the run's actor when nothing
            // else was remembered.
            ch = owner_target(owner);
            break;
        case 'o':
            obj = run.first_obj;
            break;
        case 'p':
            obj = run.second_obj;
            break;
        default:
            return refuse(UNKNOWN_REFERENCE);
        }
        // A correct letter that stands for nobody at present is no fault, so nothing is logged.
        // When this is true, a test that finds ch null can count on obj.
        return ch || obj;
    }
};

bool mobile_is_here(const question& q)
{
    // A number is taken as a vnum and anything else as a name, here and in the test for objects.
    const std::string word = q.word();
    return is_integer_text(word) ? get_mob_vnum_room(q.owner, to_number(word))
                                 : find_char_near(q.owner, word) != nullptr;
}

bool object_is_here(const question& q)
{
    const std::string word = q.word();
    return is_integer_text(word) ? get_obj_vnum_room(q.owner, to_number(word))
                                 : find_obj_near(q.owner, word) != nullptr;
}

bool compare_room_count(const question& q, int count)
{
    // An owner without a room has no figure instead of a count of 0, so even "!=" is false for it.
    return q.compare(owner_room(q.owner) ? figure{count} : std::nullopt, BAD_COUNT_OPERATOR);
}

template <head_count Kind>
bool compare_heads(const question& q)
{
    return compare_room_count(q, count_people_room(q.owner, Kind));
}

// The keywords without a test still have their arguments checked.
bool never(const question& q)
{
    return q.compare(std::nullopt);
}

// For a count that this kind of owner cannot make.
bool fail_as_reference(question q)
{
    return q.take_reference() && never(q);
}

bool compare_clones(const question& q)
{
    // Only a mobile can have clones counted. Other owners get a log entry, and their arguments are
    // then read as if they began with a reference.
    if (q.owner.mob)
        return compare_heads<head_count::clones>(q);
    q.owner.obj ? log_bug("cmd_eval_obj: received CHK_CLONES.") : log_bug("Cmd_eval_room: received CHK_CLONES.");
    return fail_as_reference(q);
}

bool compare_order(const question& q)
{
    if (!q.owner.room)
        return compare_room_count(q, get_order(q.owner));
    log_bug("Cmd_eval_room: received CHK_ORDER.");
    return fail_as_reference(q);
}

bool is_visible(const question& q)
{
    // Only a mobile owner can see. For the others the answer is false, though the words after the
    // reference are still checked as a comparison.
    if (!q.owner.mob)
        return never(q);
    return q.ch ? owner_sees(q.owner, *q.ch) : owner_sees(q.owner, *q.obj);
}

template <bool (*Test)(const character&)>
bool character_is(const question& q)
{
    // A reference to an object leaves ch null and so fails each of these tests.
    return q.ch && Test(*q.ch);
}

bool is_beside(const character& ch, const character* other)
{
    return other && other->in_room == ch.in_room;
}

// One test serves several flag sets: Word picks the set on the character, and Names is the table
// that turns the script's word into a bit of that set.
template <auto Word, const flag_table& Names>
bool has_named_flag(const question& q)
{
    return q.ch && ((q.ch->*Word).bits() & static_cast<flag_bits>(flag_bit_by_name(q.word(), Names))) != 0;
}

template <int character::*Field, int (*ValueByName)(std::string_view)>
bool has_named_value(const question& q)
{
    return q.ch && q.ch->*Field == ValueByName(q.word());
}

template <bool Worn>
bool has_object(const question& q)
{
    const std::string word = q.word();
    if (!q.ch)
        return false;
    // A number asks for that vnum with any item type; other words are matched as names. Worn
    // decides whether equipment or inventory is searched.
    if (is_integer_text(word))
        return carries_item(*q.ch, to_number(word), ANY_ITEM, Worn);
    return Worn ? get_obj_equipped(*q.ch, word, q.owner.kind == PROG_MOBILE) : get_obj_inventory(*q.ch, word);
}

// An unknown type is ANY_ITEM.
template <bool Worn>
bool has_item_type(const question& q)
{
    return q.ch && carries_item(*q.ch, ANY_ITEM, item_type_by_name(q.word()), Worn);
}

bool compare_room(const question& q)
{
    // For a mobile owner, an object's room counts as 0 and not as missing: with any vnum other
    // than 0, "==" is false and "!=" is true.
    if (q.obj && q.owner.mob)
        return q.compare(0);
    const room_index* room = q.ch ? q.ch->in_room : owner_room(*q.obj);
    // Someone or something in no room has no figure, which makes every operator false.
    return q.compare(room ? figure{room->vnum} : std::nullopt);
}

template <int character::*Field>
bool compare_field(const question& q)
{
    // An object counts as 0 here, not as missing, so "level $o < 5" is true.
    return q.compare(q.ch ? q.ch->*Field : 0);
}

template <int Index>
bool compare_object_value(const question& q)
{
    // The reverse of compare_field: here it is a character that counts as 0.
    return q.compare(q.obj ? q.obj->value[Index] : 0);
}

struct condition_entry {
    std::string_view name;
    bool (*holds)(const question& q);
    // True unless an entry says otherwise. With PLAIN, ch and obj stay null and rest begins right
    // behind the keyword.
    bool takes_reference = true;
};

constexpr bool PLAIN = false;

// A test for a keyword with a reference must cope with either pointer being null, though not both.
// "rand" holds when the roll is above its number, so a higher number makes it hold less often.
constexpr condition_entry prog_condition_keywords[] = {
    {"rand", [](const question& q) { return to_number(q.word()) < random_percent(); }, PLAIN},
    {"mobhere", mobile_is_here, PLAIN},
    {"objhere", object_is_here, PLAIN},
    {"mobexists", [](const question& q) { return get_char_anywhere(q.owner.mob, q.word()) != nullptr; }, PLAIN},
    {"objexists", [](const question& q) { return get_obj_anywhere(q.owner.mob, q.word()) != nullptr; }, PLAIN},
    {"people", compare_heads<head_count::everyone>, PLAIN},
    {"players", compare_heads<head_count::players>, PLAIN},
    {"mobs", compare_heads<head_count::mobiles>, PLAIN},
    {"clones", compare_clones, PLAIN},
    {"order", compare_order, PLAIN},
    {"hour", [](const question& q) { return q.compare(game_time.hour, BAD_COUNT_OPERATOR); }, PLAIN},

    {"ispc", character_is<is_player>},
    {"isnpc", character_is<is_npc>},
    {"isgood", character_is<is_good>},
    {"isevil", character_is<is_evil>},
    {"isneutral", character_is<is_neutral>},
    {"isimmort", character_is<is_immortal>},
    {"ischarm", [](const question& q) { return q.ch && q.ch->affected_by.has(AFF_CHARM); }},
    {"isfollow", [](const question& q) { return q.ch && is_beside(*q.ch, q.ch->master); }},
    {"isactive", character_is<is_awake>},
    {"isdelay", [](const question& q) { return q.ch && q.ch->prog_delay > 0; }},
    {"isvisible", is_visible},
    {"hastarget", [](const question& q) { return q.ch && is_beside(*q.ch, q.ch->prog_target); }},
    {"istarget", [](const question& q) { return q.ch && owner_target(q.owner) == q.ch; }},
    {"exists", never},

    {"affected", has_named_flag<&character::affected_by, affect_flag_names>},
    {"act", has_named_flag<&character::act, act_flag_names>},
    {"off", has_named_flag<&character::off_flags, off_flag_names>},
    {"imm", has_named_flag<&character::imm_flags, imm_flag_names>},
    {"carries", has_object<false>},
    {"wears", has_object<true>},
    {"has", has_item_type<false>},
    {"uses", has_item_type<true>},
    {"name", [](const question& q) { return name_match(q.word(), q.ch ? q.ch->name : q.obj->name); }},
    {"pos", has_named_value<&character::position, position_by_name>},
    {"clan", has_named_value<&character::clan, guild_by_name>},
    {"race", has_named_value<&character::race, race_by_name>},
    {"class", never},
    {"objtype", [](const question& q) { return q.obj && q.obj->item_type == item_type_by_name(q.word()); }},

    {"vnum", [](const question& q) { return q.compare(q.ch ? vnum_of(*q.ch) : q.obj->obj_index->vnum); }},
    {"hpcnt", [](const question& q) { return q.compare(q.ch ? health_percent(*q.ch) : 0); }},
    {"room", compare_room},
    {"sex", compare_field<&character::sex>},
    {"level", compare_field<&character::level>},
    {"align", compare_field<&character::alignment>},
    {"money", [](const question& q) { return q.compare(q.ch ? wealth_of(*q.ch) : 0); }},
    {"objval0", compare_object_value<0>},
    {"objval1", compare_object_value<1>},
    {"objval2", compare_object_value<2>},
    {"objval3", compare_object_value<3>},
    {"objval4", compare_object_value<4>},
    {"grpsize", [](const question& q) { return q.compare(q.ch ? count_people_room(*q.ch, head_count::group) : 0); }},
};

} // namespace

std::optional<bool> cmd_eval(const prog_context& run, std::string_view condition)
{
    // Peeling removes the keyword from the condition, so what the question gets below is just the
    // arguments.
    const condition_entry* keyword = entry_named(prog_condition_keywords, peel_argument(condition));
    // No answer, as opposed to false, lets the caller tell an unknown keyword from a condition
    // that does not hold. Nothing is logged here.
    if (!keyword)
        return std::nullopt;

    question q{.run = run, .owner = run.owner, .arguments = condition, .rest = condition};
    // A keyword without arguments is false without a log entry, and returns before the target is
    // touched.
    if (q.word().empty())
        return false;
    // Bound by reference, so the actor is stored in the owner itself and outlasts this condition.
    // It happens even if the condition then proves faulty, and before the reference is taken,
    // because $q reads the target.
    if (ref<character>& target = owner_target(run.owner); !target)
        target = run.actor;
    // The test runs only if no reference is needed or one was found, which is what lets tests use
    // obj when ch is null.
    return (!keyword->takes_reference || q.take_reference()) && keyword->holds(q);
}
