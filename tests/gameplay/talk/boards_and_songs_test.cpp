/*
 * Covers two features that turn text files into things players read: note boards, and songs played
 * by jukeboxes. The board tests write notes by command, then empty the spools and load the files
 * again to stand for a restart, so memory and disk can be compared. The jukebox tests load a song
 * file and move the music on one tick at a time. Both also feed in damaged or unreadable input and
 * check what is kept.
 */
#include "core/storage/paths.hpp"
#include "gameplay/talk/jukebox.hpp"
#include "gameplay/talk/note_spools.hpp"
#include "support/game_test.hpp"

#include <filesystem>

namespace {

constexpr int DAY = 24 * 60 * 60;

class Boards : public game_test {
protected:
    // The clock moves on by one second for each note, so no two notes posted this way share a
    // stamp. The draft stays with the writer between the commands until it is posted.
    void post(character& writer, std::string_view board, std::string_view to, std::string_view subject)
    {
        ++time_now;
        type(writer, format_text("%s to %s", board, to));
        type(writer, format_text("%s subject %s", board, subject));
        EXPECT_THAT(type(writer, format_text("%s post", board)), StartsWith("You have posted"));
    }

    // Only the notes are thrown away and read back. Characters stay as they are, so what they have
    // already read still counts after the reload.
    void reload_spools()
    {
        for (int type = NOTE_SPOOL_NOTE; type <= NOTE_SPOOL_CHANGES; ++type)
            recycle_all(spool_of(type).notes, recycle_note);
        load_note_files();
    }

    // Builds one note in the layout of the spool files, where '~' ends each text. The age is in
    // seconds: 14 * DAY gives a stamp 1209600 before time_now.
    static std::string stored_note(std::string_view subject, int age)
    {
        return format_text("Sender  Cat~\nDate    then~\nStamp   %d\nTo      all~\nSubject %s~\nText\n~\n",
                           time_now - age, subject);
    }
};

class Jukebox : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        ann = &player("Ann");
        box = &place(new_object_type(20000, "jukebox", ITEM_JUKEBOX).vnum);
    }

    void load_songs(std::string_view content)
    {
        write_game_file("area/music.txt", content);
        load_music();
    }

    std::string tick(character& listener)
    {
        // Throws away what was heard earlier, so the result holds only what this one tick
        // produced.
        heard(listener);
        music_tick();
        return heard(listener);
    }

    character* ann = nullptr;
    object* box = nullptr;
};

TEST_F(Boards, ANoteIsWrittenPostedAndReadAfterARestart)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    // A '~' would end the subject early in the file, so it is stored as '-' and the note lists as
    // "Tea-time".
    type(ann, "note s Tea~time");
    EXPECT_THAT(type(ann, "note p"), HasSubstr("provide a recipient"));
    // A character has one draft at a time, whichever board it is for.
    EXPECT_THAT(type(ann, "idea to all"), HasSubstr("different note in progress"));
    // After "note edit" the lines go to the editor as text; the "@" closes it, so that "note post"
    // is a command again.
    for (const char* line : {"note to Bob", "note edit", "First line.", "Second line.", "@", "note post"})
        type(ann, line);

    reload_spools();
    // A writer's own note counts as read, so only Bob has something waiting.
    EXPECT_EQ(type(ann, "unread"), "You have no unread notes.\n\r");
    EXPECT_EQ(type(bob, "unread"), "You have 1 new note waiting.\n\r");
    EXPECT_EQ(type(bob, "note list"), "[  0N] Ann: Tea-time\n\r");
    EXPECT_THAT(type(bob, "note"), AllOf(HasSubstr(calendar_text(time_now)), HasSubstr("First line.\n\rSecond line.")));
    EXPECT_EQ(type(bob, "note r"), "You have no unread notes.\n\r");
    EXPECT_EQ(type(ann, "note list"), "[  0 ] Ann: Tea-time\n\r");
}

