/*
 * Opens the notice screen and sets its bound `place` text to the folder of a share.
 */
#include "platform/share/share_notice.h"

#include "engine/ui/text.h"

REGISTER_COMPONENT(ShareNotice);

void ShareNotice::Show(const std::filesystem::path& folder) {
    Open<ShareNotice>("share_notice")->place->SetText(folder.string());
}

void ShareNotice::Fields(Binder& b) {
    ServiceScreen::Fields(b);
    b("place", place);
}
