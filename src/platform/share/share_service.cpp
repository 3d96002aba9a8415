/*
 * Carries out a share by writing it to a new folder. Share hands the work to Answer: WriteShare
 * picks the folder and fills it, Delivered is raised with its path, and the result is Shared.
 */
#include "platform/share/share_service.h"

#include "engine/assets/content.h"
#include "platform/answer.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/files.h"

namespace fs = std::filesystem;

namespace {

// Shares within the same second get folders of their own: the first has the plain time for a name,
// the next adds "_2", then "_3".
fs::path UnusedFolder() {
    const fs::path first = Services::DataFolder() / "shared" / Services::Clock().LocalText("%Y-%m-%d_%H-%M-%S");
    fs::path folder = first;
    for (int number = 2; fs::exists(folder); ++number)
        folder = fmt::format("{}_{}", first.string(), number);
    return folder;
}

fs::path WriteShare(const ShareContent& content) {
    const fs::path folder = UnusedFolder();
    const std::string heading = content.subject.empty() ? "" : content.subject + "\n\n";
    WriteFile(folder / "message.txt", heading + content.text + "\n");
    if (!content.picturePng.empty())
        WriteFile(folder / "picture.png", content.picturePng);
    // Where ReadFile yields nothing, the share goes out without the file.
    if (const auto bytes = ReadFile(content.file))
        WriteFile(folder / content.file.filename(), *bytes);
    return folder;
}

} // namespace

Request<ShareResult> ShareService::Share(ShareContent content) {
    return Answer(this, Service::Share, ShareResult::Failed, [this, content = std::move(content)] {
        const fs::path folder = WriteShare(content);
        // Raised once everything is written, so a listener finds the folder complete.
        Guarded([&] { Delivered.Raise(folder); });
        return ShareResult::Shared;
    });
}
