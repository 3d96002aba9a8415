#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "events/core/event_assets_db.h"

// Shows a picture from the current event's bundle, such as its "Cup", as soon as that has been downloaded.
class AssetBundleImage : public Component {
public:
    void Fields(Binder& b) override {
        b.Optional("spriteComponent", spriteComponent).Optional("imageComponent", imageComponent);
        b("assetName", assetName);
    }

private:
    void OnCreate() override {
        // Also for later events: the pictures of this one go when its table does.
        EventAssetsDB::OnInitialized.Add(this, &AssetBundleImage::Show);
        if (EventAssetsDB::Current())
            Show();
    }

    void Show() {
        Log::Info("Initializing image");
        const Sprite sprite = EventAssetsDB::Current()->GetAssetByName(assetName);
        if (sprite && spriteComponent)
            spriteComponent->sprite = sprite;
        if (sprite && imageComponent)
            imageComponent->SetSprite(sprite);
    }

    Ref<SpriteRenderer> spriteComponent;
    Ref<Image> imageComponent;
    std::string assetName;
};

REGISTER_COMPONENT(AssetBundleImage);
