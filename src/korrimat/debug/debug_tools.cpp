/*
 * Tests the build first, so that a release build neither spawns the layout nor sends the
 * checklist's request.
 */
#include "korrimat/debug/debug_tools.h"

#include "engine/scene/layout.h"
#include "korrimat/debug/validator.h"
#include "platform/services.h"
#include "platform/settings.h"

void StartDebugTools(Node& parent) {
    if (!Services::Settings().isDevelopmentBuild)
        return;
    Layout("debug/sdk_tools").Spawn(&parent);
    Validator::Instance().UpdateList();
}
