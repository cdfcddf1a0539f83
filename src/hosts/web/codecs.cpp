// The page's bodies of the framework's codecs. The web build links these in place of umbo/utf8.cpp and umbo/xmime.cpp.

#include "hosts/web/browser.hpp"
#include "umbo/utf8.hpp"
#include "umbo/value.hpp"
#include "umbo/xmime.hpp"

namespace tilepop::umbo {
namespace {

constexpr std::string_view utf8Bridge = "umbo_utf8_js";
constexpr std::string_view xmimeBridge = "umbo_xmime_js";

}  // namespace

// An answer that is not text makes value throw here, and does not pass as an empty string.
std::string utf8::upper(std::string_view text) {
    return callScript(utf8Bridge, "upper", {Value{text}}).text().value();
}

std::string utf8::lower(std::string_view text) {
    return callScript(utf8Bridge, "lower", {Value{text}}).text().value();
}

std::string utf8::sub(std::string_view text, int first, int last) {
    return callScript(utf8Bridge, "sub", {Value{text}, Value{first}, Value{last}}).text().value();
}

// The script has to answer with an integer, or value throws.
int utf8::length(std::string_view text) {
    return callScript(utf8Bridge, "length", {Value{text}}).integer().value();
}

// Raw bytes need not be valid UTF-8, which JSON text has to be, so they cross as characters.
std::string xmime::toBase64(std::string_view bytes) {
    return callScript(xmimeBridge, "toBase64", {Value{bytesToScript(bytes)}}).text().value();
}

// Unlike the other calls, an answer that is not text gives an empty result and does not throw.
std::string xmime::fromBase64(std::string_view text) {
    return bytesFromScript(callScript(xmimeBridge, "fromBase64", {Value{text}}));
}

}  // namespace tilepop::umbo
