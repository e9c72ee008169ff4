#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

// What a player types, and how it knows the answer from the other things that it hears meanwhile.
struct request {
    std::string text;
    std::vector<std::string> answers; // any one of them
    int lag = 0;                      // pulses for which the game takes no further command
    bool timed = true;
};

enum class role {
    player,     // goes through the round of commands for ever
    timekeeper, // never lags, so that it has an answer in every pulse
    visitor,    // only logs in, or is turned away
    speaker,    // says something in every pulse
};

struct tally {
    std::vector<double> reply_times;
    std::vector<double> pulses;        // when the timekeeper had its answers
    std::vector<double> pulse_replies; // the timekeeper's reply times, one a pulse
    std::vector<double> tick_replies;  // those of them in a pass that ran a tick
    std::int64_t commands = 0;
    std::int64_t bytes_received = 0;
};

// Connections over loopback. Each sends its next command the moment that it has the answer to the last and its lag is
// over. That is just after the server has looked for input, so a reply takes as long as it can: a whole pulse.
class crowd {
public:
    // With `any_answer_counts`, the other end need not be the game.
    crowd(int port, bool any_answer_counts);
    ~crowd();
    crowd(const crowd&) = delete;
    crowd& operator=(const crowd&) = delete;

    void join(role part, const std::string& name, const std::string& password);
    void wait_for_logins();

    void play_for(double duration);

    // The timekeeper gives the order. Answers the time from its last reply before that until everybody sees the game
    // again.
    double hot_restart();

    // What happened since the last call.
    tally take_tally();
    int dropped() const { return dropped_; }

private:
    struct member {
        int socket;
        role part;
        int step;
        bool awaits_restart = false;
        const request* pending = nullptr;
        double due = 0; // when `pending` was sent, or else when the next is to be
        std::string heard;
    };

    void play_until(const std::function<bool()>& done, const std::string& goal);
    void exchange();
    void send(member& each, const request& what);
    const request& next_request(member& each);
    void listen(member& each);
    void take_answer(member& each);
    void hang_up(member& each);

    int port_;
    bool any_answer_counts_;
    int epoll_;
    std::deque<member> members_;
    std::minstd_rand random_;
    tally tally_;
    bool restart_wanted_ = false;
    double restart_ordered_ = 0;
    int dropped_ = 0;
};
