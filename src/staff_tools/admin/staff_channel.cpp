#include "staff_tools/admin/staff_channel.hpp"

#include "core/core.hpp"

const std::array<wiznet_entry, 20> wiznet_table{{
    {"on", WIZNET_ON, 102},
    {"prefix", WIZNET_PREFIX, 102},
    {"ticks", WIZNET_TICKS, 102},
    {"logins", WIZNET_LOGINS, 102},
    {"sites", WIZNET_SITES, 106},
    {"links", WIZNET_LINKS, 103},
    {"newbies", WIZNET_NEWBIES, 102},
    {"spam", WIZNET_SPAM, 105},
    {"deaths", WIZNET_DEATHS, 102},
    {"resets", WIZNET_RESETS, 106},
    {"mobdeaths", WIZNET_MOBDEATHS, 106},
    {"flags", WIZNET_FLAGS, 105},
    {"penalties", WIZNET_PENALTIES, 105},
    {"saccing", WIZNET_SACCING, 105},
    {"levels", WIZNET_LEVELS, 102},
    {"load", WIZNET_LOAD, 108},
    {"restore", WIZNET_RESTORE, 108},
    {"snoops", WIZNET_SNOOPS, 108},
    {"switches", WIZNET_SWITCHES, 108},
    {"secure", WIZNET_SECURE, 109},
}};

namespace {

bool listens_to(const character& ch, flags<wiznet_flag> wanted, flags<wiznet_flag> unless)
{
    return is_immortal(ch) && ch.wiznet.has(WIZNET_ON) && (wanted.empty() || ch.wiznet.has(wanted)) &&
           !ch.wiznet.has(unless);
}

void switch_channel(character& ch, bool on)
{
    text_to_char(on ? "Welcome to Wiznet!\n\r" : "Signing off of Wiznet.\n\r", ch);
    ch.wiznet.assign(WIZNET_ON, on);
}

std::string option_names(auto&& listed)
{
    std::string names;
    for (const wiznet_entry& option : wiznet_table)
        if (listed(option))
            append_format(names, "%s ", option.name);
    return names;
}

void show_status(const character& ch)
{
    format_to_char(ch, "Wiznet status:\n\r%s%s\n\r", ch.wiznet.has(WIZNET_ON) ? "" : "off ",
                   option_names([&](const wiznet_entry& option) { return ch.wiznet.has(option.bit); }));
}

void show_options(const character& ch)
{
    format_to_char(ch, "Wiznet options available to you are:\n\r%s\n\r",
                   option_names([&](const wiznet_entry& option) { return effective_trust(ch) >= option.level; }));
}

void toggle_option(character& ch, std::string_view name)
{
    const int row = wiznet_flag_by_name(name);
    if (row < 0 || effective_trust(ch) < wiznet_table[row].level)
        return text_to_char("No such option.\n\r", ch);

    const wiznet_entry& option = wiznet_table[row];
    if (ch.wiznet.has(option.bit))
        format_to_char(ch, "You will no longer see %s on wiznet.\n\r", option.name);
    else
        format_to_char(ch, "You will now see %s on wiznet.\n\r", option.name);
    ch.wiznet.toggle(option.bit);
}

} // namespace

int wiznet_flag_by_name(std::string_view word)
{
    return row_by_name(wiznet_table, word);
}

void wiznet_broadcast(act_template text, character* ch, object* obj, flags<wiznet_flag> wanted,
                      flags<wiznet_flag> unless, int /*min_level*/)
{
    // A listener has the channel on and, for news of a kind, that kind: while nobody has ever taken them, the cold
    // records of every connection and character would be read to find nobody.
    const flags<wiznet_flag> taken = wiznet_options::taken_anywhere();
    if (!taken.has(WIZNET_ON) || (!wanted.empty() && !taken.has(wanted)))
        return;
    for (descriptor& d : descriptor_list) {
        character* listener = playing_character(d);
        if (!listener || listener == ch || !listens_to(*listener, wanted, unless))
            continue;
        if (listener->wiznet.has(WIZNET_PREFIX))
            text_to_char("{M-->{x ", *listener);
        act(text, *listener, obj, ch, TO_ACTOR, POSITION_DEAD);
    }
}

void do_wiznet(character& ch, std::string_view argument)
{
    if (argument.empty())
        switch_channel(ch, !ch.wiznet.has(WIZNET_ON));
    else if (is_prefix(argument, "on"))
        switch_channel(ch, true);
    else if (is_prefix(argument, "off"))
        switch_channel(ch, false);
    else if (is_prefix(argument, "status"))
        show_status(ch);
    else if (is_prefix(argument, "show"))
        show_options(ch);
    else
        toggle_option(ch, argument);
}
