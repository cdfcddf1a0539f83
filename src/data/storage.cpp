/*
 * Keeps a named record in memory and mirrors it as JSON in one file, either as free params or,
 * with a schema, as amounts synchronised with a server. In the second form a value is the capped
 * sum of `set_` and `inc_`, while `delta_` lists what awaits confirmation. Changes enter through
 * `set`, `fly` copies the pending ones into a request, and `land` or `drop` settles it through
 * `merge`. Values are compared before and after a change, so listeners hear only real differences.
 */
#include "data/storage.hpp"

#include "umbo/device.hpp"
#include "umbo/tables.hpp"

namespace tilepop {
namespace {

using umbo::Params;
using umbo::Value;

std::optional<int> entryOf(const Amounts& amounts, const std::string& key) {
    const auto found = amounts.find(key);
    if (found == amounts.end()) return std::nullopt;
    return found->second;
}

std::string fileOf(const std::string& name) {
    return name + ".orv";
}

/// `top` wins a key that both have.
Amounts laidOver(Amounts top, Amounts bottom) {
    top.merge(bottom);
    return top;
}

}  // namespace

std::optional<Flight> Flight::read(JsonView stored) {
    const auto rid = stored["rid"].text();
    if (!rid || rid->empty()) return std::nullopt;
    return Flight{std::string{*rid}, umbo::toParams(stored["params"]), umbo::idText(stored["uid"])};
}

Value Flight::value() const {
    return Params{{"rid", rid}, {"params", params}, {"uid", uid}};
}

Params Flight::request() const {
    Params sent = params;
    // Written last, so the id replaces a param that happens to be called rid.
    sent["rid"] = rid;
    return sent;
}

Amounts Storage::NonZero(std::initializer_list<Amounts> maps) {
    Amounts merged;
    for (const Amounts& amounts : maps) merged = laidOver(amounts, merged);
    return nonZero(merged);
}

Amounts Storage::FlatNumbers(std::initializer_list<JsonView> maps) {
    return readAmounts(umbo::Object::assign(maps));
}

Amounts Storage::FilterTo(Amounts dest, const Amounts& src, const std::set<std::string>& keys) {
    for (const auto& [key, amount] : src) {
        if (keys.contains(key)) dest[key] = amount;
    }
    return dest;
}

Amounts Storage::InitTo(Amounts dest, const Amounts& src, const Amounts& defaults) {
    for (const auto& [key, fallback] : defaults) dest[key] = entryOf(src, key).value_or(fallback);
    return dest;
}

Amounts Storage::Numbers(Amounts dest, JsonView src) {
    return laidOver(readAmounts(src), std::move(dest));
}

Storage::Storage(umbo::Device& device, umbo::Log& log, std::string name, std::optional<Schema> schema)
    : device_{device}, log_{log.px("data.storage")}, name_{std::move(name)}, cfg_{std::move(schema)} {
    reset();
}

void Storage::load(const std::string& name) {
    const std::string file = fileOf(name);
    const std::string text = device_.dataLoad(file).value_or("");
    const auto document = JsonDocument::parse(text);
    // A missing or empty file is no error: it gives an empty record and leaves no ".bad" copy.
    if (!document && !text.empty()) {
        log_.warning("not JSON, kept aside as", file + ".bad");
        device_.dataSave(text, file + ".bad");
    }
    setup(document.value_or(JsonDocument{}));
    // Remembers the raw text and not a fresh dump, so the next save rewrites a file whose text
    // differs from what `content` gives. Another record's file says nothing about this one's.
    if (name == name_) onDisk_ = text;
    fireAll();
}

void Storage::save(const std::string& name) const {
    if (holds_ > 0 && name == name_) {
        saveWanted_ = true;
        return;
    }
    std::string text = content().dump();
    if (name != name_) {
        device_.dataSave(text, fileOf(name));
    } else if (text != onDisk_) {
        writeFailed_ = !device_.dataSave(text, fileOf(name));
        // After a failed write the state of the file is unknown. Null differs from any text, so
        // the next save tries again even if nothing has changed.
        onDisk_ = writeFailed_ ? std::nullopt : std::optional{std::move(text)};
    }
}

bool Storage::isSaved() const {
    return onDisk_ && *onDisk_ == content().dump();
}

void Storage::setup(JsonView content) {
    if (!cfg_) {
        data_ = umbo::toParams(content);
        return;
    }
    // Comes first, because the filters below ask `set_` which keys exist. `InitTo` walks the
    // schema, so stored keys it does not name are left out and missing ones get their default.
    set_ = InitTo({}, readAmounts(content["set"]), cfg_->set);
    inc_ = FilterTo({}, readAmounts(content["inc"]), cfg_->inc);
    delta_ = readAmounts(content["delta"]);
    std::erase_if(delta_, [this](const auto& entry) { return !set_.contains(entry.first) && !counted(entry.first); });
    marks_.clear();
    for (const JsonView mark : content["marks"].items()) {
        if (const auto text = mark.text()) marks_.insert(std::string{*text});
    }
    flight_ = Flight::read(content["flight"]);
    if (flight_) {
        const Amounts sent = readAmounts(content["flight"]["params"]);
        flight_->params = {sent.begin(), sent.end()};
        std::erase_if(flight_->params,
                      [this](const auto& entry) { return !set_.contains(entry.first) && !counted(entry.first); });
    }
}

Value Storage::content() const {
    if (!cfg_) return data_;
    Params content{{"set", set_}, {"inc", inc_}, {"delta", delta_}};
    if (!marks_.empty()) content.emplace("marks", std::vector<Value>{marks_.begin(), marks_.end()});
    if (flight_) content.emplace("flight", flight_->value());
    return content;
}

bool Storage::has(const std::string& key, Defaults defaults) const {
    // With a schema `value` gives a number even for an unknown key, so presence has to be looked
    // up in the maps.
    if (!cfg_) return value(key).exists();
    return set_.contains(key) || inc_.contains(key) || (defaults == Defaults::count && counted(key));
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
        // Only the difference goes into the increment, and the confirmed part stays: with 100 in
        // `set_`, 5 in `inc_` and a new value of 108, the difference is 3 and both `inc_` and
        // `delta_` become 8.
        delta_[key] = inc_[key] = cappedSum(inc_[key], *number - old.integer().value_or(0));
    } else if (number) {
        dset(key, *number, number);
    }
    fireIfChanged(key, old);
}

