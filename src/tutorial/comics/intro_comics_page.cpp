#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "tutorial/comics/comics_page.h"

// How the light came to the fen: the keeper's wish, the star whale's sneeze, and what was in the parcel.
class IntroComicsPage final : public ComicsPage {
public:
    void Fields(Binder& b) override {
        ComicsPage::Fields(b);
        b("stars", stars)("lanternGlow", lanternGlow)("parcel", parcel)("wisps", wisps);
    }

private:
    float AnimatePanel(int panel) override {
        switch (panel) {
        case 0: Twinkle(); return 1;
        case 1: Tumble(); return 1.2f;
        default: Wake(); return 1;
        }
    }

    // No two beats are alike, so that the pictures drift out of step.
    void Beat(Ref<Node> picture, float scale, float seconds, float delay) {
        Track(Tween::Scale(picture, scale, seconds).Delay(delay).Eased(Ease::InOutSine));
    }

    void Twinkle() {
        Beat(stars.at(0), 1, 0.8f, 0.1f);
        Beat(stars.at(1), 0.8f, 0.7f, 0);
        Beat(stars.at(2), 1.1f, 0.85f, 0.05f);
        Track(Tween::Fade(lanternGlow, 0.5f, 1).Eased(Ease::InOutQuad));
    }

    // The parcel swings out, falls towards the planet and dwindles, again and again.
    void Tumble() {
        const Ref<Node> box = parcel->node;
        Track(Tween::Spin(box, -360, 4).Eased(Ease::Linear), Loop::Incremental);
        Track(Tween::Sequence(this)
                  .Insert(0, Tween::Scale(box, 0, 1.4f).Eased(Ease::InQuad))
                  .Insert(0, Tween::MoveAnchoredY(box, -330, 1.3f).Eased(Ease::Linear))
                  .Insert(0, Tween::MoveAnchoredX(box, 241, 0.6f).Eased(Ease::OutSine))
                  .Insert(0.6f, Tween::MoveAnchoredX(box, -40, 0.7f).Eased(Ease::InSine))
                  .Insert(0.9f, Tween::Fade(parcel, 0, 0.4f).Eased(Ease::InOutSine)),
              Loop::Restart);
    }

    void Wake() {
        for (size_t index = 0; index < wisps.size(); ++index) {
            const bool lags = index % 2 == 1;
            Beat(wisps[index], 0.9f, lags ? 1.05f : 1, lags ? 0.2f : 0.1f);
        }
    }

    std::vector<Ref<Node>> stars;
    Ref<Graphic> lanternGlow;
    Ref<Graphic> parcel;
    std::vector<Ref<Node>> wisps;
};

REGISTER_COMPONENT(IntroComicsPage);
