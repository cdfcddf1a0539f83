#pragma once

#include "engine/color.hpp"
#include "engine/geometry.hpp"

#include <cstddef>

namespace tilepop {

class Random;
struct ParticleParams;

/// A quantity that goes evenly from one value to another over a particle's life.
template <class T>
struct Lifelong {
    T start;
    T finish;
};

struct Particle {
    Vec2 source;  ///< Where the emitter stood, for particles that stay behind when it moves.
    float age = 0;
    float lifespan = 0;
    Lifelong<Color> color;
    Lifelong<float> size;
    Lifelong<float> rotation;

    // Of one that flies.
    Vec2 position;
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    // Of one that circles.
    Lifelong<float> radius;
    float angle = 0;
    float degreesPerSecond = 0;
};

struct ParticleLook {
    Vec2 position;
    float size;
    float rotation;
    Color color;
};

/// The rules of one effect: how its particles are born, move and look. Times are seconds.
class ParticleRules {
public:
    explicit ParticleRules(const ParticleParams& params);

    std::size_t maxParticles;
    float duration;
    Blend blend;

    /// Particles a second: a short burst emits them all, a long effect keeps that many alive.
    float rate() const;

    Particle spawn(Vec2 source, Random& random) const;
    void advance(Particle& particle, float seconds) const;
    ParticleLook look(const Particle& particle) const;

private:
    /// A number that each particle draws anew, up to `variance` either side of `mean`.
    struct Varied {
        float mean;
        float variance;

        float draw(Random& random) const;
    };

    struct VariedColor {
        Varied red, green, blue, alpha;

        Color draw(Random& random) const;
    };

    static Varied varied(const ParticleParams& params, const char* name);
    static VariedColor variedColor(const ParticleParams& params, const char* name);

    bool circles_;
    Vec2 gravity_;
    float drag_;
    float colorHold_;
    Varied x_, y_, lifespan_, speed_, angle_, radialAcceleration_, tangentialAcceleration_, degreesPerSecond_;
    Lifelong<Varied> size_, rotation_, radius_;
    Lifelong<VariedColor> color_;
};

}  // namespace tilepop
