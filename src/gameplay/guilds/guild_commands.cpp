/*
 * Runs the commands by which leaders and staff manage guilds and members donate to them or look at
 * them. Each command peels words off its argument, checks rights, finds its target and hands over
 * to a helper that makes the change. Membership is held twice, in the character's clan, rank and
 * leader flag and in a roster entry found by name, so a helper that changes one must consider the
 * other. Clan 0 means no guild. Changes to clan points go through change_clan_points, which saves
 * at once; changes to membership stay in memory until something else saves the guilds.
 */
#include "gameplay/guilds/guild_commands.hpp"

#include "core/core.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/guilds/rosters.hpp"

namespace {

// From this level on, staff have every leader's right in every guild.
constexpr int LEVEL_GUILD_OVERSEER = 108;

// Either level or trust is enough here. Checks elsewhere that compare ch.level alone take no
// account of trust.
bool oversees_guilds(const character& ch)
{
    return ch.level >= LEVEL_GUILD_OVERSEER || ch.trust >= LEVEL_GUILD_OVERSEER;
}

// Overseers pass before any guild is looked at, so they need not belong to one. Anyone else must
// be a leader, and the guild's own ml entry for this right must not be 0: a leader's flag alone
// grants nothing.
bool has_right(const character& ch, leader_right right)
{
    return oversees_guilds(ch) || (is_in_guild(ch) && is_guild_leader(ch) && get_guild(ch.clan).ml[right] != 0);
}

bool can_guild(const character& ch)
{
    return has_right(ch, MAY_GUILD);
}

bool can_promote(const character& ch)
{
    return has_right(ch, MAY_PROMOTE);
}

// Null, with the character told so, for nobody and for a mobile.
character* named_player(character& ch, std::string_view name)
{
    character* target = get_char_anywhere(&ch, name);
    if (target && is_player(*target))
        return target;
    text_to_char("They aren't playing.\n\r", ch);
    return nullptr;
}

// Goes by the clan the character has now, so it must run before that clan is changed.
bool strike_from_roster(const character& ch)
{
    return strike_from_roster(ch.clan, ch.name);
}

void expel(character& ch, character& target)
{
    text_to_char("They are no longer a member of any guild.\n\r", ch);
    text_to_char("You are no longer a member of any guild!\n\r", target);
    // The roster is found through target.clan, so the entry has to go before the clan is set to 0.
    // The other way round, the old guild would go on listing someone who has left.
    strike_from_roster(target);
    target.clan = 0;
    target.rank = 0;
    target.act.clear(PLR_GUILD_LEADER);
}

void admit(character& ch, character& target, int clan)
{
    // guild_by_name gives 0 for a name it does not know, and that is caught here rather than by
    // the callers.
    if (clan == 0)
        return text_to_char("No such guild exists.\n\r", ch);
    // Only a character of MAX_LEVEL may place someone in a guild other than its own; the overseer
    // level is not enough for this.
    if (clan != ch.clan && ch.level < MAX_LEVEL)
        return text_to_char("Attempting to guild someone into a clan other than your own is prohibited\n\r", ch);

    guild& row = get_guild(clan);
    // Takes the entry out of the old guild while target.clan still names it. For someone already
    // in this guild it removes the present entry, so that member_add does not list the name twice.
    strike_from_roster(target);
    format_to_char(ch, "They are now a %s of the %s.\n\r", row.ranks[0].name, row.name);
    format_to_char(target, "You are now a %s of the %s.\n\r", row.ranks[0].name, row.name);
    target.clan = clan;
    // Everyone starts at the lowest rank, also a member who is admitted again to the same guild.
    // The new roster entry gives no rank or leader mark and so takes the defaults.
    target.rank = 0;
    member_add(row, {.name = target.name, .level = target.level});
}

void show_promote_syntax(const character& ch)
{
    text_to_char("Syntax: promote <who> <rank #>\n\r", ch);
    text_to_char("where rank is one of the following:\n\r", ch);
    // Ranks are stored from 0 and typed from 1, so the list shows the numbers that do_promote
    // expects.
    for (int rank = 0; rank < GUILD_RANK_COUNT; ++rank)
        format_to_char(ch, "%2d] %s\n\r", rank + 1,
                       is_in_guild(ch) ? get_guild(ch.clan).ranks[rank].name.view() : "(None)");
    text_to_char("\n\r", ch);
}

// Leadership is a flag beside the rank, so the rank stays as it was.
void name_leader(character& ch, character& target)
{
    target.act.set(PLR_GUILD_LEADER);
    text_to_char("They are now a mortal leader.\n\r", ch);
    text_to_char("You have just been promoted to a leader of your guild!\n\r", target);
}

void raise_rank(character& ch, character& target, int rank)
{
    // A mortal leader can lower its own rank through do_promote but not raise it.
    if (&target == &ch && !is_immortal(ch))
        return text_to_char("Heh. I dont think so...", ch);

    // The guild is the target's and not that of ch, since an overseer may promote in a guild it
    // does not belong to.
    const guild& row = get_guild(target.clan);
    format_to_char(target, "You have been promoted to %s!\n\r", row.ranks[rank].name);
    format_to_char(ch, "%s has been promoted to %s!\n\r", target.name, row.ranks[rank].name);
    target.rank = rank;
    // refresh_roster_entry would make an entry that is missing. The test keeps a promotion from
    // putting someone back who was struck from the roster.
    if (member_find(row, target.name))
        refresh_roster_entry(target);
}

// The roster catches up when the member next enters the game or gains a level.
void lower_rank(character& ch, character& target, int rank)
{
    const guild& row = get_guild(target.clan);
    format_to_char(target, "You have been demoted to %s!\n\r", row.ranks[rank].name);
    format_to_char(ch, "%s has been demoted to %s!\n\r", target.name, row.ranks[rank].name);
    target.rank = rank;
    // Any step down ends leadership too, however small it is.
    target.act.clear(PLR_GUILD_LEADER);
}

// Something that members can turn into clan points.
struct donation_kind {
    std::string_view name;
    // A pointer to the character field that pays, which lets donate serve both currencies with the
    // same code.
    int character::*purse;
    double clan_points_each;
    std::string_view no_amount;
    format_for<int> too_poor;
    format_for<int, std::string_view> donated;
};

// do_cache looks the typed word up in the name column and uses the row's index. A further currency
// needs a row here and a line in the syntax text.
constexpr donation_kind donation_kinds[] = {
    {"gold", &character::gold, 0.00001, "You have to cache a certain ammount of gold",
     "You dont have %d gold to donate", "You have donated %d gold to the %s's gold cache, "},
    {"qp", &character::quest_points, 0.01, "You have to cache a certain ammount of qps\n\r",
     "You dont have %d qps to donate\n\r", "You have donated %d qps to the %s's QP cache, "},
};

// -1 for a word that is no number.
int typed_amount(std::string_view word)
{
    return is_integer_text(word) ? to_number(word) : -1;
}

void donate(character& ch, const donation_kind& kind, std::string_view amount_word)
{
    guild& row = get_guild(ch.clan);
    const int amount = typed_amount(amount_word);
    if (!is_in_guild(ch))
        return text_to_char("You arent part of a clan", ch);
    if (amount_word.empty())
        return text_to_char(kind.no_amount, ch);
    // A word that is no number arrives as -1 and is refused here together with 0. Without this
    // test a negative amount would add to the purse.
    if (amount <= 0)
        return format_to_char(ch, "You cannot with draw money from %s's cache\n\r", row.who_name);
    if (amount > ch.*kind.purse)
        return format_to_char(ch, kind.too_poor, amount);

    // The cast drops the fraction: 250000 gold at 0.00001 makes 2.5, so 2 points, and 250 quest
    // points at 0.01 make 2 as well. The whole amount still leaves the purse.
    const int points = static_cast<int>(amount * kind.clan_points_each);
    format_to_char(ch, kind.donated, amount, row.who_name);
    format_to_char(ch, "for a total of %d CPs\n\r", points);
    // The purse is charged before change_clan_points, which writes the guild files.
    ch.*kind.purse -= amount;
    change_clan_points(row, points);
}

void show_guild(const character& ch, const guild& row)
{
    format_to_char(ch, "{YName: %s{x\n\r{YWho Name: %-10s{x\n\r", row.name, row.who_name);
    format_to_char(ch, "{YCPs: {D[{W%d{D]{x\n\r", row.clan_points);
    text_to_char(" {C#    {YRank\n\r{G--------------------------------------------------------------{x\n\r", ch);
    for (int rank = 0; rank < GUILD_RANK_COUNT; ++rank) {
        const shared_text& name = row.ranks[rank].name;
        format_to_char(ch, "{D[{C%d{D] {Y%-25s{x\n\r", rank + 1, name.empty() ? "None" : name.view());
    }
    text_to_char("\n\r", ch);
}

// Name, level, rank, leader tag and presence tag.
using roster_line = format_for<std::string_view, int, std::string_view, std::string_view, std::string_view>;

// The caller supplies the line's format, and its placeholders must keep the order of roster_line.
void show_roster(const character& ch, const guild& row, roster_line line)
{
    for (const guild_member& member : row.members) {
        // Null when no such player is in the game. A player whom the viewer can't see is shown as
        // offline as well, so the roster does not give away someone hidden.
        const character* present = find_player(member.name);
        format_to_char(ch, line, member.name, member.level, row_of(row.ranks, member.rank).name,
                       member.leader ? "{D({WLdr{D){x" : " ",
                       present && sees_char(ch, *present) ? "{D({GONLINE{D){x" : "{D({ROFFLINE{D){x");
    }
}

} // namespace

