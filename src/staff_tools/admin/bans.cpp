/*
 * Holds the banned sites in one list in memory, which the staff commands change and site_is_banned
 * searches. load_bans has to fill that list before a command saves, since a save rewrites the ban
 * file from the list alone. A new ban goes through ban_site, which parses it, turns its stars into
 * flags, drops an earlier ban on the same site and saves. Bans without BAN_PERMANENT live in
 * memory only and are gone after the next load.
 */
#include "staff_tools/admin/bans.hpp"

#include "core/core.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/record_lines.hpp"

#include <vector>

namespace {

struct ban {
    std::string site; // in lower case, without its stars
    std::string banned_by;
    int level = 0; // the trust that it takes to lift or replace it
    ::flags<ban_flag> flags;
    std::string reason;
};

// Newest first.
std::vector<ban> ban_list;

struct ban_type {
    std::string_view name;
    ban_flag bit;
};

// ban_site finds a row here by the typed word and takes its bit; type_name goes the other way,
// from bit to name.
constexpr ban_type ban_types[] = {{"all", BAN_ALL}, {"newbies", BAN_NEWBIES}, {"permit", BAN_PERMIT}};

bool covers(const ban& entry, std::string_view host)
{
    // Both stars must be tested first: an entry with two would also pass either single test below
    // and be held to one end of the host. A ban on "*.edu" is stored as ".edu" with the leading
    // flag, so the host has to end in ".edu".
    if (entry.flags.has_all(BAN_LEADING_WILDCARD | BAN_TRAILING_WILDCARD))
        return occurs_in(entry.site, host);
    if (entry.flags.has(BAN_LEADING_WILDCARD))
        return is_suffix(entry.site, host);
    if (entry.flags.has(BAN_TRAILING_WILDCARD))
        return is_prefix(entry.site, host);
    return same_text(entry.site, host);
}

// Looks at the text alone and not at the flags, so "*lab" and "lab*" are one site here and the
// later ban replaces the earlier. Gives ban_list.end() when there is no match.
std::vector<ban>::iterator find_ban(std::string_view site)
{
    return std::ranges::find_if(ban_list, [&](const ban& entry) { return same_text(entry.site, site); });
}

constexpr std::string_view BAN_FILE_HEADING = "#BANS";
constexpr std::string_view BAN_FILE_END = "#END";

// The end mark counts only if nothing but spaces surrounds it up to the end of the file:
// "\n#END\n" is the end, while "#END~" with more text after it is a ban on a site of that name.
bool ends_the_file(std::string_view rest)
{
    while (!rest.empty() && is_space(rest.back()))
        rest.remove_suffix(1);
    return same_text(skip_spaces(rest), BAN_FILE_END);
}

void save_bans(const character& ch)
{
    record_writer out;
    // The order of the fields and the tildes after the strings must match the reads in load_bans.
    for (const ban& entry : ban_list)
        out.line_if(entry.flags.has(BAN_PERMANENT), "%s~\n%s~\n%d\n%s\n%s~\n\n", entry.site, entry.banned_by,
                    entry.level, encode_flag_letters(entry.flags), entry.reason);

    const std::string content = format_text("%s\n%s%s\n", BAN_FILE_HEADING, out.text(), BAN_FILE_END);
    // With no permanent ban left the file is removed, not written as a heading and an end. On
    // failure the change still stands in memory.
    if (!(out.text().empty() ? remove_file(BAN_FILE) : replace_file(BAN_FILE, content)))
        text_to_char("Could not open the file!\n\r", ch);
}

std::string_view type_name(const ban& entry)
{
    const auto type = std::ranges::find_if(ban_types, [&](const ban_type& row) { return entry.flags.has(row.bit); });
    return type != std::end(ban_types) ? type->name : "";
}

void list_bans(const character& ch)
{
    if (ban_list.empty())
        return text_to_char("No sites banned at this time.\n\r", ch);

    text_buffer out;
    append_buf(out, "{WSite                       Banned By    Level Type     Status{w\n\r");
    append_buf(out, "{W-------------------------------------------------------------{w\n\r");
    for (const ban& entry : ban_list) {
        const auto star = [&](ban_flag end) { return entry.flags.has(end) ? "*" : ""; };
        const std::string site =
            format_text("{c%s%s%s{w", star(BAN_LEADING_WILDCARD), entry.site, star(BAN_TRAILING_WILDCARD));
        // Stops at the first entry the buffer refuses; what was added before it is still shown.
        if (!format_line_to_buf(out, "{c%-30s %-12s %-5d %-7s  %s{w\n\r   {YReason: {y%s\n\r{w", site, entry.banned_by,
                                entry.level, type_name(entry), entry.flags.has(BAN_PERMANENT) ? "perm" : "temp",
                                entry.reason))
            break;
    }
    paged_text_to_char(buf_text(out), ch);
}

// "*mid*" becomes "mid" with both flags. A lone "*" loses its star to the first test and is left
// empty, which ban_site refuses.
void turn_stars_into_flags(ban& entry)
{
    if (entry.site.starts_with('*')) {
        entry.site.erase(0, 1);
        entry.flags.set(BAN_LEADING_WILDCARD);
    }
    if (entry.site.ends_with('*')) {
        entry.site.pop_back();
        entry.flags.set(BAN_TRAILING_WILDCARD);
    }
}

// Reads the site, the type and then the reason, which is whatever remains. Without a site it lists
// the bans instead.
void ban_site(character& ch, std::string_view argument, bool permanent)
{
    // A tilde closes a string in the ban file, so one inside the reason would cut it short at the
    // next load. The view below points into this copy, which therefore has to outlive it.
    const std::string line = replace_tildes(argument);
    std::string_view reason = line;
    const std::string site = peel_argument(reason);
    const int type = row_by_name(ban_types, peel_argument(reason));
    if (site.empty())
        return list_bans(ch);
    if (reason.empty())
        return text_to_char("You must specify a reason.\n\r", ch);
    if (type < 0)
        return text_to_char("Acceptable ban types are all, newbies, and permit.\n\r", ch);

    ban entry{site, ch.name.str(), effective_trust(ch), ban_types[type].bit, std::string{reason}};
    entry.flags.assign(BAN_PERMANENT, permanent);
    turn_stars_into_flags(entry);
    if (entry.site.empty())
        return text_to_char("You have to ban SOMETHING.\n\r", ch);

    if (const auto earlier = find_ban(entry.site); earlier != ban_list.end()) {
        // Equal trust is enough to replace a ban; a higher level on the earlier one keeps it.
        if (earlier->level > entry.level)
            return text_to_char("That ban was set by a higher power.\n\r", ch);
        // Keeps one entry to a site, and must come before the insert, which invalidates the
        // iterator. A temporary ban put over a permanent one also takes the site out of the file.
        ban_list.erase(earlier);
    }
    ban_list.insert(ban_list.begin(), entry);
    save_bans(ch);
    format_to_char(ch, "You have banned the site %s for reason:\n\r   %s\n\r", entry.site, reason);
}

} // namespace

