#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilepop {

/// Where the maker is found, and the addresses that lead there. A player without a server id is number 0 in them.
struct MakerLinks {
    using PlayerId = std::optional<std::string>;

    std::string_view mailbox;  ///< Of the support, as "name@host".
    std::string_view webHost;
    /// The maker's ids in the three stores.
    std::string_view apple;
    std::string_view google;
    std::string_view amazon;

    /// A new mail, whose address says who writes, from where (a store or a platform) and with which configuration.
    std::string supportMail(const PlayerId& uid, std::string_view origin, std::int64_t configVersion) const;
    std::string faq(const PlayerId& uid) const;
    /// The maker's page in a store; nothing for a store that has none.
    std::optional<std::string> games(std::string_view store) const;
};

}  // namespace tilepop
