#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "engine/tween/ease.h"

#include <optional>

// A swarm of small pictures, on a canvas or in the world. Lengths are in the node's units and angles in degrees.
// Disabling it clears it. It has a generator of its own, so that no effect disturbs the game's luck.
class Particles : public Graphic {
public:
    // Each particle gets its own value between the two. In layouts: "1 2", or one number.
    using Range = Vec2;

    Particles();
    void Fields(Binder& b) override;
    void Draw(Painter& painter, const DrawState& state) override;

    // Play lets off the burst and starts the stream. After Stop, those in the air live out their lives.
    void Play();
    void Stop() { emitting = false; }
    void Clear();
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }

    // Each takes one of the sprites and one of the colours, and turns to the end colour, if any, as it ages.
    std::vector<Sprite> sprites;
    SpriteEffect effect = SpriteEffect::None;
    std::vector<Color> colors;
    Color endColor{0, 0, 0, 0};

    // When they come.
    int burst = 0;
    float rate = 0;           // A second.
    float duration = 0;       // Of the stream; 0 for no end.
    bool autoPlay = true;     // Whenever it is enabled.
    bool prewarm = false;     // Starts as if it had long been playing.
    bool deactivates = false; // Switches its node off when the last one has gone.
    float timeScale = 1;

    // Where: in a box round the node, and so far from there. A trail stays behind when the node moves.
    Vec2 area{0};
    Range radius{0};
    bool trail = false;

    // How they move: within a fan round a direction, or outward from the node, which a negative speed makes inward.
    Range life{1};
    Range speed{0};
    float direction = 90;
    float spread = 360;
    bool outward = false;
    Vec2 drift{0};
    Vec2 gravity{0};
    float drag = 0;
    Vec2 sway{0}; // How far they wander to and fro.

    // Their shape, with scales relative to the sprite's own size. The curves run from birth at 0 to death at 1.
    Range startScale{1};
    Curve scaleOverLife{{{0, 1}, {1, 1}}};
    Curve alphaOverLife{{{0, 1}, {0.6f, 1}, {1, 0}}};
    Range startRotation{0};
    Range spin{0};
    float stretch = 0; // Makes streaks, longer by the way they go in so many seconds.

private:
    // Only its birth is kept. Where it is now is worked out when it is drawn, so an unseen swarm costs next to nothing.
    struct Particle {
        double born;
        float life;
        Vec2 emitter; // In the world; for trails.
        Vec2 start;
        Vec2 velocity;
        float scale;
        float rotation;
        float spin;
        float phase;
        size_t lot; // Picks its sprite and colour.
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void OnUpdate() override;

    void Stream(double seconds);
    void Emit(double born, Vec2 emitter);
    Affine PlaceOf(const Particle& particle, float age, Vec2 size) const;
    Color ColorOf(const Particle& particle, float progress) const;

    RandomGenerator random;
    std::vector<Particle> particles;
    bool emitting = false;
    double clock = 0;
    double startedAt = 0;
    double owed = 0; // The part of a particle that the stream has yet to let out.
    std::optional<Vec2> lastEmitter;
};
