/*
 * Lays out, at compile time, the fixed list that ties each word a player can type to the function
 * that carries it out. A row holds the keyword, its handler, a position, a level, and optionally
 * how its use is logged and whether it is listed. Nothing here runs a command: the rows are data,
 * checked by the compiler and handed out through one read-only span. Their order is part of the
 * behaviour, since an abbreviation goes to the earlier of two rows it fits, so moving a row can
 * change what a short word does. Several keywords may share one handler, as "get" and "take" do.
 */
#include "server/command_table.hpp"

#include "gameplay/events/duels.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/guilds/guild_commands.hpp"
#include "gameplay/information/belongings.hpp"
#include "gameplay/information/help.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/information/rankings.hpp"
#include "gameplay/information/score.hpp"
#include "gameplay/information/settings.hpp"
#include "gameplay/information/toggles.hpp"
#include "gameplay/information/who.hpp"
#include "gameplay/movement/doors.hpp"
#include "gameplay/movement/portals.hpp"
#include "gameplay/movement/positions.hpp"
#include "gameplay/movement/recall.hpp"
#include "gameplay/movement/walking.hpp"
#include "gameplay/objects/food_and_drink.hpp"
#include "gameplay/objects/key_rings.hpp"
#include "gameplay/objects/magic_items.hpp"
#include "gameplay/objects/offerings.hpp"
#include "gameplay/objects/stealing.hpp"
#include "gameplay/objects/taking.hpp"
#include "gameplay/objects/weapon_handling.hpp"
#include "gameplay/objects/wearing.hpp"
#include "gameplay/talk/account.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "gameplay/talk/channels.hpp"
#include "gameplay/talk/groups.hpp"
#include "gameplay/talk/jukebox.hpp"
#include "gameplay/talk/notes.hpp"
#include "gameplay/talk/speech.hpp"
#include "gameplay/trade/auction.hpp"
#include "gameplay/trade/bank.hpp"
#include "gameplay/trade/healers.hpp"
#include "gameplay/trade/lockers.hpp"
#include "gameplay/trade/restringing.hpp"
#include "gameplay/trade/shops.hpp"
#include "gameplay/trade/smithing.hpp"
#include "mechanics/classes/dagashi.hpp"
#include "mechanics/classes/dragon_companion.hpp"
#include "mechanics/classes/finishing_moves.hpp"
#include "mechanics/classes/forms.hpp"
#include "mechanics/classes/golems.hpp"
#include "mechanics/classes/legionare.hpp"
#include "mechanics/classes/sensei.hpp"
#include "mechanics/classes/zealot.hpp"
#include "mechanics/combat/archery.hpp"
#include "mechanics/combat/combat_skills.hpp"
#include "mechanics/combat/fight_commands.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/progression/practice.hpp"
#include "mechanics/progression/remort.hpp"
#include "mechanics/progression/skill_groups.hpp"
#include "mechanics/progression/talent_commands.hpp"
#include "scripting/commands/command_sets.hpp"
#include "scripting/inspection.hpp"
#include "server/aliases.hpp"
#include "server/disabled_commands.hpp"
#include "server/hot_restart.hpp"
#include "server/interpreter.hpp"
#include "staff_tools/admin/bans.hpp"
#include "staff_tools/admin/discipline.hpp"
#include "staff_tools/admin/echoes.hpp"
#include "staff_tools/admin/finders.hpp"
#include "staff_tools/admin/listings.hpp"
#include "staff_tools/admin/loading.hpp"
#include "staff_tools/admin/moving.hpp"
#include "staff_tools/admin/offline_players.hpp"
#include "staff_tools/admin/powers.hpp"
#include "staff_tools/admin/reports.hpp"
#include "staff_tools/admin/server_control.hpp"
#include "staff_tools/admin/set_flags.hpp"
#include "staff_tools/admin/set_texts.hpp"
#include "staff_tools/admin/setting.hpp"
#include "staff_tools/admin/site_tools.hpp"
#include "staff_tools/admin/slay_messages.hpp"
#include "staff_tools/admin/staff_channel.hpp"
#include "staff_tools/admin/stat.hpp"
#include "staff_tools/admin/timed_reboot.hpp"
#include "staff_tools/building/area_copy.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/entry_commands.hpp"
#include "staff_tools/building/help_editor.hpp"
#include "staff_tools/building/program_editors.hpp"
#include "staff_tools/building/reset_editor.hpp"
#include "staff_tools/building/saving.hpp"

