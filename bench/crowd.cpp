/*
 * Plays many clients of the game from one thread, over one epoll set. Nothing moves unless a
 * public method that waits is running: each of those repeats `exchange`, which takes in what has
 * arrived, matches it against the pending requests, and then sends the next command for members
 * whose answer and lag are behind them. Figures gather in a shared tally until it is taken. A
 * member whose connection ends keeps its place in the list, without a socket.
 */
#include "crowd.hpp"

#include "basics.hpp"
#include "platform/sockets.hpp"

#include <algorithm>
#include <array>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <utility>

namespace {

// A thousand logins with real hashes have taken fifty seconds.
constexpr double PATIENCE = 120 * SECOND;
constexpr int LONGEST_WAIT = 10;        // for input, before looking whose lag is over
constexpr int COMMANDS_PER_FIGHT = 223; // about a minute's worth
constexpr const char* SEES_ROOM = "Exits:";
constexpr const char* RESTART_IS_OVER = "Suddenly everything is still";
constexpr const char* TICK_HEARD = "TICK!"; // on the staff channel, in the pass that runs the tick

request step_towards(const char* direction)
{
    return {.text = direction, .answers = {SEES_ROOM, "still fighting"}, .lag = 1};
}

const request LOGIN{.answers = {SEES_ROOM}, .timed = false};
const request RESTART{.text = "copyover\n", .answers = {RESTART_IS_OVER}, .timed = false};
const request LOOK{"look\n", {SEES_ROOM}};
const request SCORE{"score\n", {"Wimpy set to"}};
const request SAY{"say Has anyone seen the way out of these halls?\n", {"say '"}};
const request SAY_AGAIN{"say Not a soul, and I have walked for days.\n", {"say '"}};
const request GET{"get stone\n", {"You get", "I see no", "can't carry"}};
const request DROP{"drop stone\n", {"You drop", "You do not have"}};
// Its answer cannot be told from the rounds of a fight that is already going on.
const request FIGHT{.text = "kill vole\n", .answers = {""}, .lag = 16, .timed = false};
const std::array MOVES{step_towards("north\n"), step_towards("east\n"), step_towards("south\n"),
                       step_towards("west\n")};

// A move ends each round.
const std::array ROUND{&GET, &SAY, &LOOK, &SCORE, &DROP, &SAY, &GET, &LOOK, &DROP};

int connect_to(int port)
{
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int socket = platform::create_socket();
    require(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    return socket;
}

} // namespace

crowd::crowd(int port, bool any_answer_counts)
    : port_(port), any_answer_counts_(any_answer_counts), epoll_(epoll_create1(EPOLL_CLOEXEC))
{
}

crowd::~crowd()
{
    for (const member& each : members_)
        platform::close_socket(each.socket);
    platform::close_socket(epoll_);
}

void crowd::join(role part, const std::string& name, const std::string& password)
{
    // A random place in the round keeps members who join together from all sending the same
    // command at once.
    const int first_step = random_() % COMMANDS_PER_FIGHT;
    // The epoll set keeps the address of the member, which stays good because a deque does not
    // move its elements when it grows at the end.
    member& each = members_.emplace_back(member{.socket = connect_to(port_), .part = part, .step = first_step});
    epoll_event interest{.events = EPOLLIN, .data = {.ptr = &each}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, each.socket, &interest);

    // Colour, name, password, and a return for each message of the day.
    platform::send_bytes(each.socket, "y\n" + name + '\n' + password + "\n \n \n");
    each.pending = &LOGIN;
}

void crowd::wait_for_logins()
{
    // This compares addresses: a member is done when its pending request is no longer this one
    // object. One who was turned away counts as done too, as `hang_up` clears the request.
    play_until([&] { return std::ranges::count(members_, &LOGIN, &member::pending) == 0; }, "the logins");
}

void crowd::play_for(double duration)
{
    for (const double end = now() + duration; now() < end;)
        exchange();
}

// With the order sent at 10,000 ms and the last member back at 12,400 ms, the answer is 12,400 -
// 10,000 - 250 = 2,150 ms.
double crowd::hot_restart()
{
    for (member& each : members_)
        each.awaits_restart = each.socket != platform::NO_SOCKET;
    // The timekeeper picks this up when it chooses its next command, so one must have logged in by
    // now.
    restart_wanted_ = true;
    play_until([&] { return std::ranges::none_of(members_, &member::awaits_restart); }, "the hot restart");

    // The order was given just after a pass, and lay unread until the next.
    return now() - restart_ordered_ - PULSE;
}

tally crowd::take_tally()
{
    return std::exchange(tally_, {});
}

void crowd::play_until(const std::function<bool()>& done, const std::string& goal)
{
    for (const double deadline = now() + PATIENCE; !done(); exchange())
        if (now() > deadline)
            give_up("waited in vain for " + goal);
}

void crowd::exchange()
{
    std::array<epoll_event, 256> events;
    const int count = epoll_wait(epoll_, events.data(), events.size(), LONGEST_WAIT);
    for (int index = 0; index < count; ++index)
        listen(*static_cast<member*>(events[index].data.ptr));

    // Read after the listening, so that a member without lag who was answered just now is already
    // due, and sends again in this same call.
    const double time = now();
    for (member& each : members_) {
        if (each.pending && each.pending->timed && time > each.due + PATIENCE)
            give_up("no answer to " + each.pending->text + each.heard);
        if (!each.pending && each.part != role::visitor && each.socket != platform::NO_SOCKET && each.due <= time)
            send(each, next_request(each));
    }
}

void crowd::send(member& each, const request& what)
{
    // Only the address is kept, so a request must outlive its answer. Those from `next_request`
    // are all constants with static lifetime.
    each.pending = &what;
    each.due = now();
    platform::send_bytes(each.socket, what.text);
}

const request& crowd::next_request(member& each)
{
    ++each.step;
    if (each.part == role::timekeeper) {
        if (!std::exchange(restart_wanted_, false))
            return each.step % 2 ? LOOK : SCORE; // the game throws out whoever repeats one line too often
        restart_ordered_ = now();
        return RESTART;
    }

    if (each.part == role::speaker)
        return each.step % 2 ? SAY : SAY_AGAIN; // as the timekeeper, not to be thrown out for repeating itself
    // Steps 223 and 446 fall on places 3 and 6 of the round below, so successive fights take the
    // turn of different commands.
    if (each.step % COMMANDS_PER_FIGHT == 0)
        return FIGHT;
    // Nine commands share ten places, and the tenth is a move in a random direction.
    const std::size_t place = each.step % (ROUND.size() + 1);
    return place < ROUND.size() ? *ROUND[place] : MOVES[random_() % MOVES.size()];
}

void crowd::listen(member& each)
{
    std::array<char, 65536> block;
    const std::ptrdiff_t count = platform::receive_bytes(each.socket, block);
    if (count <= 0)
        return hang_up(each);
    tally_.bytes_received += count;
    // An answer may come in pieces, so the text is kept while a request is pending. It is cleared
    // afterwards, or an old `Exits:` would answer the next look.
    each.heard.append(block.data(), count);

    const auto was_heard = [&](const std::string& text) { return each.heard.find(text) != std::string::npos; };
    if (each.awaits_restart && was_heard(RESTART_IS_OVER)) {
        // A command that the old process had read and not yet carried out is lost with it.
        each.awaits_restart = false;
        // The timekeeper's own order ends here too, and so does not reach `take_answer` to be
        // counted as a command.
        each.pending = nullptr;
    }
    if (each.pending && (any_answer_counts_ || std::ranges::any_of(each.pending->answers, was_heard)))
        take_answer(each);
    if (!each.pending)
        each.heard.clear();
}

void crowd::take_answer(member& each)
{
    const request& answered = *std::exchange(each.pending, nullptr);
    const double time = now();
    ++tally_.commands;
    if (answered.timed)
        tally_.reply_times.push_back(time - each.due);
    if (each.part == role::timekeeper) {
        tally_.pulses.push_back(time);
        if (answered.timed)
            tally_.pulse_replies.push_back(time - each.due);
        if (answered.timed && each.heard.find(TICK_HEARD) != std::string::npos)
            tally_.tick_replies.push_back(time - each.due);
    }
    // Until here `due` was the time of sending, which the reply times above need. From now on it
    // is when the next command may go: 16 pulses of lag put that 4,000 ms ahead.
    each.due = time + answered.lag * PULSE;
}

void crowd::hang_up(member& each)
{
    platform::close_socket(std::exchange(each.socket, platform::NO_SOCKET));
    each.pending = nullptr;
    each.awaits_restart = false;
    // A refused login is no dropped player. The refusal can still be found here, as nothing heard
    // is cleared while the login is pending.
    if (each.heard.find("Wrong password.") == std::string::npos)
        ++dropped_;
}
