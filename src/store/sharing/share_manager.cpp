/*
 * Renders a hidden card layout into a picture and passes pictures to the platform's share sheet.
 * The card makers all end in CreateCardOfCreature, which fills the one shared card and starts a
 * routine that captures it, stores the sprite and raises the event. Sharing without a picture
 * takes that stored sprite and wraps the callback in the payment, so the card has to be finished
 * before Share is called.
 */
#include "store/sharing/share_manager.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_data/tables/planets_db.h"
#include "korrimat/localization/localizator.h"
#include "platform/services.h"
#include "platform/share/share_service.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_resources_data_wrapper.h"
#include "store/rewards/creature_prize.h"
#include "store/rewards/take_rewards_popup.h"

REGISTER_COMPONENT(ShareManager);

namespace {

constexpr Vec2 cardSize{512};
constexpr int faintestSolidAlpha = 97;
// Many apps never report back, so a stay this long in the share sheet counts as a share.
constexpr double secondsOfRealShare = 3.5;

void PayForShare(const Callback<>& shown) {
    PlayerResourcesDataWrapper& wallet = PlayerData::DataResources();
    // At 20 coins a second this pays 20 * 60 = 1200.
    const double coins = wallet.CoinsPerSecond() * ShareManager::rewardSeconds;
    wallet.AddMoney(coins, TypeMoney::Coin, false);
    // Saved before the popup opens, so the coins do not depend on how or whether it is closed.
    PlayerData::Save();
    TakeRewardsPopup::Open({RewardItem::Coins(coins)})->ClosedEvent.Add(Application(), [shown] { shown(); });
}

} // namespace

void ShareManager::Fields(Binder& b) {
    b("card", card)("creatureImage", creatureImage)("nameCreature", nameCreature);
}

ShareManager& ShareManager::Current() {
    if (!current)
        current = Layout("sharing/card").Spawn<ShareManager>();
    return *current;
}

void ShareManager::CreateCartOfCreature(int idCreature) {
    const RewardItem creature = CreaturePrize::Line(idCreature);
    CreateCardOfCreature(creature.RewardSprite, creature.CountText);
}

void ShareManager::CreatePlanetLevelCard(int idPlanet, int /*level*/) {
    const PlanetData& planet = PlanetsDB::Current().GetPlanetByID(idPlanet);
    CreateCardOfCreature(planet.PlanetSprite, Localizator::Translate(planet.NameKey()));
}

void ShareManager::CreateCardOfCreature(Sprite sprite, std::string name) {
    ShareManager& manager = Current();
    manager.creatureImage->SetSprite(std::move(sprite));
    manager.nameCreature->SetText(std::move(name));
    // Drops a card that is still waiting for its frame, so the event is raised only for the newest
    // one.
    manager.StopRoutines();
    manager.StartRoutine(manager.GenerateCardTexture());
}

Sprite ShareManager::GetActualSprite() {
    // Does not go through Current, so asking never spawns a card; before the first one is ready
    // the sprite is empty.
    return current ? current->actualSprite : Sprite();
}

Routine ShareManager::GenerateCardTexture() {
    co_await NextFrame();
    // The card is active only between these lines, so it never reaches the display.
    card->SetActive(true);
    // Lays out the new name and picture at once; the capture would otherwise come before the
    // scene's own arranging.
    Scene::Arrange();
    const Sprite snapshot = Renderer::Capture(*card, cardSize);
    card->SetActive(false);

    // Holds the snapshot by value, because the texture keeps this function and may call it after
    // the routine has ended.
    const auto paint = [snapshot] {
        Pixels pixels = Painter::Read(*snapshot.Frame());
        Solidify(pixels);
        return pixels;
    };
    actualSprite = Sprite(std::make_shared<Texture>(cardSize, paint), cardSize);
    ShareTexturePreparedEvent.Raise(actualSprite);
}

void ShareManager::Solidify(Pixels& pixels) {
    for (Pixel& pixel : pixels.data) {
        // An alpha of 97 becomes 255 and one of 96 stays, which keeps the faintest edges soft.
        // Pure black is left alone at any alpha.
        if (pixel.a >= faintestSolidAlpha && (pixel.r > 0 || pixel.g > 0 || pixel.b > 0)) {
            // Must come before the alpha is overwritten, since the conversion needs the old one.
            pixel = pixel.Straight();
            pixel.a = 255;
        }
    }
}

void ShareManager::Share(std::string_view title, std::string message, Callback<> callBack) {
    // The sprite is taken now, so a card made while the sheet is open does not change what is
    // shared.
    Share(title, std::move(message), GetActualSprite(), {Application(), [callBack] { PayForShare(callBack); }});
}

void ShareManager::Share(std::string_view title, std::string message, const Sprite& picture, Callback<> callBack) {
    const double startSharingTime = Time::Real();
    Services::Share()
        .Share({Localizator::Translate(title), std::move(message), Renderer::ToPng(picture)})
        .Then(Application(), [=](ShareResult result) {
            // A sheet dismissed after 4 seconds counts and one dismissed after 2 does not. In the
            // latter case the callback never comes, so callers must not wait for it.
            if (result == ShareResult::Shared || Time::Real() - startSharingTime > secondsOfRealShare)
                callBack();
        });
}
