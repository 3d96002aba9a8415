/*
 * Fills the rows of a leaderboard and the panel with the progress to the reward planet. A row
 * widget keeps the shared row it was given and draws it once, after which only the picture is read
 * again at each fixed update, because the loader swaps it inside that same row. Other changes to a
 * row show only after another SetLeaderboardItem.
 */
#include "events/leaderboards/leaderboard_widgets.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/popups/event_facts.h"
#include "korrimat/localization/localizator.h"

REGISTER_COMPONENT(LeaderboardItemUI);
REGISTER_COMPONENT(LeaderboardRewardsContainer);

namespace {

constexpr std::string_view ellipsis = "...";
constexpr float freePlaceAlpha = 0.4f;

constexpr float tooltipFadeSeconds = 0.5f;
constexpr float tooltipHoldSeconds = 1;

} // namespace

std::string LeaderboardItemUI::FitName(std::string_view name, std::string_view suffix) {
    // Lengths are counted in decoded letters, not bytes, so a cut cannot split a letter of several
    // bytes.
    const std::u32string letters = DecodeUtf8(name);
    // A suffix of 6 letters leaves room for 24, so a name of 25 is cut to 21 letters, and with the
    // dots and the suffix it makes 30. The sizes are unsigned, so the suffix has to leave room for
    // the dots.
    const size_t room = MAX_LENGTH_NAME - DecodeUtf8(suffix).size();
    std::string fitted(name);
    if (letters.size() > room)
        fitted = EncodeUtf8(letters.substr(0, room - ellipsis.size())).append(ellipsis);
    return fitted.append(suffix);
}

void LeaderboardItemUI::Fields(Binder& b) {
    b("backgroundImage", backgroundImage)("details", details)("playerImage", playerImage);
    b("nameText", nameText)("onlineText", onlineText)("scoreText", scoreText);
    b("rankText", rankText)("rankMedalText", rankMedalText)("rankImage", rankImage)("rankSprites", rankSprites);
    b("playerColor", playerColor)("isViewPlayerColor", isViewPlayerColor);
    b("onlineColor", onlineColor)("offlineColor", offlineColor);
}

void LeaderboardItemUI::SetLeaderboardItem(int position, LeaderboardData::Row row) {
    // The row must not be null, and it is stored first because CheckNameText reads it from item.
    item = std::move(row);
    CheckNameText();
    ApplyViewRank(position);
    scoreText->SetText(Format("{0:#,0}", item->Score));
    onlineText->SetText(Localizator::Translate(item->IsOnline ? "online" : "offline", CaseType::Capitalize));
    onlineText->color = item->IsOnline ? onlineColor : offlineColor;
    // White undoes the tint when the widget that showed the player gets another row.
    backgroundImage->color = isViewPlayerColor && item->IsCurrentPlayer ? playerColor : Color::White();
    playerImage->SetSprite(item->Avatar);

    // A free place stands back behind the real players.
    details->alpha = item->IsFree() ? freePlaceAlpha : 1;
    onlineText->SetActive(!item->IsFree());
}

void LeaderboardItemUI::OnFixedUpdate() {
    // Until a row is set there is no item, and the picture stays empty.
    playerImage->SetSprite(item ? item->Avatar : Sprite());
}

void LeaderboardItemUI::CheckNameText() {
    if (item->IsFree())
        nameText->SetKey("Leaderboards.FreePosition");
    else
        nameText->SetText(FitName(item->Name, item->IsCurrentPlayer ? " (" + Localizator::Translate("you") + ")" : ""));
}

void LeaderboardItemUI::ApplyViewRank(int rank) {
    // The number of sprites decides who gets a medal: with three, ranks 1 to 3 take sprites 0 to
    // 2, and rank 4 gets plain text. An unranked -1 also gets plain text, as a dash.
    const bool hasMedal = rank >= 1 && rank <= std::ssize(rankSprites);
    rankImage->SetActive(hasMedal);
    rankText->SetActive(!hasMedal);
    if (hasMedal)
        rankImage->SetSprite(rankSprites[rank - 1]);
    (hasMedal ? rankMedalText : rankText)->SetText(rank >= 1 ? std::to_string(rank) : "-");
}

void LeaderboardRewardsContainer::Fields(Binder& b) {
    b("progressbar", progressbar)("progressText", progressText)("planetImage", planetImage);
    b("goal", goal)("tooltip", tooltip)("toolText", toolText);
    b.Action("CheckTooltipFull", this, &LeaderboardRewardsContainer::CheckTooltipFull);
}

void LeaderboardRewardsContainer::SetData(int64_t score, TypeGameEvent typeEvent) {
    const EventFacts event(typeEvent);
    // Both sides are cast so that the division keeps its fraction: 250 of 1000 fills 0.25.
    progressbar->SetFillAmount(static_cast<float>(score) / static_cast<float>(event.FullRewardScore()));
    Log::Info("Event leaderboard progress: {}", progressbar->FillAmount());
    progressText->SetText(Format("{0:#,0} / {1:#,0}", score, event.FullRewardScore()));
    planetImage->SetSprite(event.RewardPlanet().PlanetSprite);
    toolText->SetText(Localizator::Translate("Planet") + " " + event.RewardPlanetName());
}

void LeaderboardRewardsContainer::CheckTooltipFull() {
    // The tooltip stays active for the whole sequence of 0.5 + 1 + 0.5 seconds, so taps during
    // those two seconds do not start a second one over it.
    if (tooltip->node->IsActive())
        return;
    tooltip->SetActive(true);
    tooltip->alpha = 0;
    // The goal steps aside for the name, and comes back as it goes.
    Tween::Sequence(this)
        .Append(Tween::Fade(tooltip, 1, tooltipFadeSeconds).Eased(Ease::InOutSine))
        .Join(Tween::Fade(goal, 0, tooltipFadeSeconds).Eased(Ease::InOutSine))
        .AppendInterval(tooltipHoldSeconds)
        .Append(Tween::Fade(tooltip, 0, tooltipFadeSeconds).Eased(Ease::InOutSine))
        .Join(Tween::Fade(goal, 1, tooltipFadeSeconds).Eased(Ease::InOutSine))
        .OnComplete(this, [this] { tooltip->SetActive(false); });
}
