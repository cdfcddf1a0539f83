/*
 * Collects ids and the places that show their names in a batch, and asks for the unknown ones in a
 * single request. `id` shows a known name or a placeholder straight away; the answer fills the
 * shared directory and then updates the targets that still live. Ids must be registered before
 * `start`, which sends the list as it stands.
 */
#include "data/names.hpp"

#include "data/data.hpp"
#include "umbo/core.hpp"
#include "umbo/utf8.hpp"

namespace tilepop {

/// Shared with the request, which may outlive the lookup.
struct NameLookup::Batch {
    struct Target {
        Watch owner;
        Setter show;
        std::function<float()> width;
    };

    // Held by reference, so the directory must outlive any request that still holds the batch.
    NameDirectory& directory;
    umbo::Logger log;
    std::string placeholder;
    NameOptions options;
    std::vector<std::string> ids;
    std::map<std::string, std::vector<Target>> targets;

    void receive(const umbo::Reply& reply);
    void fire(const std::string& id, const std::string& name) const;
    void fireTo(const Target& target, std::string name) const;
};

// An entry is either the name itself or an object with the name under "n". Entries without a text
// are passed over, and after an error the placeholders stay.
void NameLookup::Batch::receive(const umbo::Reply& reply) {
    if (const auto error = reply.error()) return log.warning("q:getNames:failed", *error);

    for (const auto& [key, entry] : reply.members()) {
        const auto name = (entry.isObject() ? entry["n"] : entry).text();
        if (!name) continue;
        const std::string id{key};
        // Stored before the targets hear of it, so that one which registers the same id again
        // finds the name known.
        directory.names[id] = *name;
        fire(id, *name);
    }
}

void NameLookup::Batch::fire(const std::string& id, const std::string& name) const {
    if (!targets.contains(id)) return log.warning("q:fire no obj", id);

    const std::vector<Target> registered = targets.at(id);  // A target may register another.
    for (const Target& target : registered) {
        if (target.owner.alive()) fireTo(target, name);
    }
}

void NameLookup::Batch::fireTo(const Target& target, std::string name) const {
    if (options.maxlen && static_cast<int>(name.size()) > *options.maxlen) {
        name = umbo::utf8::sub(name, 1, *options.maxlen - 2) + "..";
    }
    target.show(name);
    if (!options.maxw || !target.width) return;

    // The width can be measured only for what the target shows, so each round shows a shorter text
    // and measures again. The last one tried is ".." alone, even if that is still too wide.
    for (int kept = umbo::utf8::length(name) - 2; kept >= 0 && target.width() > *options.maxw; --kept) {
        target.show(umbo::utf8::sub(name, 1, kept) + "..");
    }
}

NameLookup::NameLookup(Data& data, NameDirectory& directory, umbo::Logger log, std::string placeholder,
                       NameOptions options)
    : data_{data}, batch_{std::make_shared<Batch>(Batch{directory, std::move(log), std::move(placeholder), options})} {}

void NameLookup::id(const std::string& id, const Owner& owner, Setter show, std::function<float()> width) {
    // The target must be in the map first, since `fire` looks it up there.
    batch_->targets[id].push_back({owner.watch(), std::move(show), std::move(width)});

    const auto& known = batch_->directory.names;
    if (known.contains(id)) return batch_->fire(id, known.at(id));
    batch_->ids.push_back(id);
    batch_->fire(id, batch_->placeholder + " " + id);
}

void NameLookup::start() {
    if (batch_->ids.empty()) return;
    data_.qapi(batch_->directory.method, {{"list", umbo::Array::join(batch_->ids, ",")}}, data_,
               [batch = batch_](const umbo::Reply& reply) { batch->receive(reply); });
}

}  // namespace tilepop
