#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

class EventDataWrapper;
class Image;
class Text;

// The New Year's capsule generator on the event's planet, once it has been bought: its clock, and the capsule that
// fills up until it lays an egg. It works only while its node is active, that is while the player is on the planet;
// what fell due meanwhile comes at once on the return, as much as the field has room for.
class CapsuleGeneratorIndicator : public Component {
public:
    void Fields(Binder& b) override;

    void Init(Ref<EventDataWrapper> data, Callback<> onGenerating);
    // Shows the generator once it is bought, and otherwise leaves it be.
    void RefreshIndicatorVisible();

    void SetFillAmmount(float amount, float fullTime);
    void SetFullImage(bool value);

    // How many eggs an absence brings: one a charge, and no more than the field has room for.
    static int CountMissedCapsules(double secondsAway, double chargeTime, int itemsOnField);

private:
    void OnUpdate() override { CheckTimeTillAddNewCapsule(); }
    void CheckTimeTillAddNewCapsule();
    void CreateMissedCapsules(double timeOfAbsenceInSec);
    void GenerateCapsule();

    Ref<Image> filledCapsule;
    Ref<Node> timerHolder;
    Ref<Text> timerText;
    Ref<Node> fullTextImage;

    Ref<EventDataWrapper> eventData;
    Callback<> onCapsuleGenerating;
};
