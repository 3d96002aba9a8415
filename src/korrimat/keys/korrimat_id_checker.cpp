#include "korrimat/keys/korrimat_id_checker.h"

#include "engine/core/names.h"
#include "korrimat/keys/token_information.h"

namespace {

std::optional<TokenInformation> storage;

} // namespace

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
