/*
 * Wires the popup's one action, which opens the community link and then closes the popup.
 */
#include "ui/dialogs/discord_popup.h"

#include "ui/dialogs/link_list.h"

REGISTER_POPUP(DiscordPopup, "dialogs/community");

void DiscordPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b.Action("GoToDiscord", this, &DiscordPopup::GoToDiscord);
}

void DiscordPopup::GoToDiscord() {
    LinkList::Open(TypeLink::DiscordLink);
    Close();
}
