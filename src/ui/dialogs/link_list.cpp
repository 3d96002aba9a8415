/*
 * Looks up the game's outside links by name in the platform settings. The public functions rest on
 * Find, where a name that the settings lack yields an empty StoreLink.
 */
#include "ui/dialogs/link_list.h"

#include "korrimat/keys/token_information.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <array>

namespace {

StoreLink Find(TypeLink typeLink) {
    // In the order of TypeLink.
    static constexpr std::array settingNames{"more_games", "market", "analytics", "share", "invite", "community"};

    const auto& links = Services::Settings().links;
    // The enum's value is the index, so ShareLink, 3, looks up "share". A new link type needs its
    // name in the list too, as at() throws past the end.
    const auto found = links.find(settingNames.at(static_cast<size_t>(typeLink)));
    return found == links.end() ? StoreLink() : found->second;
}

} // namespace

std::string LinkList::GetActualLink(TypeLink typeLink) {
    return Find(typeLink).android;
}

std::string LinkList::GetLink(TypeLink typeLink, Platform platform) {
    if (platform == Platform::AppStore || platform == Platform::Amazon)
        return Find(typeLink).ios;
    return platform == Platform::GooglePlay ? Find(typeLink).android : "";
}

void LinkList::Open(TypeLink typeLink) {
    Services::Device().OpenUrl(GetActualLink(typeLink));
}
