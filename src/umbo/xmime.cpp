/*
 * Converts bytes to Base64 and back by passing bits through a `BitQueue`, 8 in and 6 out or the
 * reverse. Both directions take a group out as soon as it is complete, so only a few bits ever
 * wait in the queue.
 */
#include "umbo/xmime.hpp"

namespace tilepop::umbo::xmime {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// Bits that go in and come out in groups of different widths.
class BitQueue {
public:
    int size() const { return size_; }

    void push(unsigned bits, int width) {
        bits_ = bits_ << width | bits;
        size_ += width;
    }

    unsigned pop(int width) {
        size_ -= width;
        // Bits already taken stay above `size_` in the word, so the mask is needed to cut them
        // off.
        return bits_ >> size_ & ((1u << width) - 1);
    }

private:
    unsigned bits_ = 0;
    int size_ = 0;
};

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    BitQueue queue;
    for (const char byte : bytes) {
        // Without the cast a negative `char` would sign-extend and spoil the bits queued before
        // it.
        queue.push(static_cast<unsigned char>(byte), 8);
        while (queue.size() >= 6) text += alphabet[queue.pop(6)];
    }
    // For the single byte "M" (01001101), 010011 gives "T", the remaining 01 is filled up to
    // 010000 for "Q", and padding makes "TQ==".
    if (queue.size() > 0) {
        queue.push(0, 6 - queue.size());
        text += alphabet[queue.pop(6)];
    }
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string bytes;
    BitQueue queue;
    for (const char character : text) {
        const std::size_t value = alphabet.find(character);
        if (value == std::string_view::npos) continue;
        queue.push(static_cast<unsigned>(value), 6);
        // One check is enough: fewer than 8 bits were waiting, so 6 more complete at most one
        // byte.
        if (queue.size() >= 8) bytes += static_cast<char>(queue.pop(8));
    }
    return bytes;
}

}  // namespace tilepop::umbo::xmime
