#include "engine/audio/sound.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace tilepop {
namespace {

constexpr int stereo = 2;
constexpr std::size_t streamBlock = 4096;

}  // namespace

void Sound::Closer::operator()(stb_vorbis* decoder) const {
    stb_vorbis_close(decoder);
}

std::shared_ptr<Sound> Sound::open(std::string bytes, bool streamed) {
    auto sound = std::make_shared<Sound>(std::move(bytes), streamed);
    if (!sound->openDecoder()) return nullptr;

    sound->frames_ = stb_vorbis_stream_length_in_samples(sound->decoder_.get());
    sound->rate_ = static_cast<int>(stb_vorbis_get_info(sound->decoder_.get()).sample_rate);
    sound->decoder_.reset();  // A decoder is larger than most sounds.
    return sound->frames_ > 0 && sound->rate_ > 0 ? sound : nullptr;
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
    if (offset() >= block_.size() && (streamed_ || block_.empty())) decodeBlock(streamed_ ? streamBlock : frames_);
    if (frame < blockStart_ || offset() >= block_.size()) return {};
    return std::span{block_}.subspan(offset());
}

void Sound::rewind() {
    if (!streamed_) return;
    if (decoder_) stb_vorbis_seek_start(decoder_.get());
    block_.clear();
    blockStart_ = 0;
}

}  // namespace tilepop
