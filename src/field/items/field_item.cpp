#include "field/items/field_item.h"

#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "ui/sound/sound_controller.h"

void FieldItem::Fields(Binder& b) {
    b("group", group)("hitArea", hitArea)("openSound", openSound);
}

void FieldItem::Place(int recordIndex, Vec3 position) {
    index = recordIndex;
    Unblock();
    isFading = false;
    group->alpha = 1;
    node->SetPosition(position);
    node->SetScale(1);
}

void FieldItem::OnBeginDrag(PointerEvent& event) {
    event.CancelDrag();
    Open();
}

void FieldItem::Open() {
    if (IsBlocked())
        return;
    Block();
    SoundController::Play2D(openSound);
    opener();
    OnOpened();
}

void FieldItem::FadeOut(float seconds, Callback<> onHidden) {
    stay.End();
    Block();
    isFading = true;
    Tween::Fade(group, 0, seconds).Eased(Ease::Linear).EndsWith(&stay).OnComplete(std::move(onHidden));
}
