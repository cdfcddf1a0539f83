/*
 * Turns an effect's named numbers into rules and applies them to single particles. `spawn` makes
 * all random draws for a particle, so `advance` and `look` are fully determined by what it stored.
 * `advance` changes age and motion, in one of two modes: flying under acceleration, or circling at
 * a given radius. `look` derives everything visible from the share of the lifespan that has
 * passed.
 */
#include "engine/particles/particleRules.hpp"

#include "engine/particles/emitter.hpp"
#include "engine/random.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr float mostParticles = 2000;
// Lower bound for lifespans and durations, both of which are divided by.
constexpr float shortestTime = 0.001f;
/// Particle files name their blending by OpenGL's factors; this destination factor adds light.
constexpr float blendFactorOne = 1;

// A unit vector: 0 degrees gives (1, 0) and 90 gives (0, 1).
Vec2 heading(float degrees) {
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

float at(const Lifelong<float>& value, float share) {
    return value.start + (value.finish - value.start) * share;
}

}  // namespace

// Without variance nothing is taken from `random`, so its sequence does not move on.
float ParticleRules::Varied::draw(Random& random) const {
    return variance == 0 ? mean : random.between(mean - variance, mean + variance);
}

// Variance can carry a channel out of range: a mean of 1 with variance 0.2 may draw 1.2, which
// becomes 1.
Color ParticleRules::VariedColor::draw(Random& random) const {
    const auto channel = [&random](const Varied& value) { return std::clamp(value.draw(random), 0.f, 1.f); };
    return {channel(red), channel(green), channel(blue), channel(alpha)};
}

// For "speed" this reads `speed` and `speedVariance`.
ParticleRules::Varied ParticleRules::varied(const ParticleParams& params, const char* name) {
    return {params[name], params[std::string{name} + "Variance"]};
}

// The channel goes last in both names, as in `startColorRed` and `startColorVarianceRed`. An
// absent mean counts as 1 and not as the usual 0, so an effect that names no colours is opaque
// white.
ParticleRules::VariedColor ParticleRules::variedColor(const ParticleParams& params, const char* name) {
    const auto channel = [&params, stem = std::string{name}](const char* which) {
        const auto mean = params.values.find(stem + which);
        return Varied{mean == params.values.end() ? 1 : mean->second, params[stem + "Variance" + which]};
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

// `maxParticles` is clamped before the cast, as a negative float has no valid `size_t`. Any
// negative duration becomes -1, which means endless, and 0 becomes the shortest time. `colorHold_`
// stays below 1 because `look` divides by what remains. The radius runs from `maxRadius` at birth
// to `minRadius` at the end.
ParticleRules::ParticleRules(const ParticleParams& params)
    : maxParticles{static_cast<std::size_t>(std::clamp(params["maxParticles"], 0.f, mostParticles))},
      duration{params["duration"] < 0 ? -1 : std::max(params["duration"], shortestTime)},
      blend{params["blendFuncDestination"] == blendFactorOne ? Blend::add : Blend::normal},
      circles_{params["emitterType"] == 1},
      gravity_{params["gravityx"], params["gravityy"]},
      drag_{params["drag"]},
      colorHold_{std::clamp(params["colorHold"], 0.f, 0.99f)},
      x_{params["sourcePositionx"], params["sourcePositionVariancex"]},
      y_{params["sourcePositiony"], params["sourcePositionVariancey"]},
      lifespan_{varied(params, "particleLifespan")},
      speed_{varied(params, "speed")},
      angle_{varied(params, "angle")},
      radialAcceleration_{params["radialAcceleration"], params["radialAccelVariance"]},
      tangentialAcceleration_{params["tangentialAcceleration"], params["tangentialAccelVariance"]},
      degreesPerSecond_{varied(params, "rotatePerSecond")},
      size_{varied(params, "startParticleSize"), varied(params, "finishParticleSize")},
      rotation_{varied(params, "rotationStart"), varied(params, "rotationEnd")},
      radius_{varied(params, "maxRadius"), varied(params, "minRadius")},
      color_{variedColor(params, "startColor"), variedColor(params, "finishColor")} {}

// For 100 particles that live 2 s, an endless effect emits 50 a second, and so does one of 10 s.
// One of 0.5 s emits 200 a second, which is all 100 within its duration.
float ParticleRules::rate() const {
    const float lifespan = std::max(lifespan_.mean, shortestTime);
    return static_cast<float>(maxParticles) / (duration < 0 ? lifespan : std::min(duration, lifespan));
}

// The initializers run in the order written, so reordering them changes what a given random
// sequence produces. `position` is relative to the source, which is kept apart.
Particle ParticleRules::spawn(Vec2 source, Random& random) const {
    const float angle = angle_.draw(random);
    return {
        .source = source,
        .lifespan = std::max(lifespan_.draw(random), shortestTime),
        .color = {color_.start.draw(random), color_.finish.draw(random)},
        .size = {size_.start.draw(random), size_.finish.draw(random)},
        .rotation = {rotation_.start.draw(random), rotation_.finish.draw(random)},
        .position = {x_.draw(random), y_.draw(random)},
        .velocity = heading(angle) * speed_.draw(random),
        .radialAcceleration = radialAcceleration_.draw(random),
        .tangentialAcceleration = tangentialAcceleration_.draw(random),
        .radius = {radius_.start.draw(random), radius_.finish.draw(random)},
        .angle = angle,
        .degreesPerSecond = degreesPerSecond_.draw(random),
    };
}

void ParticleRules::advance(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (circles_) {
        particle.angle += particle.degreesPerSecond * seconds;
        return;
    }
    const float distance = particle.position.length();
    // A particle exactly at the centre has no outward direction, so both accelerations along and
    // across it are zero there.
    const Vec2 outward = distance > 0 ? particle.position / distance : Vec2{};
    const Vec2 acceleration = gravity_ + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    // Dividing lets drag slow a particle without ever turning it round: a drag of 2 over 0.5 s
    // halves the velocity. The position then moves by the new velocity.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag_ * seconds);
    particle.position += particle.velocity * seconds;
}

ParticleLook ParticleRules::look(const Particle& particle) const {
    const float share = particle.age / particle.lifespan;
    // Colour stays at its start for the held share and then runs through the whole change: with a
    // hold of 0.5, a share of 0.75 gives 0.25 / 0.5 = 0.5.
    const float colorShare = std::max(0.f, share - colorHold_) / (1 - colorHold_);
    // `advance` leaves the position of a circling particle alone, so it serves as the centre of
    // the orbit.
    const Vec2 orbit = circles_ ? heading(particle.angle) * at(particle.radius, share) : Vec2{};
    // Size is kept from going negative, which variance could cause. `blend` needs its namespace
    // here, as the member of that name hides the function.
    return {
        .position = particle.position + orbit,
        .size = std::max(0.f, at(particle.size, share)),
        .rotation = at(particle.rotation, share),
        .color = tilepop::blend(particle.color.start, particle.color.finish, colorShare),
    };
}

}  // namespace tilepop
