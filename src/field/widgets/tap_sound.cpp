/*
 * Plays the shared tap sound when its node is clicked.
 */
#include "field/widgets/tap_sound.h"

#include "engine/scene/binder.h"
#include "ui/sound/tap_source_singleton.h"

REGISTER_COMPONENT(TapSound);

void TapSound::OnPointerClick(PointerEvent&) {
    TapSourceSingleton::PlayTap();
}
