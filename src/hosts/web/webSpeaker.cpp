#include "hosts/web/webSpeaker.hpp"

#include <emscripten.h>

// Samples are too many to travel as JSON.
// clang-format off
EM_JS(std::size_t, speakerRoom, (int sampleRate), { return speaker.room(sampleRate); })
EM_JS(void, speakerPlay, (const std::int16_t* samples, std::size_t count), {
    speaker.play(new Int16Array(HEAP16.buffer, samples, count));
})
// clang-format on

namespace tilepop {

std::size_t WebSpeaker::room() {
    return speakerRoom(sampleRate);
}

void WebSpeaker::play(std::span<const std::int16_t> samples) {
    if (!samples.empty()) speakerPlay(samples.data(), samples.size());
}

}  // namespace tilepop
