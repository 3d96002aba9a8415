#pragma once

#include "ui/popups/base_popup.h"

class Text;

// Tells how many creatures are left to discover before the next region opens.
class LockedRegionPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void Initializing() override;

    Ref<Text> number;
};