TEST_F(Boards, EachReaderNumbersOnlyWhatIsAddressedToIt)
{
    auto& zed = immortal("Zed");
    auto& bob = player("Bob");
    bob.clan = 1;
    // Names must match as whole words: "bobby" is not Bob. He therefore counts from the guild
    // note, while Yan, an immortal outside the guild, has the staff note as 0 and "everyone" as 1.
    post(zed, "note", "immortal bobby", "staff");
    post(zed, "note", format_text("'%s'", get_guild(1).name), "guild");
    post(zed, "note", "ALL", "everyone");

    EXPECT_EQ(type(bob, "note list"), "[  0N] Zed: guild\n\r[  1N] Zed: everyone\n\r");
    EXPECT_THAT(type(immortal("Yan"), "note read 1"), HasSubstr("everyone"));
    EXPECT_EQ(type(bob, "note read 2"), "There aren't that many notes.\n\r");
    type(bob, "note c");
    EXPECT_EQ(type(bob, "unread"), "You have no unread notes.\n\r");
}

TEST_F(Boards, RemovalsAreKeptOnDisk)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    auto& cat = player("Cat");
    // Two spaces and a capital letter must not keep either name from being found.
    post(ann, "idea", "bob  Cat", "two");
    post(ann, "idea", "all", "many");

    type(bob, "idea remove 0");
    // The first removal takes only Bob's name off "two", so "many" moves up to 0. That note is
    // addressed to all and is not his, so this second removal changes nothing.
    type(bob, "idea remove 0");
    reload_spools();
    EXPECT_EQ(type(bob, "idea list"), "[  0N] Ann: many\n\r");
    EXPECT_THAT(type(cat, "idea read all"), HasSubstr("To: Cat\n\r"));

    // Cat is the last name left on "two", so the whole note goes. "many" is then number 0 for Ann,
    // who may remove it as its writer.
    type(cat, "idea remove 0");
    type(ann, "idea remove 0");
    EXPECT_THAT(read_game_file("area/ideas.not"), IsEmpty());
}

TEST_F(Boards, ABoardChangesOnlyOnceItsFileHas)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    post(ann, "note", "all", "kept");
    const std::string kept = read_game_file("area/notes.not");
    std::filesystem::remove(NOTE_FILE.full());
    // A directory under the file's name makes opening it fail. The real content was saved first
    // and is put back below.
    std::filesystem::create_directory(NOTE_FILE.full());

    for (const char* line : {"note to all", "note subject lost"})
        type(ann, line);
    EXPECT_EQ(type(ann, "note post"), "Could not open the file!\n\r");
    EXPECT_EQ(type(ann, "note remove 0"), "Could not open the file!\n\r");
    EXPECT_EQ(type(bob, "note list"), "[  0N] Ann: kept\n\r");

    std::filesystem::remove(NOTE_FILE.full());
    write_game_file("area/notes.not", kept);
    // The failed post must have kept the draft, since it is sent here without being typed again.
    EXPECT_THAT(type(ann, "note post"), StartsWith("You have posted"));
    EXPECT_EQ(type(bob, "note list"), "[  0N] Ann: kept\n\r[  1N] Ann: lost\n\r");
    reload_spools();
    EXPECT_EQ(type(bob, "note list"), "[  0N] Ann: kept\n\r[  1N] Ann: lost\n\r");
}

TEST_F(Boards, WritingNewsAndDeletingNeedTrust)
{
    auto& zed = immortal("Zed");
    post(player("Ann"), "note", "all", "rude");
    // The steps are narrow: 102 is too low for news, 108 is enough for news but not for changes or
    // deleting, and 109 may delete.
    zed.trust = 102;
    EXPECT_EQ(type(zed, "news to all"), "You aren't high enough level to write news.");
    zed.trust = 108;
    post(zed, "news", "all", "hello");
    EXPECT_EQ(type(zed, "changes to all"), "You aren't high enough level to write changes.");
    EXPECT_EQ(type(zed, "note delete 0"), "You can't do that.\n\r");
    zed.trust = 109;
    type(zed, "note delete 0");
    EXPECT_THAT(read_game_file("area/notes.not"), IsEmpty());
}

