#pragma once

#include "engine/scene/component.h"

// Makes its node's text the game's version.
class VersionTextInfo : public Component {
    void OnStart() override;
};
