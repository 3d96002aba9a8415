#include "engine/core/log.h"
#include "player_data/player_data.h"
#include "player_data/records/save_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"
#include "support/game_fixture.h"

namespace {

// The warnings logged while it lives.
class Warnings {
public:
    Warnings()
        : handler([this](LogLevel level, const std::string& line) {
              if (level == LogLevel::Warning)
                  lines.push_back(line);
          }) {}

    // How many of them contain the text.
    long Saying(std::string_view text) const {
        return std::ranges::count_if(lines,
                                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    std::vector<std::string> lines;
    const Log::Handler handler;
};

using MendedSave = GameFixture;

// Left as it was, a race the game does not have finds no region names, and each region button faults.
TEST_F(MendedSave, ARaceTheGameDoesNotHaveIsThePlanetsOwnAgain) {
    const Warnings warnings;
    Start("middle", [](SaveData& save) {
        save.PlanetsData.PlanetsList[0]->PlanetProgressData.ActualRace = static_cast<TypeRace>(2147483647);
    });
    Play(5);
    EXPECT_EQ(PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace(), TypeRace::Simple);
    EXPECT_EQ(warnings.Saying("race 1073741823"), 1);
}

// A few thousand copies of a planet took longer to start than the time a player waits.
TEST_F(MendedSave, APlanetListedMoreThanOnceIsOwnedOnceAsItsFirstEntry) {
    const Warnings warnings;
    Start("middle", [](SaveData& save) {
        auto& planets = save.PlanetsData.PlanetsList;
        const PlanetItem first = *planets[0];
        for (int copy = 0; copy < 400; ++copy) {
            planets.push_back(std::make_shared<PlanetItem>(first));
            planets.back()->PlanetProgressData.ActualRace = TypeRace::Robots;
        }
    });
    ASSERT_EQ(Document().PlanetsData.PlanetsList.size(), 1u);
    EXPECT_EQ(PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace(), TypeRace::Simple);
    EXPECT_EQ(warnings.Saying("400 repeats are dropped"), 1);
}

} // namespace
