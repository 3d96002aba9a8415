/*
 * Picks the picture at each enabling, so content that loads later shows only at the next one.
 */
#include "events/hud/event_picture.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "events/core/event_assets_db.h"

REGISTER_COMPONENT(EventPicture);

void EventPicture::Fields(Binder& b) {
    b("asset", asset);
}

void EventPicture::OnEnable() {
    const auto assets = EventAssetsDB::Current();
    if (!assets)
        return;
    // The coins are searched only when the assets have no such name.
    const Sprite picture = assets->GetAssetByName(asset);
    node->Get<Image>()->SetSprite(picture ? picture : assets->Coins->GetAssetByName(asset));
}
