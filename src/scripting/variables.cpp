#include "scripting/variables.hpp"

#include "core/core.hpp"
#include "scripting/room_queries.hpp"

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view BAD_CODE_MARK = " <@@@> ";

// The five codes that speak of one character, in this order.
enum word_form : std::size_t { FIRST_NAME, SHOWN_NAME, SUBJECT, OBJECT, POSSESSIVE };

constexpr std::string_view ACTOR_CODES = "nNems";
constexpr std::string_view VICTIM_CODES = "tTEMS";
constexpr std::string_view RANDOM_CODES = "rRJKL";
constexpr std::string_view TARGET_CODES = "qQXYZ";

std::string word_for(const character& ch, word_form form)
{
    switch (form) {
    case FIRST_NAME:
        return capitalize_word(first_word(ch.name));
    case SHOWN_NAME:
        return std::string{display_name(ch)};
    case SUBJECT:
        return std::string{subject_pronoun(ch)};
    case OBJECT:
        return std::string{object_pronoun(ch)};
    case POSSESSIVE:
        break;
    }
    return std::string{possessive_pronoun(ch)};
}

// Of a mobile or an object: a small letter gives its first keyword, a capital its short description.
std::string keyword_or_description(const auto& thing, char code)
{
    return is_upper(code) ? thing.short_descr.str() : first_word(thing.name);
}

// A word that the commands read as a name and nothing else: not a crowd ("all", "all.bread"), a count ("2.bread"), a
// number, the one who runs the command ("self"), or two words.
bool is_plain_name(std::string_view word)
{
    const auto fits = [](char c) { return is_letter(c) || is_digit(c) || c == '\'' || c == '-'; };
    return !word.empty() && is_letter(word.front()) && std::ranges::all_of(word, fits) && word != "all" &&
           word != "self";
}

// Players rename what they own, so the keywords of a renamed object may be any text: the first that is a plain name
// stands for it, and without one it is "something". Keywords that the object's kind gave it are used as they are.
std::string keyword_or_description(const object& obj, char code)
{
    if (is_upper(code) || obj.name == obj.obj_index->name)
        return keyword_or_description<object>(obj, code);
    std::string_view keywords = obj.name;
    for (std::string word; !(word = peel_argument(keywords)).empty();)
        if (is_plain_name(word))
            return word;
    return "something";
}

void log_bad_code(prog_owner owner, char code)
{
    const int number = static_cast<unsigned char>(code);
    if (owner.mob)
        return log_bug("Expand_arg_mob: bad code %d.", number);

    switch (code) {
    case 'i':
        return log_bug("Expand_arg_other: room had an \"i\" case.");
    case 'I':
        return log_bug("Expand_arg_other: room had an \"I\" case.");
    case 'j':
        return log_bug("Expand_arg_other: Obj/room received case 'j'");
    case 'k':
        return log_bug("Expand_arg_other: received case 'k'.");
    case 'l':
        return log_bug("Expand_arg_other: received case 'l'.");
    default:
        return log_bug("Expand_arg: bad code %d.", number);
    }
}

// The codes of one line, which all mean the same random character.
class line_codes {
public:
    explicit line_codes(const prog_context& run) : run_(run) {}

    // Empty for a bad code.
    std::optional<std::string> replacement(char code)
    {
        // $J alone picks nobody.
        if (!random_ && code != 'J' && RANDOM_CODES.find(code) != RANDOM_CODES.npos)
            random_ = get_random_char(run_.owner);

        const std::pair<std::string_view, const character*> subjects[] = {{ACTOR_CODES, run_.actor},
                                                                          {VICTIM_CODES, run_.victim},
                                                                          {RANDOM_CODES, random_},
                                                                          {TARGET_CODES, owner_target(run_.owner)}};
        for (const auto& [codes, ch] : subjects)
            if (const std::size_t form = codes.find(code); form != codes.npos)
                return about_character(ch, word_form{form});

        if (to_lower(code) == 'o')
            return about_object(run_.first_obj, code);
        if (to_lower(code) == 'p')
            return about_object(run_.second_obj, code);
        return about_owner(code);
    }

private:
    std::string about_character(const character* ch, word_form form) const
    {
        if (ch && owner_sees(run_.owner, *ch))
            return word_for(*ch, form);
        return form == POSSESSIVE ? "someone's" : "someone";
    }

    std::string about_object(const object* obj, char code) const
    {
        return obj && owner_sees(run_.owner, *obj) ? keyword_or_description(*obj, code) : "something";
    }

    std::optional<std::string> about_owner(char code) const
    {
        const character* mob = run_.owner.mob;
        if (run_.owner.obj && to_lower(code) == 'i')
            return keyword_or_description(*run_.owner.obj, code);
        if (!mob)
            return std::nullopt;

        switch (code) {
        case 'i':
        case 'I':
            return keyword_or_description(*mob, code);
        case 'j':
            return word_for(*mob, SUBJECT);
        case 'k':
            return word_for(*mob, OBJECT);
        case 'l':
            return word_for(*mob, POSSESSIVE);
        case 'a':
        case 'b':
        case 'c':
            return "";
        default:
            return std::nullopt;
        }
    }

    const prog_context& run_;
    const character* random_ = nullptr;
};

} // namespace

std::string expand_arg(const prog_context& run, std::string_view line)
{
    line_codes codes{run};
    std::string expanded;
    for (std::size_t mark; (mark = line.find('$')) != line.npos;) {
        const char code = mark + 1 < line.size() ? line[mark + 1] : '\0';
        const std::optional<std::string> word = codes.replacement(code);
        if (!word)
            log_bad_code(run.owner, code);
        expanded.append(line.substr(0, mark)).append(word ? *word : BAD_CODE_MARK);
        line.remove_prefix(std::min(mark + 2, line.size()));
    }
    return expanded.append(line);
}
