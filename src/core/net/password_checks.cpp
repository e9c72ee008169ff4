#include "core/net/password_checks.hpp"

#include "core/core.hpp"

#include <deque>

namespace {

struct question {
    platform::password_ticket ticket;
    ref<character> ch;
    ref<descriptor> d;
    bool on_connection; // `d` was set when it was asked
    password_sequel sequel;
    std::optional<platform::password_answer> answer;
    bool withdrawn = false; // its connection closed; whatever answer comes is thrown away
};

// A password that was waiting whole behind the line in hand, checked before its own line is taken. The line takes it
// up only when it checks the same text against the same stored password.
struct early_check {
    platform::password_ticket ticket;
    ref<descriptor> d;
    std::string typed;
    std::string stored;
    std::optional<platform::password_answer> answer;
};

// In the order asked, or taken up.
std::deque<question> questions;
std::vector<early_check> early_checks;
platform::password_ticket next_ticket = 0;
bool answers_held = false;

// Made when first needed, so that a game without a password to check starts no thread. Its threads may still be
// hashing when the process ends, so it is never destroyed.
platform::password_pool& hashing_threads()
{
    static platform::password_pool* const instance = new platform::password_pool;
    return *instance;
}

platform::password_ticket hand_over(platform::password_task task)
{
    hashing_threads().hand_over(next_ticket, std::move(task));
    return next_ticket++;
}

void wait_for(character& ch, platform::password_ticket ticket, password_sequel sequel,
              std::optional<platform::password_answer> answer)
{
    if (ch.desc)
        ch.desc->hashing = true;
    questions.push_back({ticket, ch, ch.desc, ch.desc != nullptr, sequel, std::move(answer), false});
}

// An early check of the connection's is no longer wanted once its line has been taken or the connection has gone.
std::optional<early_check> take_early_check(const descriptor* d)
{
    std::optional<early_check> found;
    std::erase_if(early_checks, [&](early_check& check) {
        if (check.d && check.d != d)
            return false;
        if (check.d)
            found = std::move(check);
        return true;
    });
    return found;
}

// The answer of a check that is no longer wanted is dropped.
void file_answer(platform::password_ticket ticket, platform::password_answer&& answer)
{
    for (question& asked : questions)
        if (asked.ticket == ticket)
            return void(asked.answer = std::move(answer));
    for (early_check& check : early_checks)
        if (check.ticket == ticket)
            return void(check.answer = std::move(answer));
}

void answer(const question& asked)
{
    descriptor* d = asked.d;
    if (d)
        d->hashing = false;
    else if (asked.on_connection)
        return; // the connection closed meanwhile

    character* ch = asked.ch;
    if (ch && ch->desc == d)
        asked.sequel(*ch, *asked.answer);
}

void run_sequels()
{
    // A withdrawn question may have left before the thread that had it was done.
    for (auto& [ticket, answer] : hashing_threads().take_answers())
        file_answer(ticket, std::move(answer));

    while (!questions.empty() && (questions.front().answer || questions.front().withdrawn)) {
        const question asked = std::move(questions.front());
        questions.pop_front();
        if (!asked.withdrawn)
            answer(asked);
    }
}

} // namespace

void check_password(character& ch, std::string_view typed, std::string_view stored, password_sequel sequel,
                    std::optional<std::string_view> successor)
{
    std::optional<early_check> early = ch.desc ? take_early_check(ch.desc) : std::nullopt;
    if (early && !successor && early->typed == typed && early->stored == stored)
        return wait_for(ch, early->ticket, sequel, std::move(early->answer));
    if (early)
        hashing_threads().withdraw(early->ticket);

    const platform::password_ticket ticket = hand_over(
        {std::string{typed}, std::string{stored}, successor ? std::optional<std::string>{*successor} : std::nullopt});
    wait_for(ch, ticket, sequel, std::nullopt);
}

void check_waiting_password(descriptor& d, std::string_view typed, std::string_view stored)
{
    const auto under_way = std::ranges::find(early_checks, &d, [](const early_check& check) { return check.d.get(); });
    if (under_way != early_checks.end() && under_way->typed == typed && under_way->stored == stored)
        return;
    if (const std::optional<early_check> earlier = take_early_check(&d))
        hashing_threads().withdraw(earlier->ticket);
    const platform::password_ticket ticket = hand_over({std::string{typed}, std::string{stored}, std::nullopt});
    early_checks.push_back({ticket, d, std::string{typed}, std::string{stored}, std::nullopt});
}

void hash_new_password(character& ch, std::string_view typed, password_sequel sequel)
{
    wait_for(ch, hand_over({std::string{typed}, std::nullopt, std::nullopt}), sequel, std::nullopt);
}

void withdraw_password_questions(const descriptor& d)
{
    std::erase_if(early_checks, [&](const early_check& check) {
        if (check.d.get() != &d)
            return false;
        hashing_threads().withdraw(check.ticket);
        return true;
    });
    if (!d.hashing)
        return;
    for (question& asked : questions) {
        if (asked.d.get() != &d || asked.answer || asked.withdrawn)
            continue;
        asked.withdrawn = true;
        hashing_threads().withdraw(asked.ticket);
    }
}

void take_password_answers()
{
    if (!answers_held && !questions.empty())
        run_sequels();
}

void hold_password_answers(bool held)
{
    answers_held = held;
}

void wait_for_password_answers()
{
    const auto is_unanswered = [](const early_check& check) { return check.d && !check.answer; };
    while (!questions.empty() || std::ranges::any_of(early_checks, is_unanswered)) {
        hashing_threads().wait_until_idle();
        run_sequels();
    }
}
