#pragma once

#include "engine/scene/node.h"
#include "events/leaderboards/leaderboard_data.h"
#include "events/type_game_event.h"

class Image;
class Text;

// One row of the leaderboard.
class LeaderboardItemUI : public Component {
public:
    static constexpr size_t MAX_LENGTH_NAME = 30;

    // The name and the suffix after it, with as much of the name as fits that many letters.
    static std::string FitName(std::string_view name, std::string_view suffix);

    void Fields(Binder& b) override;

    // A position below 1 is none.
    void SetLeaderboardItem(int position, LeaderboardData::Row row);

private:
    // The picture may arrive after the row.
    void OnFixedUpdate() override;
    void CheckNameText();
    void ApplyViewRank(int rank);

    Ref<Image> backgroundImage;
    Ref<Group> details;
    Ref<Image> playerImage;
    Ref<Text> nameText;
    Ref<Text> onlineText;
    Ref<Text> scoreText;
    Ref<Text> rankText;
    Ref<Text> rankMedalText;
    Ref<Image> rankImage;
    std::vector<Sprite> rankSprites; // From the first place down.
    Color playerColor;
    Color onlineColor;
    Color offlineColor;
    bool isViewPlayerColor = true;

    LeaderboardData::Row item;
};

// How far the season's score is from the reward planet, which tells its name when it is tapped.
class LeaderboardRewardsContainer : public Component {
public:
    void Fields(Binder& b) override;

    void SetData(int64_t score, TypeGameEvent typeEvent);
    void CheckTooltipFull();

private:
    Ref<Image> progressbar;
    Ref<Text> progressText;
    Ref<Image> planetImage;
    Ref<Group> goal;
    Ref<Group> tooltip;
    Ref<Text> toolText;
};
