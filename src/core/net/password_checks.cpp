#include "core/net/password_checks.hpp"

#include "core/core.hpp"

#include <deque>

namespace {

struct question {
    ref<character> ch;
    ref<descriptor> d;
    bool on_connection; // `d` was set when it was asked
    password_sequel sequel;
    std::optional<platform::password_answer> answer;
    bool withdrawn = false; // its connection closed; whatever answer comes is thrown away
};

// In the order asked; the first has the ticket `first_ticket`.
std::deque<question> questions;
platform::password_ticket first_ticket = 0;
bool answers_held = false;

// Made when first needed, so that a game without a password to check starts no thread. Its threads may still be
// hashing when the process ends, so it is never destroyed.
platform::password_pool& hashing_threads()
{
    static platform::password_pool* const instance = new platform::password_pool;
    return *instance;
}

void ask(character& ch, platform::password_task task, password_sequel sequel)
{
    if (ch.desc)
        ch.desc->hashing = true;
    questions.push_back({ch, ch.desc, ch.desc != nullptr, sequel, std::nullopt, false});
    hashing_threads().hand_over(first_ticket + questions.size() - 1, std::move(task));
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
    // A withdrawn question may have left the front before the thread that had it was done.
    for (auto& [ticket, answer] : hashing_threads().take_answers())
        if (ticket >= first_ticket)
            questions[ticket - first_ticket].answer = std::move(answer);

    while (!questions.empty() && (questions.front().answer || questions.front().withdrawn)) {
        const question asked = std::move(questions.front());
        questions.pop_front();
        ++first_ticket;
        if (!asked.withdrawn)
            answer(asked);
    }
}

} // namespace

void check_password(character& ch, std::string_view typed, std::string_view stored, password_sequel sequel,
                    std::optional<std::string_view> successor)
{
    ask(ch,
        {std::string{typed}, std::string{stored}, successor ? std::optional<std::string>{*successor} : std::nullopt},
        sequel);
}

void hash_new_password(character& ch, std::string_view typed, password_sequel sequel)
{
    ask(ch, {std::string{typed}, std::nullopt, std::nullopt}, sequel);
}

void withdraw_password_questions(const descriptor& d)
{
    if (!d.hashing)
        return;
    for (std::size_t index = 0; index < questions.size(); ++index) {
        question& asked = questions[index];
        if (asked.d.get() != &d || asked.answer || asked.withdrawn)
            continue;
        asked.withdrawn = true;
        hashing_threads().withdraw(first_ticket + index);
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
    while (!questions.empty()) {
        hashing_threads().wait_until_idle();
        run_sequels();
    }
}