void do_guild(character& ch, std::string_view argument)
{
    const std::string who = peel_argument(argument);
    const std::string guild_name = peel_argument(argument);
    if (!can_guild(ch))
        return text_to_char("You cant guild anyone\n\r", ch);
    if (who.empty() || guild_name.empty())
        return text_to_char("Syntax: guild <char> <cln name>\n\r", ch);
    character* target = named_player(ch, who);
    if (!target)
        return;
    // Only an overseer may touch a member of another guild, be it to expel or to admit.
    if (is_in_guild(*target) && !is_same_guild(ch, *target) && !oversees_guilds(ch))
        return text_to_char("They are a member of a guild other than your own.\n\r", ch);

    // Immortals are judged by their own level, mortals by sharing the target's guild. When this is
    // false, "none" is not taken as an order to expel: admit looks it up as a guild name instead.
    const bool reaches_target = is_immortal(ch) ? ch.level >= LEVEL_GUILD_OVERSEER : is_same_guild(ch, *target);
    // A shortened word such as "n" is enough, and it is tested before any guild name.
    if (is_prefix(guild_name, "none") && reaches_target)
        expel(ch, *target);
    else
        admit(ch, *target, guild_by_name(guild_name));
}

void do_promote(character& ch, std::string_view argument)
{
    const std::string who = peel_argument(argument);
    const std::string rank_word = peel_argument(argument);
    if (!can_promote(ch))
        return text_to_char("huh?\n\r", ch);
    if (who.empty() || rank_word.empty())
        return show_promote_syntax(ch);
    character* target = named_player(ch, who);
    if (!target)
        return;
    if (!is_in_guild(*target))
        return text_to_char("They are not a member of any guilds!\n\r", ch);
    if (!is_same_guild(ch, *target) && ch.level < LEVEL_GUILD_OVERSEER)
        return text_to_char("They are a member of a guild different than yours!\n\r", ch);
    // Leaders can't name themselves: for them the word goes on to be read as a rank number.
    if (is_prefix(rank_word, "leader") && target != &ch)
        return name_leader(ch, *target);

    const int number = to_number(rank_word);
    // The range test comes first because it guards the index. A typed 3 looks at ranks[2], and a
    // rank to which the target's guild gave no name counts as missing.
    if (!is_between(number, 1, GUILD_RANK_COUNT) || get_guild(target->clan).ranks[number - 1].name.empty())
        return text_to_char("That rank does not exist!", ch);

    const int rank = number - 1;
    // A rank equal to the present one changes nothing and gives no message.
    if (rank > target->rank)
        raise_rank(ch, *target, rank);
    else if (rank < target->rank)
        lower_rank(ch, *target, rank);
}