#include <algorithm>

namespace {

// Goes in a row's last place and turns its listing off. The values are matched by place, so a row
// that needs it must also spell out its logging, which is why COMMAND_LOG_DEFAULT appears only in
// such rows; shorter rows take the defaults of command_entry. It suits second names ("hit" beside
// "kill", "bs" beside "backstab") and the keywords cut short. Those must stay above the full word:
// "dele" fits both "delet" and "delete" and meets "delet" first, while the whole word "delete" is
// too long to be an abbreviation of "delet".
constexpr bool UNLISTED = false;

// A keyword that lacks its last letter ("delet") is there to catch abbreviations of a dangerous command.
constexpr command_entry ROWS[] = {
    // The directions and the most common commands come first, so that they win the abbreviations.
    {"north", do_north, POSITION_STANDING, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"east", do_east, POSITION_STANDING, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"south", do_south, POSITION_STANDING, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"west", do_west, POSITION_STANDING, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"up", do_up, POSITION_STANDING, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"down", do_down, POSITION_STANDING, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"jog", do_speedwalk, POSITION_STANDING, 0},
    {"sw", do_speedwalk, POSITION_STANDING, 0},
    {"speedwalk", do_speedwalk, POSITION_STANDING, 0},
    {"at", do_at, POSITION_DEAD, 104},
    {"cast", do_cast, POSITION_FIGHTING, 0},
    {"auction", do_auction, POSITION_SLEEPING, 0},
    {"buy", do_buy, POSITION_RESTING, 0},
    {"channels", do_channels, POSITION_DEAD, 0},
    {"exitfort", do_exitfort, POSITION_FIGHTING, 0},
    {"exits", do_exits, POSITION_RESTING, 0},
    {"get", do_get, POSITION_RESTING, 0},
    {"goto", do_goto, POSITION_DEAD, 102},
    {"group", do_group, POSITION_SLEEPING, 0},
    {"guild", do_guild, POSITION_DEAD, 0, COMMAND_LOG_ALWAYS},
    {"hit", do_kill, POSITION_FIGHTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"inventory", do_inventory, POSITION_DEAD, 0},
    {"kill", do_kill, POSITION_FIGHTING, 0},
    {"keyring", do_keyring, POSITION_SITTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"look", do_look, POSITION_RESTING, 0},
    {"clan", do_clan, POSITION_SLEEPING, 0},
    {"music", do_music, POSITION_SLEEPING, 0},
    {"order", do_order, POSITION_RESTING, 0},
    {"practice", do_practice, POSITION_SLEEPING, 0},
    {"rest", do_rest, POSITION_SLEEPING, 0},
    {"sit", do_sit, POSITION_SLEEPING, 0},
    {"sockets", do_sockets, POSITION_DEAD, 106},
    {"stand", do_stand, POSITION_SLEEPING, 0},
    {"tell", do_tell, POSITION_SLEEPING, 0},
    {"unlock", do_unlock, POSITION_RESTING, 0},
    {"wield", do_wear, POSITION_RESTING, 0},
    {"second", do_second, POSITION_RESTING, 0},
    {"dual", do_second, POSITION_RESTING, 0},
    {"wizhelp", do_wizhelp, POSITION_DEAD, 102},
    {"quest", do_quest, POSITION_RESTING, 0},
    {"qstatus", do_qstatus, POSITION_DEAD, 109},
    {"token", do_token, POSITION_RESTING, 0},
    {"whirlwind", do_whirlwind, POSITION_FIGHTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"scan", do_scan, POSITION_RESTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"balance", do_balance, POSITION_RESTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"deposit", do_deposit, POSITION_STANDING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"display", do_display, POSITION_STANDING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"delmem", do_delmem, POSITION_DEAD, 0},
    {"upgrade", do_upgrade, POSITION_STANDING, 0},
    {"debug", do_debug, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},

    // Information.
    {"affects", do_affects, POSITION_DEAD, 0},
    {"areas", do_areas, POSITION_DEAD, 0},
    {"bug", do_bug, POSITION_DEAD, 0},
    {"changes", do_changes, POSITION_DEAD, 0},
    {"commands", do_commands, POSITION_DEAD, 0},
    {"compare", do_compare, POSITION_RESTING, 0},
    {"consider", do_consider, POSITION_RESTING, 0},
    {"count", do_count, POSITION_SLEEPING, 0},
    {"credits", do_credits, POSITION_DEAD, 0},
    {"equipment", do_equipment, POSITION_DEAD, 0},
    {"examine", do_examine, POSITION_RESTING, 0},
    {"help", do_help, POSITION_DEAD, 0},
    {"idea", do_idea, POSITION_DEAD, 0},
    {"info", do_groups, POSITION_SLEEPING, 0},
    {"motd", do_motd, POSITION_DEAD, 0},
    {"news", do_news, POSITION_DEAD, 0},
    {"read", do_read, POSITION_RESTING, 0},
    {"report", do_report, POSITION_RESTING, 0},
    {"rules", do_rules, POSITION_DEAD, 0},
    {"score", do_score, POSITION_DEAD, 0},
    {"skills", do_skills, POSITION_DEAD, 0},
    {"socials", do_socials, POSITION_DEAD, 0},
    {"show", do_show, POSITION_DEAD, 0},
    {"spells", do_spells, POSITION_DEAD, 0},
    {"story", do_story, POSITION_DEAD, 0},
    {"time", do_time, POSITION_DEAD, 0},
    {"typo", do_typo, POSITION_DEAD, 0},
    {"weather", do_weather, POSITION_RESTING, 0},
    {"who", do_who, POSITION_DEAD, 0},
    {"whois", do_whois, POSITION_DEAD, 0},
    {"whowas", do_whowas, POSITION_DEAD, 0},
    {"wizlist", do_wizlist, POSITION_DEAD, 0},
    {"worth", do_worth, POSITION_SLEEPING, 0},
    {"war", do_war, POSITION_STANDING, 0},
    {"nowar", do_nowar, POSITION_DEAD, 0},
    {"noinfo", do_noinfo, POSITION_DEAD, 0},
    {"mobdeaths", do_mobdeaths, POSITION_SLEEPING, 0},
    {"mobkills", do_mobkills, POSITION_SLEEPING, 0},
    {"talents", do_talents, POSITION_SLEEPING, 0},
    {"remtalents", do_remtalents, POSITION_SLEEPING, 108},
    {"recordsn", do_recordsn, POSITION_DEAD, 0},

    // Settings.
    {"alia", do_alia, POSITION_DEAD, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"alias", do_alias, POSITION_DEAD, 0},
    {"autolist", do_autolist, POSITION_DEAD, 0},
    {"autoassist", do_autoassist, POSITION_DEAD, 0},
    {"autogolem", do_autogolem, POSITION_DEAD, 0},
    {"autoexit", do_autoexit, POSITION_DEAD, 0},
    {"autogold", do_autogold, POSITION_DEAD, 0},
    {"autoloot", do_autoloot, POSITION_DEAD, 0},
    {"autosac", do_autosac, POSITION_DEAD, 0},
    {"autosplit", do_autosplit, POSITION_DEAD, 0},
    {"autotitle", do_autotitle, POSITION_DEAD, 0},
    {"brief", do_brief, POSITION_DEAD, 0},
    {"colour", do_colour, POSITION_DEAD, 0},
    {"combine", do_combine, POSITION_DEAD, 0},
    {"compact", do_compact, POSITION_DEAD, 0},
    {"description", do_description, POSITION_DEAD, 0},
    {"delet", do_delet, POSITION_DEAD, 0, COMMAND_LOG_ALWAYS, UNLISTED},
    {"delete", do_delete, POSITION_STANDING, 0, COMMAND_LOG_ALWAYS},
    {"nofollow", do_nofollow, POSITION_DEAD, 0},
    {"noloot", do_noloot, POSITION_DEAD, 0},
    {"nosummon", do_nosummon, POSITION_DEAD, 0},
    {"outfit", do_outfit, POSITION_RESTING, 0},
    {"password", do_password, POSITION_DEAD, 0, COMMAND_LOG_NEVER},
    {"prompt", do_prompt, POSITION_DEAD, 0},
    {"scroll", do_scroll, POSITION_DEAD, 0},
    {"title", do_title, POSITION_DEAD, 0},
    {"unalias", do_unalias, POSITION_DEAD, 0},
    {"wimpy", do_wimpy, POSITION_DEAD, 0},
    {"showstats", do_showstats, POSITION_SLEEPING, 0},

    // Talk.
    {"afk", do_afk, POSITION_SLEEPING, 0},
    {"deaf", do_deaf, POSITION_DEAD, 0},
    {"emote", do_emote, POSITION_RESTING, 0},
    {"pmote", do_pmote, POSITION_RESTING, 0},
    {".", do_gossip, POSITION_SLEEPING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"gossip", do_gossip, POSITION_SLEEPING, 0},
    {"chat", do_gossip, POSITION_SLEEPING, 0},
    {",", do_emote, POSITION_RESTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"grats", do_grats, POSITION_SLEEPING, 0},
    {"gtell", do_gtell, POSITION_DEAD, 0},
    {";", do_gtell, POSITION_DEAD, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"note", do_note, POSITION_SLEEPING, 0},
    {"pose", do_pose, POSITION_RESTING, 0},
    {"question", do_question, POSITION_SLEEPING, 0},
    {"quote", do_quote, POSITION_SLEEPING, 0},
    {"quiet", do_quiet, POSITION_SLEEPING, 0},
    {"reply", do_reply, POSITION_SLEEPING, 0},
    {"replay", do_replay, POSITION_SLEEPING, 0},
    {"say", do_say, POSITION_RESTING, 0},
    {"'", do_say, POSITION_RESTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"shout", do_shout, POSITION_RESTING, 3},
    {"unread", do_unread, POSITION_SLEEPING, 0},
    {"yell", do_yell, POSITION_RESTING, 0},
    {"beep", do_beep, POSITION_DEAD, 0},

    // Objects.
    {"brandish", do_brandish, POSITION_RESTING, 0},
    {"close", do_close, POSITION_RESTING, 0},
    {"drink", do_drink, POSITION_RESTING, 0},
    {"drop", do_drop, POSITION_RESTING, 0},
    {"eat", do_eat, POSITION_RESTING, 0},
    {"envenom", do_envenom, POSITION_RESTING, 0},
    {"fill", do_fill, POSITION_RESTING, 0},
    {"give", do_give, POSITION_RESTING, 0},
    {"heal", do_heal, POSITION_RESTING, 0},
    {"hold", do_wear, POSITION_RESTING, 0},
    {"list", do_list, POSITION_RESTING, 0},
    {"lock", do_lock, POSITION_RESTING, 0},
    {"locker", do_locker, POSITION_STANDING, 0},
    {"open", do_open, POSITION_RESTING, 0},
    {"pick", do_pick, POSITION_RESTING, 0},
    {"pour", do_pour, POSITION_RESTING, 0},
    {"put", do_put, POSITION_RESTING, 0},
    {"quaff", do_quaff, POSITION_RESTING, 0},
    {"recite", do_recite, POSITION_RESTING, 0},
    {"remove", do_remove, POSITION_RESTING, 0},
    {"sell", do_sell, POSITION_RESTING, 0},
    {"take", do_get, POSITION_RESTING, 0},
    {"sacrifice", do_sacrifice, POSITION_RESTING, 0},
    {"junk", do_sacrifice, POSITION_RESTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"tap", do_sacrifice, POSITION_RESTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"value", do_value, POSITION_RESTING, 0},
    {"wear", do_wear, POSITION_RESTING, 0},
    {"zap", do_zap, POSITION_RESTING, 0},
    {"draw", do_draw, POSITION_RESTING, 0},
    {"fire", do_fire, POSITION_FIGHTING, 0},
    {"donate", do_donate, POSITION_FIGHTING, 0},
    {"forge", do_smith, POSITION_FIGHTING, 0},
    {"smith", do_smith, POSITION_FIGHTING, 0},
    {"smelt", do_smelt, POSITION_FIGHTING, 0},
    {"refine", do_refine, POSITION_FIGHTING, 0},
    {"pk", do_pk, POSITION_DEAD, 0},
    {"sheath", do_sheath, POSITION_RESTING, 0},
    {"pull", do_pull, POSITION_RESTING, 0},
    {"restring", do_restring, POSITION_RESTING, 0},

    // Combat and class skills.
    {"backstab", do_backstab, POSITION_FIGHTING, 0},
    {"bash", do_bash, POSITION_FIGHTING, 0},
    {"bs", do_backstab, POSITION_FIGHTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"berserk", do_berserk, POSITION_FIGHTING, 0},
    {"dirt", do_dirt, POSITION_FIGHTING, 0},
    {"disarm", do_disarm, POSITION_FIGHTING, 0},
    {"flee", do_flee, POSITION_FIGHTING, 0},
    {"kick", do_kick, POSITION_FIGHTING, 0},
    {"murde", do_murde, POSITION_FIGHTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"murder", do_murder, POSITION_FIGHTING, 5, COMMAND_LOG_ALWAYS},
    {"rescue", do_rescue, POSITION_FIGHTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"surrender", do_surrender, POSITION_FIGHTING, 0},
    {"trip", do_trip, POSITION_FIGHTING, 0},
    {"circle", do_circle, POSITION_FIGHTING, 0},
    {"strike", do_strike, POSITION_FIGHTING, 0},
    {"shield wall", do_shield_wall, POSITION_FIGHTING, 0},
    {"emerge", do_emerge, POSITION_FIGHTING, 0},
    {"phalanx", do_phalanx, POSITION_FIGHTING, 0},
    {"fortify", do_fortify, POSITION_FIGHTING, 0},
    {"find dragon", do_find_dragon, POSITION_FIGHTING, 0},
    {"rip", do_rip, POSITION_FIGHTING, 0},
    {"sever", do_rip, POSITION_FIGHTING, 0},
    {"haduken", do_haduken, POSITION_FIGHTING, 0},
    {"triple kick", do_triple_kick, POSITION_FIGHTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"shadowslip", do_shadowslip, POSITION_FIGHTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"fatality", do_fatality, POSITION_FIGHTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"smite", do_smite, POSITION_FIGHTING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"burst of speed", do_burst_of_speed, POSITION_STANDING, 1, COMMAND_LOG_DEFAULT, UNLISTED},
    {"coat", do_coat, POSITION_RESTING, 0},
    {"create golem", do_create_golem, POSITION_STANDING, 0},

    // Everything else that mortals do.
    {"mob", do_mob, POSITION_DEAD, 0, COMMAND_LOG_NEVER, UNLISTED},
    {"enter", do_enter, POSITION_STANDING, 0},
    {"enterfort", do_enterfort, POSITION_STANDING, 0},
    {"follow", do_follow, POSITION_RESTING, 0},
    {"gain", do_gain, POSITION_STANDING, 0},
    {"go", do_enter, POSITION_STANDING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"groups", do_groups, POSITION_SLEEPING, 0},
    {"hide", do_hide, POSITION_RESTING, 0},
    {"play", do_play, POSITION_RESTING, 0},
    {"qui", do_qui, POSITION_DEAD, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"quit", do_quit, POSITION_DEAD, 0},
    {"recall", do_recall, POSITION_FIGHTING, 0},
    {"/", do_recall, POSITION_FIGHTING, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"rent", do_rent, POSITION_DEAD, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"save", do_save, POSITION_DEAD, 0},
    {"sleep", do_sleep, POSITION_SLEEPING, 0},
    {"sneak", do_sneak, POSITION_STANDING, 0},
    {"split", do_split, POSITION_RESTING, 0},
    {"steal", do_steal, POSITION_STANDING, 0},
    {"train", do_train, POSITION_RESTING, 0},
    {"visible", do_visible, POSITION_SLEEPING, 0},
    {"wake", do_wake, POSITION_SLEEPING, 0},
    {"where", do_where, POSITION_RESTING, 0},
    {"remor", do_remor, POSITION_DEAD, 0, COMMAND_LOG_ALWAYS, UNLISTED},
    {"remort", do_remort, POSITION_STANDING, 0, COMMAND_LOG_ALWAYS},
    {"challenge", do_challenge, POSITION_STANDING, 0},
    {"decline", do_decline, POSITION_STANDING, 0},
    {"unchallenge", do_unchallenge, POSITION_STANDING, 0},
    {"withdraw", do_withdraw, POSITION_STANDING, 0},
    {"accept", do_accept, POSITION_STANDING, 0},
    {"dislodge", do_dislodge, POSITION_STANDING, 0},
    {"qprompt", do_qprompt, POSITION_DEAD, 0},
    {"trophy", do_trophy, POSITION_DEAD, 0},
    {"shortfights", do_shortfights, POSITION_DEAD, 0},

    // Staff.
    {"advance", do_advance, POSITION_DEAD, 110, COMMAND_LOG_ALWAYS},
    {"dump", do_dump, POSITION_DEAD, 110, COMMAND_LOG_ALWAYS, UNLISTED},
    {"trust", do_trust, POSITION_DEAD, 110, COMMAND_LOG_ALWAYS},
    {"violate", do_violate, POSITION_DEAD, 110, COMMAND_LOG_ALWAYS},
    {"allow", do_allow, POSITION_DEAD, 108, COMMAND_LOG_ALWAYS},
    {"ban", do_ban, POSITION_DEAD, 108, COMMAND_LOG_ALWAYS},
    {"deny", do_deny, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"disconnect", do_disconnect, POSITION_DEAD, 107, COMMAND_LOG_ALWAYS},
    {"flag", do_flag, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"freeze", do_freeze, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"permban", do_permban, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"protect", do_protect, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"reboo", do_reboo, POSITION_DEAD, 109, COMMAND_LOG_DEFAULT, UNLISTED},
    {"reboot", do_reboot, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"treboot", do_treboot, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"set", do_set, POSITION_DEAD, 108, COMMAND_LOG_ALWAYS},
    {"shutdow", do_shutdow, POSITION_DEAD, 109, COMMAND_LOG_DEFAULT, UNLISTED},
    {"shutdown", do_shutdown, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"wizlock", do_wizlock, POSITION_DEAD, 108, COMMAND_LOG_ALWAYS},
    {"force", do_force, POSITION_DEAD, 103, COMMAND_LOG_ALWAYS},
    {"load", do_load, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"newlock", do_newlock, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"nochannels", do_nochannels, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"noemote", do_noemote, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"noshout", do_noshout, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"notell", do_notell, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"pecho", do_pecho, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"pardon", do_pardon, POSITION_DEAD, 107, COMMAND_LOG_ALWAYS},
    {"purge", do_purge, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"restore", do_restore, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"sla", do_sla, POSITION_DEAD, 107, COMMAND_LOG_DEFAULT, UNLISTED},
    {"slay", do_slay, POSITION_DEAD, 107, COMMAND_LOG_ALWAYS},
    {"teleport", do_transfer, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"transfer", do_transfer, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"startwar", do_startwar, POSITION_DEAD, 102, COMMAND_LOG_DEFAULT, UNLISTED},
    {"petition", do_petition, POSITION_DEAD, 0, COMMAND_LOG_DEFAULT, UNLISTED},
    {"qspell", do_qspell, POSITION_DEAD, 102, COMMAND_LOG_DEFAULT, UNLISTED},
    {"check", do_check, POSITION_DEAD, 102, COMMAND_LOG_DEFAULT, UNLISTED},
    {"addapply", do_addapply, POSITION_DEAD, 109, COMMAND_LOG_DEFAULT, UNLISTED},
    {"unanti", do_unanti, POSITION_DEAD, 106, COMMAND_LOG_DEFAULT, UNLISTED},
    {"poofin", do_poofin, POSITION_DEAD, 102},
    {"poofout", do_poofout, POSITION_DEAD, 102},
    {"gecho", do_gecho, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"holylight", do_holylight, POSITION_DEAD, 102},
    {"incognito", do_incognito, POSITION_DEAD, 102},
    {"invis", do_invis, POSITION_DEAD, 102, COMMAND_LOG_DEFAULT, UNLISTED},
    {"log", do_log, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"memory", do_memory, POSITION_DEAD, 102},
    {"mwhere", do_mwhere, POSITION_DEAD, 102},
    {"owhere", do_owhere, POSITION_DEAD, 102},
    {"peace", do_peace, POSITION_DEAD, 105},
    {"penalty", do_penalty, POSITION_DEAD, 103},
    {"echo", do_echo, POSITION_DEAD, 104, COMMAND_LOG_ALWAYS},
    {"return", do_return, POSITION_DEAD, 104},
    {"snoop", do_snoop, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"stat", do_stat, POSITION_DEAD, 102},
    {"string", do_string, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"switch", do_switch, POSITION_DEAD, 104, COMMAND_LOG_ALWAYS},
    {"wizinvis", do_invis, POSITION_DEAD, 102},
    {"vnum", do_vnum, POSITION_DEAD, 106},
    {"zecho", do_zecho, POSITION_DEAD, 106, COMMAND_LOG_ALWAYS},
    {"wrlist", do_wrlist, POSITION_DEAD, 106},
    {"clone", do_clone, POSITION_DEAD, 105, COMMAND_LOG_ALWAYS},
    {"wiznet", do_wiznet, POSITION_DEAD, 102},
    {"immtalk", do_immtalk, POSITION_DEAD, 102},
    {"imotd", do_imotd, POSITION_DEAD, 102},
    {":", do_immtalk, POSITION_DEAD, 102, COMMAND_LOG_DEFAULT, UNLISTED},
    {"smote", do_smote, POSITION_DEAD, 102},
    {"prefi", do_prefi, POSITION_DEAD, 102, COMMAND_LOG_DEFAULT, UNLISTED},
    {"prefix", do_prefix, POSITION_DEAD, 102},
    {"mpdump", do_mpdump, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"mpstat", do_mpstat, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"immtitle", do_immtitle, POSITION_DEAD, 102},
    {"promote", do_promote, POSITION_DEAD, 102},
    {"stopwar", do_stopwar, POSITION_DEAD, 102},
    {"vorpalflag", do_vorpalflag, POSITION_DEAD, 109},
    {"hedit", do_hedit, POSITION_DEAD, 109},
    {"coding", do_coding, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"stopaff", do_stopaff, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"remscore", do_remscore, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"disable", do_disable, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"adjust", do_adjust, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"mudsounds", do_mudsounds, POSITION_DEAD, 0, COMMAND_LOG_NEVER},
    {"pload", do_pload, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"punload", do_punload, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"showclass", do_showclass, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"reload", do_reload, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"copyover", do_copyover, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"editslay", do_editslay, POSITION_DEAD, 107, COMMAND_LOG_ALWAYS},
    {"copy_area", do_copy_area, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"calc_cache", do_calc_cache, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},
    {"cteach", do_cteach, POSITION_DEAD, 109, COMMAND_LOG_ALWAYS},

    // Building.
    {"edit", do_edit, POSITION_DEAD, 102},
    {"asave", do_asave, POSITION_DEAD, 102},
    {"alist", do_alist, POSITION_DEAD, 102},
    {"resets", do_resets, POSITION_DEAD, 102},
    {"redit", do_redit, POSITION_DEAD, 102},
    {"medit", do_medit, POSITION_DEAD, 102},
    {"aedit", do_aedit, POSITION_DEAD, 102},
    {"oedit", do_oedit, POSITION_DEAD, 102},
    {"gedit", do_gedit, POSITION_DEAD, 109},
    {"mpedit", do_mpedit, POSITION_DEAD, 102},
    {"opedit", do_opedit, POSITION_DEAD, 104, COMMAND_LOG_ALWAYS},
    {"rpedit", do_rpedit, POSITION_DEAD, 104, COMMAND_LOG_ALWAYS},
    {"opdump", do_opdump, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"opstat", do_opstat, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"rpdump", do_rpdump, POSITION_DEAD, 102, COMMAND_LOG_NEVER},
    {"rpstat", do_rpstat, POSITION_DEAD, 102, COMMAND_LOG_NEVER},

    // Guilds, and the latest additions.
    {"clanrecall", do_clanrecall, POSITION_FIGHTING, 0},
    {"promote", do_promote, POSITION_DEAD, 0},
    {"cache", do_cache, POSITION_DEAD, 0},
    {"research", do_research, POSITION_DEAD, 0},
    {"exchange", do_exchange, POSITION_DEAD, 0},
    {"extract", do_extract, POSITION_DEAD, 109},
    {"raid", do_raid, POSITION_DEAD, 0},
    {"members", do_members, POSITION_DEAD, 0},
    {"gouge", do_gouge, POSITION_DEAD, 0},
    {"forms", do_forms, POSITION_DEAD, 0},
    {"execute", do_execute, POSITION_DEAD, 0},
    {"weaplist", do_weaplist, POSITION_DEAD, 109},
};

// The interpreter's index files each row under its keyword's first letter, in a row KEYWORD_MOST letters wide.
static_assert(std::ranges::all_of(ROWS, [](const command_entry& row) {
    // An empty keyword would have no first letter to be filed under, and one longer than
    // KEYWORD_MOST would not fit its index row, so either stops the build instead of failing while
    // the server runs. A keyword of exactly KEYWORD_MOST letters passes. Spaces count as letters:
    // "burst of speed" is a single keyword of 14, the longest in the table, so KEYWORD_MOST cannot
    // drop below 14 while that row stands. Each row is tested by itself, so the check says nothing
    // about order or about two rows with the same keyword.
    return !row.keyword.empty() && row.keyword.size() <= KEYWORD_MOST;
}));

} // namespace

// The span points at ROWS and copies nothing; ROWS lasts as long as the program, so the view never
// dangles. Its length comes from the array, so a new row needs no count changed elsewhere, and its
// order is the order written above. constinit makes the compiler refuse any initialiser that would
// have to run at startup, so start-up code in other source files can already read the full table,
// whatever order they are initialised in. ROWS itself is private to this source file, and the
// const elements keep users of the span from changing a row.
constinit const std::span<const command_entry> command_table{ROWS};
