// Every command that can be typed, by the least trusted character that may type it and by the most trusted, with
// arguments that a careless or hostile player might give it. After each line and a pass of the game, the world must
// still hold together.

#include "core/hooks.hpp"
#include "core/net/connection.hpp"
#include "server/command_table.hpp"
#include "server/interpreter.hpp"
#include "support/game_test.hpp"
#include "support/world_checks.hpp"

#include <set>

namespace {

// These end the process.
const std::set<std::string_view> SPARED{"copyover", "reboot", "shutdown", "treboot"};

const std::vector<std::string> ODD_ARGUMENTS{"",
                                             "   ",
                                             "self",
                                             "Tyr",
                                             "zzqx",
                                             "all",
                                             "1.",
                                             "0.x",
                                             "2.sword",
                                             "-1",
                                             "0",
                                             "2147483648",
                                             "99999999999999999999",
                                             "'",
                                             "\"half",
                                             "{R~^{",
                                             "rat",
                                             "Bob",
                                             "sword",
                                             "door",
                                             "Bob sword -1",
                                             "rat 2147483648 all"};

class OddArguments : public game_test {
protected:
    // Whatever the last line did, the cast is back in the hall, whole and standing, and the typer out of any editor.
    void settle(int level)
    {
        if (descriptor* d = typer_desc_; d && d->valid) {
            if (d->edit_string)
                type(*d, "@");
            if (d->valid && d->editor != EDIT_NONE)
                type(*d, "done");
            if (d->valid && d->original)
                type(*d, "return");
            if (d->valid && d->connected != CONN_PLAYING)
                close_socket(*d);
        }
        if (!typer_ || !typer_desc_ || !typer_desc_->valid || typer_desc_->ch != typer_.get() ||
            typer_->level != level) {
            if (typer_desc_ && typer_desc_->valid)
                close_socket(*typer_desc_);
            while (character* left = find_player("Tyr"))
                extract_char(*left, true);
            character& ch = player("Tyr", {.level = level, .gold = 500, .silver = 500});
            ch.pcdata->security = level >= LEVEL_IMMORTAL ? 9 : 0;
            give(ch, SWORD);
            give(ch, BAG);
            wear(ch, HELMET, WEAR_LOC_HEAD);
            typer_ = ch;
            typer_desc_ = ch.desc;
        }
        if (!bob_) {
            while (character* left = find_player("Bob"))
                extract_char(*left, true);
            bob_ = &player("Bob", {.gold = 100});
            give(*bob_, SWORD);
        }
        if (!rat_)
            rat_ = &mobile(RAT);
        if (!floor_sword_)
            floor_sword_ = &place(SWORD);
        log_all_on = false;
        for (character* ch : {typer_.get(), bob_.get(), rat_.get()}) {
            if (ch->fighting)
                clear_fighting(*ch, true);
            ch->position = POSITION_STANDING;
            ch->hp = ch->max_hp;
            ch->wait = ch->daze = 0;
            if (is_player(*ch))
                ch->act.clear(PLR_FREEZE);
            if (ch->in_room != &room(HALL))
                relocate_char(*ch, &room(HALL));
        }
    }

    ref<character> typer_, bob_, rat_;
    ref<descriptor> typer_desc_;
    ref<object> floor_sword_;
};

TEST_F(OddArguments, EveryCommandTakesThemAndLeavesTheWorldSound)
{
    for (const command_entry& row : command_table) {
        if (SPARED.contains(row.keyword))
            continue;
        for (const int level : {std::max(row.level, 1), MAX_LEVEL}) {
            settle(level);
            // A keyword of two words is typed whole; one that an earlier row hides is reached by no typed line.
            if (command_for_line(*typer_, row.keyword) != &row)
                continue;
            for (const std::string& argument : ODD_ARGUMENTS) {
                const std::string line = std::string{row.keyword} + ' ' + argument;
                type(*typer_desc_, line);
                pulses(1);
                ASSERT_THAT(world_faults(), IsEmpty()) << line << " at level " << level;
                settle(level);
            }
        }
    }
    // A line for the top immortal's own script commands that names none of them is reported, as a script's would be.
    expect_bug("Mob_interpret: invalid cmd");
}

} // namespace
