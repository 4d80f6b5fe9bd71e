#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/graphics/effect_renderer.h"

namespace engine {

struct Mesh;

/// `Cone` starts within `radius` and flies up to `spread` degrees off `direction`; `Box` does the same
/// from within `box`. `Ring` starts on a circle around `direction`, and flies outwards, `spread` degrees off
/// it.
NAMED_ENUM(EmitterShape, Cone, Box, Ring);
/// `Velocity` draws streaks, or points a mesh's +Z ahead. `Flat` lies square to the emitter's direction.
NAMED_ENUM(ParticleFacing, Camera, Velocity, Flat);

struct Particle {
    // In the world, unless the system is in `localSpace`.
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;  // the emitter's direction at its birth
    float age = 0;
    float lifetime = 1;  // it goes once its age reaches this
    float size = 1;      // metres across, or a mesh's scale
    float angle = 0;
    float spin = 0;
    Color color;
};

/// Emits, moves and draws particles, as sprites or as copies of a mesh. docs/graphics.md lists its fields.
/// One that has nothing to do costs nothing, and its dice are not the game's.
class ParticleSystem : public EffectRenderer {
public:
    static void Describe(Fields<ParticleSystem>& f);

    // These four take in the systems below it too.
    /// Starts from the beginning. A looping system that is already emitting carries on.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    void Clear();
    /// Emitting, or with particles left.
    bool IsAlive() const;

    /// Emitting: false after `Stop`, and once a system that does not loop has run its `duration`.
    bool IsPlaying() const { return playing; }
    /// Adds particles now, playing or not.
    void Emit(int count);
    /// The same, as if its object stood there.
    void EmitAt(Vec3 position, Quat rotation, int count);

    /// The live particles, which may be changed.
    std::vector<Particle>& Particles() {
        placedFresh = false;
        return particles;
    }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Sighting& sighting) const override;

    bool looping = false;
    float rate = 0;  // particles a second

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    bool Advance() override;

    void Begin();
    void RunEmitter(float seconds);
    void Spawn(Vec3 position, Quat rotation, float age);
    void Move(Particle& particle, float seconds, std::vector<Ref<Object>>& struck) const;
    void TellOfCollisions(const std::vector<Ref<Object>>& struck);
    float Roll(Vec2 range) { return dice.Range(range.x, range.y); }
    float Scale() const;

    /// A particle where it is now, in the world, and its size; its colour is as it was born.
    Particle Placed(const Particle& particle) const;
    /// The particle at `index` as it looks now, in the world.
    Particle Shown(size_t index) const;
    void SubmitMesh(DrawList& list, const Sighting& sighting, const Particle& shown) const;
    void SubmitSprite(DrawList& list, const Sighting& sighting, const Particle& shown) const;

    bool playOnAwake = true;
    bool realTime = false;
    bool destroyWhenDone = false;
    float startDelay = 0;
    float duration = 1;
    int burst = 0;  // at the start of each cycle
    float ratePerMetre = 0;
    int maxParticles = 500;

    EmitterShape emitter = EmitterShape::Cone;
    Vec3 direction = kUp;
    float spread = 25;
    float radius = 0;
    Vec3 box = kOne;
    bool localSpace = false;

    // Each particle draws its own from these ranges.
    Vec2 lifetime{1, 1};
    Vec2 speed{2, 2};
    Vec2 size{0.3f, 0.3f};
    Vec2 spin;  // degrees a second
    std::vector<Color> colors;

    float gravity = 0;  // a share of the real thing
    float drag = 0;     // the share of its speed that is lost in a second, compounded
    Curve sizeOverLife;
    std::vector<Color> colorOverLife;  // evenly spaced

    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.05f;  // the seconds of travel that a streak shows
    Asset<Mesh> mesh;

    LayerMask collidesWith;
    bool hitsTriggers = false;
    float bounce = 0.3f;
    bool dieOnCollision = false;
    /// Calls `OnParticleCollision` on both objects, once a frame for each thing that was hit.
    bool sendCollisionMessages = false;

    std::vector<Particle> particles;
    // Each particle as `Placed` put it when the bounds were last measured, which drawing takes up while the
    // particles and the object's placement are unchanged.
    mutable std::vector<Particle> placed;
    mutable bool placedFresh = false;
    RandomStream dice;
    bool playing = false;
    bool burstDue = false;
    bool merelyHidden = false;  // last disabled by its own switch rather than with its object
    float cycleTime = 0;        // negative during the delay
    float owed = 0;             // the part of a particle that the rates have earned
    std::optional<Vec3> lastPosition;
};

}  // namespace engine
