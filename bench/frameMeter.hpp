#pragma once

#include "engine/lifetime.hpp"
#include "engine/render/drawList.hpp"
#include "engine/time.hpp"

#include <set>
#include <utility>

namespace tilepop {

class HeadlessHost;

/// The processor time that this thread has used. Unlike the wall clock's, it leaves out what other programs take.
Millis threadTime();

/// Runs frames as a window would, and finds the slowest. It decodes pictures when the renderer would, and leaves out
/// only the graphics driver's share, which says more about the machine than about the game.
class FrameMeter {
public:
    struct Slowest {
        Millis update{};  ///< Input, the engine's frame, and flattening, which rasterises new glyphs.
        Millis frame{};   ///< The same and the decoding of pictures that are drawn for the first time.
    };

    explicit FrameMeter(HeadlessHost& host) : host_{host} {}

    /// `action` counts towards the first frame.
    void run(Millis time, const Callback& action = {});
    /// Of the frames since the last call.
    Slowest take() { return std::exchange(slowest_, {}); }

private:
    void decodeNewPictures();

    HeadlessHost& host_;
    std::set<std::shared_ptr<Texture>> decoded_;
    DrawList list_;
    Slowest slowest_;
};

}  // namespace tilepop
