#pragma once

#include "engine/display/group.hpp"
#include "engine/particles/emitter.hpp"
#include "utils/values.hpp"

namespace tilepop {

struct EmitterOptions {
    Number x = 0;
    Number y = 0;
    bool stop = false;     ///< It waits for `start`.
    Millis durationinc{};  ///< Added to its lifetime.
};

struct EmitterStart {
    Group* group = nullptr;  ///< Where it moves to first.
    std::optional<Vec2> position;
    bool keep = false;  ///< It does not remove itself.
};

/// An emitter that removes itself once its particles have died out.
class ParticleEffect : public Emitter {
public:
    /// It is made stopped.
    ParticleEffect(Engine& engine, const ParticleParams& params, Millis durationinc);

    /// The first start without `keep` sets the time of its removal.
    void start(const EmitterStart& options = {});
    void destroy() { kill(); }

    Millis duration() const { return duration_; }

private:
    Engine& engine_;
    Millis duration_;
    bool hasStarted_ = false;
};

/// Effects that play together. It may be kept for longer than they last.
struct ParticleEffects {
    std::vector<Handle<ParticleEffect>> list;

    void start(const EmitterStart& options = {}) const;
    void stop() const;
    void destroy() const;
};

}  // namespace tilepop
