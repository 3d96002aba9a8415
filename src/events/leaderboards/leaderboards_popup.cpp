#include "events/leaderboards/leaderboards_popup.h"

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "events/game_event_system.h"
#include "events/leaderboards/leaderboard_widgets.h"
#include "game_data/bundles/resources_manager.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "ui/main_screen/gui_controller.h"
#include "ui/main_screen/top_panel_info.h"

REGISTER_POPUP(LeaderboardsPopup, "leaderboards/leaderboards");

namespace {

constexpr float loadingFadeSeconds = 0.5f;
// A page decodes and uploads in a few frames; one that takes longer shows late rather than keep the rows from showing.
constexpr int framesForAvatars = 30;

// Starts decoding the pages of the players' pictures, which the frames then upload ahead of drawing them: whether they
// are all on the device. Decoded is not enough, as a frame uploads only its share of pixels ahead, and the pictures'
// pages may decode together with others that take it first.
bool AreAvatarsReady(const std::vector<LeaderboardData::Row>& rows) {
    bool isReady = true;
    for (const LeaderboardData::Row& row : rows) {
        if (const SpriteFrame* frame = row ? row->Avatar.Frame() : nullptr)
            isReady = frame->texture->PrepareAhead() == Texture::Readiness::Uploaded && isReady;
    }
    return isReady;
}

} // namespace

void LeaderboardsPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("buttonsPanel", buttonsPanel)("globalTab", globalTab)("eventTab", eventTab);
    b("loadingGroup", loadingGroup)("failedPanel", failedPanel);
    b("loadedPanel", loadedPanel)("eventRewardContainer", eventRewardContainer);
    b("scrollRect", scrollRect)("bottomFade", bottomFade)("body", body);
    b("leaderboardItems", leaderboardItems)("playerOutItem", playerOutItem);
    b.Action("SwitchMode", this, &LeaderboardsPopup::SwitchMode);
}

void LeaderboardsPopup::SetLeaderboardData(bool global, Loader eventLoading, Loader globalLoading) {
    loadEvent = std::move(eventLoading);
    loadGlobal = std::move(globalLoading);
    ShowTab(global);
}

void LeaderboardsPopup::Initializing() {
    bodyHeight = body->Size().y;
    // They stand in for the players' pictures, and stay once they are loaded.
    ResourcesManager::LoadCreatures(TypeRace::Simple);
}

void LeaderboardsPopup::OnStart() {
    StartRoutine(WaitForBoard());
    if (const Ref<GuiController> gui = GuiController::Instance())
        gui->GetTopPanel().SetAsMain(true, false);
}

void LeaderboardsPopup::OnLateUpdate() {
    bottomFade->SetActive(scrollRect->HasMoreBelow());
}

void LeaderboardsPopup::SwitchMode(bool global) {
    if (!global && !GameEventSystem::HasActiveEvent())
        return RefreshTabs();
    ShowTab(global);
    StopRoutines();
    StartRoutine(WaitForBoard());
}

bool LeaderboardsPopup::IsCurrentPlayerOut() const {
    return std::ranges::none_of(players, &LeaderboardItem::IsCurrentPlayer);
}

void LeaderboardsPopup::ShowTab(bool global) {
    ++PlayerData::DataStatistic().PlayerStatisticData().CountOpenedLeaderboardPopup;
    globalMode = global;
    board = global ? loadGlobal() : loadEvent();
    RefreshTabs();

    buttonsPanel->SetActive(false);
    loadedPanel->SetActive(false);
    failedPanel->SetActive(false);
    Tween::KillAll(loadingGroup);
    loadingGroup->alpha = 1;
    loadingGroup->SetActive(true);
}

void LeaderboardsPopup::RefreshTabs() {
    globalTab->SetOn(globalMode);
    eventTab->SetOn(!globalMode);
    eventTab->SetDimmed(!GameEventSystem::HasActiveEvent());
    // The New Year planet is won by the collection, not by the score.
    eventRewardContainer->SetActive(!globalMode && !GameEventSystem::IsGameEventInProgress(TypeGameEvent::NewYear2020));
}

Routine LeaderboardsPopup::WaitForBoard() {
    while (board && !board->GetLoadingStatus() && !board->HasFailed())
        co_await NextFrame();

    buttonsPanel->SetActive(true);
    if (!board || board->HasFailed()) {
        loadingGroup->SetActive(false);
        failedPanel->SetActive(true);
        co_return;
    }
    Log::Info("Leaderboard: Players loaded");
    // The rows show once their players' pictures are on the device, while the loading sign goes on turning.
    std::vector<LeaderboardData::Row> shown = board->GetStandings(leaderboardItems.size());
    shown.push_back(board->GetCurrentPlayerScores());
    for (int frame = 0; frame < framesForAvatars && !AreAvatarsReady(shown); ++frame)
        co_await NextFrame();
    loadedPanel->SetActive(true);
    Tween::Fade(loadingGroup, 0, loadingFadeSeconds).Eased(Ease::InOutSine).OnComplete(this, [this] {
        loadingGroup->SetActive(false);
    });
    SetData();
    // Has the other tab ready by the time it is asked for.
    globalMode ? loadEvent() : loadGlobal();
}

void LeaderboardsPopup::SetData() {
    const LeaderboardData::Row currentPlayer = board->GetCurrentPlayerScores();
    if (!globalMode)
        eventRewardContainer->SetData(currentPlayer->Score, GameEventSystem::GetCurrentEvent());

    players = board->GetStandings(leaderboardItems.size());
    int playerPosition = currentPlayer->Rank;
    for (int index = 0; index < std::ssize(leaderboardItems); ++index) {
        leaderboardItems[index]->SetActive(index < std::ssize(players));
        if (index >= std::ssize(players))
            continue;
        leaderboardItems[index]->SetLeaderboardItem(index + 1, players[index]);
        if (players[index] == currentPlayer)
            playerPosition = index + 1;
    }
    playerOutItem->SetLeaderboardItem(playerPosition, currentPlayer);
    FitList();
    scrollRect->SetVerticalPosition(1);
}

// The list rests with a row's top at its top edge, and its window ends on whole rows, as the stores' lists do: the
// window grows by the part of a row that it would cut through where the screen has the room, and otherwise gives up the
// sliver that it would show. The rows are all alike, so the list ends on whole rows where it opens as well.
void LeaderboardsPopup::FitList() {
    std::vector<Ref<Node>> rows;
    for (const Ref<LeaderboardItemUI>& item : leaderboardItems)
        rows.push_back(item->node);
    scrollRect->RestOn(rows);
    body->SetHeight(bodyHeight);
    Scene::Arrange();
    body->SetHeight(bodyHeight + scrollRect->GrowthToEndOnAnItem(rows, RoomToGrow()));
    Scene::Arrange();
}
