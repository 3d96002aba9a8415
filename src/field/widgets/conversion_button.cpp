/*
 * Makes a node pulse by setting its scale from a sine and a cosine of the clock on each update.
 */
#include "field/widgets/conversion_button.h"

#include "engine/core/time.h"
#include "engine/scene/binder.h"

REGISTER_COMPONENT(ConversionButton);

namespace {

Vec2 Wobble(TypeConversionButton type, double angle) {
    const auto sine = static_cast<float>(std::sin(angle));
    const auto cosine = static_cast<float>(std::cos(angle));
    switch (type) {
    // The jelly types move the axes a quarter turn apart, so at angle 0 JellySin gives {0, 1}; the
    // ball types move both alike.
    case TypeConversionButton::JellySin: return {sine, cosine};
    case TypeConversionButton::JellyCos: return {cosine, sine};
    case TypeConversionButton::BallSin: return Vec2(sine);
    case TypeConversionButton::BallCos: return Vec2(cosine);
    }
    return Vec2(0);
}

} // namespace

void ConversionButton::Fields(Binder& b) {
    b("typeButton", typeButton)("speed", Speed)("rangeForceX", RangeForceX)("rangeForceY", RangeForceY);
    b("sizeDefault", SizeDefault)("pause", Pause);
}

void ConversionButton::OnCreate() {
    baseLocalScale = node->Scale();
    // -1 stands for the node's own scale.
    scaleDefault = SizeDefault == -1 ? baseLocalScale : Vec2(SizeDefault);
}

void ConversionButton::OnUpdate() {
    const Vec2 wobble = Wobble(typeButton, Time::Real() * Speed) * Vec2(RangeForceX, RangeForceY);
    // With a default of 1 and forces of 0.1, the scale runs from 0.9 to 1.1. A pause restores the
    // node's original scale, not SizeDefault.
    node->SetScale(Pause ? baseLocalScale : scaleDefault + wobble);
}
