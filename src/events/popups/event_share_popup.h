#pragma once

#include "engine/assets/sprite.h"
#include "ui/popups/base_popup.h"

class EventDataWrapper;
class Image;

// The base of the popups that show a success on a first page, and offer to share it on a second.
class EventSharePopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    void PressShare();
    void PressCloseShareWindow() { TurnPage(false); }
    void PressConfirmShare();

protected:
    // What is sent with the picture, and what a share earns. The latter is called when the popup is long gone.
    virtual std::string ShareMessage() const = 0;
    virtual Callback<> ShareReward() const { return nullptr; }

    Ref<EventDataWrapper> eventData;
    // What goes onto the shared card, above the event's name.
    Sprite sharePicture;

private:
    void TurnPage(bool toShare);
    // 0 shows the first page, 1 the second.
    void ChangePartOfWindow(double value);

    Ref<Group> firstPartOfPopup;
    Ref<Group> secondPartOfPopup;
    Ref<Image> shareImagePreview;
    Scope turning;
};
