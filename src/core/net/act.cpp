#include "core/net/act.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "core/net/colour.hpp"
#include "core/net/distant_act.hpp"
#include "core/world/vnums.hpp"

#include <optional>

namespace {

constexpr std::string_view FAULT_MARK = " <@@@> ";

// Room enough for nearly every sentence, so that one allocation serves a whole audience.
constexpr std::size_t USUAL_SENTENCE_SIZE = 200;

struct relay {
    room_flag from;
    int viewing_room;
};

constexpr std::array<relay, 2> RELAYS{{{ROOM_ARENA, ROOM_VNUM_WAR_VIEWING}, {ROOM_HON_CIRC, ROOM_VNUM_DUEL_VIEWING}}};

bool is_given(const act_arg& arg)
{
    return arg.ch || arg.obj || arg.is_text;
}

// What $n, $e, $m, $s, $p or $t says about its subject; nothing when the subject is of another kind.
std::optional<std::string_view> word_for(char code, const act_arg& subject, const character& reader)
{
    if (subject.ch) {
        switch (code) {
        case 'n':
            return name_seen_by(*subject.ch, reader);
        case 'e':
            return subject_pronoun(*subject.ch);
        case 'm':
            return object_pronoun(*subject.ch);
        case 's':
            return possessive_pronoun(*subject.ch);
        }
    }
    if (code == 'p' && subject.obj)
        return sees_obj(reader, *subject.obj) ? subject.obj->short_descr.view() : "something";
    if (code == 't' && subject.is_text)
        return subject.text;
    return std::nullopt;
}

std::string undouble_dollars(std::string_view format)
{
    std::string text;
    for (std::size_t at; (at = format.find("$$")) != format.npos; format.remove_prefix(at + 2))
        text += format.substr(0, at + 1);
    return text.append(format);
}

// The count spares a walk of the room the mobiles' prototypes while no mobile anywhere has an act program.
bool mobiles_may_hear()
{
    return act_triggers_on && mobiles_listen_for_act();
}

// One call of `act` on its way to its readers. It holds its arguments by reference, so it lives only as long as the
// call that made it.
class message {
public:
    message(std::string_view format, character& actor, const act_arg& first, const act_arg& second)
        : format_(format), actor_(actor), first_(first), second_(second)
    {
    }

    // A trigger has taken away somebody or something that the message speaks of.
    bool stopped() const { return stopped_; }

    void tell(character& reader, int min_position)
    {
        // A mobile that nobody is switched into is asked nothing while no mobile listens: its position is never read,
        // as its record is cold.
        if (!reader.desc) {
            if (mobiles_may_hear() && reader.position >= min_position)
                offer_to_mobile(reader);
            return;
        }
        if (reader.position < min_position)
            return;

        compose_for(reader);
        // Colour is expanded twice, which matters only when the first time leaves a brace of a doubled one.
        if (wants_colour(reader) && sentence_.find("{{") != sentence_.npos)
            sentence_ = colour_to_buffer(sentence_, reader);
        paged_text_to_char(sentence_, reader);
    }

    // A viewing room leaves nobody out, and interrupts nobody's reading.
    void relay_to(const room_index& viewing_room)
    {
        for (character& viewer : viewing_room.characters) {
            if (stopped_)
                return;
            if (viewer.desc) {
                compose_for(viewer);
                text_to_char(sentence_, viewer);
            } else {
                offer_to_mobile(viewer);
            }
        }
    }

    // Of what is carried, only the belongings of the actor and of those who came into the room before it listen.
    void offer_to_things_in(room_index& room)
    {
        // While no object has an act program, nothing runs here that could bring one: one look at the count does for
        // every list of the room.
        if (objects_listen_for(TRIGGER_ACT)) {
            offer_to_objects(room.contents);

            bool reached_actor = false;
            for (character& carrier : room.characters) {
                reached_actor = reached_actor || &carrier == &actor_;
                if (reached_actor)
                    offer_to_objects(carrier.carrying);
            }
        }

        if (has_trigger(room, TRIGGER_ACT))
            run_trigger(undouble_dollars(format_), room, {}, {});
    }

private:
    void compose_for(const character& reader)
    {
        sentence_.clear();
        sentence_.reserve(USUAL_SENTENCE_SIZE);

        std::string_view rest = format_;
        for (std::size_t mark; (mark = rest.find('$')) != rest.npos;) {
            sentence_ += rest.substr(0, mark);
            append_code(mark + 1 < rest.size() ? rest[mark + 1] : '\0', reader);
            rest.remove_prefix(std::min(mark + 2, rest.size()));
        }
        sentence_.append(rest).append("\n\r");
        char& first = sentence_[past_leading_colour(sentence_)];
        first = to_upper(first);
    }

    void append_code(char code, const character& reader)
    {
        if (code == '$') {
            sentence_ += '$';
        } else if (code == 'd' && !second_.ch && !second_.obj) {
            sentence_ += second_.text.empty() ? "door" : first_word(second_.text);
        } else if (is_upper(code) && !is_given(second_)) {
            log_bug("Act: missing arg2 for code %d.", code);
            sentence_ += FAULT_MARK;
        } else if (const auto word = word_for(to_lower(code), subject_of(code), reader)) {
            sentence_ += *word;
        } else {
            log_bug("Act: bad code %d.", code);
            sentence_ += FAULT_MARK;
        }
    }

