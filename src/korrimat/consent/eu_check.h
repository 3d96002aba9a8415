#pragma once

#include <optional>
#include <string>
#include <string_view>

struct WebResponse;

// Whether the player lives under the EU's data-protection law.
struct EuCheck {
    // By the device's country; none when it has none.
    static std::optional<EuCheck> ByDevice(std::string_view country);
    // By the web service's "<flag>,<country>"; none for any other answer, which must never pass for "no".
    static std::optional<EuCheck> ByService(const WebResponse& response);

    bool isUnderLaw = true;
    std::string country;

    bool operator==(const EuCheck&) const = default;
};
