#include "staff_tools/admin/slay_messages.hpp"

#include "core/core.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/record_lines.hpp"

namespace {

struct slay_text {
    std::string_view name;
    std::string slay_message::*field;
};

// By their keys, in the order of the file.
constexpr slay_text stored_texts[] = {
    {"SName", &slay_message::name},     {"PName", &slay_message::owner},    {"TVict", &slay_message::victim_msg},
    {"TChar", &slay_message::char_msg}, {"TRoom", &slay_message::room_msg},
};

// By the word that edits them.
constexpr slay_text messages[] = {
    {"victim", &slay_message::victim_msg},
    {"char", &slay_message::char_msg},
    {"room", &slay_message::room_msg},
};

void save_slay_message_list(const character& ch)
{
    record_writer out;
    for (const slay_message& slay : slay_message_list) {
        out.line("#\nSnmbr %d\n", slay.number);
        for (const slay_text& text : stored_texts)
            out.line("%s %s~\n", text.name, slay.*text.field);
    }
    out.line("$\n");

    if (!replace_file(SLAY_FILE, out.text())) {
        log_bug("Save_slay_message_list: fopen");
        text_to_char("Could not open the file!\n\r", ch);
    }
}

void expect_word(text_reader& file, std::string_view word)
{
    if (!same_text(fread_word(file), word) && !file.failed())
        file.fault("Load_slay_messages: %s expected.", word);
}

slay_message read_slay_message(text_reader& file)
{
    slay_message slay;
    expect_word(file, "#");
    expect_word(file, "Snmbr");
    slay.number = fread_number(file);
    for (const slay_text& text : stored_texts) {
        expect_word(file, text.name);
        slay.*text.field = fread_string(file);
    }
    return slay;
}

// One editslay line: "<name> <type> <text>".
struct slay_edit {
    const character& ch;
    std::string name;
    std::string type;
    std::string_view text;

    // Null, with the actor told how to make it, when there is no such slay.
    slay_message* find() const
    {
        slay_message* slay = entry_named(slay_message_list, name);
        if (!slay)
            format_to_char(ch, "That is not a slay name!\n\rTo make a new one use this.\n\reditslay %s %s new", name,
                           type);
        return slay;
    }
};

void add_slay(const slay_edit& edit)
{
    if (const slay_message* existing = entry_named(slay_message_list, edit.name))
        return format_to_char(edit.ch, "Slay named %s already exists!\n\r", existing->name);

    slay_message_list.emplace_back().name = edit.name;
    format_to_char(edit.ch, "New slay named %s has been added.\n\r", edit.name);
    save_slay_message_list(edit.ch);
}

void name_slay(const slay_edit& edit)
{
    const std::string word = first_word(edit.text);
    if (abbreviates(word, "new"))
        return add_slay(edit);
    slay_message* slay = edit.find();
    if (!slay)
        return;

    const std::string new_name = word.empty() ? slay->name : word;
    format_to_char(edit.ch, "Slay named %s has been renamed to %s.\n\r", slay->name, new_name);
    slay->name = new_name;
    save_slay_message_list(edit.ch);
}

void set_slay_owner(const slay_edit& edit)
{
    const std::string word = first_word(edit.text);
    if (!is_integer_text(word))
        return text_to_char("{RYou must enter a number also!{x\n\r", edit.ch);
    slay_message* slay = edit.find();
    if (!slay)
        return;

    format_to_char(edit.ch, "Slay named %s set as general %d.\n\r", slay->name, to_number(word));
    slay->owner = to_number(word) != 0 ? edit.ch.name.view() : "";
    save_slay_message_list(edit.ch);
}

void set_slay_text(const slay_edit& edit)
{
    if (edit.text.empty())
        return text_to_char("{RYou must enter a text associated to be seen!{x\n\r", edit.ch);
    slay_message* slay = edit.find();
    if (!slay)
        return;
    const slay_text* message = entry_named(messages, edit.type);
    if (!message)
        return text_to_char("Try again!\n\r victim, char or room\n\r", edit.ch);

    slay->*message->field = edit.text;
    format_to_char(edit.ch, "%s message set to: %s\n\r", message->name, edit.text);
    save_slay_message_list(edit.ch);
}

void list_slays(const character& ch)
{
    for (const slay_message& slay : slay_message_list) {
        format_to_char(ch, "Slay Number: %3d Name: %s Owner: %s\n\r", slay.number, slay.name, slay.owner);
        format_to_char(ch, "Vict: %s\n\rChar: %s\n\rRoom: %s\n\r\n\r", slay.victim_msg, slay.char_msg, slay.room_msg);
    }
}

} // namespace

void load_slay_messages()
{
    slay_message_list.clear();
    std::optional<text_reader> file = open_text_file(SLAY_FILE);
    if (file)
        file->vital = true;
    while (file && !file->at_end() && file->peek() != '$') {
        const slay_message slay = read_slay_message(*file);
        if (!file->failed())
            slay_message_list.push_back(slay);
    }
    if (file && file->get() != '$')
        file->fault("Load_slay_messages: the file ends without its $.");
    if (file)
        expect_nothing_after(*file, "$");
}

act_text slay_template(std::string_view text)
{
    constexpr std::string_view CODES = "nNeEmMsS";

    act_text result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        result.text += text[at];
        if (text[at] == '$' && text.find_first_of(CODES, at) != at + 1)
            result.text += '$';
    }
    return result;
}

void do_editslay(character& ch, std::string_view argument)
{
    const std::string line = replace_tildes(argument);
    std::string_view rest = line;
    const slay_edit edit{ch, peel_argument(rest), peel_argument(rest), rest};

    if (edit.name.empty())
        text_to_char("{RSyntax: {Geditslay  <slay message name>  <type>  <text>{x\n\r"
                     "{M        Types = Name, Gerneral, victim, char, room{x\n\r"
                     "        Name    = Name of the Slay (place the word new in text for a new slay message)\n\r"
                     "        General = 1=user owned, 0=available all\n\r"
                     "        Victim  = Victim display message\n\r"
                     "        Char    = Character diplay message\n\r"
                     "        Room    = Room display message\n\r",
                     ch);
    else if (is_npc(ch))
        text_to_char("Mobs have no need for slay messages!\n\r", ch);
    else if (abbreviates(edit.type, "name"))
        name_slay(edit);
    else if (abbreviates(edit.type, "general"))
        set_slay_owner(edit);
    else if (row_by_name(messages, edit.type) >= 0)
        set_slay_text(edit);
    else if (edit.name == "list")
        list_slays(ch);
    else
        text_to_char("An error has occured!\n\r", ch);
}