void do_cache(character& ch, std::string_view argument)
{
    // Peeling the first word leaves the amount at the front of argument for first_word below.
    const int kind = row_by_name(donation_kinds, peel_argument(argument));
    if (kind >= 0)
        return donate(ch, donation_kinds[kind], first_word(argument));

    text_to_char("Syntax:\n\r", ch);
    text_to_char("  cache gold <value>\n\r", ch);
    text_to_char("  cache qp   <value>\n\r", ch);
}

void do_extract(character& ch, std::string_view argument)
{
    const std::string guild_name = peel_argument(argument);
    const std::string amount_word = peel_argument(argument);
    const int clan = guild_by_name(guild_name);
    const int amount = typed_amount(amount_word);
    if (guild_name.empty())
        return text_to_char("Syntax:\n\r  extract <clan> <value>\n\r", ch);
    if (clan == 0)
        return text_to_char("No such guild exists.\n\r", ch);
    if (amount_word.empty())
        return text_to_char("You have to extract a certain ammount of cps\n\r", ch);
    if (amount <= 0)
        return text_to_char("Immortals cant add to a cache with the extract command\n\r", ch);

    guild& row = get_guild(clan);
    format_to_char(ch, "You extract %d from %s's gold cache\n\r", amount, row.name);
    // A withdrawal is a negative change. The amount is at least 1 here, so negating it can't
    // overflow.
    change_clan_points(row, -amount);
}

