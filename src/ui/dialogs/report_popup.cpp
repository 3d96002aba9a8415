#include "ui/dialogs/report_popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "korrimat/device/report_controller.h"
#include "platform/services.h"
#include "player_data/saving/save_controller.h"

REGISTER_POPUP(ReportPopup, "dialogs/report");

namespace {

constexpr double frameSeconds = 0.05;
constexpr size_t idleSprites = 2;
constexpr size_t framesBetweenBlinks = 60;

} // namespace

void ReportPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("dogImage", dogImage)("dogSprites", dogSprites).Optional("saveFolderText", saveFolderText);
    b.Action("SendReport", this, &ReportPopup::SendReport).Action("Hide", this, &ReportPopup::Hide);
}

void ReportPopup::Show() {
    isInGame = true;
    BasePopup::Show();
}

void ReportPopup::SendReport() {
    ReportController::SendReport(SaveController::GetSaveBytes());
    if (isInGame)
        Close();
}

void ReportPopup::Hide() {
    isInGame ? Close() : Engine::Quit();
}

void ReportPopup::OnStart() {
    if (saveFolderText)
        saveFolderText->SetText(Services::DataFolder().string());
    StartRoutine(AnimateMascot());
}

Routine ReportPopup::AnimateMascot() {
    while (true) {
        for (size_t frame = 0; frame < framesBetweenBlinks; ++frame) {
            dogImage->SetSprite(dogSprites.at(frame % idleSprites));
            co_await Seconds(frameSeconds);
        }
        for (size_t index = idleSprites; index < dogSprites.size(); ++index) {
            dogImage->SetSprite(dogSprites[index]);
            co_await Seconds(frameSeconds);
        }
    }
}
