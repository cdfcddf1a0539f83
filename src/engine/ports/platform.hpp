#pragma once

#include "engine/ports/clock.hpp"
#include "engine/ports/files.hpp"
#include "engine/ports/http.hpp"
#include "engine/ports/system.hpp"

namespace tilepop {

class Speaker;

/// Everything that a host supplies. The world reaches the game through these and through input, and in no other way.
struct Platform {
    Clock& clock;
    Files& files;
    Http& http;
    System& system;
    Speaker* speaker = nullptr;  ///< Without one the game runs silent.
};

}  // namespace tilepop