void do_research(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    if (word.empty())
        return text_to_char("Syntax: guildshow <cln name>\n\r    or: guildshow all\n\r", ch);

    // Tested before the guild names, so "a" or "al" lists the table even where a guild's name
    // begins that way.
    if (is_prefix(word, "all")) {
        for (const guild& row : guild_table)
            format_to_char(ch, "%-50.50s %s{x\n\r", row.name, row.who_name);
    } else if (const int clan = guild_by_name(word))
        show_guild(ch, get_guild(clan));
    else
        text_to_char("No such guild exists.\n\r", ch);
}

void do_members(character& ch, std::string_view argument)
{
    // Mortals see their own guild whatever they type, and so does an immortal who types nothing.
    // Without a guild nothing is shown.
    if (!is_immortal(ch) || argument.empty()) {
        if (is_in_guild(ch))
            show_roster(ch, get_guild(ch.clan), "{G%15s {D[%3d{D]{x is a:\t%15s %5s\t%s\n\r");
        return;
    }

    const std::string word = first_word(argument);
    // An unknown name leads to row 0, which stands for no guild and has no name, so the empty name
    // below means that nothing was found.
    const guild& row = get_guild(guild_by_name(word));
    if (row.name.empty())
        return format_to_char(ch, "The clan '%s' was not found.\n\r", word);
    format_to_char(ch, "%s{x Members:\n\r", row.who_name);
    show_roster(ch, row, "{G%15s {D[%3d{D]{x is a: %15s\t%5s\t%s\n\r");
}

// Removes only the roster entry. The character keeps its clan, rank and leader flag, and the next
// refresh_roster_entry for it makes a new entry.
void do_delmem(character& ch, std::string_view argument)
{
    const std::string who = first_word(argument);
    if (!can_guild(ch))
        return text_to_char("huh?\n\r", ch);
    if (who.empty())
        return text_to_char("Delete who's membership?\n\r", ch);
    const character* target = get_char_anywhere(&ch, who);
    if (!target)
        return text_to_char("They aren't here.\n\r", ch);
    // Comes before the test for a guildless target, so a leader gets the same "huh?" for an
    // outsider with a guild as for one without.
    if (target->clan != ch.clan && !oversees_guilds(ch))
        return text_to_char("huh?\n\r", ch);
    if (!is_in_guild(*target))
        return text_to_char("They're not in a clan\n\r", ch);

    format_to_char(ch, "Searching for %s's member entry\n\r", target->name);
    text_to_char(strike_from_roster(*target) ? "Member deleted\n\r" : "Member not found\n\r", ch);
}
