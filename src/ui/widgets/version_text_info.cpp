/*
 * Writes the device service's version after a "v", once at the start.
 */
#include "ui/widgets/version_text_info.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "platform/device/device_service.h"

REGISTER_COMPONENT(VersionTextInfo);

void VersionTextInfo::OnStart() {
    node->Get<Text>()->SetText("v" + DeviceService::Version());
}
