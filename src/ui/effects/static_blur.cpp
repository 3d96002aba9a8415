/*
 * Blurring makes the target transparent and starts a routine that captures the screen at the end
 * of the frame, fits the image to the screen and fades it in. Unblurring stops a pending capture
 * and fades the image out.
 */
#include "ui/effects/static_blur.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

constexpr float reduction = 4;
constexpr int blurPixels = 4;

} // namespace

StaticBlur& StaticBlur::Instance() {
    static StaticBlur instance;
    return instance;
}

void StaticBlur::Blur(Ref<Image> target) {
    targetImage = target;
    Tween::KillAll(target);
    target->SetAlpha(0);
    // A second call in the same frame only replaces the target, which the waiting routine reads
    // after its wait.
    if (!bluring.IsRunning())
        bluring = Routines::Start(this, TakeSnapshot());
}

void StaticBlur::Unblur() {
    bluring.Stop();
    if (!targetImage)
        return;
    Tween::KillAll(targetImage);
    Tween::Fade(targetImage, 0, fadeSeconds);
}

Routine StaticBlur::TakeSnapshot() {
    co_await EndOfFrame();
    if (!targetImage)
        co_return;
    targetImage->SetSprite(Renderer::Capture(glm::floor(Display::Size() / reduction), blurPixels));
    Node& target = *targetImage->node;
    // If 100 units cover 200 pixels, the ratio is 2, and a screen 1920 pixels wide needs a size of
    // 960.
    const Vec2 pixelsPerUnit = target.ScreenRect().Size() / target.Size();
    target.SetAnchors({Vec2(0.5f), Vec2(0.5f)});
    target.SetPivot(Vec2(0.5f));
    target.SetSize(Display::Size() / pixelsPerUnit);
    target.SetScreenPosition(Display::Size() / 2.0f);
    Tween::Fade(targetImage, 1, fadeSeconds);
}
