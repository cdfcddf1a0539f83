#pragma once

#include "data/goods.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"

#include <set>
#include <utility>

namespace tilepop {

namespace umbo {
class Device;
}

/// A key of a saved record with its type: int, bool or std::string. The game's keys are in "data/keys.hpp".
template <class T>
struct StorageKey {
    using Type = T;
    static constexpr bool isText = std::is_same_v<T, std::string>;

    const char* name;
    /// What the key reads as while it is absent or holds another type.
    std::conditional_t<isText, std::string_view, T> fallback{};

    std::optional<T> read(JsonView value) const {
        if constexpr (isText) {
            return umbo::idText(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value.flag();
        } else {
            return value.integer();
        }
    }
};

/// A request that changes what the server holds, as it was made: the id that every sending of it carries, what it
/// sends and the player it was made for. It is written into the file of the changes that it sends before it first
/// leaves, so that after a lost reply or a kill exactly it goes again, and the server, which applies an id once, counts
/// it once.
struct Flight {
    std::string rid;
    umbo::Params params;
    std::optional<std::string> uid;  ///< None for one made before the first login.

    /// Nothing without an id.
    static std::optional<Flight> read(JsonView stored);
    umbo::Value value() const;
    /// What is sent: the params and the id.
    umbo::Params request() const;
};

/// A record of keys and values that is saved, whole, as "<name>.orv"; nothing is written until `save` is called, and
/// `save` leaves the file alone while it already holds what the record would write.
///
/// With a schema it holds numbers only, and keeps the changes that the server has not confirmed apart from the
/// confirmed values, so that merging the server's answer loses nothing that happened in the meantime.
class Storage final : public umbo::EventGate {
public:
    struct Schema {
        Amounts set;                ///< Every key, with its default.
        std::set<std::string> inc;  ///< The keys whose changes are sent as increments.
        std::set<std::string> max;  ///< The keys that only grow.
    };

    /// The pending changes at one moment.
    struct Commit {
        Amounts data;
        Amounts inc;
    };

    /// Fired under the name of the key; `old` is null when a value is only announced.
    struct Change {
        umbo::Value value;
        umbo::Value old;
    };

    /// Whether a key that only the schema names counts as present.
    enum class Defaults { count, ignore };

    Storage(umbo::Device& device, umbo::Log& log, std::string name, std::optional<Schema> schema = std::nullopt);

    /// These two merge the maps, of which a later one wins a key.
    static Amounts NonZero(std::initializer_list<Amounts> maps);
    static Amounts FlatNumbers(std::initializer_list<JsonView> maps);
    /// `dest` with the entries of `src` whose keys are in `keys`.
    static Amounts FilterTo(Amounts dest, const Amounts& src, const std::set<std::string>& keys);
    /// `dest` with every key of `defaults`, at its value in `src` where it has one.
    static Amounts InitTo(Amounts dest, const Amounts& src, const Amounts& defaults);
    /// `dest` with the members of `src` that are numbers.
    static Amounts Numbers(Amounts dest, JsonView src);

    /// Holds back `save` while it lives, and then saves once if a save was asked for meanwhile, so that changes made
    /// together reach the file together.
    class Hold {
    public:
        explicit Hold(const Storage& storage) : storage_{storage} { ++storage_.holds_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() {
            if (--storage_.holds_ == 0 && std::exchange(storage_.saveWanted_, false)) storage_.save();
        }

    private:
        const Storage& storage_;
    };

    /// Reads the file and announces the keys. A file that is not JSON is kept aside as "<file>.bad" and reads as empty.
    void load() { load(name_); }
    void save() const { save(name_); }
    /// Whether the file holds what `save` would write.
    bool isSaved() const;
    /// Whether the last save reached the file: not after a write that failed, until one takes, nor while a hold keeps
    /// a save back.
    bool lastSaveTook() const { return !writeFailed_ && !saveWanted_; }
    /// The same with the file of another record.
    void load(const std::string& name);
    void save(const std::string& name) const;
    void reset() { setup({}); }
    void setup(JsonView content);

