#pragma once

namespace tilepop::umbo {

/// A global event: a video has taken over the screen and the speaker, or has given them back.
enum class Playback { start, end };

}  // namespace tilepop::umbo
