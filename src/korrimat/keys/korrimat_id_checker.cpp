#include "korrimat/keys/korrimat_id_checker.h"

#include "engine/core/names.h"
#include "engine/core/run_statics.h"
#include "korrimat/keys/token_information.h"

namespace {

// Read from the settings at first need.
std::optional<TokenInformation> storage;

} // namespace

// A new run reads the tokens of its own settings.
FORGOTTEN_WITH_THE_RUN([] { storage.reset(); });

std::string KorrimatIDChecker::GetTokenByType(TokenType type) {
    return GetTokenByName(EnumName(type));
}

std::string KorrimatIDChecker::GetTokenByName(std::string_view name) {
    if (!storage)
        InitializeLocalTokenStorage();
    return storage->GetTokenByName(name);
}

void KorrimatIDChecker::InitializeLocalTokenStorage() {
    storage = TokenInformation::Read().value_or(TokenInformation());
}
