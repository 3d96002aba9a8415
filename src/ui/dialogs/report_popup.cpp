/*
 * Hands the bytes of the save to the report controller and plays the mascot's picture sequence
 * while the popup is up. A flag set in Show separates the popup over a running game from the same
 * popup as a screen of its own, and both sending and leaving branch on it.
 */
#include "ui/dialogs/report_popup.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "korrimat/device/report_controller.h"
#include "platform/services.h"
#include "player_data/saving/save_controller.h"

REGISTER_POPUP(ReportPopup, "dialogs/report");

namespace {

constexpr double secondsPerPicture = 0.05;
constexpr double secondsBetweenBlinks = 3;
constexpr size_t idleSprites = 2;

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
    // Outside the game the popup stays up after sending, so the player still has to leave it
    // through Hide.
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
    dogImage->SetSprite(dogSprites.at(spriteIndex));
}

void ReportPopup::OnUpdate() {
    secondsOfPicture += Time::Delta();
    secondsSinceBlink += Time::Delta();
    if (secondsOfPicture < secondsPerPicture)
        return;
    // Each picture shows for at least its time, counted from the frame it appeared on.
    secondsOfPicture = 0;
    // Idling flips the index between 0 and 1 until three seconds have passed, then jumps to 2.
    // With five pictures the blink runs 2, 3, 4 and wraps to 0. The wait restarts there, so the
    // blink's own length doesn't count towards the next one.
    if (spriteIndex < idleSprites) {
        spriteIndex = secondsSinceBlink < secondsBetweenBlinks ? (spriteIndex + 1) % idleSprites : idleSprites;
    } else if (++spriteIndex == dogSprites.size()) {
        spriteIndex = 0;
        secondsSinceBlink = 0;
    }
    dogImage->SetSprite(dogSprites.at(spriteIndex));
}
