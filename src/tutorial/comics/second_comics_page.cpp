/*
 * Supplies the moving pictures for a page whose taps and fades are run by ComicsPage, which calls
 * AnimatePanel as each panel opens. Each panel asks for one second of looking, however long its
 * animation lasts.
 */
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "tutorial/comics/comics_page.h"

// How the light left the fen: the launch, the flight, and the worlds that wait in the dark.
class SecondComicsPage final : public ComicsPage {
public:
    void Fields(Binder& b) override {
        ComicsPage::Fields(b);
        b("rocket", rocket)("streaks", streaks)("beam", beam);
    }

private:
    static constexpr float outOfSight = 1200;

    float AnimatePanel(int panel) override {
        if (panel == 0) {
            // Not tracked, because the launch plays once: it ends after 0.4 + 2 = 2.4 seconds,
            // even if a tap has opened the next panel by then.
            Tween::MoveAnchoredY(rocket, outOfSight, 2).Delay(0.4f).Eased(Ease::InQuad);
        } else if (panel == 1) {
            // Slides by one whole tile a second, from 0 to -1, so the restart lands on the same
            // part of a repeating picture.
            const auto scroll = [this](double tiles) { streaks->tileOffset.y = static_cast<float>(-tiles); };
            Track(Tween::Value(streaks, 0, 1, 1, scroll).Eased(Ease::Linear), Loop::Restart);
        } else {
            Track(Tween::Fade(beam, 0.9f, 2).Eased(Ease::InOutQuad));
        }
        return 1;
    }

    Ref<Node> rocket;
    Ref<Image> streaks;
    Ref<Graphic> beam;
};

REGISTER_COMPONENT(SecondComicsPage);