    const act_arg& subject_of(char code) const
    {
        if (is_upper(code))
            return second_;
        return code == 'p' || code == 't' ? first_ : actor_as_subject_;
    }

    void offer_to_mobile(character& mob)
    {
        if (!mobiles_may_hear() || !has_trigger(mob, TRIGGER_ACT))
            return;
        compose_for(mob);
        run_trigger(sentence_, mob, first_, second_);
    }

    void offer_to_objects(const content_list& objects)
    {
        if (!objects_listen_for(TRIGGER_ACT))
            return;
        for (object& obj : objects)
            if (has_trigger(obj, TRIGGER_ACT))
                run_trigger(undouble_dollars(format_), obj, {}, {});
    }

    void run_trigger(std::string_view text, prog_owner owner, const act_arg& extra1, const act_arg& extra2)
    {
        if (stopped_)
            return;

        const life_watch actor_life{actor_};
        const life_watch first_life{first_.ch ? *first_.ch : actor_};
        const life_watch second_life{second_.ch ? *second_.ch : actor_};
        act_trigger(text, owner, actor_, extra1, extra2, TRIGGER_ACT);
        stopped_ = actor_life.ended() || first_life.ended() || second_life.ended() ||
                   (first_.obj && !first_.obj->valid) || (second_.obj && !second_.obj->valid);
    }

    std::string_view format_;
    character& actor_;
    const act_arg actor_as_subject_{actor_};
    const act_arg& first_;
    const act_arg& second_;
    std::string sentence_;
    bool stopped_ = false;
};

void relay_to_viewers(message& news, const room_index& room)
{
    for (const relay& row : RELAYS)
        if (room.room_flags.has(row.from))
            if (const room_index* viewing_room = room_index_hash.find(row.viewing_room))
                news.relay_to(*viewing_room);
}

// True when the walk of the occupants would tell nobody anything: all but those left out are mobiles, and no mobile
// has a connection or listens. Nothing of an occupant is read to find it, as each record is likely cold.
bool only_unheard_mobiles(const room_index& room, const character* except, const character* also_except)
{
    if (switched_from::anywhere() || mobiles_may_hear())
        return false;
    int players_told = room.characters.size() - room.mobiles.size();
    const auto leave_out = [&](const character* left_out) {
        if (left_out && left_out->in_room == &room && is_player(*left_out))
            --players_told;
    };
    leave_out(except);
    if (also_except != except)
        leave_out(also_except);
    return players_told == 0;
}

void tell_occupants(message& news, const room_index& room, int min_position, const character* except = nullptr,
                    const character* also_except = nullptr)
{
    if (only_unheard_mobiles(room, except, also_except))
        return;
    for (character& reader : room.characters) {
        if (news.stopped())
            return;
        // The walk reads each occupant's link to the next, and telling it reads its connection and its position, which
        // lie beside the link but may reach into the record's next line: all three of the next are asked for while
        // this one is told.
        if (const character* next = room.characters.after(reader))
            prefetch_fields(static_cast<const list_node<in_place>&>(*next), next->desc, next->position);
        if (&reader != except && &reader != also_except)
            news.tell(reader, min_position);
    }
}

void tell_room(message& news, room_index& room, int min_position, const character& actor, const character* left_out)
{
    relay_to_viewers(news, room);
    tell_occupants(news, room, min_position, &actor, left_out);
    news.offer_to_things_in(room);
}

} // namespace

std::string literal_dollars(std::string_view text)
{
    std::string doubled;
    for (std::size_t at; (at = text.find('$')) != text.npos; text.remove_prefix(at + 1))
        doubled.append(text.substr(0, at)).append("$$");
    return doubled.append(text);
}

void act(act_template format, character& actor, const act_arg& first, const act_arg& second, act_target audience,
         int min_position)
{
    if (format.empty() || !actor.in_room)
        return;

    room_index& room = *actor.in_room;
    message news{format.text(), actor, first, second};
    switch (audience) {
    case TO_ACTOR:
        if (occupied_room(actor))
            news.tell(actor, min_position);
        break;
    case TO_VICT:
        if (!second.ch)
            log_bug("Act: null vch with TO_VICT.");
        else if (second.ch != &actor && occupied_room(*second.ch))
            news.tell(*second.ch, min_position);
        break;
    case TO_ALL:
        tell_occupants(news, room, min_position);
        break;
    case TO_ROOM:
    case TO_ROOM_NOT_VICT:
        tell_room(news, room, min_position, actor, audience == TO_ROOM_NOT_VICT ? second.ch : nullptr);
        break;
    }
}

void act_in_room(act_template format, character& actor, room_index& room)
{
    if (format.empty())
        return;
    const act_arg nothing;
    message news{format.text(), actor, nothing, nothing};
    tell_room(news, room, POSITION_RESTING, actor, nullptr);
}
