#pragma once

#include "core/world/records.hpp"

enum act_target : int {
    TO_ROOM, // all but the actor
    TO_ROOM_NOT_VICT,
    TO_VICT,
    TO_ACTOR,
    TO_ALL,
};

// An argument of `act`, or an extra of a program: nothing, a text, a character or an object.
struct act_arg {
    act_arg() = default;
    act_arg(character& value) : ch(&value) {}
    act_arg(character* value) : ch(value) {}
    act_arg(object& value) : obj(&value) {}
    act_arg(object* value) : obj(value) {}
    act_arg(const std::convertible_to<std::string_view> auto& value) : is_text(true), text(value) {}

    character* ch = nullptr;
    object* obj = nullptr;
    bool is_text = false;
    std::string_view text;
};

// A template made at run time by act_format.
struct act_text {
    std::string text;
};

// Never defined: the compiler names it when a template is wrong.
void act_template_has_a_bad_code();

// A message with "$" codes:
//   $n $e $m $s   the actor's name and pronouns       $p $t      the first argument as an object, a text
//   $N $E $M $S   the same of the second argument     $P $T $d   the second as an object, a text, a door
//   $$            a dollar sign
// Whatever somebody typed goes in as $t or $T, or through act_format.
class act_template {
public:
    // The empty template shows nothing.
    constexpr act_template() = default;
    act_template(const act_text& made) : text_(made.text) {}

    consteval act_template(const char* literal) : text_(literal)
    {
        for (std::size_t at = 0; at < text_.size(); ++at)
            if (text_[at] == '$' && (++at == text_.size() || CODES.find(text_[at]) == CODES.npos))
                act_template_has_a_bad_code();
    }

    // For world data that is meant to hold codes, such as a social.
    static constexpr act_template from_data(std::string_view text)
    {
        act_template result;
        result.text_ = text;
        return result;
    }

    constexpr std::string_view text() const { return text_; }
    constexpr bool empty() const { return text_.empty(); }

private:
    static constexpr std::string_view CODES = "nNeEmMsSpPtTd$";

    std::string_view text_;
};

// Doubles every "$", so that a template shows the text as it is.
std::string literal_dollars(std::string_view text);

template <class T>
auto literal_argument(const T& value)
{
    if constexpr (format_kind_of<T>() == format_kind::text)
        return literal_dollars(value);
    else
        return value;
}

// A template with values filled in. The format's own codes expand; a "$" in a value never does.
template <class... Args>
act_text act_format(format_for<Args...> format, const Args&... args)
{
    return {format_text(format, literal_argument(args)...)};
}

// Tells each of the audience, in the words it may see, and offers the event to act triggers, which can kill.
// The arguments are taken by reference: a copy of one would be read back in wider pieces than the caller wrote it in,
// and the read would wait until the writes were done.
void act(act_template format, character& actor, const act_arg& first, const act_arg& second, act_target audience,
         int min_position = POSITION_RESTING);

// While it is false, no mobile's act trigger fires.
inline bool act_triggers_on = true;

class act_trigger_pause {
public:
    act_trigger_pause() : were_on_(std::exchange(act_triggers_on, false)) {}
    ~act_trigger_pause() { act_triggers_on = were_on_; }
    act_trigger_pause(const act_trigger_pause&) = delete;
    act_trigger_pause& operator=(const act_trigger_pause&) = delete;

private:
    bool were_on_;
};
