#pragma once

#include "server/api/documents.hpp"
#include "server/options.hpp"
#include "server/social/profile.hpp"

namespace tilepop::server {

class Form;

/// The game's API without the HTTP around it. Each call is one transaction; any thread may make one.
class Api {
public:
    /// Throws when there is no "config" document.
    Api(const Options& options, Database& database, ProfileSource profileSource);

    /// A call that is refused is answered with an `error` word and changes nothing.
    JsonDocument answer(std::string_view method, const Form& form, EpochSeconds now);

private:
    Json dispatch(std::string_view method, const Form& form, EpochSeconds now);

    Options options_;
    Database& database_;
    ProfileSource profileSource_;
    DocumentFolder documents_;
};

}  // namespace tilepop::server
