#include "scenes/makerLinks.hpp"

#include "umbo/net.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

/// The id comes from the server, and must not be able to change the address that it is put into.
std::string inAddress(const MakerLinks::PlayerId& uid) {
    return umbo::net::urlencode(uid.value_or("0"));
}

}  // namespace

std::string MakerLinks::supportMail(const PlayerId& uid, std::string_view origin, std::int64_t configVersion) const {
    const std::size_t at = std::min(mailbox.find('@'), mailbox.size());
    return fmt::format("mailto:{}+tabbit.{}.{}.{}{}", mailbox.substr(0, at), inAddress(uid), origin, configVersion,
                       mailbox.substr(at));
}

std::string MakerLinks::faq(const PlayerId& uid) const {
    return fmt::format("https://{}/support/faqs-tabbit/?uid={}", webHost, inAddress(uid));
}

std::optional<std::string> MakerLinks::games(std::string_view store) const {
    if (store == "apple") return fmt::format("https://apps.apple.com/developer/id{}", apple);
    if (store == "google") return fmt::format("https://play.google.com/store/apps/developer?id={}", google);
    if (store == "amazon") return fmt::format("https://www.amazon.com/gp/mas/dl/android?showAll=1&p={}", amazon);
    return std::nullopt;
}

}  // namespace tilepop
