/*
 * Shows the comics pages, each at most once by the flags in the statistics, and hands over to the
 * narrator when a page ends. ShowComicsPage spawns the page and marks it as shown, and
 * OnPageFinished removes it, restores the music and starts the next step of the story. After the
 * space page that step waits until no popup is open.
 */
#include "tutorial/comics/comics_controller.h"

#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_statistic_data_wrapper.h"
#include "tutorial/comics/comics_page.h"
#include "tutorial/field_view.h"
#include "tutorial/narrative_tutorial_controller.h"
#include "ui/popups/popup_system.h"
#include "ui/sound/main_music_controller.h"
#include "ui/sound/music_and_sound_settings.h"
#include "ui/sound/sound_controller.h"

REGISTER_COMPONENT(ComicsController);

namespace {

constexpr int orderOverNarrator = 202;

PlayerStatisticData& Statistics() {
    return PlayerData::DataStatistic().PlayerStatisticData();
}

} // namespace

void ComicsController::Fields(Binder& b) {
    b("canvas", canvas)("pages", pages);
}

void ComicsController::Init() {
    instance = this;
    // Whoever was there before the comics were is not told the story afterwards.
    if (Statistics().Session > 0)
        SetPageAsShown(introPage);
    if (Statistics().SpaceMapOpenedTimes > 0)
        SetPageAsShown(spacePage);
}

void ComicsController::ShowComicsPage(int page) {
    if (!CanShowPage(page))
        return;
    const Ref<ComicsPage> comics = pages.at(page).Spawn<ComicsPage>(canvas->node);
    shownPage = comics->node;
    // Subscribes before Show, so that the end of the page cannot be missed.
    comics->ComicsFinished.Add(this, [this, page] { OnPageFinished(page); });
    comics->Show();
    // Marked when the page starts and not when it ends, so a page that is broken off does not
    // count as unseen.
    SetPageAsShown(page);
}

void ComicsController::UpdateComicsCanvas() {
    canvas->sorting.order = orderOverNarrator;
}

// A page other than these two is never shown.
bool ComicsController::CanShowPage(int page) {
    return (page == introPage && !Statistics().ShownIntroComics) ||
           (page == spacePage && !Statistics().ShownSecondComics);
}

void ComicsController::SetPageAsShown(int page) {
    if (page == introPage)
        Statistics().ShownIntroComics = true;
    else if (page == spacePage)
        Statistics().ShownSecondComics = true;
}

void ComicsController::PlayMainMusic() {
    SoundController::Stop();
    MainMusicController::SetVolume(MusicAndSoundSettings::MusicVolume());
}

void ComicsController::OnPageFinished(int page) {
    shownPage->Destroy();
    PlayMainMusic();
    if (page == introPage) {
        NarrativeTutorialController::Instance()->ShowStep(NarrativeStep::GameStart);
    } else {
        // The subscription must come before the direct call. IntroduceSpace removes it once it
        // succeeds, and in the other order it would stay and show the step again.
        PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Add(this, &ComicsController::IntroduceSpace);
        IntroduceSpace();
    }
}

void ComicsController::IntroduceSpace() {
    // Keeps the subscription, so the next change in the number of popups tries again.
    if (FieldView::IsPopupOpen())
        return;
    PopupSystem::Instance().OnAmountActivePopupsChangingEvent.Remove(this);
    NarrativeTutorialController::Instance()->ShowStep(NarrativeStep::SpaceOpened);
}
