/*
 * Turns an Ogg Vorbis file held in memory into interleaved 16-bit stereo. `open` reads only the
 * page headers, and the decoder is set up when `framesFrom` first needs samples. A sound that is
 * not streamed is then decoded whole and its decoder dropped; a streamed one keeps it and replaces
 * `block_` piece by piece, with `blockStart_` as the frame where that piece begins.
 */
#include "engine/audio/sound.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace tilepop {
namespace {

constexpr int stereo = 2;
constexpr std::size_t streamBlock = 4096;

constexpr std::string_view pageMark{"OggS\0", 5};
constexpr std::string_view vorbisMark = "\x01vorbis";
// Where things lie in the file's first page, and in any page.
constexpr std::size_t vorbisMarkOffset = 28;
constexpr std::size_t rateOffset = 40;
constexpr std::size_t framesSoFarOffset = 6;

/// Four bytes, the lowest first; 0 beyond the end.
std::int32_t numberAt(std::string_view bytes, std::size_t offset) {
    if (offset + 4 > bytes.size()) return 0;
    std::uint32_t number = 0;
    // The cast keeps bytes above 127 from spreading their sign; 44 AC 00 00 in hex gives 44100.
    for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return static_cast<std::int32_t>(number);
}

}  // namespace

void Sound::Closer::operator()(stb_vorbis* decoder) const {
    stb_vorbis_close(decoder);
}

// Reads the page headers itself: every sound is opened before the first frame, and a decoder is slow to set up.
std::shared_ptr<Sound> Sound::open(std::string bytes, bool streamed) {
    if (!bytes.starts_with(pageMark) || bytes.find(vorbisMark) != vorbisMarkOffset) return nullptr;
    const int rate = numberAt(bytes, rateOffset);
    // The last page's count covers the whole file, so it serves as the length.
    const int frames = numberAt(bytes, bytes.rfind(pageMark) + framesSoFarOffset);
    if (rate <= 0 || frames <= 0) return nullptr;

    auto sound = std::make_shared<Sound>(std::move(bytes), streamed);
    sound->frames_ = frames;
    sound->rate_ = rate;
    return sound;
}

bool Sound::openDecoder() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(bytes_.data());
    decoder_.reset(stb_vorbis_open_memory(bytes, static_cast<int>(bytes_.size()), nullptr, nullptr));
    return decoder_ != nullptr;
}

void Sound::decodeBlock(std::size_t frames) {
    blockStart_ += block_.size() / stereo;
    block_.clear();
    if (!decoder_ && !openDecoder()) return;

    block_.resize(frames * stereo);
    const int decoded = stb_vorbis_get_samples_short_interleaved(decoder_.get(), stereo, block_.data(),
                                                                 static_cast<int>(block_.size()));
    block_.resize(static_cast<std::size_t>(decoded) * stereo);
    if (!streamed_) decoder_.reset();
}

std::span<const std::int16_t> Sound::framesFrom(std::size_t frame) {
    if (frame >= frames_) return {};
    if (frame < blockStart_) rewind();

    const auto offset = [&] { return (frame - blockStart_) * stereo; };
    // At frame 4096 of a stream the first block is used up, so the next is decoded and the offset,
    // worked out anew, is 0. This invalidates spans handed out earlier.
    if (offset() >= block_.size() && (streamed_ || block_.empty())) decodeBlock(streamed_ ? streamBlock : frames_);
    if (frame < blockStart_ || offset() >= block_.size()) return {};
    return std::span{block_}.subspan(offset());
}

void Sound::rewind() {
    if (!streamed_) return;
    if (decoder_) stb_vorbis_seek_start(decoder_.get());
    // Emptied along with the reset, or the next `decodeBlock` would add the old block's size to 0.
    block_.clear();
    blockStart_ = 0;
}

}  // namespace tilepop
