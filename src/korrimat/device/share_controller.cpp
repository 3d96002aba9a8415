/*
 * Each public call starts a routine that waits for the end of the frame and then passes the text
 * and a path to the device's share service. A picture becomes such a path by being saved as a PNG
 * first. An empty path stands for text alone, whether no file was given or the picture could not
 * be saved.
 */
#include "korrimat/device/share_controller.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/binder.h"
#include "platform/device/wall_clock.h"
#include "platform/services.h"
#include "platform/share/share_service.h"
#include "platform/storage/database.h"
#include "platform/storage/files.h"

REGISTER_COMPONENT(ShareController);

namespace fs = std::filesystem;

namespace {

void ShareNative(std::string text, const fs::path& path) {
    // The check serves the log only, and the error code keeps a failing file system from throwing
    // here.
    if (std::error_code error; !path.empty())
        Log::Info("File {} exists: {}", path.string(), fs::exists(path, error));
    Services::Share().Share({.text = std::move(text), .file = path});
}

// Where it was written; nowhere on a full disk, and the text then goes alone.
fs::path SaveTexture(const Sprite& picture) {
    const fs::path path = Services::DataFolder() / Services::Clock().LocalText("s_%m_%d_%Y_%H_%M_%S.png");
    try {
        WriteFile(path, Renderer::ToPng(picture));
        return path;
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
        return {};
    }
}

} // namespace

void ShareController::ShareWithPath(std::string text, fs::path path) {
    Log::Info("ShareWithPath: {}", path.string());
    StartRoutine(SendFile(std::move(text), std::move(path)));
}

void ShareController::ShareWithTexture(std::string text, Sprite picture) {
    Log::Info("ShareWithTexture");
    StartRoutine(SendPicture(std::move(text), std::move(picture)));
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when references could dangle.
Routine ShareController::SendFile(std::string text, fs::path path) {
    co_await EndOfFrame();
    ShareNative(std::move(text), path);
}

Routine ShareController::SendPicture(std::string text, Sprite picture) {
    co_await EndOfFrame();
    ShareNative(std::move(text), SaveTexture(picture));
}
