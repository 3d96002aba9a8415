/*
 * Reads the settings files into an AppSettings and looks up the remote values in it. Load runs
 * ReadSettings on the shipped file and then on the overlay, both into the same object, so what the
 * overlay names replaces what was there. ReadSettings finds the function for each name in
 * `readers`, which checks the value and stores it. RemoteSettings answers from the `remote` map
 * first, then from the calendar for the two New Year dates, and last with the fallback.
 */
#include "platform/settings.h"

#include "engine/assets/content.h"
#include "engine/core/json_depth.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "platform/device/wall_clock.h"
#include "server/seasons.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// The settings nest five deep; what goes far beyond that is no settings file.
constexpr int deepestSettings = 8;

// A complaint is the end of a sentence that ReadSettings begins with the file and the setting:
// "must be a text" comes out as: the setting "device_id" must be a text. The complaint is built
// even when the check holds, so its arguments must be valid in both cases.
void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

std::string Text(const Json& value) {
    Require(value.is_string(), "must be a text");
    return value.get<std::string>();
}

bool Flag(const Json& value) {
    Require(value.is_boolean(), "must be true or false");
    return value.get<bool>();
}

const Json& Object(const Json& value) {
    Require(value.is_object(), "must be an object");
    return value;
}

// Two digits make one byte, in order: "1f" at places 2 and 3 gives block[1] = 31. Length and
// digits are checked first because the loop reads 16 characters and does not look at what
// from_chars reports.
Cipher::Block HexBlock(const Json& value) {
    const std::string digits = Text(value);
    Cipher::Block block{};
    Require(digits.size() == 2 * block.size() && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos,
            "must be 16 hexadecimal digits");
    for (size_t index = 0; index < block.size(); ++index)
        std::from_chars(&digits[2 * index], &digits[2 * index] + 2, block[index], 16);
    return block;
}

// A name of letters, digits, hyphens and dots, or an address in numbers; IPv6 ones stand in brackets. Names are bounded
// as the name service bounds them.
bool IsHostName(std::string_view host) {
    constexpr size_t longestLabel = 63;
    constexpr size_t longestName = 253;
    // In "[::1]" the search starts behind the opening bracket and must first stop at the closing
    // one, here at 4 of 5 characters. "[]" is too short, and a zone, as in "[fe80::1%eth0]", stops
    // the search early. Only the characters are checked, not whether they form an address.
    if (host.starts_with('[') && host.ends_with(']'))
        return host.size() > 2 && host.find_first_not_of("0123456789abcdefABCDEF:.", 1) == host.size() - 1;
    // "my-host" passes and "-host" does not. The characters are taken as unsigned because
    // std::isalnum is undefined for negative values, which a plain char beyond ASCII may have.
    const auto isLabel = [](std::string_view label) {
        return !label.empty() && label.size() <= longestLabel && !label.starts_with('-') && !label.ends_with('-') &&
               std::ranges::all_of(label, [](unsigned char c) { return std::isalnum(c) || c == '-'; });
    };
    return host.size() <= longestName && std::ranges::all_of(Split(host, '.'), isLabel);
}

// An address that no call could reach is said at the start, like any other bad setting, rather than be taken for an
// outage: only whether its host answers is left to the calls.
void RequireReachable(std::string_view url) {
    Require(std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; }),
            "must hold no spaces, line breaks or other control characters");
    const std::string_view rest = url.substr(url.find("//") + 2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const size_t colon = authority.rfind(':');
    // A colon within brackets belongs to an IPv6 address. In "[::1]" a "]" follows the last colon,
    // so there is no port; in "[::1]:8080" none follows, and the port is 8080.
    const bool hasPort = colon != authority.npos && authority.find(']', colon) == authority.npos;
    Require(IsHostName(authority.substr(0, hasPort ? colon : authority.npos)), "must name a host");
    if (hasPort) {
        constexpr int largestPort = 65535;
        const auto port = ParseNumber<int>(authority.substr(colon + 1));
        Require(port && *port >= 1 && *port <= largestPort, fmt::format("must give a port from 1 to {}", largestPort));
    }
}

std::string ServiceUrl(const Json& value) {
    std::string url = Text(value);
    // The empty text is a valid choice, by which MakeWebClient takes the local client. It has to
    // leave here, as it would fail the checks below.
    if (url.empty())
        return url;
    url.erase(url.find_last_not_of('/') + 1);
    Require(url.starts_with("http://") || url.starts_with("https://"),
            "must be empty, or an address that begins with http:// or https://");
    RequireReachable(url);
    return url;
}

// One text serves for both stores.
StoreLink Link(const Json& value) {
    if (!value.is_object())
        return {Text(value), Text(value)};
    // Two members, with both names among them, leave no room for a third or a misspelt one. The
    // check also has to precede the lookups below, as operator[] on a const Json must not be given
    // an absent key.
    Require(value.size() == 2 && value.contains("android") && value.contains("ios"),
            R"(must give each link as a text, or as "android" and "ios")");
    return {Text(value["android"]), Text(value["ios"])};
}

// Links are stored one by one, so an overlay that gives only "share" keeps the others of the
// shipped file. Remote values and policy addresses are laid over in the same way, while "tokens"
// and "custom_ids" are replaced whole.
void ReadLinks(const Json& value, AppSettings& settings) {
    constexpr std::string_view names = "more_games market analytics share invite community";
    for (const auto& [name, link] : Object(value).items()) {
        Require(std::ranges::count(Words(names), name) > 0, fmt::format("has no link \"{}\"", name));
        settings.links[name] = Link(link);
    }
}

