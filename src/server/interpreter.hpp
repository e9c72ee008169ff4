#pragma once

#include "core/world/records.hpp"

#include <iosfwd>
#include <string>
#include <string_view>

// Who is running which command where, as it stood when the command began, for the crash note. Taking it reads as few
// texts as it can: one of the boot string space is only pointed at, as it lasts for good, and only the others are
// copied, as the command may change or release them. The words are put together when the note is read:
// "[vnum] name in [room vnum] room name: line", with "(Finished) " in front once the command is over.
class command_note {
public:
    void take(const character& ch, std::string_view shown_line);
    void finish() { finished_ = true; }
    void clear() { *this = {}; }
    bool empty() const { return !taken_; }
    std::string text() const;

    // Compared and joined as its text, which is all that a reader of the note wants of it.
    bool operator==(std::string_view text) const { return this->text() == text; }
    friend std::string operator+(std::string before, const command_note& note) { return before += note.text(); }
    friend std::ostream& operator<<(std::ostream& out, const command_note& note);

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

inline command_note last_command;

// Tells a character why it cannot do something in its position.
void refuse_for_position(const character& ch);

void do_commands(character& ch, std::string_view argument);
void do_wizhelp(character& ch, std::string_view argument);
