/*
 * Leads the popup from its question to a loading window and, if the restore fails, to a failure
 * window. PressLoad only raises LoadPressEvent; whoever listens does the loading, and
 * LoadFailedEvent brings the answer back.
 */
#include "player_data/cloud/confirm_save_loading_popup.h"

#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "player_data/cloud/social_services_initializer.h"

REGISTER_POPUP(ConfirmSaveLoadingPopup, "saves/confirm_loading");

void ConfirmSaveLoadingPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("dialogWindow", dialogWindow)("loadingWindow", loadingWindow)("failedWindow", failedWindow);
    b("title", title)("loadingText", loadingText);
    b.Action("PressLoad", this, &ConfirmSaveLoadingPopup::PressLoad);
}

void ConfirmSaveLoadingPopup::PressLoad() {
    // The exchange sets the flag as it tests it, so a second press does nothing.
    if (IsClosing() || std::exchange(isLoading, true))
        return;
    dialogWindow->SetActive(false);
    loadingWindow->SetActive(true);
    AvailabilityForBackPressing = false;
    loadingAnimation = StartRoutine(AnimateLoadingText());
    // Added before LoadPressEvent is raised, so that a failure during that very call is heard too.
    SocialServicesInitializer::LoadFailedEvent.Add(this, &ConfirmSaveLoadingPopup::ShowFailure);
    LoadPressEvent.Raise();
}

void ConfirmSaveLoadingPopup::ShowFailure() {
    std::exchange(loadingAnimation, {}).Stop();
    title->SetKey("ConfirmSaveLoadingPopup.NotLoaded");
    loadingWindow->SetActive(false);
    failedWindow->SetActive(true);
    AvailabilityForBackPressing = true;
}

void ConfirmSaveLoadingPopup::OnOpenWindowComplete() {
    BasePopup::OnOpenWindowComplete();
    // Load may be pressed before the opening has finished, and the back button must then stay off.
    AvailabilityForBackPressing = !isLoading;
}

Routine ConfirmSaveLoadingPopup::AnimateLoadingText() {
    static constexpr const char* endings[] = {".", "..", "...", " "};
    constexpr double secondsPerDot = 0.2;

    std::string word = Localizator::Translate("loading");
    // Trailing dots come off first: "Loading..." becomes "Loading", and the endings do not pile
    // up.
    word.erase(word.find_last_not_of('.') + 1);
    for (size_t step = 0;; ++step) {
        loadingText->SetText(word + endings[step % std::size(endings)]);
        co_await Seconds(secondsPerDot);
    }
}
