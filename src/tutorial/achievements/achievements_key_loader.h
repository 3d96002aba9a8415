#pragma once

#include <map>
#include <string>
#include <utility>

// For filling in the achievement table: reads tables/achiev.txt, whose lines hold a name and two service ids between
// tabs. The game itself does not use it.
class AchievementsKeyLoader {
public:
    using Keys = std::map<std::string, std::pair<std::string, std::string>>;

    // Empty when there is no such file. Lines with fewer columns are skipped.
    static Keys Load();
};
