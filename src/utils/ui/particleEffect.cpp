/*
 * Plays particle emitters that remove themselves after a computed lifetime, singly or as a list.
 * The list holds handles, so starting or stopping it skips effects that are already gone.
 */
#include "utils/ui/particleEffect.hpp"

#include "engine/engine.hpp"

namespace tilepop {

// A duration of 2 s, a lifespan of 1 s, a variance of 0.5 s and 250 ms extra make 3750 ms, enough
// for the longest-lived last particle.
ParticleEffect::ParticleEffect(Engine& engine, const ParticleParams& params, Millis durationinc)
    : Emitter{engine, params},
      engine_{engine},
      duration_{Seconds{params["duration"] + params["particleLifespan"] + params["particleLifespanVariance"]} +
                durationinc} {
    stop();
}

void ParticleEffect::start(const EmitterStart& options) {
    if (options.group) options.group->insert(*this);
    if (options.position) position(*options.position);
    Emitter::start();
    // A start with keep stops at the first test and leaves hasStarted_ unset, so a later start
    // without it still schedules the removal.
    if (options.keep || std::exchange(hasStarted_, true)) return;
    // Protected, because some effects play over the menus, which outlive the level that cancels all timers.
    engine_.timers.delayProtected(duration_, *this, killer());
}

void ParticleEffects::start(const EmitterStart& options) const {
    for (const auto& effect : list) {
        if (effect) effect->start(options);
    }
}

void ParticleEffects::stop() const {
    for (const auto& effect : list) {
        if (effect) effect->stop();
    }
}

void ParticleEffects::destroy() const {
    for (const auto& effect : list) effect.kill();
}

}  // namespace tilepop
