/*
 * Shows an event's scenery: one fixed picture, or in the New Year event one of several, chosen by
 * the location skin's index. Init settles which kind it is and must come before RefreshBackground,
 * which sets the picture outright. From then on a change of quest progress can bring in the next
 * picture with a fade.
 */
#include "events/planet/background_changer.h"

#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "events/core/event_assets_db.h"
#include "experiments/new_year/new_year_features_helper.h"

REGISTER_COMPONENT(BackgroundChanger);

namespace {

constexpr float transitionSeconds = 1;

int LocationSkinIndex() {
    return NewYearFeaturesHelper::GetLocationSkinIndex();
}

} // namespace

void BackgroundChanger::Fields(Binder& b) {
    b("backGroundImage", backGroundImage)("backGroundAnimationImage", backGroundAnimationImage);
}

void BackgroundChanger::Init(bool isNewYearEvent) {
    isNewYear = isNewYearEvent;
    if (isNewYear)
        NewYearFeaturesHelper::OnQuestProgressChanged.Add(this, &BackgroundChanger::CheckBackground);
}

void BackgroundChanger::RefreshBackground() {
    const auto assets = EventAssetsDB::Current();
    // Other events leave the list of pictures empty.
    if (!isNewYear)
        return backGroundImage->SetSprite(assets->Background);
    backGroundSprites = assets->Backgrounds;
    lastLocationIndex = LocationSkinIndex();
    backGroundImage->SetSprite(backGroundSprites.at(lastLocationIndex));
}

void BackgroundChanger::CheckBackground() {
    // An empty list means that RefreshBackground has yet to run, and it will read the index
    // itself. Progress that leaves the index as it was starts no fade.
    if (backGroundSprites.empty() || lastLocationIndex == LocationSkinIndex())
        return;
    lastLocationIndex = LocationSkinIndex();
    backGroundAnimationImage->SetSprite(backGroundSprites.at(lastLocationIndex));
    backGroundAnimationImage->SetActive(true);
    Tween::Fade(backGroundAnimationImage, 1, transitionSeconds).OnComplete(this, [this] {
        // The lower image takes over the new picture before the upper one is hidden, or the old
        // scenery would return. The upper one goes back to alpha 0 so that the next fade starts
        // from clear.
        backGroundImage->SetSprite(backGroundAnimationImage->GetSprite());
        backGroundAnimationImage->SetAlpha(0);
        backGroundAnimationImage->SetActive(false);
    });
}
