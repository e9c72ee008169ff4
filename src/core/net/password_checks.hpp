#pragma once

#include "core/world/records.hpp"
#include "platform/password_pool.hpp"

// Passwords are hashed beside the game, and each answer is taken at the start of a later pass. Meanwhile the
// character's connection takes no line and its dialogue stays where it is.

// Runs on the game thread, on the character as it is when the answer is taken. It does not run when the character or
// its connection went away meanwhile, or when the two were parted.
using password_sequel = void (*)(character& ch, const platform::password_answer& answer);

// Checks what was typed against a stored password. A successor, a new password, is hashed with it and comes back only
// with a match.
void check_password(character& ch, std::string_view typed, std::string_view stored, password_sequel sequel,
                    std::optional<std::string_view> successor = std::nullopt);

// Checks a password that is still waiting in the connection's input, so that its hash is under way by the time its
// line is taken. That line's `check_password` takes the answer up when it checks the same text against the same
// stored password, and otherwise asks again; the answer counts from then on, as if asked there. A check of the same
// text against the same stored password that is already under way for the connection is kept.
void check_waiting_password(descriptor& d, std::string_view typed, std::string_view stored);

// Hashes a new password. Its answer always counts as a match.
void hash_new_password(character& ch, std::string_view typed, password_sequel sequel);

// For a connection that closes: its hashes that no thread has taken up yet are dropped, and no answer of its is taken,
// so that a client which hangs up after its password costs no work and keeps nobody waiting.
void withdraw_password_questions(const descriptor& d);

// Runs the sequels of the answers that are in, strictly in the order in which they were asked for, so that nothing
// depends on which thread finished first. The pass calls it first of all.
void take_password_answers();

// For a caller that steps the passes by hand: while held, the passes leave the answers alone, and
// `wait_for_password_answers` blocks until every one is in, those of early checks too, and runs their sequels.
void hold_password_answers(bool held);
void wait_for_password_answers();
