/*
 * A hidden template is copied once into a fixed set of sparks, and each spark then keeps itself
 * going: when its flight completes, it starts another with a new direction, delay, colour and
 * size. The flights all belong to one scope, which is ended on disabling; enabling launches the
 * whole set again.
 */
#include "ui/effects/radial_ui_particle_emitter.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(RadialUIParticleEmitter);

void RadialUIParticleEmitter::Fields(Binder& b) {
    b("particleReference", particleReference)("count", count)("radius", radius)("flightTime", flightTime);
    b("randomColor", randomColor)("randomScale", randomScale)("minScale", minScale)("maxScale", maxScale);
}

void RadialUIParticleEmitter::OnCreate() {
    particleReference->SetActive(false);
    for (int index = 0; index < count; ++index) {
        particles.push_back(particleReference->node->Copy(node)->Get<Image>());
        particles.back()->SetActive(true);
    }
}

void RadialUIParticleEmitter::OnEnable() {
    for (const Ref<Image>& particle : particles)
        Fly(particle);
}

void RadialUIParticleEmitter::Fly(Ref<Image> particle) {
    const Vec2 target = Random().Direction() * radius;
    // With a flight time of 1, a round lasts between 1 and 1.5 s, so the sparks soon fall out of
    // step instead of bursting together.
    const float delay = Random().Float(0, flightTime / 2);
    particle->color = RandomColor().WithAlpha(1);
    particle->node->SetAnchoredPosition(Vec2(0));
    particle->node->SetSize(Vec2(Lerp(minScale, maxScale, randomScale(Random().Float()))));

    Tween::Sequence(&flights)
        .Insert(delay, Tween::MoveAnchored(particle->node, target, flightTime).Eased(Ease::OutSine))
        .Insert(delay, Tween::Fade(particle, 0, flightTime).Eased(Ease::InExpo))
        .OnComplete(this, [this, particle] { Fly(particle); });
}

Color RadialUIParticleEmitter::RandomColor() const {
    // The list needs at least one colour, as `at` throws on an empty one. With three stops, a
    // place of 1.25 gives stop 1 and a blend a quarter of the way to stop 2; at the very end,
    // `min` keeps the second index at 2.
    const int last = static_cast<int>(randomColor.size()) - 1;
    const float place = Random().Float(0, static_cast<float>(last));
    const int stop = ToInt(place);
    return Lerp(randomColor.at(stop), randomColor.at(std::min(stop + 1, last)), place - static_cast<float>(stop));
}
