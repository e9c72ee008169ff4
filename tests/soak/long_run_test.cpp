// The shipped world left running for game weeks: players come and go, loot, eat, rest and die, an immortal slays and
// switches into mobiles, and short spells wear off players, mobiles and objects, while every area resets again and
// again. MONKEY_SEED chooses another run.

#include "support/game_test.hpp"
#include "support/world_checks.hpp"

#include <map>
#include <random>

namespace {

// Runs 1200 turns, eight to a tick for 150 ticks. In a turn the immortal slays and switches, short
// affects are laid, the four named players type one line apiece, and then the clock moves on. One
// generator makes the draws in a fixed order, so a seed repeats them. SetUp collects the highest
// limit for each mobile from the resets, and after each tick the test compares the living counts
// with these and asks for faults in the world.
constexpr int TICKS = 150;
constexpr int TURNS_PER_TICK = 8;

constexpr std::string_view PLAYER_LINES[] = {"get all",    "get all corpse", "wear all",    "sit",         "rest",
                                             "sleep",      "wake",           "stand",       "eat bread",   "drink",
                                             "hold torch", "quaff potion",   "put all bag", "get all bag", "remove all",
                                             "drop all",   "sacrifice all",  "kill mob",    "flee",        "recall",
                                             "north",      "south",          "east",        "west"};

const std::vector<std::string> NAMES{"Ann", "Bob", "Cid", "Dov"};

class LongRun : public game_test {
protected:
    void SetUp() override
    {
        prepare_folder(true);
        boot();
        // The limits can be collected only once boot has loaded the rooms. A prototype may stand
        // in several resets: limits of 2 and 5 leave 5 in limit_, because the active count covers
        // the whole world and not one room.
        room_index_hash.for_each([&](const room_index& room) {
            for (const reset& command : room.resets)
                if (const mob_index* prototype = mob_index_hash.find(command.param1);
                    command.command == RESET_MOBILE && prototype)
                    limit_[prototype] = std::max(limit_[prototype], command.param2);
        });
        imm_ = &immortal("Imm");
        imm_->pcdata->security = 9;
    }

    // The clock moves last, so the affects and timers laid in this turn meet the commands first
    // and the pulses afterwards.
    void turn()
    {
        slay_someone();
        lay_passing_affects();
        switch_about();
        for (const std::string& name : NAMES)
            play(name);
        pulses(PULSE_TICK / TURNS_PER_TICK);
    }

    // The mobiles that resets made, which are all there are here, are within the highest limit of their resets.
    std::vector<std::string> mobiles_over_their_limits()
    {
        // Prototypes without a mobile reset have no entry in limit_ and are not checked. Reaching
        // the limit is allowed; one more is reported.
        std::vector<std::string> over;
        for (const auto& [prototype, limit] : limit_)
            if (prototype->active > limit)
                over.push_back(format_text("%d: %d of %d", prototype->vnum, prototype->active, limit));
        return over;
    }

private:
    bool one_in(unsigned chances) { return dice_() % chances == 0; }

    // The draw becomes an index that counts down over the records: a draw of 7 among 3 gives skip
    // 1, so the second is taken. An empty list skips the draw, since a remainder by zero is
    // undefined.
    template <class T, class Tag>
    T* pick_record(const list<T, Tag>& records)
    {
        int skip = records.empty() ? 0 : dice_() % records.size();
        return records.find_if([&](const T&) { return skip-- == 0; });
    }

    character& body() { return imm_->desc && imm_->desc->ch ? *imm_->desc->ch : *imm_; }

    void slay_someone()
    {
        character* victim = pick_record(char_list);
        // Neither the immortal nor the body it uses may die, as imm_ is kept for the whole run.
        // Players are spared nine times in ten, so that they live long enough to gather things.
        if (!victim || !victim->in_room || victim == imm_ || victim == &body() || (is_player(*victim) && !one_in(10)))
            return;
        if (imm_->desc && imm_->desc->original)
            type(body(), "return");
        relocate_char(*imm_, victim->in_room);
        type(*imm_, format_text("slay %s", is_npc(*victim) ? first_word(victim->name) : std::string{victim->name}));
    }

    void lay_passing_affects()
    {
        if (!one_in(3))
            return;
        // The remainder is 0 to sn_axe - 1, so adding one keeps number 0 out and lets sn_axe
        // itself in.
        const int sn = dice_() % sn_axe + 1;
        if (character* mob = pick_record(char_list); mob && is_npc(*mob) && mob->in_room)
            affect_add(*mob, {.sn = sn,
                              .duration = int(dice_() % 3),
                              .location = APPLY_STRENGTH,
                              .modifier = 1,
                              .bitvector = AFF_CHARM});
        if (object* obj = pick_record(object_list)) {
            affect_add_object(*obj, {.sn = sn, .duration = int(dice_() % 3)});
            if (one_in(4))
                obj->timer = dice_() % 3 + 1;
        }
    }

    // Switching and returning share the same one in five chance, so a stay in a mobile lasts about
    // five turns unless something else ends it.
    void switch_about()
    {
        if (!one_in(5))
            return;
        if (imm_->desc && imm_->desc->original)
            return void(type(body(), "return"));
        character* mob = pick_record(char_list);
        if (!mob || !is_npc(*mob) || !mob->in_room || mob->desc)
            return;
        // The immortal is brought to the mobile first, so that its keyword can be found in the
        // same room.
        relocate_char(*imm_, mob->in_room);
        type(*imm_, format_text("switch %s", first_word(mob->name)));
        type(body(), pick_line());
    }

    // A player that died or quit is made anew on its next turn, with a new level from 1 to 40, so
    // the four names keep coming back.
    void play(const std::string& name)
    {
        character* ch = find_player(name);
        if (!ch) {
            ch = &player(name, {.level = int(dice_() % 40 + 1), .gold = 100});
            ch->pcdata->learned.fill(80);
        }
        if (one_in(4) && !ch->fighting)
            if (const character* company = pick_record(char_list); company && company->in_room)
                relocate_char(*ch, company->in_room);
        if (one_in(8))
            affect_add(
                *ch,
                {.sn = int(dice_() % sn_axe + 1), .duration = int(dice_() % 3), .location = APPLY_HP, .modifier = 10});
        type(*ch, one_in(50) ? std::string{"quit"} : pick_line());
    }

    std::string pick_line() { return std::string{PLAYER_LINES[dice_() % std::size(PLAYER_LINES)]}; }

    std::mt19937 dice_{static_cast<unsigned>(std::getenv("MONKEY_SEED") ? to_number(std::getenv("MONKEY_SEED")) : 1)};
    std::map<const mob_index*, int> limit_;
    character* imm_ = nullptr;
};

} // namespace

TEST_F(LongRun, TheWorldStaysWholeAndResetsKeepToTheirLimits)
{
    for (int tick = 0; tick < TICKS; ++tick) {
        for (int count = 0; count < TURNS_PER_TICK; ++count)
            turn();
        ASSERT_THAT(world_faults(), IsEmpty()) << "tick " << tick;
        ASSERT_THAT(mobiles_over_their_limits(), IsEmpty()) << "tick " << tick;
    }
}
