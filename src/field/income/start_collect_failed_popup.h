#pragma once

#include "ui/popups/base_popup.h"

class Image;

// Says that the money box sleeps until the server has told the time.
class StartCollectFailedPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

private:
    void Initializing() override;

    Ref<Image> sleepImage;
};