void ReadRemote(const Json& value, AppSettings& settings) {
    for (const auto& [key, entry] : Object(value).items()) {
        Require(entry.is_string() || entry.is_number(), fmt::format("must give \"{}\" a text or a number", key));
        // dump() turns the number 5 into "5", which GetInt can parse. On a text it would add
        // quotation marks, so a text is taken as it is.
        settings.remote[key] = entry.is_string() ? Text(entry) : entry.dump();
    }
}

void ReadPolicyUrls(const Json& value, AppSettings& settings) {
    for (const auto& [prefix, url] : Object(value).items())
        settings.policyUrlsByIdPrefix[prefix] = Text(url);
}

using Reader = std::function<void(const Json&, AppSettings&)>;

// Makes a reader that assigns what `read` returns to `field`. T is deduced from both, so a row of
// the table that pairs a field with a function of another type does not compile. A `read` that
// throws leaves the field as it was.
template <class T>
Reader Into(T AppSettings::*field, T (*read)(const Json&)) {
    return [=](const Json& value, AppSettings& settings) { settings.*field = read(value); };
}

// Only the outer shape is checked here; what the members hold is for whoever parses the text
// again.
std::string ObjectText(const Json& value) {
    return Object(value).dump();
}

// A new setting needs a row here, or ReadSettings refuses the file that names it.
const std::map<std::string, Reader> readers{
    {"service_url", Into(&AppSettings::serviceUrl, ServiceUrl)},
    {"currency_access_key", Into(&AppSettings::currencyAccessKey, Text)},
    {"save_salt", Into(&AppSettings::saveSalt, Text)},
    {"save_key", Into(&AppSettings::saveKey, HexBlock)},
    {"save_vector", Into(&AppSettings::saveVector, HexBlock)},
    {"device_id", Into(&AppSettings::deviceId, Text)},
    {"application_id", Into(&AppSettings::applicationId, Text)},
    {"support_address", Into(&AppSettings::supportAddress, Text)},
    {"policy_url", Into(&AppSettings::policyUrl, Text)},
    {"policy_urls_by_id_prefix", ReadPolicyUrls},
    {"links", ReadLinks},
    {"global_leaderboard", Into(&AppSettings::globalLeaderboard, Text)},
    {"attribution_default_key", Into(&AppSettings::attributionDefaultKey, Text)},
    {"tokens", Into(&AppSettings::tokensJson, ObjectText)},
    {"custom_ids", Into(&AppSettings::customIdsJson, ObjectText)},
    {"development_build", Into(&AppSettings::isDevelopmentBuild, Flag)},
    {"analytics_checklist_path", Into(&AppSettings::analyticsChecklistPath, Text)},
    {"remote_settings", ReadRemote},
};

void ReadSettings(const std::filesystem::path& file, AppSettings& settings) {
    // What a complaint is about. The loop moves it on to each setting in turn, and the handler
    // below reads it, so it is declared outside the try.
    std::string subject = "the file";
    try {
        const auto text = ReadFile(file);
        Require(text.has_value(), "cannot be read");
        // Measured on the text itself, so that a file nested too deeply is refused before any JSON
        // value is built from it.
        Require(JsonDepth(*text) <= deepestSettings, fmt::format("nests deeper than {} levels", deepestSettings));
        const Json all = Json::parse(*text, nullptr, true, /* ignore_comments */ true);
        for (const auto& [name, value] : Object(all).items()) {
            subject = fmt::format("the setting \"{}\"", name);
            Require(readers.contains(name), "is unknown");
            readers.at(name)(value, settings);
        }
    } catch (const Json::exception& error) {
        // The library's exceptions derive from std::exception but not from std::runtime_error, so
        // without this handler they would leave without the file's name.
        throw std::runtime_error(fmt::format("{}: the file is not JSON: {}", file.string(), error.what()));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {} {}", file.string(), subject, error.what()));
    }
}

} // namespace

AppSettings AppSettings::Load(const std::filesystem::path& overlay) {
    AppSettings settings;
    // The first of the game's own files to be read: where it cannot be, none of them can.
    const std::filesystem::path shipped = Content::ShippedFolder();
    // Tried here ahead of ReadSettings, which would only say that the file cannot be read and give
    // no advice.
    if (!ReadFile(shipped / "settings.json"))
        throw std::runtime_error(
            fmt::format("The game's files in {} cannot be read. Install the game again.", shipped.string()));
    ReadSettings(shipped / "settings.json", settings);
    // If either file is refused, the exception discards the half-filled object, so a caller gets
    // all the settings or none.
    if (!overlay.empty())
        ReadSettings(overlay, settings);
    return settings;
}

// A value in the settings wins even if it is the empty text. The New Year dates are worked out
// anew at each call from the clock's present time.
std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    if (const auto found = settings.remote.find(key); found != settings.remote.end())
        return found->second;
    if (key == "newYearEventDateEnd")
        return std::to_string(Seasons::NewYear(ToInt<int64_t>(clock.Now())).eventEnd);
    if (key == "newYearPlanetInappDateEnd")
        return std::to_string(Seasons::NewYear(ToInt<int64_t>(clock.Now())).planetOfferEnd);
    return std::string(fallback);
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    // Going through GetString lets a number written as the text "5" serve as well as a plain 5.
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const auto number = ParseNumber<float>(GetString(key));
    // Infinity and not-a-number give the fallback as well, so the result is finite whenever the
    // fallback is.
    return number && std::isfinite(*number) ? *number : fallback;
}
