#pragma once

#include "umbo/events.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Data;

struct NameOptions {
    std::optional<int> maxlen;  ///< A name of more bytes is cut to this many characters, ".." included.
    std::optional<float> maxw;  ///< A wider name is shortened, in targets that tell their width.
};

/// The names of players, or of teams, that are known in this run.
struct NameDirectory {
    std::string method;
    std::string placeholderKey;
    std::map<std::string, std::string> names;
};

/// Turns the ids of one list into names with one request; `Data::QNames` and `Data::QTNames` make one. Register each id
/// and call `start`. The lookup need not be kept after that.
class NameLookup {
public:
    using Setter = std::function<void(const std::string& name)>;

    NameLookup(Data& data, NameDirectory& directory, umbo::Logger log, std::string placeholder, NameOptions options);

    /// Shows the name at once when it is known, and else a placeholder until the server has answered.
    void id(const std::string& id, const Owner& owner, Setter show, std::function<float()> width = {});
    void start();

private:
    struct Batch;

    Data& data_;
    std::shared_ptr<Batch> batch_;
};

}  // namespace tilepop
