/*
 * Interprets the text of a program line by line. program_flow counts the call, copies the text and
 * gives it to a program_run, which passes over the lines before the start line and obeys the
 * others. Nested ifs form a stack of truth values, and a command runs only while the value of the
 * current level holds. A run ends with the text, at break or end, on a fault, when its owner is
 * gone or when the allowance of script_scope is used up; sleep hands what is left to
 * suspend_program.
 */
#include "scripting/program_runner.hpp"

#include "core/core.hpp"
#include "scripting/commands/command_sets.hpp"
#include "scripting/conditions.hpp"
#include "scripting/script_limits.hpp"
#include "scripting/sleeping_programs.hpp"
#include "scripting/variables.hpp"

#include <functional>
#include <optional>

namespace {

// Level 0 is the program outside any if, so eleven ifs can be open at once and the twelfth ends
// the program.
constexpr int MAX_NESTED_LEVEL = 12;
constexpr int DEFAULT_SLEEP_PULSES = 4;

// Takes the owner's vnum and the program's.
using program_fault = by_owner_kind<format_for<int, int>>;

constexpr program_fault TOO_MANY_CALLS{"Progs: MAX_CALL_LEVEL exceeded, vnum %d, mprog vnum %d",
                                       "Progs: MAX_CALL_LEVEL exceeded, vnum %d oprog vnum %d.",
                                       "Progs: MAX_CALL_LEVEL exceeded, vnum %d rprog vnum %d."};
constexpr program_fault NESTED_TOO_DEEP{"Mobprog: Max nested level exceeded, mob %d prog %d",
                                        "Objprog: Max nested level exceeded, obj %d prog %d",
                                        "Roomprog: Max nested level exceeded, room %d prog %d"};
constexpr program_fault INVALID_IF{"Mobprog: invalid if_check (if), mob %d prog %d",
                                   "Objprog: invalid if_check (if), obj %d prog %d",
                                   "Roomprog: invalid if_check (if), room %d prog %d"};
constexpr program_fault INVALID_OR{"Mobprog: invalid if_check (or), mob %d prog %d",
                                   "Objprog: invalid if_check (or), obj %d prog %d",
                                   "Roomprog: invalid if_check (or), room %d prog %d"};
constexpr program_fault INVALID_AND{"Mobprog: invalid if_check (and), mob %d prog %d",
                                    "Objprog: invalid if_check (and), obj %d prog %d",
                                    "Roomprog: invalid if_check (and), room %d prog %d"};
constexpr program_fault OR_WITHOUT_IF{"Mobprog: or without if, mob %d prog %d",
                                      "Objprog: or without if, obj %d prog %d",
                                      "Roomprog: or without if, room %d prog %d"};
constexpr program_fault AND_WITHOUT_IF{"Mobprog: and without if, mob %d prog %d",
                                       "Objprog: and without if, obj %d prog %d",
                                       "Roomprog: and without if, room %d prog %d"};
constexpr program_fault ELSE_WITHOUT_IF{"Mobprog: else without if, mob %d prog %d",
                                        "Objprog: else without if, obj %d prog %d",
                                        "Roomprog: else without if, room %d prog %d"};
constexpr program_fault ENDIF_WITHOUT_IF{"Mobprog: endif without if, mob %d prog %d",
                                         "Objprog: endif without if, obj %d prog %d",
                                         "Roomprog: endif without if, room %d prog %d"};

void log_program_fault(const prog_context& run, const program_fault& wordings)
{
    log_bug(wordings[run.owner.kind], owner_vnum(run.owner), run.vnum);
}

// Text and rest are views into the program's text, which must outlive the line. For "mob echo Hi"
// the keyword is "mob" and the rest " echo Hi", with its leading space.
struct program_line {
    std::string_view text;
    std::string keyword; // the first word, in lower case
    std::string_view rest;
};

// Empty at the end of the text.
std::optional<program_line> take_line(std::string_view& code)
{
    // This also takes the line end that the previous call left in place, and any blank lines,
    // which is why those are not counted.
    code = skip_spaces(code);
    if (code.empty())
        return std::nullopt;

    const std::string_view text = code.substr(0, code.find_first_of("\n\r"));
    code.remove_prefix(text.size());
    const auto word_end = std::ranges::find_if(text, is_space);
    return program_line{text, lower_case({text.begin(), word_end}), {word_end, text.end()}};
}

// Sleep is kept apart from the end because a sleeping program still holds its unit of
// prog_call_level.
enum class progress { goes_on, over, asleep };

// One run of a program, from its start line to its end or its next sleep.
class program_run {
public:
    explicit program_run(const prog_context& run) : run_(run) {}

    progress execute(std::string_view code, int start_line)
    {
        while (const std::optional<program_line> line = take_line(code)) {
            const progress result = ++line_number_ < start_line ? pass_over(*line) : obey(*line);
            if (result != progress::goes_on)
                return result;
        }
        return progress::over;
    }

private:
    // On the way to where a program slept, every block that is still open counts as true.
    progress pass_over(const program_line& line)
    {
        if (line.keyword == "if")
            return open_block(true);
        return line.keyword == "endif" ? close_block() : progress::goes_on;
    }

    progress obey(const program_line& line)
    {
        const std::string& keyword = line.keyword;
        if (keyword == "if")
            return obey_if(line.rest);
        if (keyword == "or")
            return combine(line.rest, std::logical_or{}, OR_WITHOUT_IF, INVALID_OR);
        if (keyword == "and")
            return combine(line.rest, std::logical_and{}, AND_WITHOUT_IF, INVALID_AND);
        if (keyword == "else")
            return obey_else();
        if (keyword == "endif")
            return close_block();

        // Tested only after the block keywords, because a block that does not run must still have
        // its ifs and endifs counted to find where it ends.
        if (keyword.starts_with('*') || !cond_[level_])
            return progress::goes_on;
        if (keyword == "break" || keyword == "end")
            return progress::over;
        return keyword == "sleep" ? sleep(line.rest) : run_command(line);
    }

