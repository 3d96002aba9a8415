/*
 * Lets out particles over time and draws them as sprites. A particle stores only what was drawn by
 * lot at its birth; its place, turn and colour are worked out from its age at each draw, so no
 * motion is stepped from frame to frame. Play arms the emitter, OnUpdate moves the clock, streams
 * births and drops the expired, and Draw reads the same clock.
 */
#include "engine/render/particles.h"

#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/scene/binder.h"

REGISTER_WIDGET(Particles);

namespace {

constexpr size_t mostParticles = 1000;
constexpr float shortestLife = 0.01f;
// Too little to see, but it lets one formula serve with drag and without.
constexpr double leastDrag = 1e-4;
// Radians a second across and up. They differ so that a swaying particle does not go round in circles.
constexpr Vec2 swaySpeed{1.7f, 1.1f};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
}

uint64_t NextSeed() {
    static uint64_t seed = 0;
    return ++seed;
}

} // namespace

Particles::Particles() : random(NextSeed()) {}

void Particles::Fields(Binder& b) {
    Graphic::Fields(b);
    b("sprites", sprites)("effect", effect)("colors", colors)("endColor", endColor);
    b("burst", burst)("rate", rate)("duration", duration)("autoPlay", autoPlay)("prewarm", prewarm);
    b("deactivates", deactivates)("area", area)("radius", radius)("trail", trail);
    b("life", life)("speed", speed)("direction", direction)("spread", spread)("outward", outward);
    b("drift", drift)("gravity", gravity)("drag", drag)("sway", sway);
    b("startScale", startScale)("scaleOverLife", scaleOverLife)("alphaOverLife", alphaOverLife);
    b("startRotation", startRotation)("spin", spin)("stretch", stretch);
}

void Particles::OnEnable() {
    if (autoPlay)
        Play();
}

// Nothing is let out until the next update, so that whoever plays it may still place it and set its fields.
void Particles::Play() {
    emitting = true;
    startedAt = clock;
    owed = 0;
    // An empty lastEmitter marks the next Stream as the first, which repeats the burst and the
    // prewarming. Particles already in flight stay.
    lastEmitter.reset();
}

void Particles::Clear() {
    emitting = false;
    particles.clear();
}

void Particles::OnUpdate() {
    if (!IsPlaying())
        return;
    const double seconds = Time::Delta() * std::max(timeScale, 0.0f);
    clock += seconds;
    if (emitting)
        Stream(seconds);
    // Runs after Stream, so births that prewarming dated too far back are gone before they are
    // drawn.
    std::erase_if(particles, [this](const Particle& particle) { return clock - particle.born >= particle.life; });
    if (deactivates && !IsPlaying())
        SetActive(false);
}

void Particles::Stream(double seconds) {
    const Vec2 emitter = trail ? node->WorldPosition() : Vec2(0);
    if (!lastEmitter) {
        for (int count = 0; count < burst; ++count)
            Emit(clock, emitter);
        // Prewarming pretends that the longest life has already passed, so the first frame shows a
        // full stream.
        seconds += prewarm ? std::max(life.x, life.y) : 0;
    }
    // Births are spread over the frame, and along the way that the node has come, so that a fast trail has no gaps.
    for (owed += rate * seconds; owed >= 1;) {
        // With a rate of 10 and 0.25 seconds, 2.5 are owed: one was born 0.15 seconds ago, 60% of
        // the way back to the last place, and one 0.05 seconds ago. The remaining half is carried
        // to the next frame.
        const double ago = --owed / rate;
        Emit(clock - ago, Lerp(emitter, lastEmitter.value_or(emitter), Clamp01(static_cast<float>(ago / seconds))));
    }
    lastEmitter = emitter;
    emitting = rate > 0 && (duration <= 0 || clock - startedAt < duration);
}

