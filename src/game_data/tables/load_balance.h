#pragma once

#include <string>

// Marks the balance as loaded. Start-up creates it before anything reads the upgrade table, which until then ignores
// the experiments.
class LoadBalance {
public:
    // Null until Create has been called.
    static const LoadBalance* Instance();
    // True for the call that made the one instance; later calls do nothing.
    static bool Create();

    // The version of the balance sheets. Empty for the balance that ships with the game.
    const std::string& GetVersion() const { return version; }

private:
    std::string version;
};