void Storage::dset(const std::string& key, int value, std::optional<int> pending) {
    set_[key] = value;
    delta_.erase(key);
    if (pending) delta_[key] = *pending;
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
        // Takes the confirmed number to contain the increment that was sent, so only what came on
        // top stays pending. With 8 in `inc_`, 5 of it sent and 105 confirmed, 3 remain and the
        // value reads 108.
        const int rest = cappedSum(amountOf(inc_, key), -amountOf(commit.inc, key));
        dset(key, confirmed, rest != 0 ? std::optional{rest} : std::nullopt);
        inc_.erase(key);
        if (rest != 0) inc_[key] = rest;
        return;
    }

    const auto pending = entryOf(delta_, key);
    const bool changedSinceCommit = pending && pending != entryOf(commit.data, key);
    // A newer local value normally survives: 7 sent, 9 set since and 7 confirmed leaves 9 pending.
    // For a key that only grows, a confirmed 12 beats that 9.
    const bool overtaken = cfg_->max.contains(key) && pending <= confirmed;
    if (!changedSinceCommit || overtaken) dset(key, confirmed, std::nullopt);
}

Storage::Commit Storage::committed() const {
    if (!flight_) return {};
    const Amounts sent = readAmounts(Value{flight_->params});
    return {sent, nonZero(FilterTo({}, sent, cfg_->inc))};
}

void Storage::fly(std::string rid, std::optional<std::string> uid) {
    // A copy: `delta_` and `inc_` keep what is sent, so values read the same during the flight and
    // a lost reply loses nothing.
    const Commit pending = delta();
    flight_ = Flight{std::move(rid), {pending.data.begin(), pending.data.end()}, std::move(uid)};
}

void Storage::land(JsonView reply) {
    // Taken before the reset, since `committed` reads `flight_` and would return an empty commit
    // afterwards.
    const Commit commit = committed();
    flight_.reset();
    apply(reply, commit);
}

void Storage::drop() {
    const Commit commit = committed();
    flight_.reset();
    for (const auto& [key, sent] : commit.data) {
        const Value old = value(key);
        // For a counted key, 100 in `set_` and 8 in `inc_`, of which 5 were sent, end as 100 and
        // 3. Any other key stops being pending only if it was not changed since.
        if (counted(key)) {
            merge(key, amountOf(set_, key), commit);  // Its increment off what the server confirmed last.
        } else if (entryOf(delta_, key) == sent) {
            delta_.erase(key);
        }
        fireIfChanged(key, old);
    }
}

void Storage::dump(const std::string& tag) const {
    const std::string label = name_ + ":" + tag;
    if (cfg_) log_.debug(label + ":config", Value{cfg_->set}.dump());
    log_.debug(label + ":data", content().dump());
}

}  // namespace tilepop
