#pragma once

#include "events/leaderboards/leaderboard_data.h"
#include "ui/popups/base_popup.h"

class LeaderboardItemUI;
class LeaderboardRewardsContainer;
class ScrollView;
class Toggle;

// Two leaderboards on two tabs: that of all events together, and that of the current season.
class LeaderboardsPopup : public BasePopup {
public:
    // Gives a board that is loaded or loading, or null when there is none.
    using Loader = std::function<std::shared_ptr<LeaderboardData>()>;

    void Fields(Binder& b) override;

    void SetLeaderboardData(bool global, Loader eventLoading, Loader globalLoading);
    // The event's tab cannot be chosen while no event runs.
    void SwitchMode(bool global);

    std::shared_ptr<LeaderboardData> GetCurrentLeaderboard() const { return board; }
    bool IsCurrentPlayerOut() const;

private:
    void Initializing() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void ShowTab(bool global);
    void RefreshTabs();
    Routine WaitForBoard();
    void SetData();
    void FitList();

    Ref<Node> buttonsPanel;
    Ref<Toggle> globalTab;
    Ref<Toggle> eventTab;
    Ref<Group> loadingGroup;
    Ref<Node> failedPanel;

    Ref<Node> loadedPanel;
    Ref<LeaderboardRewardsContainer> eventRewardContainer;
    Ref<ScrollView> scrollRect;
    Ref<Node> bottomFade;
    Ref<Node> body;
    float bodyHeight = 0;
    std::vector<Ref<LeaderboardItemUI>> leaderboardItems;
    Ref<LeaderboardItemUI> playerOutItem;

    Loader loadEvent;
    Loader loadGlobal;
    bool globalMode = true;
    std::shared_ptr<LeaderboardData> board;
    std::vector<LeaderboardData::Row> players;
};
