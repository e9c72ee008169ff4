#pragma once

#include "core/net/act.hpp"

// How staff commands find whom they act on, and what they may intrude on.

// These three answer null, with the actor told why, when there is no such character or object.
character* find_victim(character& ch, std::string_view name, std::string_view missing = "They aren't here.\n\r");
character* find_player_victim(character& ch, std::string_view name, std::string_view missing = "They aren't here.\n\r");
object* find_target_object(character& ch, std::string_view name, std::string_view missing);

bool has_more_trust(const character& ch, const character& victim);

// These three are true, with the actor told so, when the room is closed to it.
bool refuse_private_destination(const character& ch, const room_index& room);
// The room that the actor stands in is never closed to these two.
bool refuse_private_room(const character& ch, const room_index& room);
bool refuse_private_victim(const character& ch, const character& victim);

// The connection whose own character this is, also while it is switched into another; null for none.
descriptor* connection_of(const character& ch);

// To staff who watch this kind of deed and do not read the command log anyway. $N is the actor.
void report_deed(act_template text, character& ch, wiznet_flag kind, object* obj = nullptr);
