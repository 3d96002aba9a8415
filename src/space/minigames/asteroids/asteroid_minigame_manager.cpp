/*
 * Drives the flight from the fixed update: it spawns asteroids, lets the rocket's speed decay and
 * passes that speed to the sky, the flames and the asteroids. A tapped asteroid raises its event,
 * on which GiveReward pays out and OnClick adds speed and a second. Asteroids and labels come from
 * pools that grow when nothing is free, an inactive node being a free one. ExitWithActiveMission
 * has to come before StopGame, which clears both the running flag and the counted seconds.
 */
#include "space/minigames/asteroids/asteroid_minigame_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "space/minigames/asteroids/asteroid.h"
#include "space/minigames/asteroids/rocket_animator.h"
#include "space/minigames/asteroids/timer_text.h"

REGISTER_COMPONENT(AsteroidMinigameManager);

namespace {

// The rocket's speed is in tiles of the starry sky a second.
constexpr float lowestSpeed = 0.1f;
constexpr float highestSpeed = 4;
// About 46 steps without a tap halve the speed.
constexpr float speedKeptPerStep = 0.985f;
constexpr float boostPerTap = 0.5f;
constexpr double shortestTimeBetweenTaps = 0.01;

// Asteroids have a speed of their own, on top of the rocket's.
constexpr float asteroidOwnSpeed = 0.5f;
constexpr float asteroidUnitsPerTile = 130;
// They come in showers: the time between two swings about its mean.
constexpr double showerDepth = 0.5;
constexpr double showerRadiansPerSecond = 0.7;

// What one holds, by a draw from 0 to 1.
constexpr float diamondUpTo = 0.01f;
constexpr float coinsAbove = 0.8f;
constexpr double secondsOfIncome = 2;

} // namespace

void AsteroidMinigameManager::Fields(Binder& b) {
    b("asteroidPrefab", asteroidPrefab)("rewardPrefab", rewardPrefab)("asteroidContainer", asteroidContainer);
    b("spaceImage", spaceImage)("rocketAnimator", rocketAnimator)("timerText", timerText);
    b("asteroidCount", asteroidCount)("spawnTime", spawnTime)("yBorderCoordinate", yBorderCoordinate);
    b("xBorderCoordinate", xBorderCoordinate)("xMaxBorderCoordinate", xMaxBorderCoordinate);
}

void AsteroidMinigameManager::OnCreate() {
    for (int made = 0; made < asteroidCount; ++made)
        AddAsteroid();
}

void AsteroidMinigameManager::StartGame() {
    isRunning = true;
    SetRemoteSettings();
}

void AsteroidMinigameManager::StopGame() {
    isRunning = false;
    timerText->ResetCounter();
    spaceImage->tileOffset.y = 0;
    for (const Ref<Asteroid>& asteroid : asterodPool)
        asteroid->MoveToStartPosition();
    rocketAnimator->Disable();
}

void AsteroidMinigameManager::ExitWithActiveMission() {
    if (isRunning)
        timerText->ExitEarly();
}

void AsteroidMinigameManager::SetRemoteSettings() {
    const RemoteSettings& remote = Services::Remote();
    // The present value is the fallback, so a setting that is absent changes nothing, and the
    // speed then carries over from an earlier run.
    spaceSpeed = remote.GetFloat("ConstantRocketSpeed", spaceSpeed);
    rocketAcceleration = remote.GetFloat("RocketAcceleration", rocketAcceleration);
    asteroidSpawnTime = remote.GetFloat("AsteroidSpawnTime", asteroidSpawnTime);
}

void AsteroidMinigameManager::OnFixedUpdate() {
    if (!isRunning)
        return;
    if (Time::Fixed() >= nextSpawn) {
        AsteroidSpawn();
        nextSpawn = Time::Fixed() + SpawnInterval();
    }
    // Clamping at each step also bounds what taps and the remote setting have put in. Asteroids
    // thus fall at (0.1 + 0.5) * 130 = 78 units a second at the least, and at 585 at the most.
    spaceSpeed = std::clamp(spaceSpeed * speedKeptPerStep, lowestSpeed, highestSpeed);
    spaceImage->tileOffset.y -= spaceSpeed * Time::fixedStep;
    rocketAnimator->SetSpeed(spaceSpeed);
    for (const Ref<Asteroid>& asteroid : asterodPool)
        asteroid->Move((spaceSpeed + asteroidOwnSpeed) * asteroidUnitsPerTile);
}

double AsteroidMinigameManager::SpawnInterval() const {
    // The factor swings between 0.5 and 1.5 about every 9 seconds, so with a mean of 1 second the
    // spawns are half a second apart at the thickest.
    return asteroidSpawnTime * spawnTime * (1 - showerDepth * std::cos(showerRadiansPerSecond * Time::Fixed()));
}

void AsteroidMinigameManager::AsteroidSpawn() {
    const auto waiting = std::ranges::find_if(asterodPool, [](const auto& one) { return !one->node->IsActive(); });
    // A new asteroid is inactive after Init, so growing the pool uses up this turn, and the
    // newcomer flies at a later one.
    if (waiting != asterodPool.end())
        (*waiting)->SetActive(true);
    else
        AddAsteroid();
}

void AsteroidMinigameManager::AddAsteroid() {
    const Ref<Asteroid> asteroid = asteroidPrefab.Spawn<Asteroid>(asteroidContainer);
    asteroid->Init({xBorderCoordinate, xMaxBorderCoordinate, yBorderCoordinate});
    asteroid->OnClickEvent.Add(this, &AsteroidMinigameManager::GiveReward);
    asteroid->OnClickEvent.Add(this, &AsteroidMinigameManager::OnClick);
    asterodPool.push_back(asteroid);
}

void AsteroidMinigameManager::OnClick() {
    if (!isRunning || Time::Now() - timeClick < shortestTimeBetweenTaps)
        return;
    timeClick = Time::Now();
    // The gain follows the speed only up to 1: with an acceleration of 1, a speed of 0.1 becomes
    // 0.15, and 2 becomes 2.5.
    spaceSpeed += std::min(spaceSpeed, 1.0f) * boostPerTap * rocketAcceleration;
    timerText->AddClick();
    ++PlayerData::DataStatistic().PlayerStatisticData().ClicksPerMissions;
}

void AsteroidMinigameManager::GiveReward(Asteroid& asteroid) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // A special one counts as a draw of 1, and so pays coins. For the others 0.005 is a diamond,
    // 0.5 is nothing and 0.9 is two seconds of income.
    const float draw = asteroid.IsSpecial() ? 1 : Random().Float();
    if (draw <= diamondUpTo) {
        wallet.AddMoney(1, TypeMoney::Diamond);
        wallet.AddDiamondsInSafe(1);
        ShowReward(RewardObject::RewardType::Diamond, 1, asteroid);
    } else if (draw > coinsAbove) {
        const double coins = wallet.CoinsPerSecond() * secondsOfIncome;
        wallet.AddMoney(coins, TypeMoney::Coin);
        ShowReward(RewardObject::RewardType::Coin, coins, asteroid);
    }
}

void AsteroidMinigameManager::ShowReward(RewardObject::RewardType type, double amount, const Asteroid& asteroid) {
    const auto free = std::ranges::find_if(rewardPool, [](const auto& one) { return !one->IsActive(); });
    // Labels share the asteroids' container, so Animate can use an asteroid's position as it is.
    const Ref<RewardObject> label =
        free != rewardPool.end() ? *free : rewardPool.emplace_back(rewardPrefab.Spawn<RewardObject>(asteroidContainer));
    label->SetReward(type, amount);
    label->Animate(*asteroid.node);
}