TEST_F(Boards, AForcedPostOrClearClosesTheEditor)
{
    auto& ann = player("Ann");
    for (const char* forced : {"note clear", "note post"}) {
        for (const char* line : {"note to all", "note subject hi", "note edit"})
            type(ann, line);
        // type() would hand these words to the open editor as text. Calling the interpreter
        // directly goes past it, as a forced command does, and the draft disappears while
        // edit_string is still set.
        interpret_command(ann, forced);
        EXPECT_EQ(ann.desc->edit_string, nullptr) << forced;
    }
    type(ann, "note to all");
    drop_link(ann);
    // Nothing is compared here: without a link there is no editor to open, and the command just
    // has to return.
    type(ann, "note edit");
}

TEST_F(Boards, OnlyNotesAndIdeasExpire)
{
    // The limit is exactly 14 days: a note of that age stays, and one second more drops it. The
    // news item is far older and stays.
    write_game_file("area/notes.not", stored_note("stale", 14 * DAY + 1) + stored_note("fresh", 14 * DAY));
    write_game_file("area/news.not", stored_note("ancient", 900 * DAY));
    reload_spools();
    auto& ann = player("Ann");
    EXPECT_EQ(type(ann, "note list"), "[  0N] Cat: fresh\n\r");
    EXPECT_EQ(type(ann, "news list"), "[  0N] Cat: ancient\n\r");
}

TEST_F(Boards, ADamagedSpoolEndsTheBoot)
{
    write_game_file("area/news.not", stored_note("whole", 0) + "Sender  Cat~\nSubject torn~\n");
    // The second note has Subject where Date should follow Sender. EXPECT_EXIT runs the statement
    // in a child process and matches its error output, so clearing log_listener and emptying the
    // spools do not touch this one.
    EXPECT_EXIT((log_listener = nullptr, reload_spools()), testing::ExitedWithCode(1), "news.not.*bad key word");
}

TEST_F(Boards, AnUnreadableSpoolIsNeverRewritten)
{
    std::filesystem::create_directory(NOTE_FILE.full());
    reload_spools();
    expect_bug("cannot read");

    // The file is readable again, but the failed load is remembered. Posting still works in
    // memory, while writing would replace notes that were never read.
    std::filesystem::remove(NOTE_FILE.full());
    write_game_file("area/notes.not", stored_note("precious", 0));
    auto& ann = player("Ann");
    post(ann, "note", "all", "new");
    type(ann, "note remove 0");
    expect_bug("stays as it is");
    EXPECT_THAT(read_game_file("area/notes.not"), HasSubstr("precious"));
}

TEST_F(Jukebox, PlaysItsQueueLineByLine)
{
    load_songs("Duo~ Cheap~\n  Only $n.\n~\nTrio~ Dear~\nla\n~\n#\n");
    EXPECT_EQ(type(*ann, "play ballad"), "That song isn't available.\n\r");
    // "d" is short for Dear. These four requests are all the box can hold, so the next one is
    // turned down.
    for (const char* line : {"play cheap", "play d", "play d", "play d"})
        EXPECT_EQ(type(*ann, line), "Coming right up.\n\r");
    EXPECT_THAT(type(*ann, "play d"), HasSubstr("full up"));
    EXPECT_THAT(type(*ann, "play list artist tr"), AllOf(HasSubstr("Dear"), Not(HasSubstr("Cheap"))));

    // The title takes one tick and each line another. The leading spaces are trimmed and "$n" is
    // played as plain text. One silent tick ends the song before the next title, which Ann also
    // hears from a box she carries.
    EXPECT_EQ(tick(*ann), "A jukebox starts playing Duo, Cheap.\n\r");
    EXPECT_EQ(tick(*ann), "A jukebox bops: 'Only $n.'\n\r");
    EXPECT_EQ(tick(*ann), "");
    obj_into_char(*box, *ann);
    EXPECT_EQ(tick(*ann), "A jukebox starts playing Trio, Dear.\n\r");
}

