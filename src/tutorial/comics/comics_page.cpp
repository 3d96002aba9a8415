/*
 * Steps through a page's panels one tap at a time. Show opens the first panel, each accepted tap
 * fades the current one away while the next opens beneath it, and the end of the last fade raises
 * ComicsFinished. The isAnimating flag gates the taps: it is true from the start and falls when a
 * panel's looking time has run out.
 */
#include "tutorial/comics/comics_page.h"

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"

namespace {

constexpr float fadeTime = 1;
constexpr float promptAlpha = 0.7f;

} // namespace

void ComicsPage::Fields(Binder& b) {
    b("panelList", panelList)("prompts", prompts).Action("OnClick", this, &ComicsPage::OnClick);
}

void ComicsPage::Show() {
    // The back key must not reach the screen that lies hidden underneath.
    Input::CaptureKeys(this, [](Input::Key) {});
    ShowPanel();
}

void ComicsPage::OnClick() {
    // Sets and tests the flag in one go, so a tap during a change of panels is dropped. After the
    // last panel nothing clears it, which keeps currentStep from running past the list.
    if (std::exchange(isAnimating, true))
        return;
    const Ref<Group> previous = panelList.at(currentStep++);
    // The step has already moved on here: of three panels, the tap on index 2 leaves currentStep
    // at 3, and the page ends.
    const bool isLast = currentStep == std::ssize(panelList);
    Tween::Fade(previous, 0, fadeTime).OnComplete(this, [this, previous, isLast] {
        previous->SetActive(false);
        if (isLast)
            ComicsFinished.Raise();
    });
    if (!isLast)
        ShowPanel();
}

void ComicsPage::Track(const Tween& animation, Loop kind) {
    animation.Loops(Tween::forever, kind).EndsWith(&animations);
}

void ComicsPage::ShowPanel() {
    // Stops the last panel's endless loops before AnimatePanel tracks new ones in the same scope.
    animations.End();
    panelList.at(currentStep)->SetActive(true);
    Tween::Call(this, AnimatePanel(currentStep), [this] {
        isAnimating = false;
        Tween::Fade(prompts.at(currentStep), promptAlpha, fadeTime);
    });
}
