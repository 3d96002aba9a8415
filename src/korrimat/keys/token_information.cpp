/*
 * Reads the token store from JSON and looks tokens up in it. ParseJSON turns the text into common
 * tokens and one entry for each store, and GetTokenByName tries the current store's entry before
 * the common ones. Malformed text raises no exception: it ends as an empty result.
 */
#include "korrimat/keys/token_information.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/text/unicode.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr Platform currentPlatform = Platform::GooglePlay;

Json ParseOrDiscard(std::string_view text) {
    // Bad text gives a discarded value, which is no object, so the callers' is_object tests cover
    // it.
    return Json::parse(text, nullptr, /* allow_exceptions */ false);
}

Json Member(const Json& object, const char* name) {
    // The test comes first because operator[] on a const object is undefined for a missing name.
    // The null returned instead has no members and loops zero times.
    return object.contains(name) ? object[name] : Json();
}

Tokens TokensIn(const Json& object) {
    Tokens tokens;
    if (!object.is_object())
        return tokens;
    for (const auto& [name, value] : object.items()) {
        // Strings lose their quotes and outer blanks, other values keep their JSON spelling: 5
        // becomes "5". Names keep their case.
        if (!value.is_null())
            tokens[name] = Trim(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return tokens;
}

Platform PlatformNamed(std::string_view name) {
    if (name == "google_play")
        return Platform::GooglePlay;
    if (name == "appstore")
        return Platform::AppStore;
    return name == "amazon" ? Platform::Amazon : Platform::Unknown;
}

} // namespace

Tokens ParseTokens(std::string_view json) {
    return TokensIn(ParseOrDiscard(json));
}

std::optional<TokenInformation> TokenInformation::Read() {
    const std::string& text = Services::Settings().tokensJson;
    if (!text.empty())
        return ParseJSON(text);
    Log::Error("Local Token values could not be deserialized. Ad values can't be initialized");
    return std::nullopt;
}

std::optional<TokenInformation> TokenInformation::ParseJSON(std::string_view text) {
    Log::Info("TokenInformation ParseJSON");
    const Json root = ParseOrDiscard(text);
    if (!root.is_object() || root.contains("error"))
        return std::nullopt;

    TokenInformation information;
    information.params = TokensIn(Member(root, "params"));
    for (const Json& entry : Member(root, "platforms")) {
        Tokens names = TokensIn(entry);
        information.data.push_back(
            {names["bundle"], PlatformNamed(names["platform"]), TokensIn(Member(entry, "params"))});
    }
    return information;
}

const BundleData* TokenInformation::GetBundleData() const {
    const auto found = std::ranges::find(data, currentPlatform, &BundleData::platformType);
    return found == data.end() ? nullptr : &*found;
}

std::string TokenInformation::GetTokenByName(std::string_view name) const {
    // Only the asked name is lowered, so a token stored with capitals is not found here.
    const std::string key = ToLower(name);
    const BundleData* const bundle = GetBundleData();
    const Tokens& tokens = bundle && bundle->tokens.contains(key) ? bundle->tokens : params;
    return tokens.contains(key) ? tokens.at(key) : "";
}