// Whatever is a jukebox at the tick plays, the newest first, and nothing else does.
TEST_F(Jukebox, WhatBecomesAJukeboxPlaysAndWhatStopsBeingOneFallsSilent)
{
    load_songs("Duo~ Cheap~\n  Only $n.\n~\n#\n");
    object& crate = place(new_object_type(20001, "crate", ITEM_TRASH).vnum);
    object& barrel = place(new_object_type(20002, "barrel", ITEM_TRASH).vnum);
    for (object* each : {box, &crate, &barrel})
        each->value = {-1, 0, -1, -1, -1}; // the title of the first song comes next

    // Both were placed as trash, so the tick has to notice a type that changes later. The barrel
    // was made last and is heard first.
    set_item_type(crate, ITEM_JUKEBOX);
    set_item_type(barrel, ITEM_JUKEBOX);
    EXPECT_EQ(tick(*ann), "\n\rA barrel starts playing Duo, Cheap.\n\rA crate starts playing Duo, Cheap.\n\r"
                          "A jukebox starts playing Duo, Cheap.\n\r");

    set_item_type(*box, ITEM_TRASH);
    // An extracted jukebox must also leave whatever the tick walks through, or the barrel would
    // still be played.
    extract_obj(barrel);
    EXPECT_EQ(tick(*ann), "\n\rA crate bops: 'Only $n.'\n\r");
}

TEST_F(Jukebox, LoudSongsGoOutOnTheMusicChannel)
{
    // Bob is in another room and asleep, and still hears the loud song; only the channel flag
    // silences him.
    auto& bob = player("Bob", {.room = ISLAND});
    bob.position = POSITION_SLEEPING;
    type(*ann, "play loud short");
    EXPECT_THAT(tick(bob), HasSubstr("[Music] The Choir, 'Short Song'\n\r"));
    EXPECT_THAT(tick(bob), HasSubstr("[Music] 'The first line,'\n\r"));
    bob.comm.set(COMM_NOMUSIC);
    EXPECT_EQ(tick(bob), "");
}

TEST_F(Jukebox, ValuesThatNameNothingAreReset)
{
    // Slot 0 is the place in the song, slot 1 the song and the others the queue. The -9 is taken
    // as the start, so the title plays and the place moves on to 0, while the queue entries end at
    // -1.
    box->value = {-9, 0, 1, -7, 99};
    EXPECT_THAT(tick(*ann), HasSubstr("starts playing"));
    EXPECT_EQ(box->value, (std::array{0, 0, -1, -1, -1}));
}

TEST_F(Jukebox, KeepsWhatIsSoundOfADamagedSongFile)
{
    std::string lyrics;
    // A song keeps 100 lines, so the last 3 of these 103 are dropped, and Ditty after it must
    // still load. Torn has no closing '~' before the file ends and is left out.
    for (int line = 1; line <= 103; ++line)
        append_format(lyrics, "line %d\n", line);
    load_songs("Bard~ Epic~\n" + lyrics + "~\nBard~ Ditty~\nla\n~\nBard~ Torn~\nla\n");
    expect_bug("Too many lines");
    expect_bug("EOF");
    EXPECT_THAT(type(*ann, "play list"), AllOf(HasSubstr("Ditty"), Not(HasSubstr("Torn"))));

    type(*ann, "play epic");
    box->value[0] = 99;
    EXPECT_THAT(tick(*ann), HasSubstr("line 100"));
    EXPECT_EQ(tick(*ann), "");
}

} // namespace
