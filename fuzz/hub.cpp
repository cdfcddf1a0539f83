/*
 * Runs a whole hub on outside data, which arrives as save files, as server replies or as packaged
 * documents. The three readers differ in where they put the contents of the input; each then
 * builds a Hub and calls live. That plays, moves the clock on by a day, calls the server, commits
 * and loads again, so that what was read is also used.
 */
#include "data/data.hpp"
#include "data/purchase.hpp"
#include "fuzz/targets.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "scenes/team/records.hpp"
#include "umbo/device.hpp"

namespace tilepop::fuzz {
namespace {

constexpr const char* goodLogin = R"({"uid": 1, "token": "t", "api": "device", "connected": "device"})";
constexpr const char* oneLevel = R"({"1": [{"mvs": 9, "tsk": {"1.1": 9}}]})";

/// The contents that an input gives, by name.
class Contents {
public:
    // The view is kept, not copied, so the input must outlive this object.
    explicit Contents(std::string_view input) : input_{input}, document_{JsonDocument::parse(input)} {}

    // An input that is not a JSON object is the content of every name. From {"config": 5},
    // "config" gets 5 and any other name gets nothing, which leaves the default to the caller.
    std::optional<std::string> of(std::string_view name) const {
        if (!document_ || !document_->isObject()) return std::string{input_};
        const JsonView content = (*document_)[name];
        return content.exists() ? std::optional{content.dump()} : std::nullopt;
    }

private:
    std::string_view input_;
    std::optional<JsonDocument> document_;
};

std::pair<Folder, std::string> documentFile(const std::string& id) {
    return {Folder::resources, "streamingAssets/" + id + ".json"};
}

/// The large packaged documents would take most of the time.
MemoryFiles withSmallDocuments(MemoryFiles files) {
    // try_emplace keeps a document that is already planted, so the layouts of readDocuments are
    // not replaced.
    files.try_emplace(documentFile("layouts"), oneLevel);
    files.try_emplace(documentFile("locales"), "{}");
    return files;
}

/// The hub without a screen, and a player who does everything once.
class Hub : public HeadlessHost {
public:
    // The responder keeps a reference to the replies, so they must outlive the hub's use. A
    // temporary in the same expression as live() does.
    Hub(MemoryFiles planted, const Contents& replies)
        : HeadlessHost{{.files = withSmallDocuments(std::move(planted))}} {
        http.responder = [&replies](const HttpRequest& request) {
            const std::string method = request.url.substr(request.url.rfind('/') + 1);
            // A method that the input leaves out gets an empty object, but "connect" gets a valid
            // login, so that the other replies are reached.
            return ScriptedHttp::ok(replies.of(method).value_or(method == "connect" ? goodLogin : "{}"));
        };
    }

    void live() {
        data_.fireAll();
        play();
        data_.start();
        settle();
        // A day passes between the two rounds of play, so the second finds anything that depends
        // on time in another state.
        clock.shift(EpochSeconds{24} * 3600);
        play();
        askServer();
        data_.commit();
        settle();
        data_.deactivate();
        // This load comes to a hub that has already played, unlike the reading at its start.
        data_.load();
    }

private:
    void settle() { frames(40); }

    void play() {
        const LevelRecord level = data_.game.prestart(data_.level()).level;
        data_.game.locMaxLevel(level.loc);
        data_.game.start(level, {{"b1", 1}});
        data_.game.start(level);
        data_.game.finish(level, 5000, 3, {{"cubes", 80}, {"b1", 2}});
        data_.hearts().fullAt();
        data_.Hero();
        data_.powerups.buy("b4");
        data_.pay(data_.game.config().movesPrice);
        data_.starBox.inc(3);
        data_.timeBox.progress(clock.now());
        // All three claims are made, in this order, before the first reward is given.
        for (const auto& reward : {data_.starBox.claim(), data_.timeBox.claim(), data_.chest.claim(1)}) {
            if (reward) data_.reward(*reward);
        }
        data_.achieves.progress();
    }

    void askServer() {
        const auto progress = data_.achieves.progress();
        // The first achievement listed is claimed at tier 1, whether or not that is due; an empty
        // list has no first item to read.
        if (progress && !progress->items.empty()) data_.achieves.claim(progress->items.begin()->first, 1, data_, {});
        data_.challenge.ping(data_, [](const TourPing&) {});
        data_.challenge.list("star", data_, [](const TourBoard&) {});
        data_.challenge.fix("1", data_, [this](const TourPrize& prize) { data_.reward(prize.reward); });

        NameLookup names = data_.QNames({.maxlen = 8});
        names.id("2", data_, [](const std::string&) {});
        names.start();

        data_.qapi("teamData", {}, data_, team::TeamView::read);
        data_.qapi("teamTop", {}, data_, team::TeamList::read);
        data_.qapi("teamAdmin", {}, data_, team::Outcome::read);
    }

    // The order of these members matters: data_ refers to those above it, and purchase_ to data_
    // and store_. They are destroyed in reverse, so each goes before what it refers to.
    umbo::Log log_{system};
    umbo::Device device_{engine, log_};
    umbo::Fb fb_;
    umbo::Notifications reminders_;
    Data data_{{engine, log_, device_, fb_, reminders_, [](const std::string& key) { return key; }},
               {.srv = {.api = "http://server/", .ping = "http://server/"}}};
    umbo::Store store_{engine, log_};
    Purchase purchase_{data_, store_, device_, log_};
};

}  // namespace

void readSaves(std::string_view input) {
    const Contents saves{input};
    MemoryFiles files;
    for (const std::string name : {"udata", "ulocal", "purchase", "config"}) {
        if (const auto content = saves.of(name)) files[{Folder::documents, name + ".orv"}] = *content;
    }
    // The replies are an object without names, so every method gets its default.
    Hub{files, Contents{"{}"}}.live();
}

// No files are planted here. An input that is not an object also replaces the login, so "connect"
// is tried with it too.
void readReplies(std::string_view input) {
    Hub{{}, Contents{input}}.live();
}

void readDocuments(std::string_view input) {
    const Contents documents{input};
    MemoryFiles files;
    // If the input is an object without "layouts", the hub falls back on its single small level.
    for (const std::string id : {"config", "achieves", "layouts"}) {
        if (const auto content = documents.of(id)) files[documentFile(id)] = *content;
    }
    Hub{files, Contents{"{}"}}.live();
}

}  // namespace tilepop::fuzz
