#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;
class WikiDetailData;

// The detail card of every wiki: one creature's picture, name, size and story.
class WikiDetailPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void SetWikiDetailData(const WikiDetailData& data);

private:
    Ref<Text> nameText;
    Ref<Image> creatureImage;
    Ref<Text> sizeText;
    Ref<Text> descriptionText;
    Sprite defaultCreatureSprite;
};
