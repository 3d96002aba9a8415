/*
 * Copies sprite and colour in the late update, and sets the sprite only when the two images
 * differ.
 */
#include "field/regions/scenery_foot.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(SceneryFoot);

void SceneryFoot::Fields(Binder& b) {
    b("picture", picture)("mirror", mirror);
}

void SceneryFoot::OnLateUpdate() {
    if (mirror->GetSprite() != picture->GetSprite())
        mirror->SetSprite(picture->GetSprite());
    mirror->color = picture->color;
}
