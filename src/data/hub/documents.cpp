// The configuration documents: the server's newest where one has come, and else the packaged one.

#include "data/data.hpp"
#include "umbo/device.hpp"

namespace tilepop {

using umbo::Params;
using umbo::Reply;
using umbo::Value;

namespace {

// Stands in when neither source has the document, so callers get an empty object to read from.
ConfigRecord emptyRecord() {
    return {.data = Value{Params{}}};
}

}  // namespace

// Looks in the cache first, then in the kept server documents, then in the package. Though const,
// it fills the cache `documents_`. A document found nowhere is not cached, so the next call tries
// the file again.
ConfigRecord Data::config(const std::string& id) const {
    if (const auto known = documents_.find(id); known != documents_.end()) return known->second;

    const Value stored = config_.value(id);
    const auto record =
        configKept(id) ? ConfigRecord{stored["v"].integer64().value_or(0), Value{stored["data"]}} : packaged(id);
    if (record) documents_[id] = *record;
    return record.value_or(emptyRecord());
}

bool Data::configKept(const std::string& id) const {
    return config_.value(id)["data"].isObject();
}

std::optional<ConfigRecord> Data::packaged(const std::string& id) const {
    const std::string path = cfgdir_ + id + ".json";
    const auto text = services_.device.fileLoad(path);
    if (!text) {
        log_.warning("config:file failed to load ", path);
        return std::nullopt;
    }
    const auto document = JsonDocument::parse(*text);
    if (!document) {
        log_.warning("config:file failed to decode JSON data of", path);
        return std::nullopt;
    }
    log_.warning("config:item FILE readed", id, path, text->size());
    return ConfigRecord{.data = *document};
}

// Takes over the answers that carry an object under "data". Others, such as errors, are skipped
// and leave the earlier document in use.
void Data::keepDocuments(const Params& answers) {
    for (const auto& [id, answer] : answers) {
        if (!answer["data"].isObject()) continue;
        config_.set(id, answer);
        // The cached record must go before config() is called below, or `cfg_` would be read from
        // the old document.
        documents_.erase(id);
        if (id == "config") cfg_ = GameConfig::read(config(id));
    }
    config_.save();
}

void Data::config(const std::string& id, const Owner& owner, std::function<void(const ConfigRecord&)> callback) {
    // Sends the version in use along with the id.
    qapi("config", {{"id", id}, {"v", config(id).v}}, *this,
         [this, id, caller = owner.watch(), callback = std::move(callback)](const Reply& reply) {
             // The answer is kept even when the caller is gone. A living caller gets the current
             // document, also after an error.
             keepDocuments({{id, reply}});
             if (caller.alive()) call(callback, config(id));
         });
}

void Data::configs(const std::vector<std::string>& ids, const Owner& owner,
                   std::function<void(const Documents&)> callback) {
    // Reads the documents when it runs, not when it is made, so it delivers what keepDocuments()
    // has just taken over.
    auto answer = owner.guard([this, ids, callback = std::move(callback)] {
        Documents current;
        for (const std::string& id : ids) current[id] = config(id);
        call(callback, current);
    });
    // Without an active hub no request is made, and the caller gets the local documents at once.
    if (!active()) return answer();

    Params versions;
    for (const std::string& id : ids) versions[id] = config(id).v;
    log_.debug("configs >>", Value{versions}.dump());
    qapi("configs", versions, *this, [this, answer](const Reply& reply) mutable {
        keepDocuments(umbo::toParams(reply));
        answer();
    });
}

void Data::syncConfigs() {
    configs({"config", "locales", "layouts", "achieves", "fontfix", "ads"}, *this, [this](const Documents& documents) {
        // All six are announced, whether or not their version changed.
        for (const auto& [id, record] : documents) {
            log_.debug("config <<", id, record.v);
            fireup(id, record);
        }
    });
}

}  // namespace tilepop
