/*
 * Answers the game's web calls from a path and a time that the caller supplies. Fixed paths are
 * tried first, then the path is split into steps for rates, bundles and season tables, and the
 * rest is not found. The server asks File first, so that a bundle can go straight from the disk,
 * and calls Handle when File gives none. Both reach bundles through the same checks on names and
 * links.
 */
#include "server/web_service.h"

#include "engine/assets/content.h"
#include "engine/core/strings.h"
#include "server/seasons.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace fs = std::filesystem;

namespace {

const WebReply notFound{404, "Not found"};

// The EU, the rest of the European Economic Area, and the United Kingdom.
constexpr std::string_view countriesUnderLaw =
    "AT BE BG CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

// Rates only put a figure on revenue that nobody pays, so one set serves for every day.
constexpr std::string_view euroRates =
    R"({"EUR":1,"USD":1.08,"GBP":0.85,"RUB":98.5,"JPY":163.2,"CHF":0.96,"CAD":1.48,"AUD":1.65,"BRL":5.9,"PLN":4.3})";

// The analytics keys that a build is checked for: those of every version, then a column for each version.
constexpr std::string_view analyticsChecklist = "Common keys,1.0.0\n"
                                                "Session_Start,Referrer_Type\n"
                                                "Inapp_Bought,reward_ad_type\n"
                                                "app_launch,\n"
                                                "playing_days,\n";

// With no country set the reply is "1"; otherwise it is the count and the code, so DE gives "1,DE"
// and US gives "0,US". The match is exact, so the country must be in capitals like the list.
WebReply ConsentCheck(const std::string& country) {
    if (country.empty())
        return {.body = "1"};
    return {.body = fmt::format("{},{}", std::ranges::count(Words(countriesUnderLaw), country), country)};
}

bool IsDate(std::string_view text) {
    const auto parts = Split(text, '-');
    if (parts.size() != 3 || parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2)
        return false;
    // A part that is no number becomes 0, which the year test or ok() refuses. ok() also refuses a
    // day that the month lacks, as in 2025-02-30.
    const auto number = [&](size_t index) { return static_cast<int>(ParseNumber<unsigned>(parts[index]).value_or(0)); };
    return number(0) > 0 && (std::chrono::year(number(0)) / number(1) / number(2)).ok();
}

WebReply Rates(std::string_view date) {
    if (!IsDate(date))
        return notFound;
    // The date goes into the JSON unescaped, so IsDate has to come first. Doubled braces print as
    // single ones.
    return {200, fmt::format(R"({{"base":"EUR","date":"{}","rates":{}}})", date, euroRates), "application/json"};
}

std::optional<WebFile> Asset(const fs::path& root, std::string_view folder, std::string_view name) {
    if (!IsPlainFileName(folder) || !IsPlainFileName(name))
        return std::nullopt;
    // A symbolic link could still lead outside.
    std::error_code error;
    // The root is resolved first, as it may itself lie behind a link. After that, a path that
    // resolves to anything but itself passes through a link and is refused. A missing file sets
    // the error.
    const fs::path file = fs::canonical(root, error) / folder / name;
    if (error || fs::canonical(file, error) != file || !fs::is_regular_file(file, error))
        return std::nullopt;
    return WebFile{file, name.ends_with(".manifest") ? "text/plain" : "application/zip"};
}

WebReply SeasonTable(std::string_view event, int64_t now) {
    const auto table = Seasons::Table(event, now);
    return table ? WebReply{.body = *table} : notFound;
}

} // namespace

bool IsPlainFileName(std::string_view name) {
    // Takes an unsigned char because isalnum is undefined for the negative values that a plain
    // char may hold.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

WebReply WebService::Handle(std::string_view path, int64_t now) const {
    if (path == "/timestamp.php")
        return {.body = std::to_string(now)};
    if (path == "/iseu.php")
        return ConsentCheck(country);
    if (path == "/analytics-checklist.csv")
        return {200, std::string(analyticsChecklist), "text/csv"};
    if (!path.starts_with('/'))
        return notFound;

    const auto steps = Split(path.substr(1), '/');
    // The closing slash leaves an empty third step: /currency/2025-01-05/ is answered, and without
    // that slash it is not found.
    if (steps.size() == 3 && steps[0] == "currency" && steps[2].empty())
        return Rates(steps[1]);
    if (steps.size() == 3 && steps[0] == "vn-assets") {
        // Reads the whole bundle into memory, for a caller that uses Handle alone.
        const auto file = File(path);
        auto bytes = file ? ReadFile(file->path) : std::nullopt;
        return bytes ? WebReply{200, std::move(*bytes), file->contentType} : notFound;
    }
    if (steps.size() == 2 && steps[0] == "seasons")
        return SeasonTable(steps[1], now);
    return notFound;
}

std::optional<WebFile> WebService::File(std::string_view path) const {
    if (!path.starts_with('/'))
        return std::nullopt;
    const auto steps = Split(path.substr(1), '/');
    if (steps.size() != 3 || steps[0] != "vn-assets")
        return std::nullopt;
    return Asset(contentFolder / "remote", steps[1], steps[2]);
}