bool site_is_banned(std::string_view host, flags<ban_flag> types)
{
    // One and the same entry has to have the type and cover the host.
    return std::ranges::any_of(ban_list,
                               [&](const ban& entry) { return entry.flags.has(types) && covers(entry, host); });
}

// A ban file begins with its heading and ends with its end. Files from before the marks hold only bans, each of which
// is read whole or not at all; the next save adds the marks.
void load_bans()
{
    ban_list.clear();
    std::optional<text_reader> file = open_text_file(BAN_FILE);
    if (!file)
        return;
    file->vital = true;

    const bool marked = !file->at_end() && file->peek() == '#';
    if (marked && !same_text(fread_word(*file), BAN_FILE_HEADING))
        return file->fault("Load_bans: bad heading.");
    if (!marked)
        log_line("Reading the bans of an older file, which has no end mark.");

    while (!file->at_end()) {
        // A site may begin with "#" too: only the last word of the file is the end mark.
        if (marked && ends_the_file(file->rest())) {
            fread_word(*file);
            return;
        }
        ban entry;
        entry.site = fread_string(*file);
        entry.banned_by = fread_string(*file);
        read_values(*file, entry.level, entry.flags);
        entry.reason = fread_string(*file);
        // A ban that was not read whole is dropped here, before it can reach the list.
        if (file->failed())
            return;
        // The file was saved newest first, so appending keeps that order.
        ban_list.push_back(entry);
    }
    if (marked)
        file->fault("Load_bans: the file ends without its %s.", BAN_FILE_END);
}

void do_ban(character& ch, std::string_view argument)
{
    ban_site(ch, argument, false);
}

void do_permban(character& ch, std::string_view argument)
{
    ban_site(ch, argument, true);
}

void do_allow(character& ch, std::string_view argument)
{
    const std::string site = first_word(argument);
    if (site.empty())
        return text_to_char("Remove which site from the ban list?\n\r", ch);

    const auto entry = find_ban(site);
    if (entry == ban_list.end())
        return text_to_char("Site is not banned.\n\r", ch);
    // The level is the trust of whoever set the ban, so a peer may lift it.
    if (effective_trust(ch) < entry->level)
        return text_to_char("You are not powerful enough to lift that ban.\n\r", ch);

    ban_list.erase(entry);
    format_to_char(ch, "Ban on %s lifted.\n\r", site);
    save_bans(ch);
}
