#include "ui/main_screen/save_failure_notice.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "player_data/player_data.h"

REGISTER_COMPONENT(SaveFailureNotice);

namespace {

constexpr float fadeSeconds = 0.3f;

} // namespace

void SaveFailureNotice::Fields(Binder& b) {
    b("banner", banner);
}

void SaveFailureNotice::OnCreate() {
    banner->SetActive(PlayerData::IsSaveFailing());
    PlayerData::SaveFailedEvent.Add(this, &SaveFailureNotice::Show);
    PlayerData::SavedEvent.Add(this, &SaveFailureNotice::Hide);
}

void SaveFailureNotice::Show() {
    if (banner->node->IsActive())
        return;
    banner->SetActive(true);
    banner->alpha = 0;
    Tween::Fade(banner, 1, fadeSeconds);
}

void SaveFailureNotice::Hide() {
    Tween::KillAll(banner);
    banner->SetActive(false);
}
