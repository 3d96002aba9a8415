/*
 * Turns analytics reports into JSON lines at the end of a file. BackEnd makes a channel's back end
 * when it is first asked for, and what that is told passes through Write, which drops it before
 * the start or during an opt-out, adds the common fields and hands the line to AppendLine. The
 * channels append to the same file, so each line names its own.
 */
#include "platform/analytics/analytics_log.h"

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "platform/device/device_service.h"
#include "platform/device/wall_clock.h"
#include "platform/services.h"
#include "platform/storage/cipher.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

struct ValueToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

Json ToJson(const AnalyticsProperties& properties) {
    // Made an object at once, so that no properties are written as {} rather than null.
    Json object = Json::object();
    for (const auto& [name, value] : properties)
        object[name] = std::visit(ValueToJson(), value);
    return object;
}

// A line that cannot be written is dropped: analytics are never worth troubling the player.
void AppendLine(const fs::path& file, const std::string& line) {
    if (Services::Mode(Service::Disk) != ServiceMode::Ok)
        return;
    std::error_code error;
    // A file that does not exist yet sets the error, which skips the renaming, and the stream
    // below then creates it.
    const uintmax_t size = fs::file_size(file, error);
    // The line break is not in the sum, but >= leaves room for it: at 1,048,000 bytes a line of
    // 575 still fits, and one of 576 starts a new file.
    if (!error && size + line.size() >= AnalyticsLog::maxFileBytes)
        fs::rename(file, file.string() + ".old", error);
    std::ofstream(file, std::ios::app) << line + '\n';
}

class LoggingBackEnd final : public AnalyticsService {
public:
    LoggingBackEnd(fs::path file, AnalyticsChannel channel) : file(std::move(file)), channel(EnumName(channel)) {}

    void Start(const std::string& key, const AnalyticsProperties& options) override {
        if (isStarted || key.empty())
            return;
        // Set before the write, which would otherwise drop the start line itself.
        isStarted = true;
        Write("start", {{"options", ToJson(options)}});
    }
    bool IsStarted() const override { return isStarted; }
    void SetOptOut(bool optOut) override { isOptedOut = optOut; }

    // The device's own id is part of what names the save, and stays out of reports.
    std::string DeviceId() const override { return Cipher::Md5Hex(channel + Services::Device().Id()); }
    void SetUserId(const std::string& id) override { userId = id; }

    void SetUserProperties(const AnalyticsProperties& properties) override {
        Write("user_properties", {{"properties", ToJson(properties)}});
    }

    void LogEvent(const std::string& name, const AnalyticsProperties& properties) override {
        Write("event", {{"name", name}, {"properties", ToJson(properties)}});
    }

    void LogRevenue(const AnalyticsRevenue& revenue) override {
        Write("revenue", {{"product", revenue.productId},
                          {"price", revenue.price},
                          {"quantity", revenue.quantity},
                          {"currency", revenue.currency},
                          {"type", revenue.type},
                          {"receipt", revenue.receipt},
                          {"signature", revenue.signature},
                          {"properties", ToJson(revenue.properties)}});
    }

private:
    void Write(const char* kind, const Json& details) const {
        if (!isStarted || isOptedOut)
            return;
        Json line{{"time", ToInt<int64_t>(Services::Clock().Now())}, {"channel", channel}, {"kind", kind}};
        if (!userId.empty())
            line["user"] = userId;
        // Details replace common fields of the same name, so they must not use "time", "channel",
        // "kind" or "user".
        line.update(details);
        // Without indentation the object stays on one line, as line breaks within strings are
        // escaped. Bytes that are not valid UTF-8 are replaced, where the default handler would
        // throw.
        AppendLine(file, line.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    fs::path file;
    std::string channel;
    std::string userId;
    bool isStarted = false;
    bool isOptedOut = false;
};

} // namespace

AnalyticsService& AnalyticsLog::BackEnd(AnalyticsChannel channel) {
    // A reference to the map's own slot, so that the new back end is kept there and later calls
    // return the same one.
    auto& backEnd = backEnds[channel];
    if (!backEnd)
        backEnd = std::make_unique<LoggingBackEnd>(file, channel);
    return *backEnd;
}
