/*
 * Decides whether the installed version is too old by comparing lists of numbers, and offers a
 * popup whose one action opens the game's market link.
 */
#include "field/startup/must_update_popup.h"

#include "engine/core/strings.h"
#include "platform/device/device_service.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "ui/dialogs/link_list.h"

REGISTER_POPUP(MustUpdatePopup, "startup/must_update");

namespace {

// Without trailing zeros, so that 1.2 and 1.2.0 are one version.
std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
    // "1.2.0" gives {1, 2}, and "0" gives an empty list. One piece that is no number spoils the
    // whole text.
    std::vector<unsigned> numbers;
    for (const std::string_view piece : Split(Trim(text), '.')) {
        const std::optional<unsigned> number = ParseNumber<unsigned>(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

bool MustUpdatePopup::IsUpdateRequired() {
    // The default "0" becomes an empty list, which no version is less than, so without a remote
    // value no update is demanded.
    return IsOlder(DeviceService::Version(), Services::Remote().GetString("androidVersionUpdate", "0"));
}

bool MustUpdatePopup::IsOlder(std::string_view installed, std::string_view required) {
    const auto have = ParseVersion(installed);
    const auto need = ParseVersion(required);
    // Vectors compare number by number and a prefix comes first, so {1, 2} is older than {1, 2,
    // 1}.
    return have && need && *have < *need;
}

void MustUpdatePopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b.Action("UpdateApp", this, &MustUpdatePopup::UpdateApp);
}

void MustUpdatePopup::UpdateApp() {
    LinkList::Open(TypeLink::MarketGameLink);
}
