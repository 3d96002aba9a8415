#pragma once

#include "ui/popups/base_popup.h"

#include <memory>

class Cat;
class Image;
class Text;
struct CreatureItem;

// Turns a creature into the next one of the chain, for a video.
class UpgradeCreaturePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetCreature(Ref<Cat> offered);
    void ShowVA();
    // Refused while the video plays, so that the popup is there to pay for it.
    void Close() override;

private:
    void Upgrade();
    void ShowResult();

    Ref<Image> currentCreature;
    Ref<Image> upgradedCreature;
    Ref<Text> currentCreatureName;
    Ref<Text> upgradedCreatureName;
    Ref<Node> mainRegion;
    Ref<Node> rewardRegion;
    Ref<Node> rewardGlow;
    Ref<Image> rewardImage;
    Ref<Text> rewardName;

    // The field's objects are pooled, so it is the record that says which creature is meant.
    Ref<Cat> creature;
    std::shared_ptr<CreatureItem> record;
    bool finished = true;
};
