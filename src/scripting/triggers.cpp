// The testers that core/hooks.hpp declares. Each runs at most one program of an owner: the first whose phrase passes.

#include "core/core.hpp"
#include "gameplay/movement/arrival.hpp"
#include "scripting/program_runner.hpp"
#include "scripting/room_queries.hpp"
#include "scripting/sleeping_programs.hpp"

namespace {

// True when a binding passed, even if its program does not start because it sleeps for this actor.
bool fire_first(prog_owner owner, character* actor, act_arg extra1, act_arg extra2, flags<trigger_flag> kinds,
                auto&& passes)
{
    // The search stops at the first binding, in list order, that is of a wanted kind and passes.
    // The kind is tested first, so a test with a random roll spends no roll on a binding of
    // another kind.
    const prog_entry* binding =
        owner_bindings(owner).find_if([&](const prog_entry& each) { return kinds.has(each.trigger) && passes(each); });
    // The sleep test comes after the choice: when the chosen program sleeps for this actor, no
    // later binding gets a turn in its place.
    if (binding && !is_asleep_for(binding->vnum, actor))
        program_flow({binding->vnum, owner, actor, extra1, extra2}, binding->code);
    // Only whether a binding was found is told, so what the program did in the meantime has no
    // bearing on the answer.
    return binding;
}

// A phrase that is a number is compared with the vnum alone, so "3012" does not match an item by a
// keyword "3012". Otherwise one fitting word is enough: "sword shield" passes for either.
bool phrase_names_item(std::string_view phrase, const object& item)
{
    if (is_integer_text(phrase))
        return to_number(phrase) == item.obj_index->vnum;

    // Each peel shortens the phrase, which ends the loop. A phrase with no words names nothing.
    while (!phrase.empty()) {
        const std::string word = peel_argument(phrase);
        if (word == "all" || name_match(word, item.name))
            return true;
    }
    return false;
}

// What GREET and EXIT ask of a mobile, and GRALL and EXALL do not.
bool notices(const character& mob, const character& actor)
{
    return mob.position == mob.mob_index->default_pos && sees_char(mob, actor);
}

// Those on the floor, then what each occupant carries.
object* find_object_in(const room_index& room, auto&& wanted)
{
    if (object* lying = room.contents.find_if(wanted))
        return lying;
    for (const character& carrier : room.characters)
        if (object* carried = carrier.carrying.find_if(wanted))
            return carried;
    return nullptr;
}

// The actor must be in a room here; greet_trigger sees to that before it calls.
void let_mobiles_greet(character& actor)
{
    // A room whose mobiles have no programs is not walked: each of their records is likely cold.
    if (actor.in_room->programmed_mobiles == 0)
        return;
    // A program run for one mobile may take the actor away, so the watch is asked again before the
    // next mobile is tried.
    const presence_watch visit{actor};
    for (character& mob : actor.in_room->mobiles) {
        if (visit.ended())
            return;
        // A mobile with both kinds that notices the actor is tried for GREET alone, and a failed
        // roll there does not fall back on GRALL. It gets its GRALL roll when it does not notice
        // the actor.
        if (has_trigger(mob, TRIGGER_GREET) && notices(mob, actor))
            percent_trigger(mob, &actor, {}, {}, TRIGGER_GREET);
        else if (has_trigger(mob, TRIGGER_GRALL))
            percent_trigger(mob, &actor, {}, {}, TRIGGER_GRALL);
    }
}

} // namespace

void act_trigger(std::string_view text, prog_owner owner, character& actor, act_arg extra1, act_arg extra2,
                 trigger_flag kind)
{
    // The match is case-sensitive and finds the phrase inside longer words too. An empty phrase is
    // found in any text.
    fire_first(owner, &actor, extra1, extra2, kind,
               [&](const prog_entry& binding) { return text.find(binding.phrase) != text.npos; });
}