    template <class T>
    std::optional<T> find(const StorageKey<T>& key) const {
        return key.read(value(key.name));
    }

    template <class T>
    T get(const StorageKey<T>& key) const {
        return find(key).value_or(T{key.fallback});
    }

    /// Fires the key when its value changes.
    template <class T>
    void set(const StorageKey<T>& key, const typename StorageKey<T>::Type& value) {
        set(key.name, value);
    }

    /// Stores the key's default unless it has a value.
    template <class T>
    T def(const StorageKey<T>& key) {
        if (!has(key.name, Defaults::ignore)) set(key, T{key.fallback});
        return get(key);
    }

    /// These two return the resulting value.
    int inc(const StorageKey<int>& key, int change) { return inc(key.name, change); }
    int max(const StorageKey<int>& key, int least);

    /// Hears each new value of the key, and the current one at `load` and `fireAll`.
    template <class T>
    void listen(const StorageKey<T>& key, const Owner& owner,
                std::function<void(const typename StorageKey<T>::Type&)> listener) {
        listen<Change>(key.name, owner, [key, listener = std::move(listener)](const Change& change) {
            if (const auto value = key.read(change.value)) listener(*value);
        });
    }
    using EventGate::listen;

    /// Announces the value of every key that is listened to.
    void fireAll();

    // The same by name, for keys that come from outside and for sub-records.
    bool has(const std::string& key, Defaults defaults = Defaults::count) const;
    umbo::Value value(const std::string& key) const;
    void set(const std::string& key, const umbo::Value& value);
    int inc(const std::string& key, int change);

    /// With a schema: writes a key's value and what is pending of it, and fires nothing.
    void dset(const std::string& key, int value, std::optional<int> pending);
    Commit delta() const { return {delta_, nonZero(inc_)}; }
    /// Merges the server's answer to `commit`; what changed after that commit stays, and stays pending.
    void apply(JsonView reply, const Commit& commit);

    /// With a schema: the pending changes that are on their way to the server, kept in the file beside them until they
    /// are answered. What changes meanwhile stays pending for a later request.
    const std::optional<Flight>& flight() const { return flight_; }
    /// Sends what is pending in a request with this id; the caller saves before it leaves.
    void fly(std::string rid, std::optional<std::string> uid);
    /// Merges the answer to the request in flight and forgets the request. Without an answer, what it sent stays
    /// pending.
    void land(JsonView reply);
    /// Forgets the request in flight and the changes that it sends, as if they had never been made.
    void drop();

    /// With a schema: names of things done, kept in the file beside the values that they changed, so that whoever
    /// did them can tell after a restart that they need not be done again. The server never sees them.
    bool marked(const std::string& mark) const { return marks_.contains(mark); }
    void mark(const std::string& mark) { marks_.insert(mark); }
    const std::set<std::string>& marks() const { return marks_; }
    void unmark(const std::string& mark) { marks_.erase(mark); }

    /// Writes the schema and the content to the debug log.
    void dump(const std::string& tag = {}) const;

private:
    umbo::Value content() const;
    bool counted(const std::string& key) const { return cfg_ && cfg_->inc.contains(key); }
    Commit committed() const;
    void merge(const std::string& key, int confirmed, const Commit& commit);
    void fireIfChanged(const std::string& key, const umbo::Value& old);

    umbo::Device& device_;
    umbo::Logger log_;
    std::string name_;
    std::optional<Schema> cfg_;
    mutable std::optional<std::string> onDisk_;  // The text of "<name>.orv" as last read or written here.

    umbo::Params data_;  // The content without a schema; with one, it is the three maps below.
    Amounts set_;
    Amounts inc_;
    Amounts delta_;
    std::set<std::string> marks_;
    std::optional<Flight> flight_;

    mutable bool writeFailed_ = false;
    mutable int holds_ = 0;
    mutable bool saveWanted_ = false;
};

}  // namespace tilepop
