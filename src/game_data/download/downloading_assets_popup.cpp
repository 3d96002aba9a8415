#include "game_data/download/downloading_assets_popup.h"

#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/no_internet_popup.h"
#include "ui/popups/popup_system.h"

REGISTER_POPUP(DownloadingAssetsPopup, "dialogs/download");

namespace {

double Megabytes(int64_t bytes) {
    return static_cast<double>(bytes) / 1024 / 1024;
}

} // namespace

void DownloadingAssetsPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("progressText", progressText)("progressImage", progressImage);
}

void DownloadingAssetsPopup::SetBundleToTrack(const std::string& link, const std::string& crc) {
    loadingRequest = RemoteBundlesManager::LoadAssetBundleAsync(link, crc);
}

// The player who leaves gives the download up, and has chosen so: no word of a failure follows.
void DownloadingAssetsPopup::OnPressNo() {
    if (done)
        return;
    done = true;
    if (loadingRequest)
        RemoteBundlesManager::Cancel(*std::exchange(loadingRequest, {}));
    OnFail.Raise();
}

void DownloadingAssetsPopup::OnFixedUpdate() {
    if (IsClosing())
        return;
    // Given up before it had shown.
    if (done)
        return Close();
    // Another download was running.
    if (!loadingRequest)
        return Finish(nullptr);

    ShowProgress();
    if (!loadingRequest->IsDone())
        return;
    // Letting go of the request leaves the bundle to whoever asked for it.
    const std::shared_ptr<Bundle> bundle = std::exchange(loadingRequest, {})->Result();
    if (!bundle)
        PopupSystem::Instance().OpenPopup<NoInternetPopup>();
    Finish(bundle);
}

void DownloadingAssetsPopup::ShowProgress() {
    if (fullSize.empty() && loadingRequest->BytesExpected() > 0)
        fullSize = Format("{0:0.0}Mb", Megabytes(loadingRequest->BytesExpected()));
    progressImage->SetFillAmount(loadingRequest->Progress());
    // Until the server has said how large the bundle is, show only what has come, and nothing before that.
    const int64_t received = loadingRequest->BytesReceived();
    if (!fullSize.empty())
        progressText->SetText(Format("{0:0.0}Mb/{1}", Megabytes(received), fullSize));
    else
        progressText->SetText(received > 0 ? Format("{0:0.0}Mb", Megabytes(received)) : std::string());
}

void DownloadingAssetsPopup::Finish(const std::shared_ptr<Bundle>& bundle) {
    done = true;
    Close();
    bundle ? OnSuccess.Raise(bundle) : OnFail.Raise();
}
