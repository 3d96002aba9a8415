/*
 * Plays ads without a network: a load marks an ad unit as ready, and a show uses up that mark and
 * opens a timed card whose closing ends the show. Loads and shows get their go-ahead from Succeed,
 * so their events come on a later frame, and the mode set for Service::Ads decides whether they
 * work or fail. The card measures its own time, and the service asks it at the close whether a
 * reward is due.
 */
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_service.h"
#include "platform/answer.h"
#include "platform/service_screen.h"

#include <set>

namespace {

constexpr float interstitialSeconds = 3;
constexpr float rewardedSeconds = 5;

// In dollars: about what a real network pays for one showing.
constexpr double interstitialRevenue = 0.004;
constexpr double rewardedRevenue = 0.012;

// What stands in for an ad: a postcard from the fen, which closes by itself when its time is up.
class AdCard final : public ServiceScreen {
public:
    void Fields(Binder& b) override {
        ServiceScreen::Fields(b);
        b("stories", stories)("rewardNote", rewardNote)("bar", bar)("countdown", countdown);
    }

    void Play(AdFormat format, size_t turn) {
        // Goes round the stories in turn: with three of them, turns 0, 1, 2 and 3 show stories 0,
        // 1, 2 and 0.
        const Ref<Node> story = stories[turn % stories.size()];
        story->SetActive(true);
        Tween::Rotate(story->Child(0), 4, 0.7f).Eased(Ease::InOutSine).Loops(Tween::forever, Loop::Yoyo).Unscaled();
        rewardNote->SetActive(format == AdFormat::Rewarded);
        length = format == AdFormat::Rewarded ? rewardedSeconds : interstitialSeconds;
    }

    bool WasWatchedToTheEnd() const { return watched >= length; }

private:
    void OnUpdate() override {
        watched += Time::RealDelta();
        // At 3.2 of a rewarded card's 5 seconds the bar stands at 0.64, and the countdown, rounded
        // up from 1.8, says 2.
        bar->SetFillAmount(watched / length);
        countdown->SetText(std::to_string(ToInt(std::ceil(length - watched))));
        if (WasWatchedToTheEnd())
            Close();
    }

    std::vector<Ref<Node>> stories;
    Ref<Node> rewardNote;
    Ref<Image> bar;
    Ref<Text> countdown;
    float length = 1;
    float watched = 0;
};

REGISTER_COMPONENT(AdCard);

class LocalAdService final : public AdService {
public:
    // The cards use nothing about the player, so there is nothing to consent to.
    bool ShouldShowConsentDialog() const override { return false; }
    Request<bool> ShowConsentDialog() override { return Succeed(); }
    Request<bool> Initialize(AdConfiguration) override { return Succeed(); }

    void Load(AdFormat, const std::string& adUnit) override {
        Succeed().Then(this, [this, adUnit](bool isLoaded) {
            if (!isLoaded)
                return LoadFailed.Raise(adUnit, "No ad is available");
            // Marked before the event, so that a listener may call Show from within Loaded.
            ready.insert(adUnit);
            Loaded.Raise(adUnit);
        });
    }

    void Show(AdFormat format, const std::string& adUnit) override {
        // Taken at the call, not at the answer: a second Show right after the first finds nothing
        // ready and ends in Closed alone. The load is used up even when the service then fails.
        const bool wasReady = ready.erase(adUnit) > 0;
        Succeed().Then(
            this, [=, this](bool plays) { plays&& wasReady && !card ? Play(format, adUnit) : Closed.Raise(adUnit); });
    }

private:
    Request<bool> Succeed() {
        return Answer(this, Service::Ads, false, [] { return true; });
    }

    void Play(AdFormat format, const std::string& adUnit) {
        const bool rewarded = format == AdFormat::Rewarded;
        card = ServiceScreen::Open<AdCard>("ad_card");
        card->Play(format, shown++);
        card->ClosedEvent.Add(this, [=, this] {
            if (rewarded && card->WasWatchedToTheEnd())
                Guarded([&] { Rewarded.Raise(adUnit); });
            Closed.Raise(adUnit);
        });

        const double revenue = rewarded ? rewardedRevenue : interstitialRevenue;
        // Raised as the card opens, so a card closed early has counted as well. Doubled braces are
        // how fmt writes a single one: a rewarded showing gives {"publisher_revenue":0.012}.
        ImpressionTracked.Raise(adUnit, {.adUnitFormat = rewarded ? "Rewarded Video" : "Fullscreen",
                                         .networkName = "postcards",
                                         .revenue = revenue,
                                         .currency = "USD",
                                         .json = fmt::format(R"({{"publisher_revenue":{}}})", revenue)});
    }

    std::set<std::string> ready;
    Ref<AdCard> card;
    size_t shown = 0;
};

} // namespace

std::unique_ptr<AdService> MakeLocalAdService() {
    return std::make_unique<LocalAdService>();
}
