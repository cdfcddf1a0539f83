#pragma once

#include "engine/particles/emitter.hpp"

namespace tilepop::umbo {
class Log;
}

namespace tilepop::pex {

/// The parameters in the text of a particle file, with the texture that the file names.
ParticleParams parse(std::string_view text);

/// Reads a packaged particle file; `texture`, unless empty, replaces the file's own. A missing file gives a set without
/// values.
ParticleParams load(Engine& engine, umbo::Log& log, std::string_view path, std::string_view texture = {});

}  // namespace tilepop::pex
