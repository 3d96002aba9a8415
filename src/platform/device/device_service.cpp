/*
 * Answers questions about the machine from SDL, uname and small system files, finds the downloads
 * folder, and opens links. Facts that come from files pass through RestOfLine, whose empty result
 * stands for a missing file or line.
 */
#include "platform/device/device_service.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/storage/data_folder.h"

#include <SDL.h>

#include <fstream>
#include <sys/utsname.h>

namespace fs = std::filesystem;

namespace {

// What follows `start` on the first line of a file that begins with it.
std::string RestOfLine(const fs::path& file, std::string_view start) {
    // A file that cannot be opened yields no lines. An empty `start` matches at once, which gives
    // the whole first line.
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start))
            return line.substr(start.size());
    }
    return {};
}

int ProcessorMegahertz() {
    const std::string kilohertz = RestOfLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "");
    // The file counts in kilohertz: 3600000 becomes 3600, and a text that does not parse becomes
    // 0.
    return ParseNumber<int>(kilohertz).value_or(0) / 1000;
}

} // namespace

DeviceService::DeviceService(std::string id, Locale locale, fs::path dataFolder, bool headless)
    : id(std::move(id)), locale(std::move(locale)), dataFolder(std::move(dataFolder)), headless(headless) {}

std::string DeviceService::Version() {
    return GLIMMERFEN_VERSION;
}

std::string DeviceService::PlatformName() {
    return SDL_GetPlatform();
}

SystemInfo DeviceService::System() {
    utsname system{};
    uname(&system);
    return {.systemMemoryMegabytes = SDL_GetSystemRAM(),
            .processorMegahertz = ProcessorMegahertz(),
            .processorCount = SDL_GetCPUCount(),
            .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .deviceModel = RestOfLine("/sys/class/dmi/id/product_name", ""),
            .deviceName = system.nodename};
}

fs::path DeviceService::DownloadsFolder() const {
    if (headless)
        return dataFolder / "Downloads";
    // The desktop notes the folder under its translated name, as XDG_DOWNLOAD_DIR="$HOME/Name".
    const fs::path home = UserFolder("HOME", "");
    const std::string noted =
        RestOfLine(UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs", "XDG_DOWNLOAD_DIR=");
    // With a home of /home/user, "$HOME/Files" in quotes becomes /home/user/Files. When no entry
    // was found the path is empty, hence not absolute, and Downloads in the home folder is used.
    const fs::path folder = ReplaceAll(ReplaceAll(noted, "\"", ""), "$HOME", home.string());
    return folder.is_absolute() ? folder : home / "Downloads";
}

bool DeviceService::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return false;
    // Raised before the attempt, so listeners hear of a link even if the desktop then fails to
    // open it.
    UrlOpened.Raise(url);
    if (headless || SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Warning("The link could not be opened: {}", SDL_GetError());
    return false;
}
