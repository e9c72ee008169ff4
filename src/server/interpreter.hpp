#pragma once

#include "core/world/records.hpp"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Who is running which command where, as it stood when the command began, for the crash note. Taking it reads as few
// texts as it can: one of the boot string space is only pointed at, as it lasts for good, and only the others are
// copied, as the command may change or release them. The words are put together when the note is read:
// "[vnum] name in [room vnum] room name: line", with "(Finished) " in front once the command is over.
class command_note {
public:
    void take(const character& ch, std::string_view shown_line);
    void finish() { finished_ = true; }
    bool empty() const { return !taken_; }
    std::string text() const;

private:
    // A text as it was when the note was taken.
    class kept_text {
    public:
        void keep(std::string_view text);
        std::string_view view() const { return lasting_.empty() ? copy_ : lasting_; }

    private:
        std::string_view lasting_;
        std::string copy_;
    };

    bool taken_ = false;
    bool finished_ = false;
    int vnum_ = 0;
    kept_text name_;
    int room_vnum_ = 0;
    kept_text room_name_;
    std::string line_;
};

// The notes of the commands under way, one for each command that a command runs in turn, and which of them the crash
// note is: that of the command that began or ended last. A note is put into words only when it is read, and no note
// is copied, so a command costs the note no more than taking its own.
class command_notes {
public:
    // The command goes one deeper than those under way.
    void begin(const character& ch, std::string_view shown_line);
    // The innermost command under way is over.
    void end();

    bool empty() const { return latest_ == NONE; }
    std::string text() const { return empty() ? std::string{} : under_way_[latest_].text(); }
    void clear() { latest_ = NONE; }

    // Compared and joined as its text, which is all that a reader of the note wants of it.
    bool operator==(std::string_view text) const { return this->text() == text; }
    friend std::string operator+(std::string before, const command_notes& notes) { return before += notes.text(); }
    friend std::ostream& operator<<(std::ostream& out, const command_notes& notes);

private:
    static constexpr std::size_t NONE = -1;

    // They keep their capacity, so that a command seldom allocates for its note.
    std::vector<command_note> under_way_;
    std::size_t depth_ = 0;
    std::size_t latest_ = NONE;
};

inline command_notes last_command;

// Tells a character why it cannot do something in its position.
void refuse_for_position(const character& ch);

void do_commands(character& ch, std::string_view argument);
void do_wizhelp(character& ch, std::string_view argument);
