#include "ui/dialogs/quit_popup.h"

#include "engine/ui/image.h"

REGISTER_POPUP(QuitPopup, "dialogs/quit");

namespace {

constexpr double timeBetweenFrame = 0.1;
constexpr double timeBetweenAnimation = 1;

} // namespace

void QuitPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("creatureImage", creatureImage)("creatureSprites", creatureSprites);
}

Routine QuitPopup::Wave() {
    while (true) {
        co_await Seconds(timeBetweenAnimation);
        for (const Sprite& frame : creatureSprites) {
            co_await Seconds(timeBetweenFrame);
            creatureImage->SetSprite(frame);
        }
    }
}
