#include "ui/dialogs/quit_popup.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"

REGISTER_POPUP(QuitPopup, "dialogs/quit");

namespace {

constexpr double secondsPerPicture = 0.1;
constexpr double secondsOfRest = 1;

} // namespace

void QuitPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("creatureImage", creatureImage)("creatureSprites", creatureSprites);
}

void QuitPopup::OnUpdate() {
    if (creatureSprites.empty())
        return;
    secondsOfPicture += Time::Delta();
    // What a long frame passed over is skipped, so that the wave keeps to the clock: the first picture of each comes
    // after the rest.
    const auto shownFor = [this] { return nextPicture == 0 ? secondsOfRest + secondsPerPicture : secondsPerPicture; };
    const size_t shown = nextPicture;
    while (secondsOfPicture >= shownFor()) {
        secondsOfPicture -= shownFor();
        nextPicture = (nextPicture + 1) % creatureSprites.size();
    }
    if (nextPicture != shown)
        creatureImage->SetSprite(creatureSprites[(nextPicture + creatureSprites.size() - 1) % creatureSprites.size()]);
}
