#pragma once

#include "server/api/call.hpp"
#include "server/social/profile.hpp"

namespace tilepop::server {

/// A way into an account that the caller has proved to be theirs.
struct Login {
    std::string kind;  ///< "device" or "fb".
    std::string hash;
    JsonDocument profile;  ///< Of a social login.
};

/// What the database knows a login by.
std::string loginHash(std::string_view kind, std::string_view key);

/// Reads the login of a "connect". A device's key is its own proof; a social one needs the network's word.
Login verifiedLogin(const Form& form, const ProfileSource& profileSource);

/// The method "connect": opens a session, links the login to the caller's account or reports a collision.
Json connect(const Call& call, const Login& login);

/// The player whose token came with the call; refuses it as "expired" when there is none.
Id authenticate(const Call& call);

}  // namespace tilepop::server
