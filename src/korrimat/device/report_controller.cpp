/*
 * Reports and feedback take the same path: CreateReportMessage gathers the body, and OpenMail puts
 * it into a mailto link for the device to open. The logged errors come from a store that exists
 * only once SubscribeToEngineLog has run. Threads that log fill it and a report empties it, so a
 * mutex guards its lines.
 */
#include "korrimat/device/report_controller.h"

#include "engine/core/log.h"
#include "platform/analytics/analytics_service.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/storage/cipher.h"
#include "platform/web/web_client.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// The last few errors that any thread has logged.
class RecentErrors {
public:
    // All that are kept, oldest first and a line each. They are forgotten then.
    std::string Take() {
        const std::scoped_lock lock(mutex);
        std::string text;
        for (const std::string& line : std::exchange(lines, {}))
            text += line + '\n';
        return text;
    }

private:
    static constexpr size_t mostLines = 10;

    void Keep(LogLevel level, const std::string& line) {
        // Relies on the levels being declared in order of severity.
        if (level < LogLevel::Error)
            return;
        const std::scoped_lock lock(mutex);
        lines.push_back(line);
        // The eleventh error pushes out the oldest.
        if (lines.size() > mostLines)
            lines.pop_front();
    }

    std::mutex mutex;
    std::deque<std::string> lines;
    // Declared last, so that the mutex and the lines exist before the first call to Keep and
    // outlive the handler. The handler holds this object's address, so the object has to stay
    // where it was built.
    Log::Handler handler{std::bind_front(&RecentErrors::Keep, this)};
};

std::optional<RecentErrors> recentErrors;

std::string CollectLogInfo() {
    // Without a subscription the part is left out altogether, its blank lines included.
    return recentErrors ? Cipher::ToBase64(recentErrors->Take()) + "\n\n" : "";
}

std::string CollectDeviceInfo() {
    const SystemInfo system = DeviceService::System();
    const std::string text =
        fmt::format("\ngraphicsMemorySize: {}\nprocessorFrequency: {}\nsystemMemorySize: {}\noperatingSystem: {}"
                    "\nprocessorCount: {}\ndeviceModel: {}\ndeviceName: {}\nAmplitude device id {}",
                    system.graphicsMemoryMegabytes, system.processorMegahertz, system.systemMemoryMegabytes,
                    system.operatingSystem, system.processorCount, system.deviceModel, system.deviceName,
                    Services::Analytics(AnalyticsChannel::Product).DeviceId());
    // The blank lines keep this Base64 block apart from the one of the additional data, which is
    // written right before it.
    return "\n\n" + Cipher::ToBase64(text);
}

// The body holds the player's save, and so stays out of the log.
void OpenMail(std::string_view topic, std::string_view body) {
    const AppSettings& settings = Services::Settings();
    const std::string subject = fmt::format("{} — {}  {} — {}", topic, settings.applicationId,
                                            DeviceService::PlatformName(), DeviceService::Version());
    const std::string link =
        fmt::format("mailto:{}?subject={}&body={}", settings.supportAddress, EscapeUrl(subject), EscapeUrl(body));
    if (Services::Device().OpenUrl(link))
        Log::Info("A report was opened");
}

} // namespace

void ReportController::SubscribeToEngineLog() {
    // Builds the store in place, which its handler needs. Subscribing again starts with an empty
    // one.
    recentErrors.emplace();
}

void ReportController::SendReport(std::string_view additionalData) {
    OpenMail("Bug Report", CreateReportMessage(additionalData));
}

void ReportController::SendFeedback(std::string_view message, std::string_view additionalData) {
    OpenMail("What can we improve? ", fmt::format("{} \n \n \n {}", message, CreateReportMessage(additionalData)));
}

std::string ReportController::CreateReportMessage(std::string_view additionalData) {
    constexpr std::string_view fence = ">>> System information for debugging purposes, please do not delete <<<\n";
    return fmt::format("--- Please enter your report here ---\n\n{}{}{}{}{}", fence, CollectLogInfo(),
                       Cipher::ToBase64(additionalData), CollectDeviceInfo(), fence);
}
