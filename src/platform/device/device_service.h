#pragma once

#include "engine/core/event.h"
#include "platform/device/locale.h"

#include <filesystem>
#include <string>

// What a bug report says of the machine. What cannot be found out is 0 or empty.
struct SystemInfo {
    int graphicsMemoryMegabytes = 0;
    int systemMemoryMegabytes = 0;
    int processorMegahertz = 0;
    int processorCount = 0;
    std::string operatingSystem;
    std::string deviceModel;
    std::string deviceName;
};

// The machine that the game runs on, and the game as installed there.
class DeviceService {
public:
    DeviceService(std::string id, Locale locale, std::filesystem::path dataFolder, bool headless);

    // The same on every run with this data folder.
    const std::string& Id() const { return id; }
    const Locale& UserLocale() const { return locale; }
    static std::string Version();
    static std::string PlatformName();
    static SystemInfo System();

    // The user's own; for a headless run, a folder in the data folder.
    std::filesystem::path DownloadsFolder() const;

    // Hands an "http:", "https:" or "mailto:" link to the desktop. Anything else is refused; false then.
    bool OpenUrl(const std::string& url);
    // Raised for each link that was not refused, also in a headless run.
    Event<const std::string&> UrlOpened;

private:
    std::string id;
    Locale locale;
    std::filesystem::path dataFolder;
    bool headless;
};