    progress open_block(bool value)
    {
        // The run ends here before the level can be used as an index past the end of cond_.
        if (++level_ == MAX_NESTED_LEVEL)
            return fail(NESTED_TOO_DEEP);
        cond_[level_] = value;
        return progress::goes_on;
    }

    progress close_block() { return --level_ < 0 ? fail(ENDIF_WITHOUT_IF) : progress::goes_on; }

    // Needs a level of at least 1; its callers have opened a block or checked for one.
    bool outer_block_holds() const { return cond_[level_ - 1]; }

    progress obey_if(std::string_view condition)
    {
        // Starting from false lets "or" join the first condition: false or value is the value. It
        // also keeps the block shut when the outer one does not hold.
        if (open_block(false) == progress::over)
            return progress::over;
        return decide(condition, std::logical_or{}, INVALID_IF);
    }

    progress combine(std::string_view condition, auto join, const program_fault& without_if,
                     const program_fault& invalid)
    {
        // Conditions join strictly in the order of their lines, without precedence. "if" true,
        // "or" false, "and" false gives (true or false) and false, which is false.
        return level_ == 0 ? fail(without_if) : decide(condition, join, invalid);
    }

    // The condition is evaluated even when it cannot change the result.
    progress decide(std::string_view condition, auto join, const program_fault& invalid)
    {
        // Inside a block that does not run, conditions are not evaluated, so an unknown keyword
        // there does not end the program.
        if (!outer_block_holds())
            return progress::goes_on;
        const std::optional<bool> value = cmd_eval(run_, condition);
        if (!value)
            return fail(invalid);
        cond_[level_] = join(cond_[level_], *value);
        return progress::goes_on;
    }

    progress obey_else()
    {
        if (level_ == 0)
            return fail(ELSE_WITHOUT_IF);
        // Within a block that does not run, the inner value is false and has to stay so; turning
        // it round would run the else part.
        if (outer_block_holds())
            cond_[level_] = !cond_[level_];
        return progress::goes_on;
    }

    progress sleep(std::string_view argument) const
    {
        const std::string word = first_word(argument);
        // "sleep 0" and "sleep abc" are logged and use the default, while a bare "sleep" uses it
        // silently.
        const bool is_usable = is_integer_text(word) && to_number(word) > 0;
        if (!is_usable && !word.empty())
            log_bug("Mobprog: argument NaN, using 4 as default. mob %d prog %d",
                    run_.owner.mob ? vnum_of(*run_.owner.mob) : 0, run_.vnum);
        suspend_program(run_, line_number_ + 1, is_usable ? to_number(word) : DEFAULT_SLEEP_PULSES);
        return progress::asleep;
    }

    progress run_command(const program_line& line) const
    {
        if (!scope_.allows_command(line.text))
            return progress::over;

        const prog_owner owner = run_.owner;
        const std::string expanded = expand_arg(run_, line.text);
        // Drops the keyword by its length. The minimum keeps substr from throwing if the expanded
        // line is shorter than the keyword.
        const std::string_view rest = std::string_view{expanded}.substr(std::min(line.keyword.size(), expanded.size()));

        if (line.keyword == "mob")
            owner.mob ? mob_interpret(*owner.mob, rest) : log_bug("mob command in non MOBprog");
        else if (line.keyword == "obj")
            owner.obj ? obj_interpret(*owner.obj, rest) : log_bug("obj command in non OBJprog");
        else if (line.keyword == "room")
            owner.room ? room_interpret(*owner.room, rest) : log_bug("room command in non ROOMprog");
        else if (owner.mob)
            interpret_command(*owner.mob, expanded);
        else
            log_bug("Normal MUD command in non-MOBprog, prog vnum %d", run_.vnum);

        // The command may have taken the owner out of the world, and the next line would then act
        // on a record no longer in use.
        return owner_exists(owner) ? progress::goes_on : progress::over;
    }

    progress fail(const program_fault& wordings) const
    {
        log_program_fault(run_, wordings);
        return progress::over;
    }

    // Held by reference, so the context must outlive the run.
    const prog_context& run_;
    script_scope scope_;
    int line_number_ = 0;
    int level_ = 0;                                 // of nested ifs
    // Only level 0 starts as true; open_block sets the others before they are read.
    std::array<bool, MAX_NESTED_LEVEL> cond_{true}; // whether the block of each level runs
};

} // namespace

void program_flow(const prog_context& run, std::string_view code, int start_line)
{
    // Only a fresh call starts at 1, since even a sleep on the first line resumes at 2. With five
    // programs in progress, sleeping ones included, a sixth is refused, but a resumed one is let
    // through because it is already counted.
    if (start_line == 1) {
        if (prog_call_level >= MAX_CALL_LEVEL)
            return log_program_fault(run, TOO_MANY_CALLS);
        ++prog_call_level;
    }

    // A copy, because a builder who is made to quit in the middle of an edit changes the text.
    const std::string own_code{code};
    // A program that falls asleep keeps its unit for the sleeper. When a resumed one ends, the
    // unit is given back here, and drop leaves the count alone for it.
    if (program_run{run}.execute(own_code, start_line) != progress::asleep)
        --prog_call_level;
}