bool percent_trigger(prog_owner owner, character* actor, act_arg extra1, act_arg extra2, trigger_flag kind)
{
    // Each binding tried has a roll of its own, so after one with "50" fails, a second with "50"
    // is a fresh chance.
    return fire_first(owner, actor, extra1, extra2, kind,
                      [](const prog_entry& binding) { return random_percent() < to_number(binding.phrase); });
}

void bribe_trigger(character& mob, character& actor, int64_t silver)
{
    // List order matters: with phrases "100" and then "1000", a bribe of 1500 runs the program of
    // "100". The higher sum has to stand first to be reached.
    fire_first(mob, &actor, {}, {}, TRIGGER_BRIBE,
               [&](const prog_entry& binding) { return silver >= to_number(binding.phrase); });
}

void give_trigger(prog_owner owner, character& actor, object& item, trigger_flag kind)
{
    // An object's own program gets the object itself and passes whatever its phrase says. For a
    // mobile the given kind is ignored in favour of TRIGGER_GIVE.
    if (owner.obj)
        fire_first(owner, &actor, owner.obj, {}, kind, [](const prog_entry&) { return true; });
    else
        fire_first(owner, &actor, item, {}, owner.mob ? TRIGGER_GIVE : kind,
                   [&](const prog_entry& binding) { return phrase_names_item(binding.phrase, item); });
}

void hpcnt_trigger(character& mob, character& actor)
{
    // The bound itself does not pass: "50" fires at 49 percent, not at 50. If "50" stands before
    // "20", it also takes the cases below 20.
    fire_first(mob, &actor, {}, {}, TRIGGER_HPCNT,
               [&](const prog_entry& binding) { return health_percent(mob) < to_number(binding.phrase); });
}

bool exit_trigger(character& actor, int door, prog_owner_kind owners)
{
    room_index* room = actor.in_room;
    if (!room)
        return false;

    // This serves as a search test but has an effect: it runs the program, and the walk ends at
    // the first owner whose binding passes. A program asleep for the actor still bars the way.
    const auto bars_the_way = [&](auto& owner) {
        const prog_owner guard{owner};
        const flags<trigger_flag> kinds = guard.mob ? TRIGGER_EXIT | TRIGGER_EXALL : TRIGGER_EXALL;
        return has_trigger(owner, kinds) && fire_first(guard, &actor, {}, {}, kinds, [&](const prog_entry& binding) {
                   // A binding that is not EXALL gets this far for a mobile alone, because kinds
                   // holds TRIGGER_EXIT for no other owner; so guard.mob is set when notices()
                   // reads it.
                   return to_number(binding.phrase) == door &&
                          (binding.trigger == TRIGGER_EXALL || notices(*guard.mob, actor));
               });
    };

    switch (owners) {
    case PROG_MOBILE:
        return room->programmed_mobiles != 0 && room->mobiles.find_if(bars_the_way);
    case PROG_OBJECT:
        return objects_listen_for(TRIGGER_EXALL) && find_object_in(*room, bars_the_way);
    case PROG_ROOM:
        return bars_the_way(*room);
    }
    return false;
}

void greet_trigger(character& actor, prog_owner_kind owners)
{
    room_index* room = actor.in_room;
    if (!room)
        return;

    if (owners == PROG_MOBILE) {
        let_mobiles_greet(actor);
    } else if (owners == PROG_OBJECT) {
        if (!objects_listen_for(TRIGGER_GRALL))
            return;
        // The first listening object is picked and gets the one roll; if that fails, no other
        // object is tried. The program runs after the search is over, so it may move objects
        // about.
        if (object* greeter = find_object_in(*room, [](const object& obj) { return has_trigger(obj, TRIGGER_GRALL); }))
            percent_trigger(*greeter, &actor, {}, {}, TRIGGER_GRALL);
    } else if (has_trigger(*room, TRIGGER_GRALL)) {
        percent_trigger(*room, &actor, {}, {}, TRIGGER_GRALL);
    }
}

// Such a binding can be made and saved, but no speech matches it.
void regex_trigger(std::string_view, character&, character&) {}
