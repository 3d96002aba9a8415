/*
 * Settles where the game's data lives and keeps other processes of the game out of it. The
 * constructor works out the path, makes the folder and locks a file in it; the destructor closes
 * that file, which gives up the lock.
 */
#include "platform/storage/data_folder.h"

#include <fmt/core.h>

#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw std::runtime_error("There is no home folder. Name a data folder with --data-dir.");
}

} // namespace

// Only an absolute path in the variable counts; an unset, empty or relative one gives way to the
// home folder. HomeFolder, which may throw, is asked only then.
fs::path UserFolder(const char* variable, const char* belowHome) {
    const char* named = std::getenv(variable);
    return named && *named == '/' ? fs::path(named) : HomeFolder() / belowHome;
}

LockedDataFolder::LockedDataFolder(const fs::path& folder)
    : path(folder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") / "glimmerfen" : fs::absolute(folder)) {
    std::error_code error;
    // An error is kept, not thrown: opening the lock file decides whether the folder can be used,
    // and if not, this error explains it better than errno.
    fs::create_directories(path, error);
    lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error(fmt::format("The data folder {} cannot be used: {}.", path.string(), reason));
    }
    // The system lets go of this lock with the process, so a crash leaves nothing to clear away.
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the file must be closed
        // here.
        close(lockFile);
        throw std::runtime_error(fmt::format(
            "Glimmerfen is already running on the data folder {}. Close it, or name another with --data-dir.",
            path.string()));
    }
}

LockedDataFolder::~LockedDataFolder() {
    close(lockFile);
}
