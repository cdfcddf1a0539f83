#include "data/storage.hpp"

#include "umbo/device.hpp"

namespace tilepop {
namespace {

using umbo::Params;
using umbo::Value;

std::optional<int> entryOf(const Amounts& amounts, const std::string& key) {
    const auto found = amounts.find(key);
    if (found == amounts.end()) return std::nullopt;
    return found->second;
}

}  // namespace

Storage::Storage(umbo::Device& device, umbo::Log& log, std::string name, std::optional<Schema> schema)
    : device_{device}, log_{log.px("data.storage")}, name_{std::move(name)}, cfg_{std::move(schema)} {
    reset();
}

void Storage::load() {
    const std::string text = device_.dataLoad(file()).value_or("");
    const auto document = JsonDocument::parse(text);
    if (!document && !text.empty()) {
        log_.warning("not JSON, kept aside as", file() + ".bad");
        device_.dataSave(text, file() + ".bad");
    }
    setup(document.value_or(JsonDocument{}));
    fireAll();
}

void Storage::save() const {
    device_.dataSave(content().dump(), file());
}

void Storage::setup(JsonView content) {
    if (!cfg_) {
        data_ = umbo::toParams(content);
        return;
    }
    set_.clear();
    for (const auto& [key, fallback] : cfg_->set) set_[key] = content["set"][key].integer().value_or(fallback);

    inc_ = readAmounts(content["inc"]);
    std::erase_if(inc_, [this](const auto& entry) { return !counted(entry.first); });
    delta_ = readAmounts(content["delta"]);
    std::erase_if(delta_, [this](const auto& entry) { return !set_.contains(entry.first) && !counted(entry.first); });
}

Value Storage::content() const {
    return cfg_ ? Params{{"set", set_}, {"inc", inc_}, {"delta", delta_}} : data_;
}

bool Storage::stores(const std::string& key) const {
    return cfg_ ? set_.contains(key) || inc_.contains(key) : value(key).exists();
}

bool Storage::has(const std::string& key) const {
    return stores(key) || counted(key);
}

Value Storage::value(const std::string& key) const {
    if (cfg_) return cappedSum(amountOf(set_, key), amountOf(inc_, key));
    const auto found = data_.find(key);
    return found == data_.end() ? Value{} : found->second;
}

void Storage::set(const std::string& key, const Value& value) {
    const Value old = this->value(key);
    if (value == old) return;

    if (!cfg_) {
        data_[key] = value;
    } else if (const auto number = value.integer(); number && counted(key)) {
        delta_[key] = inc_[key] = cappedSum(inc_[key], *number - old.integer().value_or(0));
    } else if (number) {
        delta_[key] = set_[key] = *number;
    }
    fireIfChanged(key, old);
}

int Storage::inc(const std::string& key, int change) {
    const int sum = cappedSum(value(key).integer().value_or(0), change);
    set(key, sum);
    return sum;
}

int Storage::max(const StorageKey<int>& key, int least) {
    if (get(key) < least) set(key, least);
    return get(key);
}

void Storage::fireAll() {
    for (const std::string& key : names<Change>()) {
        if (has(key)) fireup(key, Change{value(key)});
    }
}

void Storage::fireIfChanged(const std::string& key, const Value& old) {
    const Value now = value(key);
    if (now != old) fireup(key, Change{now, old});
}

void Storage::apply(JsonView reply, const Commit& commit) {
    if (!cfg_) return;
    for (const auto& [key, confirmed] : readAmounts(reply)) {
        const Value old = value(key);
        merge(key, confirmed, commit);
        fireIfChanged(key, old);
    }
}

void Storage::merge(const std::string& key, int confirmed, const Commit& commit) {
    if (counted(key)) {
        const int rest = cappedSum(amountOf(inc_, key), -amountOf(commit.inc, key));
        set_[key] = confirmed;
        inc_.erase(key);
        delta_.erase(key);
        if (rest != 0) delta_[key] = inc_[key] = rest;
        return;
    }

    const auto pending = entryOf(delta_, key);
    const bool changedSinceCommit = pending && pending != entryOf(commit.data, key);
    const bool overtaken = cfg_->max.contains(key) && pending <= confirmed;
    if (changedSinceCommit && !overtaken) return;
    set_[key] = confirmed;
    delta_.erase(key);
}

void Storage::dump(const std::string& tag) const {
    const std::string label = name_ + ":" + tag;
    if (cfg_) log_.debug(label + ":config", Value{cfg_->set}.dump());
    log_.debug(label + ":data", content().dump());
}

}  // namespace tilepop
