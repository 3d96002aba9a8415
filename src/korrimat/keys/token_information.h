#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Values by name, each as its text.
using Tokens = std::map<std::string, std::string, std::less<>>;

// The members of a JSON object. Any other text has none.
Tokens ParseTokens(std::string_view json);

enum class Platform { Unknown, GooglePlay, AppStore, Amazon };

// The application as one store knows it, and the tokens that hold only there.
struct BundleData {
    std::string bundle;
    Platform platformType = Platform::Unknown;
    Tokens tokens;
};

// The SDK's token store: ad unit ids and analytics keys, for each store and for all.
class TokenInformation {
public:
    // The store of the settings. None when they hold no tokens, which is an error in the log.
    static std::optional<TokenInformation> Read();
    // None when the text is no JSON object, or says "error".
    static std::optional<TokenInformation> ParseJSON(std::string_view text);

    // The first entry for the store that this game is published in, or null.
    const BundleData* GetBundleData() const;
    // The name may be in any letter case. The store's own token wins, even a blank one. Empty when there is none.
    std::string GetTokenByName(std::string_view name) const;

private:
    std::vector<BundleData> data;
    Tokens params;
};
