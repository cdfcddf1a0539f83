#pragma once

#include "engine/display/node.hpp"
#include "engine/render/picture.hpp"
#include "engine/time.hpp"

#include <map>

namespace tilepop {

class Engine;

/// One particle effect, as read from a ".pex" file. docs/assets.md lists the names that count.
struct ParticleParams {
    std::map<std::string, float, std::less<>> values;
    std::string textureFileName;
    /// Where emitted particles stay: on the stage (true), in the emitter's group (false), so that an emitter that moves
    /// in it leaves a trail, or with the emitter (not given).
    std::optional<bool> absolutePosition;

    /// 0 for a name that is absent.
    float operator[](std::string_view name) const;
};

/// Emits particles from its creation, and from each `start`, until its `duration` is over (never, when that is -1).
/// It takes no touches and does not count towards its parent's bounds.
class Emitter : public Node {
public:
    Emitter(Engine& engine, const ParticleParams& params);
    ~Emitter() override;

    void start();
    /// Particles that are under way live out their time.
    void stop();

    std::size_t particleCount() const;

    std::optional<Rect> extent() const override { return std::nullopt; }
    void draw(DrawList& list, const Placement& placement) const override;

private:
    struct System;
    std::unique_ptr<System> system_;
};

}  // namespace tilepop