void Particles::Emit(double born, Vec2 emitter) {
    // When full, a birth is dropped rather than put off, so no backlog builds up.
    if (particles.size() == mostParticles)
        return;
    const auto pick = [this](Range range) { return Lerp(range.x, range.y, random.Float()); };
    Particle& particle = particles.emplace_back(born, pick(life), emitter);
    const Vec2 heading = Heading(direction + spread * random.Float(-0.5f, 0.5f));
    particle.start = area * Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)} + heading * pick(radius);

    const float distance = glm::length(particle.start);
    const float pace = pick(speed);
    particle.velocity = pace * (outward && distance > 0 ? particle.start / distance : heading);
    // A negative pace flies inwards, and the particle dies on reaching the centre: from 50 away at
    // -100, after 0.5 seconds.
    if (outward && pace < 0)
        particle.life = std::min(particle.life, distance / -pace);
    // Draw divides by the life, so it must not be zero, as it would be for an inward particle born
    // at the centre.
    particle.life = std::max(particle.life, shortestLife);

    particle.scale = pick(startScale);
    particle.rotation = pick(startRotation);
    particle.spin = pick(spin);
    particle.phase = random.Float(0, 360 * degreesToRadians);
    particle.lot = random.Int(0, std::numeric_limits<int>::max());
}

void Particles::Draw(Painter& painter, const DrawState& state) {
    if (sprites.empty() || particles.empty())
        return;
    const Affine fromWorld = node->ToWorld().Inverse();
    for (const Particle& particle : particles) {
        const SpriteFrame* frame = sprites[particle.lot % sprites.size()].Frame();
        if (!frame)
            continue;
        const auto age = static_cast<float>(clock - particle.born);
        const float progress = age / particle.life;
        Affine place =
            PlaceOf(particle, age, frame->size * state.canvasUnit * particle.scale * scaleOverLife(progress));
        // A trail's emitter is kept in world space and brought back into the node's space at each
        // draw, so particles stay behind when the node moves. Without a trail they move with it.
        place.origin += trail ? fromWorld(particle.emitter) : Vec2(0);
        painter.Quad(*frame, state.toScreen * place, {-frame->pivot, 1.0f - frame->pivot},
                     {state.Faded(ColorOf(particle, progress)), effect});
    }
}

Affine Particles::PlaceOf(const Particle& particle, float age, Vec2 size) const {
    // Drag eats the same share of the speed each second, which comes to a shorter time of flight.
    const double friction = std::max<double>(drag, leastDrag);
    // The time of flight left after drag: with a drag of 2, one second counts as 0.43, and no age
    // brings it past 0.5. expm1 stays exact where the friction is tiny.
    const double coasted = -std::expm1(-friction * age) / friction;
    const Vec2 wander(std::sin(particle.phase + swaySpeed.x * age), std::sin(2 * particle.phase + swaySpeed.y * age));
    const Vec2 position = particle.start + particle.velocity * static_cast<float>(coasted) +
                          gravity * static_cast<float>((age - coasted) / friction) + drift * age + sway * wander;
    // With stretch, the sprite points along its velocity, sway left out, and its own rotation and
    // spin are ignored. At a speed of 200, a stretch of 0.1 makes it 20 longer.
    if (stretch == 0)
        return Affine::From(position, particle.rotation + particle.spin * age, size);

    const Vec2 velocity =
        particle.velocity * static_cast<float>(1 - friction * coasted) + gravity * static_cast<float>(coasted) + drift;
    return Affine::From(position, std::atan2(velocity.y, velocity.x) / degreesToRadians,
                        size + Vec2(glm::length(velocity) * std::abs(stretch), 0));
}

Color Particles::ColorOf(const Particle& particle, float progress) const {
    // The remainder of the lot picked the sprite, so the quotient picks the colour, independently:
    // with 3 sprites and 2 colours, lot 7 gives sprite 1 and colour 0. Draw has already returned
    // if there are no sprites to divide by.
    const Color start = colors.empty() ? Color::White() : colors[particle.lot / sprites.size() % colors.size()];
    // An end colour with no opacity means none is set; fading out is left to alphaOverLife.
    const Color now = color * (endColor.a > 0 ? Lerp(start, endColor, progress) : start);
    return now.WithAlpha(now.a * alphaOverLife(progress));
}
