/*
 * Simulates one particle effect and draws it as textured quads. Each frame event moves the living
 * particles, removes the expired ones and then emits new ones, while `draw` only reads the result.
 * `ParticleRules` decides how a particle is born, moves and looks; the code here decides how many
 * are due and in which coordinates they stay behind.
 */
#include "engine/particles/emitter.hpp"

#include "engine/display/group.hpp"
#include "engine/engine.hpp"
#include "engine/particles/particleRules.hpp"
#include "engine/render/drawList.hpp"

#include <algorithm>

namespace tilepop {

float ParticleParams::operator[](std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

struct Emitter::System {
    ParticleRules rules;
    Picture picture;
    const Screen& screen;
    Random& random;
    std::optional<bool> absolute;
    std::vector<Particle> particles;
    bool emitting = false;
    float age = 0;
    float owed = 0;  // The fraction of a particle that is due.

    /// From the coordinates in which emitted particles stay to the content's.
    Transform space(const Emitter& emitter) const {
        if (!absolute) return emitter.toContent();
        return *absolute || !emitter.parent() ? Transform{} : emitter.parent()->toContent();
    }

    /// Where the emitter stands in those coordinates.
    Vec2 source(const Emitter& emitter) const {
        if (!absolute) return {};
        return *absolute ? emitter.localToContent() : emitter.position();
    }

    // Expired particles go before new ones come, which frees their places under `maxParticles`.
    // New ones are not advanced until the next frame, so they are first drawn at age 0.
    void advance(float seconds, const Emitter& emitter) {
        for (Particle& particle : particles) rules.advance(particle, seconds);
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
        if (emitting) emit(seconds, emitter);
    }

    void emit(float seconds, const Emitter& emitter) {
        const bool ends = rules.duration >= 0 && age + seconds >= rules.duration;
        // The last step counts only up to the end: with a duration of 1 s, an age of 0.95 and a
        // step of 0.1, it adds 0.05 s worth of particles.
        owed += rules.rate() * (ends ? rules.duration - age : seconds);
        age += seconds;
        emitting = !ends;

        const Vec2 origin = source(emitter);
        // Rounds to the nearest whole and carries the rest: 2.4 emits two and leaves 0.4, 2.6
        // emits three and leaves -0.4. A burst whose sum falls just short of a whole number still
        // emits its last particle.
        for (; owed >= 0.5f; owed -= 1) {
            // `owed` shrinks even when there is no room, so no backlog bursts out later.
            if (particles.size() < rules.maxParticles) particles.push_back(rules.spawn(origin, random));
        }
    }
};

Emitter::Emitter(Engine& engine, const ParticleParams& params)
    : system_{std::make_unique<System>(System{ParticleRules{params}, engine.pictures.load(params.textureFileName),
                                              engine.screen, engine.decor, params.absolutePosition})} {
    system_->particles.reserve(system_->rules.maxParticles);
    engine.events.listen<FrameEvent>(*this, [this](const FrameEvent& frame) {
        system_->advance(static_cast<float>(Seconds{frame.step}.count()), *this);
    });
    start();
}

Emitter::~Emitter() = default;

// Particles already under way stay; only the emission starts over.
void Emitter::start() {
    system_->emitting = true;
    system_->age = system_->owed = 0;
}

void Emitter::stop() {
    system_->emitting = false;
}

std::size_t Emitter::particleCount() const {
    return system_->particles.size();
}

void Emitter::draw(DrawList& list, const Placement& placement) const {
    const Picture& picture = system_->picture;
    if (!picture || system_->particles.empty()) return;

    constexpr Rect unitSquare{-0.5f, -0.5f, 0.5f, 0.5f};
    const Transform spaceToPixels = system_->screen.contentToPixels() * system_->space(*this);
    const Vec2 here = system_->source(*this);
    // Scales the longer side to 1, so a 64 by 32 picture at size 20 is drawn 20 by 10.
    const Vec2 shape = picture.size / std::max(picture.size.x, picture.size.y);
    for (const Particle& particle : system_->particles) {
        const ParticleLook look = system_->rules.look(particle);
        Transform transform = placement.transform * Transform::place(look.position, look.rotation, shape * look.size);
        // Added in pixels after the placement, so the emitter's own turn and scale do not bend the
        // trail. For particles that stay with the emitter both points are zero and nothing shifts.
        transform.origin += spaceToPixels.applyToOffset(particle.source - here);
        list.addQuad(picture.texture, system_->rules.blend, cornersOf(unitSquare, transform), picture.uv, look.color,
                     placement.alpha);
    }
}

}  // namespace tilepop
