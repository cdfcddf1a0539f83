/*
 * Reads from a MIDI file how long the piece lasts and when its sound is cut off. The header gives
 * the ticks of a beat; each track is then walked event by event, adding up the ticks between
 * events. Only tempo, the end and the cuts are kept, and they are converted to time once all the
 * tracks are read, because that takes the final tempo.
 */
#include "assets/sound/midiTiming.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tilepop::assets {
namespace {

constexpr unsigned controlChange = 0xb0;
constexpr unsigned programChange = 0xc0;
constexpr unsigned channelPressure = 0xd0;
constexpr unsigned metaEvent = 0xff;
constexpr unsigned setTempo = 0x51;

// A view that shrinks from the front as it is read. A copy moves on independently, and all reading
// goes through `take`, which checks the length.
class MidiBytes {
public:
    explicit MidiBytes(std::string_view bytes) : rest_{bytes} {}

    [[nodiscard]] bool empty() const { return rest_.empty(); }

    MidiBytes take(std::size_t count) {
        if (count > rest_.size()) {
            throw std::runtime_error{"the MIDI file ends early"};
        }
        const MidiBytes taken{rest_.substr(0, count)};
        rest_.remove_prefix(count);
        return taken;
    }

    MidiBytes chunk() {
        take(4);  // Its name.
        // The length is read first, which moves past it, so the slice starts at the content.
        return take(number(4));
    }

    unsigned number(std::size_t size) {
        unsigned value = 0;
        for (const char byte : take(size).rest_) {
            // The highest byte comes first: 0x01 0xe0 is 480. The cast keeps bytes above 0x7f from
            // being extended with sign bits. Up to four bytes fit.
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    /// Seven bits a byte; the eighth says that more follow.
    unsigned variableNumber() {
        // 0x81 0x48 gives 1 * 128 + 72 = 200.
        unsigned value = 0;
        unsigned byte = 0;
        do {
            byte = number(1);
            value = value << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return value;
    }

private:
    std::string_view rest_;
};

struct Ticks {
    // Half a second, MIDI's tempo for a file that sets none.
    std::chrono::microseconds beat{500'000};
    unsigned end = 0;
    std::vector<unsigned> cuts;
};

void readMetaEvent(MidiBytes& track, unsigned now, Ticks& ticks) {
    const unsigned type = track.number(1);
    // Taken before the type is looked at, so that an event of no interest is skipped with all its
    // data.
    MidiBytes data = track.take(track.variableNumber());
    if (type != setTempo) {
        return;
    }
    // A single beat length converts all the ticks, which would be wrong for a tempo that changes
    // on the way.
    if (now > 0) {
        throw std::runtime_error{"a score keeps one tempo"};
    }
    // Microseconds in three bytes: 0x07 0xa1 0x20 is 500,000, or 120 beats a minute.
    ticks.beat = std::chrono::microseconds{data.number(3)};
}

void readTrack(MidiBytes track, Ticks& ticks) {
    unsigned now = 0;
    while (!track.empty()) {
        // Times are stored as distances from the previous event. Each event is expected to bring
        // its own status byte.
        now += track.variableNumber();
        const unsigned status = track.number(1);
        if (status == metaEvent) {
            readMetaEvent(track, now, ticks);
            continue;
        }
        const unsigned kind = status & 0xf0;
        // These two kinds have one data byte and the other channel events two; a wrong count would
        // shift everything after it.
        MidiBytes data = track.take(kind == programChange || kind == channelPressure ? 1 : 2);
        if (kind == controlChange && data.number(1) == allSoundOff) {
            ticks.cuts.push_back(now);
        }
    }
    // The longest track decides, including any silence before its last event.
    ticks.end = std::max(ticks.end, now);
}

}  // namespace

MidiTiming readMidiTiming(std::string_view file) {
    MidiBytes bytes{file};
    MidiBytes header = bytes.chunk();
    header.take(4);  // The format and the number of tracks.
    const double ticksPerBeat = header.number(2);

    Ticks ticks;
    while (!bytes.empty()) {
        readTrack(bytes.chunk(), ticks);
    }

    MidiTiming timing;
    // Rounded to whole beats, so that a loop stays in time: 7670 ticks at 480 a beat are 15.98
    // beats and count as 16, or 8 seconds at the default tempo.
    timing.length = ticks.beat * std::round(ticks.end / ticksPerBeat);
    for (const unsigned cut : ticks.cuts) {
        // Cuts are not rounded: tick 720 is beat 1.5, or 0.75 seconds.
        timing.cuts.emplace_back(ticks.beat * (cut / ticksPerBeat));
    }
    return timing;
}

}  // namespace tilepop::assets
