#include "field/regions/scenery_front.h"

#include "engine/render/camera.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(SceneryFront);

namespace {

constexpr std::string_view frontSuffix = "_front";

} // namespace

void SceneryFront::Fields(Binder& b) {
    b("picture", picture)("front", front);
}

void SceneryFront::OnLateUpdate() {
    if (const std::string& name = picture->GetSprite().Name(); name != shownName) {
        shownName = name;
        const std::string frontName = shownName + std::string(frontSuffix);
        front->SetSprite(!shownName.empty() && Sprite::Exists(frontName) ? Sprite(frontName) : Sprite());
    }
    front->color = picture->color;
    // Hung from the picture's top, so that it zooms and fades with it, as far down as the display goes.
    const float height = front->GetSprite().Size().y;
    const float displayHeight = Display::Size().y / Display::PixelsPerCanvasUnit();
    front->node->SetHeight(height);
    front->node->SetAnchoredPosition({0, height - displayHeight});
}
