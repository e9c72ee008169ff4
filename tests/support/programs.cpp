/*
 * Attaches programs to mobile, object and room prototypes and keeps the records that depend on
 * them in step. Each bind_program picks the owner's list; add_binding fills in an entry, links it
 * at the chosen end and sets its trigger kind. Mobiles and objects go through bind_to_prototype,
 * which also recounts listeners, while rooms skip that step.
 */
#include "support/programs.hpp"

#include "core/world/instances.hpp"

namespace {

prog_entry& add_binding(list<prog_entry>& bindings, flags<trigger_flag>& kinds, trigger_flag kind,
                        std::string_view phrase, std::string_view code, bound_at place)
{
    prog_entry& binding = alloc_prog_entry();
    binding.trigger = kind;
    binding.phrase = phrase;
    binding.code = code;
    if (place == bound_at::front)
        bindings.push_front(binding);
    else
        bindings.push_back(binding);
    kinds.set(kind);
    return binding;
}

// The instances of a prototype that are already in the world listen from now on.
prog_entry& bind_to_prototype(auto& owner, list<prog_entry>& bindings, trigger_flag kind, std::string_view phrase,
                              std::string_view code, bound_at place)
{
    // This must be a copy taken before add_binding sets the new kind, since recount_listeners is
    // given the old flags to set against the owner's current ones.
    const flags<trigger_flag> before = owner.trigger_flags;
    prog_entry& binding = add_binding(bindings, owner.trigger_flags, kind, phrase, code, place);
    recount_listeners(owner, before);
    return binding;
}

} // namespace

prog_entry& bind_program(mob_index& owner, trigger_flag kind, std::string_view phrase, std::string_view code,
                         bound_at place)
{
    return bind_to_prototype(owner, owner.mprogs, kind, phrase, code, place);
}

prog_entry& bind_program(obj_index& owner, trigger_flag kind, std::string_view phrase, std::string_view code,
                         bound_at place)
{
    return bind_to_prototype(owner, owner.oprogs, kind, phrase, code, place);
}

prog_entry& bind_program(room_index& owner, trigger_flag kind, std::string_view phrase, std::string_view code,
                         bound_at place)
{
    return add_binding(owner.rprogs, owner.trigger_flags, kind, phrase, code, place);
}
