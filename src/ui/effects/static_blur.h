#pragma once

#include "engine/core/routine.h"

class Image;

// Puts a blurred snapshot of the world behind something that should stand out.
class StaticBlur : public Owner {
public:
    static constexpr float fadeSeconds = 0.8f;

    static StaticBlur& Instance();

    // The snapshot is taken once, at the end of this frame, and fades in on the target, which is laid over the whole
    // screen so that the picture stands where the world does.
    void Blur(Ref<Image> target);
    void Unblur();

private:
    Routine TakeSnapshot();

    Ref<Image> targetImage;
    RoutineHandle bluring;
};
