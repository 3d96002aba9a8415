#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game_data/kinds.h"
#include "ui/sound/sound_name.h"

class Button;
class Image;
class ImprovementDataItemWrapper;
class MoneyVisual;
class Particles;
class Text;
struct ImprovementLevelInfo;

// A row of the upgrade shop: what one upgrade of the current planet does now and at its next level, and the button
// that buys that level.
class UpgradeShopElement : public Component {
public:
    void Fields(Binder& b) override;

    TypeImprovement GetTypeImprovement() const { return typeImprovement; }
    // The price, for the lesson's hand to point at.
    Ref<Node> GetPriceObject() const;

    // On sale, and not seen by the player yet.
    bool IsNew() const;

    // Gives the row its form: in the featuring experiment it has a level bar, and may be locked.
    void Init();
    // The first answers whether the upgrade can be used, the second whether the row has a badge.
    bool Refresh();
    bool RefreshNotification();
    // The player has seen the row, so its "new" badge fades.
    void SetVisible();

    void Buy();
    // Whether a level was bought since the shop opened.
    bool IsBought() const { return isBought; }
    bool IsLastUpgrade() const;
    Event<> BuySuccessEvent;

private:
    ImprovementDataItemWrapper& Record() const;
    bool IsOffered() const;
    // The level that the button buys. The first purchase buys the one that the record stands at.
    int LevelOnSale() const;
    double PriceOf(int level) const;
    int CountAffordableLevels() const;

    void CheckLockPanel();
    void CheckSlider();
    void ShowEffect(const ImprovementLevelInfo& current, const ImprovementLevelInfo* next);
    void ShowPrice(const ImprovementLevelInfo& level);

    void Grant();
    void PointAtBubblesAfterShop();
    void StartBubbles(int previousLevel);
    void Celebrate();

    TypeImprovement typeImprovement = TypeImprovement::Null;
    Ref<Node> iconImprovement;
    Ref<Image> planetIcon; // On the upgrades that are about the planet as a whole.
    Ref<Text> infoUpgradeText;
    Ref<Text> descriptionUpgradeText;
    Ref<MoneyVisual> priceText;
    Ref<Button> buyButton;
    Sprite coinButtonSprite;
    Sprite diamondButtonSprite;
    Ref<Node> maxButton;
    Ref<Node> notification;
    Ref<Text> notificationText;
    Ref<Particles> sparkles;
    SoundName purchaseSound;
    SoundName failBuySound;

    Ref<Node> sliderProgress;
    Ref<Image> sliderProgressFill;
    Ref<Text> levelText;
    float heightWithSlider = 0;
    Ref<Node> lockPanel;
    Ref<Text> lockText;
    Ref<Node> unlockPanel;

    bool active = false;
    bool canBuy = true;
    bool isBought = false;
    bool isAnnouncing = false; // The "new" badge is on its way out.
};
