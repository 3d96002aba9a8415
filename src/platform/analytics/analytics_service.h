#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

// Product analytics, install attribution, the social network, and the publisher's own.
enum class AnalyticsChannel { Product, Attribution, Social, Publisher };

using AnalyticsValue = std::variant<std::monostate, bool, int64_t, double, std::string>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;

struct AnalyticsRevenue {
    std::string productId = {};
    double price = 0;
    int quantity = 1;
    std::string currency = "USD";
    std::string type = {}; // Such as "ads" or "inapp".
    std::string receipt = {};
    std::string signature = {};
    AnalyticsProperties properties = {};
};

// One analytics back end. It ignores what it is told before it is started, and while the player has opted out.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // `options` are whatever else the back end is set up with, such as an application id or a media source.
    virtual void Start(const std::string& key, const AnalyticsProperties& options = {}) = 0;
    virtual bool IsStarted() const = 0;
    virtual void SetOptOut(bool optOut) = 0;

    // What the back end calls this device.
    virtual std::string DeviceId() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperties(const AnalyticsProperties& properties) = 0;

    virtual void LogEvent(const std::string& name, const AnalyticsProperties& properties = {}) = 0;
    virtual void LogRevenue(const AnalyticsRevenue& revenue) = 0;
};
