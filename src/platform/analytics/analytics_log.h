#pragma once

#include "platform/analytics/analytics_service.h"

#include <filesystem>
#include <memory>

// The local analytics back ends. They share a file with one JSON object a line, and nothing leaves the machine.
// A full file is set aside under the ending ".old", in place of the one set aside before.
class AnalyticsLog {
public:
    static constexpr uintmax_t maxFileBytes = 1024 * 1024;

    explicit AnalyticsLog(std::filesystem::path file) : file(std::move(file)) {}

    AnalyticsService& BackEnd(AnalyticsChannel channel);

private:
    std::filesystem::path file;
    std::map<AnalyticsChannel, std::unique_ptr<AnalyticsService>> backEnds;
};
