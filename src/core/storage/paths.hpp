#pragma once

#include <string>
#include <string_view>

// The game folder. Start-up sets it, and makes its "area" folder the working directory.
inline std::string install_root;

// A place below install_root. It converts to its full path.
struct game_path {
    std::string_view relative;

    std::string full() const { return install_root + '/' + std::string{relative}; }
    operator std::string() const { return full(); }
    std::string operator/(std::string_view name) const { return full().append("/").append(name); }
};

constexpr game_path AREA_FOLDER{"area"};
constexpr game_path CLAN_FOLDER{"clan"};
constexpr game_path CLASS_FOLDER{"data/class"};
constexpr game_path NEW_AREA_FOLDER{"new_area"};
constexpr game_path PLAYER_FOLDER{"player"};
constexpr game_path TALENT_FOLDER{"player/skill"};

constexpr game_path EXECUTABLE{"Debug/Veskard.exe"};
constexpr game_path OTHER_EXECUTABLE{"Debug/Veskard.new.exe"};

constexpr game_path AREA_LIST_FILE{"area/area.lst"};
constexpr game_path BAN_FILE{"area/ban.txt"};
constexpr game_path COPYOVER_FILE{"data/copyover.txt"};
constexpr game_path DISABLED_FILE{"area/disabled.txt"};
constexpr game_path GUILD_FILE{"data/guild.dat"};
constexpr game_path MAX_WHO_FILE{"data/maxwho.txt"};
constexpr game_path MUSIC_FILE{"area/music.txt"};
constexpr game_path RANKINGS_FILE{"area/statlist.lst"};
constexpr game_path SLAY_FILE{"text/slay.txt"};

// Where a save of several files records them until all are in place; the boot finishes what it finds there.
constexpr game_path SAVE_JOURNAL_FILE{"data/save.journal"};
// The same for the saves written beside the game.
constexpr game_path AUTOSAVE_JOURNAL_FILE{"data/autosave.journal"};

constexpr game_path NOTE_FILE{"area/notes.not"};
constexpr game_path IDEA_FILE{"area/ideas.not"};
constexpr game_path PENALTY_FILE{"area/penal.not"};
constexpr game_path NEWS_FILE{"area/news.not"};
constexpr game_path CHANGES_FILE{"area/chang.not"};

// Logs and reports.
constexpr game_path BOOT_MARK_FILE{"area/save_test.txt"};
constexpr game_path BUG_FILE{"area/bugs.txt"};
constexpr game_path COMMAND_LOG_FILE{"area/log.txt"};
constexpr game_path CRASH_NOTE_FILE{"area/last_command.txt"};
constexpr game_path MEMORY_DUMP_FILE{"area/mem.dmp"};
constexpr game_path MOBILE_DUMP_FILE{"area/mob.dmp"};
constexpr game_path OBJECT_DUMP_FILE{"area/obj.dmp"};
constexpr game_path SHUTDOWN_FILE{"area/shutdown.txt"};
constexpr game_path SKILL_NUMBER_FILE{"area/sn.txt"};
constexpr game_path TYPO_FILE{"area/typos.txt"};
