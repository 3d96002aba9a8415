#pragma once

#include "engine/scene/layout.h"
#include "space/minigames/asteroids/reward_object.h"

#include <limits>

class Asteroid;
class Image;
class RocketAnimator;
class TimerText;

// The game to play while the rocket flies. Every asteroid that is tapped speeds the rocket up, takes a second off the
// mission and may hold coins or a diamond.
class AsteroidMinigameManager : public Component {
public:
    void Fields(Binder& b) override;

    // It may be started while hidden, and again after a stop. Stopping drops the seconds that were not yet applied.
    void StartGame();
    void StopGame();
    // Applies those seconds at once.
    void ExitWithActiveMission();

    bool IsRunning() const { return isRunning; }
    float SpaceSpeed() const { return spaceSpeed; }

    // One tap's worth of speed and time.
    void OnClick();

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void SetRemoteSettings();
    void AddAsteroid();
    void AsteroidSpawn();
    double SpawnInterval() const;

    void GiveReward(Asteroid& asteroid);
    void ShowReward(RewardObject::RewardType type, double amount, const Asteroid& asteroid);

    Layout asteroidPrefab;
    Layout rewardPrefab;
    Ref<Node> asteroidContainer;
    Ref<Image> spaceImage;
    Ref<RocketAnimator> rocketAnimator;
    Ref<TimerText> timerText;
    int asteroidCount = 0;
    float spawnTime = 1;
    float xBorderCoordinate = 0;
    float xMaxBorderCoordinate = 0;
    float yBorderCoordinate = 0;

    // The remote settings may change these three.
    float spaceSpeed = 0.1f;
    float rocketAcceleration = 1;
    float asteroidSpawnTime = 1;

    std::vector<Ref<Asteroid>> asterodPool;
    std::vector<Ref<RewardObject>> rewardPool;
    bool isRunning = false;
    double nextSpawn = 0;
    double timeClick = std::numeric_limits<double>::lowest();
};
