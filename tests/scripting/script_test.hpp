#pragma once

#include "scripting/program_owner.hpp"
#include "scripting/program_runner.hpp"
#include "scripting/sleeping_programs.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

// Ann and a guard stand in the hall. However a test's programs end, they must leave the call level as they found it.
class script_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        ann = &player("Ann", {.sex = SEX_FEMALE});
        guard = &mobile(GUARD);
        guard->act.set(ACT_SENTINEL);
    }

    void TearDown() override
    {
        EXPECT_EQ(prog_call_level, sleeping_prog_list.size());
        game_test::TearDown();
    }

    // Programs are numbered from 1, in the order in which a test makes them.
    prog_code& program(prog_owner_kind kind, std::string_view code)
    {
        prog_code& made = alloc_prog_code();
        made.vnum = ++last_vnum_;
        made.code = code;
        prog_code_list(kind).push_front(made);
        return made;
    }

    prog_code& bind(prog_owner owner, trigger_flag trigger, std::string_view phrase, std::string_view code)
    {
        prog_code& made = program(owner.kind, code);
        prog_entry& binding = owner.mob   ? bind_program(*owner.mob->mob_index, trigger, phrase, code)
                              : owner.obj ? bind_program(*owner.obj->obj_index, trigger, phrase, code)
                                          : bind_program(*owner.room, trigger, phrase, code);
        binding.vnum = made.vnum;
        return made;
    }

    // Without the line end that sets unprompted output apart.
    std::string seen(character& ch)
    {
        const std::string text = heard(ch);
        return text.starts_with("\n\r") ? text.substr(2) : text;
    }

    // Runs the text with Ann as its actor, and answers what she saw.
    std::string run(prog_owner owner, std::string_view code, act_arg extra1 = {}, act_arg extra2 = {})
    {
        seen(*ann);
        program_flow({program(owner.kind, code).vnum, owner, ann, extra1, extra2}, code);
        return seen(*ann);
    }

    character* ann = nullptr;
    character* guard = nullptr;

private:
    int last_vnum_ = 0;
};
