/*
 * Shows a planet's level and merges, or a notice of a new level, in a tooltip that grows and
 * shrinks by the scale of its node. Both kinds go through Open, which calls Close first, so the
 * subscription and tweens of the last showing end before new ones start. Whether dataContainer is
 * active tells the two kinds apart, and both Show and OnUpdate rely on it.
 */
#include "field/planet_level/level_progress_tooltip.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "experiments/remote_balance/remote_upgrade_balance_helper.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(LevelProgressTooltip);

namespace {

constexpr float growTime = 0.4f;
constexpr float shrinkTime = 0.25f;
// So that the touch that opened it does not close it.
constexpr double deafTime = 0.3;

} // namespace

void LevelProgressTooltip::Fields(Binder& b) {
    b("nameAndLevelPlanetText", nameAndLevelPlanetText)("mergesNextLevelText", mergesNextLevelText);
    b("progressText", progressText)("dataContainer", dataContainer)("newLevelContainer", newLevelContainer);
}

// A hidden tooltip opens at once, and a new level notice shrinks away first. If the planet's data
// is already up nothing happens, so repeated calls do not restart the growth.
void LevelProgressTooltip::Show(PlanetItemWrapper& shownPlanet) {
    if (!node->IsActive()) {
        Open(shownPlanet, true);
    } else if (!dataContainer->IsActive()) {
        // Stops a growth still under way, which would work against the shrinking.
        Tween::KillAll(node);
        Tween::Scale(node, 0, shrinkTime).OnComplete(this, [this, next = Ref(&shownPlanet)] { Open(*next, true); });
    }
}

void LevelProgressTooltip::ShowNewLevelInfo() {
    Open(*PlayerData::DataPlanets().GetCurrentPlanet(), false);
}

void LevelProgressTooltip::Open(PlanetItemWrapper& shownPlanet, bool mainInfo) {
    Close();
    planet = &shownPlanet;
    openPopupTime = Time::Now();
    // Tied to showing, which Close ends, so the texts follow the planet only while the tooltip is
    // open.
    planet->PlanetLevelData().ProgresChangeEvent.Add(&showing, [this] { Refresh(); });
    Refresh();

    dataContainer->SetActive(mainInfo);
    newLevelContainer->SetActive(!mainInfo);
    SetActive(true);
    node->SetScale(0);
    Tween::Scale(node, 1, growTime).Eased(Ease::OutBack);
}

void LevelProgressTooltip::Close() {
    showing.End();
    Tween::KillAll(node);
    SetActive(false);
}

void LevelProgressTooltip::Refresh() {
    std::string name = Localizator::Translate(PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).NameKey());
    if (RemoteUpgradeBalanceHelper::IsExperimentActive())
        name = Localizator::Translate("Planet") + " " + name;

    const PlanetLevelDataWrapper& level = planet->PlanetLevelData();
    const int number = level.GetLevel();
    nameAndLevelPlanetText->SetText(Format(Localizator::Translate("tooltip_progress_text_level"), name, number));
    // At level 4 this text speaks of level 5.
    mergesNextLevelText->SetText(Format(Localizator::Translate("tooltip_progress_text_merges"), number + 1));
    progressText->SetText(Format("{0}/{1}", level.GetMerges(), level.GetFullTarget()));
}

void LevelProgressTooltip::OnUpdate() {
    const bool listens = dataContainer->IsActive() && Time::Now() - openPopupTime > deafTime;
    // The tween check makes touches wait for the growth too: one at 0.35 seconds is past the deaf
    // time but is ignored, as growing takes 0.4. It also keeps a held touch from restarting the
    // shrinking on each update.
    if (listens && !Input::Touches().empty() && !Tween::IsTweening(node))
        Tween::Scale(node, 0, shrinkTime).OnComplete(this, &LevelProgressTooltip::Close);
}
