/*
 * Gives a test its own data folder, settings file and clock, and builds the services on them. Both
 * clocks are an offset plus Time::Real(), so a test moves time by changing the offsets, which
 * outlive a Restart.
 */
#include "support/services_fixture.h"

#include "engine/core/time.h"

#include <fstream>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "glimmerfen-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("No temporary folder could be made");
    path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(path, error);
}

TestServices::TestServices(const std::string& settings, double date) {
    SetDate(date);
    Restart(settings);
}

void TestServices::Restart(const std::string& settings, const std::string& locale) {
    // The old services must be gone before new ones open the same data folder.
    services.reset();
    const fs::path settingsFile = folder.Path() / "settings.json";
    // The unnamed stream closes at the end of this line, so the file is complete before the
    // services are made.
    std::ofstream(settingsFile) << settings;
    services.emplace(ServiceOptions{.dataFolder = folder.Path() / "data",
                                    .settingsFile = settingsFile,
                                    .clock = [this] { return dateAtStart + Time::Real(); },
                                    .bootClock = [this] { return bootAtStart + Time::Real(); },
                                    .locale = locale,
                                    .headless = true,
                                    .besideTheGameByNextFrame = lanesByNextFrame});
}

void TestServices::SetDate(double date) {
    // Set to 1000 when Real() is 5, the offset is 995; at Real() 8 the clock says 1003.
    dateAtStart = date - Time::Real();
}

void TestServices::PassWhileClosed(double seconds) {
    dateAtStart += seconds;
    bootAtStart += seconds;
}
