/*
 * Shows a banner while saves fail and keeps its wording up to date. After OnCreate has set the
 * first state, PlayerData's events show and hide the banner, and a change of language rewrites the
 * message. No copy of the failure is kept here: Tell asks the preference store for it each time,
 * and Words turns it into a sentence.
 */
#include "ui/main_screen/save_failure_notice.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "korrimat/localization/localizator.h"
#include "platform/services.h"
#include "platform/storage/preference_store.h"
#include "player_data/player_data.h"

REGISTER_COMPONENT(SaveFailureNotice);

namespace {

constexpr float fadeSeconds = 0.3f;

} // namespace

void SaveFailureNotice::Fields(Binder& b) {
    b("banner", banner)("message", message);
}

void SaveFailureNotice::OnCreate() {
    // A save may have failed before this component subscribed, so the first state is read and not
    // awaited as an event.
    banner->SetActive(PlayerData::IsSaveFailing());
    Tell();
    PlayerData::SaveFailedEvent.Add(this, &SaveFailureNotice::Show);
    PlayerData::SavedEvent.Add(this, &SaveFailureNotice::Hide);
    Localizator::OnLanguageChanged.Add(this, &SaveFailureNotice::Tell);
}

std::string SaveFailureNotice::Words(const std::optional<StorageError>& failure) {
    if (!failure)
        return Localizator::Translate("SaveFailureNotice.NotSaved");
    switch (failure->kind) {
    case StorageError::Kind::Full: return Localizator::Translate("SaveFailureNotice.DiskFull");
    case StorageError::Kind::Denied:
        return Format(Localizator::Translate("SaveFailureNotice.NotAllowed"), failure->folder.string());
    case StorageError::Kind::Other: break;
    }
    return Format(Localizator::Translate("SaveFailureNotice.DiskSays"), failure->reason);
}

void SaveFailureNotice::Tell() {
    message->SetText(Words(Services::Preferences().WriteFailure()));
}

void SaveFailureNotice::Show() {
    // A failure of another kind may follow the first.
    Tell();
    // A repeated failure changes the words alone; restarting the fade would make a visible banner
    // blink.
    if (banner->node->IsActive())
        return;
    banner->SetActive(true);
    banner->alpha = 0;
    Tween::Fade(banner, 1, fadeSeconds);
}

void SaveFailureNotice::Hide() {
    // Ends a fade-in that is still running, so that it does not go on working on a hidden banner.
    Tween::KillAll(banner);
    banner->SetActive(false);
}
