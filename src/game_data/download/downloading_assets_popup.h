#pragma once

#include "game_data/download/remote_bundles_manager.h"
#include "ui/popups/base_popup.h"

class Image;
class Text;

// Shows a bundle's download, which the player cannot leave. It closes by itself, with exactly one of its two events.
class DownloadingAssetsPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // Starts the download of "folder/name". `crc` is the version that the game requires, or empty.
    void SetBundleToTrack(const std::string& link, const std::string& crc);

    Event<const std::shared_ptr<Bundle>&> OnSuccess;
    Event<> OnFail;

private:
    void OnOpenWindowComplete() override;
    void OnFixedUpdate() override;
    void ShowProgress();
    void Finish(const std::shared_ptr<Bundle>& bundle);

    Ref<Text> progressText;
    Ref<Image> progressImage;

    std::optional<AssetBundleLoadingRequest> loadingRequest;
    std::string fullSize;
};
