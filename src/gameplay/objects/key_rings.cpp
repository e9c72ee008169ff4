/*
 * Adds keys to a keyring and takes them off again. The command finds the ring among the carried
 * objects, peels an action and a key name, and passes them to the matching helper; with no
 * argument it examines the ring instead. Each key on the ring is a node in a list that belongs to
 * the ring object.
 */
#include "gameplay/objects/key_rings.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/objects/handling.hpp"

// A ring holds the prototypes of its keys: a key that goes on is destroyed, and one that comes off is made anew.

namespace {

void keyring_add(character& ch, object& ring, std::string_view name)
{
    object* key = get_obj_inventory(ch, name);
    if (!key)
        return text_to_char("You don't have that key.\n\r", ch);
    if (key->item_type != ITEM_KEY)
        return text_to_char("That is not a key!\n\r", ch);
    // Keys are compared by prototype, so a second copy of the same key is refused and each
    // prototype is on a ring at most once.
    if (ring.keyring.find_if([&](const key_node& node) { return node.key == key->obj_index; }))
        return format_to_char(ch, "You already have %s on your keyring.\n\r", key->short_descr);

    key_node& node = alloc_key_node();
    node.key = key->obj_index;
    ring.keyring.push_front(node);

    // The key leaves the inventory before the message, so a program that hears it does not find it
    // there. It is extracted last because the message still names it.
    obj_from_char(*key);
    act_for_all("$n adds $p on $s keyring.", "You added $p on your keyring.", ch, key);
    extract_obj(*key);
}

void keyring_remove(character& ch, object& ring, std::string_view name)
{
    if (ring.keyring.empty())
        return text_to_char("You don't have that key.\n\r", ch);
    // New keys go to the front, so when several names match, the one added last comes off.
    key_node* node = ring.keyring.find_if([&](const key_node& each) { return is_prefix(name, each.key->name); });
    if (!node)
        return text_to_char("You don't have that key on your keyring.\n\r", ch);

    // The new key is made while the node still holds its prototype. The node must leave the list
    // before it is discarded, or the ring would keep a link to it.
    obj_into_char(*create_object(node->key, node->key->level), ch);
    ring.keyring.remove(*node);
    discard_key_node(*node);
    act_for_all("$n removes a key from $s keyring.", "You removed a key from your keyring.", ch, {});
}

} // namespace

// Never a key, which could be added to itself.
object* find_keyring(const character& ch)
{
    // Anything that already holds keys counts as a ring whatever its name. An empty one must be
    // named "keyring" exactly.
    return ch.carrying.find_if([](const object& obj) {
        return obj.item_type != ITEM_KEY && (!obj.keyring.empty() || name_match_exact("keyring", obj.name));
    });
}

void do_keyring(character& ch, std::string_view argument)
{
    object* ring = find_keyring(ch);
    if (!ring)
        return text_to_char("You don't have a keyring, go buy one.\n\r", ch);
    if (argument.empty())
        return invoke_command(ch, do_examine, ring->name);

    const std::string action = peel_argument(argument);
    const std::string name = peel_argument(argument);
    if (name.empty())
        return text_to_char("You must specify the name of the key you wish to add or remove.\n\r", ch);
    if (name_match(action, "add"))
        return keyring_add(ch, *ring, name);
    if (name_match(action, "remove"))
        return keyring_remove(ch, *ring, name);
    text_to_char("Invalid argument, see 'help keyring' for info\n\r", ch);
}
