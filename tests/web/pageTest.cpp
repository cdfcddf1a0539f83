/*
 * Plays the web build in a real browser against a local server, from the first level to purchases,
 * typed names, several tabs and missing browser features. The fixture starts the server, a Visitor
 * opens its address, and the tests steer the game by what it shows and check it through the page's
 * own elements, its saved records and injected scripts. Because the game runs in its own time,
 * steps wait for a condition before they go on. Scripts given to prepare() have to be in place
 * before open(), since they replace browser functions that the game uses while it starts.
 */
#include "server/server.hpp"
#include "umbo/utf8.hpp"
#include "umbo/xmime.hpp"
#include "visitor.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tilepop {
namespace {

using Json = nlohmann::json;
using testing::IsEmpty;

// Small, because the tests draw without a graphics card.
constexpr Gadget phone{.width = 320, .height = 640, .density = 1, .hasTouch = true};
constexpr Gadget desktop{.width = 960, .height = 540, .density = 1, .hasTouch = false};
constexpr Gadget densePhone{.width = 390, .height = 700, .density = 3, .hasTouch = true};

// Owns the server of one test. The server lives in the fixture, so it outlasts the Visitor, which
// is local to the test's body.
class Web : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() also keeps the test's body from running, so serve() is not reached
        // without a site.
        if (!site_) GTEST_SKIP() << "TILEPOP_WEB_SITE does not name the folder of a web build";
    }

    /// The address of the page.
    std::string serve(bool social = true) {
        // A second call would replace the running server, which is why tests that open the page
        // again keep the address.
        return server_.emplace(server::Options{.web = site_, .testPurchases = true, .social = social}).address();
    }

private:
    const char* site_ = std::getenv("TILEPOP_WEB_SITE");
    std::optional<server::Server> server_;
};

Json saved(Visitor& player, const std::string& record) {
    // A record that is not there becomes null: JSON.parse(null) reads the word "null", while
    // parsing undefined would throw.
    return player.evaluate(fmt::format("JSON.parse(localStorage['0/{}.orv'] ?? null)", record));
}

/// A number of the player's data: what the server has confirmed, and what has been added since.
int savedCount(Visitor& player, const char* key) {
    Json record = saved(player, "udata");
    // With 1 in "set" and 1 in "inc" the count is 2. A missing key counts as 0, but both parts
    // have to be objects, because value() throws on null.
    return record["set"].value(key, 0) + record["inc"].value(key, 0);
}

/// The pieces that a tap on the one at `start` takes with it.
std::vector<Json> groupOf(const Json& start, const Json& pieces) {
    // The list is both the result and the queue of a flood fill: pieces found are appended and
    // later looked at for neighbours of their own. It is read by index because push_back may move
    // its elements.
    std::vector<Json> group{start};
    for (std::size_t next = 0; next < group.size(); ++next) {
        for (const Json& piece : pieces) {
            const auto apart = [&](const char* axis) {
                return std::abs(piece[axis].get<int>() - group[next][axis].get<int>());
            };
            // A sum of 1 means side by side or one above the other; a diagonal neighbour gives 1 +
            // 1 = 2. A piece without a type counts as type 0.
            const bool joins = apart("column") + apart("row") == 1 && piece["kind"] == start["kind"] &&
                               piece.value("type", 0) == start.value("type", 0);
            // The search keeps a piece from entering twice, without which two neighbours would add
            // each other for ever.
            if (joins && std::ranges::find(group, piece) == group.end()) group.push_back(piece);
        }
    }
    return group;
}

/// A place in each group and on each bonus, the best for the goals first.
std::vector<Json> movesOn(const Json& board) {
    // A bonus ranks level with a group of three whose pieces are all wanted: 3 + 3 * 3 = 12.
    constexpr int worthOfBonus = 12;
    std::multimap<int, Json, std::greater<>> ranked;
    for (const Json& piece : board["pieces"]) {
        const std::vector<Json> group = groupOf(piece, board["pieces"]);
        const int size = static_cast<int>(group.size());
        const int wanted = board["goals"].value(fmt::format("1.{}", piece.value("type", 0)), 0);
        if (piece["kind"] != "basic") {
            ranked.emplace(worthOfBonus, piece["at"]);
        } else if (size > 1 && piece == *std::ranges::min_element(group)) {
            // Each group is entered once, by its smallest piece, and a single basic piece is no
            // move. A group of 4 with 1 wanted is worth 4 + 3 * 1 = 7, one of 5 with none wanted
            // 5.
            ranked.emplace(size + 3 * std::min(size, wanted), piece["at"]);
        }
    }
    std::vector<Json> places;
    for (const auto& [worth, place] : ranked) places.push_back(place);
    return places;
}

// Plays the best move on offer until the level is over. The ASSERT at the end leaves only this
// function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void winLevel(Visitor& player) {
    player.pick("Play");
    player.pick("Goals");
    player.wait(1500);
    player.keepPicture("level");

    Json board;
    // A tap that the game refuses leaves the number of moves as it was.
    const auto takesMove = [&](const Json& place) {
        player.tap(place);
        return player.look()["board"]["moves"] != board["moves"];
    };
    while (true) {
        // The condition itself plays: it reads the board afresh, and any_of taps one place after
        // another until a tap counts. The board kept is the one from before that tap, so the end
        // of the level is noticed in the next round.
        player.waitUntil("a move", [&] {
            board = player.look()["board"];
            // A tutorial refuses all but its own move.
            return board["over"] == true ||
                   (board["waiting"] == false && std::ranges::any_of(movesOn(board), takesMove));
        });
        if (board["over"] == true) break;
    }
    ASSERT_EQ(board["won"], true);
}

void buyFirstPack(Visitor& player) {
    // Read before the purchase, as the pack's 300 are added to it below.
    const int gold = savedCount(player, "gold");
    player.pick("icon-shop.png");
    player.pick("buy-btn.png");
    player.pickLink("Pay");
    player.waitUntil("the order to be answered", [&] {
        // Not const, so that a missing record or key reads as null, whose size is 0, and the wait
        // goes on. One delivery in all is expected, so the player must not have bought before.
        Json purchase = saved(player, "purchase");
        return purchase["delivered"].size() == 1 && purchase["q"].empty();
    });
    player.waitFor(std::to_string(gold + 300));
    player.keepPicture("shop");
}

/// As a phone's keyboard does it: a word is rewritten while it is composed.
void typeName(Visitor& player) {
    player.pick("icon-options.png");
    for (const char* step : {"Change name", "Got it", "info-clear.png", "info-input.png"}) player.pick(step);
    // Input goes to the element that has the focus, so typing has to wait for the entry.
    player.waitUntilTrue("document.activeElement.id === 'entry'");
    player.send("Input.imeSetComposition", {{"text", "мор"}, {"selectionStart", 3}, {"selectionEnd", 3}});
    // This replaces the three letters still being composed. The "!" is there for Backspace to take
    // away.
    player.send("Input.insertText", {{"text", "Мурка!"}});
    player.press("Backspace", 8);
    player.waitFor("Мурка");
    player.keepPicture("name");
    player.press("Enter", 13);
    player.waitUntil("the name", [&] { return saved(player, "ulocal")["name"] == "Мурка"; });
    EXPECT_NE(player.evaluate("document.activeElement.id"), "entry");
}

TEST_F(Web, APhoneWinsTheFirstLevelReloadsBuysAPackAndTypesAName) {
    const std::string address = serve();
    Visitor player{phone};
    player.open(address);
    player.pickLink("Continue as");
    player.pick("Level 1");
    ASSERT_NO_FATAL_FAILURE(winLevel(player));
    player.pick("Continue");
    // The record has to be written before the page is opened again, or the win could be lost with
    // the old page.
    player.waitUntil("the win to be saved", [&] { return savedCount(player, "level") == 2; });

    // Cut off from the server, so that it is the browser that remembers.
    player.send("Network.enable");
    player.send("Network.setBlockedURLs", {{"urls", {"*/tilepop/*"}}});
    player.open(address);
    player.waitFor("Level 2");

    // Empty braces would not make an array, which the command needs to lift the block.
    player.send("Network.setBlockedURLs", {{"urls", Json::array()}});
    // Now the server answers too, and its data must not take the win back.
    player.open(address);
    player.waitFor("Level 2");
    player.waitUntilTrue("umbo_fb_js.isConnected()");

    buyFirstPack(player);
    typeName(player);
    EXPECT_THAT(player.errors, IsEmpty());
}

TEST_F(Web, ADesktopHearsItGoesBackAndOutlivesHidingResizingAndALostContext) {
    Visitor player{desktop};
    // Wraps the start of every sound to keep the highest sample of its first channel, so that a
    // silent buffer does not pass for sound.
    player.prepare(R"(
        window.loudest = 0;
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (when) {
            loudest = Math.max(loudest, ...this.buffer.getChannelData(0));
            start.call(this, when);
        };)");
    player.open(serve());
    player.pickLink("Cancel");
    player.pick("Level 1");
    player.waitFor("Play");
    player.waitUntilTrue("loudest > 0.01");
    player.wait(1000);
    player.keepPicture("desktop");
    player.press("Escape", 27);
    player.waitUntil("the window to close", [&] { return !player.sees("Play"); });

    player.evaluate("window.events = []; umbo_device_js.listen((event) => events.push(event.type))");
    const Json window = player.send("Browser.getWindowForTarget")["windowId"];
    // Waiting for one event after each change keeps the two in order for the comparison below.
    for (const auto& [state, events] : {std::pair{"minimized", 1}, std::pair{"normal", 2}}) {
        player.send("Browser.setWindowBounds", {{"windowId", window}, {"bounds", {{"windowState", state}}}});
        player.waitUntilTrue(fmt::format("events.length === {}", events));
    }
    EXPECT_EQ(player.evaluate("events.join()"), "applicationSuspend,applicationResume");

    player.reshape({.width = 300, .height = 600, .density = 1, .hasTouch = false});
    player.waitUntilTrue("canvas.width === 300");
    player.wait(1000);
    // The measure for what follows: if it is 100000, the picture must fall below 75000 without the
    // context and climb above 90000 once it is back.
    const std::size_t whole = player.pictureSize();
    // The extension is fetched now and kept, because a lost context no longer hands it out. "void"
    // keeps the object itself out of the answer.
    player.evaluate("void (window.loser = canvas.getContext('webgl').getExtension('WEBGL_lose_context'))");
    // The listener is added before the loss, and evaluate() returns when the promise is settled,
    // that is, after the event.
    player.evaluate(
        "new Promise((lost) => { canvas.addEventListener('webglcontextlost', lost); loser.loseContext(); })");
    player.wait(200);
    EXPECT_LT(player.pictureSize(), whole * 0.75);
    player.evaluate("loser.restoreContext()");
    player.waitUntil("the pictures to come back", [&] { return player.pictureSize() > whole * 0.9; });
    // The picture alone does not show that the game still takes input.
    player.pick("Level 1");
    player.waitFor("Play");
    EXPECT_THAT(player.errors, IsEmpty());
}

TEST_F(Web, AnExitRequestEndsTheGameVisiblyAndItsButtonStartsItAgain) {
    Visitor player{desktop};
    // Counts the sounds started and keeps the game's audio context within reach, so that both can
    // be checked after the exit.
    player.prepare(R"(
        window.sounds = 0;
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (when) {
            ++sounds;
            start.call(this, when);
        };
        const Context = AudioContext;
        window.AudioContext = class extends Context {
            constructor(options) {
                super(options);
                window.audio = this;
            }
        };)");
    player.open(serve());
    player.pickLink("Cancel");
    player.pick("Level 1");  // A key does not let the sound start, a click does.
    player.waitFor("Play");
    // The "?." covers the time before the game has made its context.
    player.waitUntilTrue("window.audio?.state === 'running' && sounds > 0");
    player.press("Escape", 27);
    player.waitUntil("the window to close", [&] { return !player.sees("Play"); });

    // The first press on the home page asks to be sure, and the second one, soon after, asks to exit.
    player.press("Escape", 27);
    player.waitUntilTrue("probe.look().sights.some((sight) => sight.name.includes('Press again'))");
    player.press("Escape", 27);
    player.waitUntilTrue("!ended.hidden && getComputedStyle(cover).opacity === '1'");
    player.keepPicture("ended");
    EXPECT_EQ(player.evaluate("[ended.textContent, again.textContent]"), Json({"The game has ended.", "Start again"}));
    EXPECT_EQ(player.evaluate("audio.state"), "closed");
    // Two samples half a second apart have to be equal: neither the game's clock nor its sounds go
    // on behind the cover.
    const Json stopped = player.evaluate("[probe.look().time, sounds]");
    player.evaluate("new Promise((later) => setTimeout(later, 500))");
    EXPECT_EQ(player.evaluate("[probe.look().time, sounds]"), stopped);

    // A mark on this document. A page loaded anew does not have it, so its absence below tells the
    // restart from the old page.
    player.evaluate("window.left = true");
    // The page works out the middle of the button, which is then tapped there like any other
    // place.
    player.tap(player.evaluate(
        "(({ x, y, width, height }) => ({ x: x + width / 2, y: y + height / 2 }))(again.getBoundingClientRect())"));
    player.waitUntilTrue("!window.left && document.readyState === 'complete'");
    player.waitFor("Level 1");
    player.wait(500);
    EXPECT_EQ(player.evaluate("ended.hidden && cover.classList.contains('lifted')"), true);
    EXPECT_THAT(player.errors, IsEmpty());
}

TEST_F(Web, ASecondTabAsksAndTakesOverWhatTheFirstWonAndTheFirstShowsThatItHasEnded) {
    const std::string address = serve();
    Visitor player{desktop};
    player.open(address);
    player.pickLink("Cancel");
    player.pick("Level 1");
    ASSERT_NO_FATAL_FAILURE(winLevel(player));
    player.pick("Continue");
    player.waitFor("Level 2");

    player.openTab();
    // The size is set again for the new tab, which now receives the commands.
    player.reshape(desktop);
    player.open(address);
    player.waitUntilTrue("!elsewhere.hidden && !here.hidden");
    player.keepPicture("elsewhere");
    EXPECT_EQ(player.evaluate("[elsewhere.textContent, here.textContent]"),
              Json({"Tilepop is already open in another tab.", "Play here"}));
    // While the tab asks, no game runs in it.
    EXPECT_EQ(player.look(), nullptr);
    player.tap(player.evaluate(
        "(({ x, y, width, height }) => ({ x: x + width / 2, y: y + height / 2 }))(here.getBoundingClientRect())"));
    // Level 2 was won in the first tab, so the save has come across.
    player.waitFor("Level 2");
    EXPECT_EQ(player.evaluate("elsewhere.hidden && here.hidden && cover.classList.contains('lifted')"), true);

    player.useTab(0);
    player.waitUntilTrue("!ended.hidden && getComputedStyle(cover).opacity === '1'");
    player.keepPicture("ended by another tab");
    EXPECT_THAT(player.errors, IsEmpty());
}

/// What a tab shows of the save: "plays" once it has its assets, "ended", "asks" with a "Play here" that works, or
/// "waits" on one that it has pressed.
std::string tabState(Visitor& player, int tab) {
    // This changes the tab that later commands reach, so callers pick theirs again afterwards.
    player.useTab(tab);
    // The order decides: a lifted cover counts as "plays" before the other elements are looked at.
    return player.evaluate(
        "cover.classList.contains('lifted') ? 'plays' : !ended.hidden ? 'ended' : "
        "!here.hidden && !here.disabled ? 'asks' : 'waits'");
}

TEST_F(Web, ASecondTabTakesOverFromOneStillLoadingWhichEndsWithoutStarting) {
    const std::string address = serve();
    Visitor player{desktop};
    // Has to come before open(), or the request for the assets could slip through. The second tab
    // is not held back, as the command goes to the first tab's session.
    player.send("Fetch.enable", {{"patterns", {{{"urlPattern", "*assets.pack"}}}}});
    player.open(address);
    // The save is guarded by a browser lock. Without this wait the second tab could come first and
    // have nothing to ask about.
    player.waitUntil("the first tab to hold the save", [&] {
        return player.evaluate("navigator.locks.query().then((locks) => locks.held.length === 1)") == true;
    });

    player.openTab();
    player.reshape(desktop);
    player.open(address);
    player.waitUntilTrue("!here.hidden");
    player.evaluate("here.click()");
    player.pickLink("Cancel");
    player.waitFor("Level 1");

    // The first tab's assets come only now, and it stays ended.
    ASSERT_EQ(player.heldBack.size(), 1);
    // The request belongs to the first tab's session, so the command that releases it has to go
    // there.
    player.useTab(0);
    player.send("Fetch.continueRequest", {{"requestId", player.heldBack[0]}});
    // The entry appears once the file has been fetched. The half second after it gives the tab
    // time to start by mistake.
    player.waitUntilTrue("performance.getEntriesByType('resource').some((file) => file.name.endsWith('assets.pack'))");
    player.evaluate("new Promise((later) => setTimeout(later, 500))");
    EXPECT_EQ(tabState(player, 0), "ended");
    EXPECT_EQ(player.look(), nullptr);
    player.keepPicture("ended while loading");
    EXPECT_EQ(tabState(player, 1), "plays");
    EXPECT_THAT(player.errors, IsEmpty());
}

TEST_F(Web, OfTwoTabsThatTakeOverAtOnceOnePlaysAndTheOtherEndsOrAsksAgain) {
    const std::string address = serve();
    Visitor player{desktop};
    // The tab that plays lets go late, so that both wishes reach it, and neither reaches the tab that comes next.
    player.prepare(R"(
        const request = LockManager.prototype.request;
        LockManager.prototype.request = function (name, ...rest) {
            const held = rest.pop();
            const late = (lock) => Promise.resolve(held(lock)).then(() => new Promise((go) => setTimeout(go, 1000)));
            return request.call(this, name, ...rest, late);
        };)");
    player.open(address);
    player.pickLink("Cancel");
    player.waitFor("Level 1");
    for (int tab = 1; tab <= 2; ++tab) {
        player.openTab();
        player.reshape(desktop);
        player.open(address);
        player.waitUntilTrue("!here.hidden");
    }
    // Both presses come while the first tab still holds its lock for the added second.
    for (const int tab : {1, 2}) {
        player.useTab(tab);
        player.evaluate("here.click()");
    }

    std::array<std::string, 3> states;
    player.waitUntil("one tab to play and the other to end or ask again", [&] {
        for (const int tab : {0, 1, 2}) states.at(tab) = tabState(player, tab);
        // Sorts the two later tabs and leaves the first in place. In the alphabet "asks" and
        // "ended" come before "plays", so the tab that plays ends up last whichever it is.
        std::ranges::sort(states.begin() + 1, states.end());
        return states[0] == "ended" && (states[1] == "ended" || states[1] == "asks") && states[2] == "plays";
    });
    // Sorting has lost which tab it was, so it is asked once more.
    int playing = tabState(player, 1) == "plays" ? 1 : 2;
    if (states[1] == "asks") {
        // The other of 1 and 2: 3 - 1 = 2 and 3 - 2 = 1.
        const int other = 3 - playing;
        player.useTab(other);
        player.evaluate("here.click()");
        player.waitUntil("the other tab to take over",
                         [&] { return tabState(player, playing) == "ended" && tabState(player, other) == "plays"; });
        playing = other;
    }
    // tabState() may have left the other tab in front.
    player.useTab(playing);
    player.waitFor("Level 1");
    player.keepPicture("played after two took over");
    EXPECT_THAT(player.errors, IsEmpty());
}

TEST_F(Web, ADenseScreenIsSharpAndLoadsOnlyItsOwnPictures) {
    Visitor player{densePhone};
    player.open(serve());
    player.pickLink("Cancel");
    player.waitFor("Level 1");
    player.wait(1000);
    player.keepPicture("phone");
    // The canvas has one pixel for each of the screen's: 1170 by 2100 for 390 by 700 at density 3.
    EXPECT_EQ(player.evaluate("[canvas.width, canvas.height]"), Json({390 * 3, 700 * 3}));
    const std::string packs =
        "performance.getEntriesByType('resource').map((file) => file.name.split('/').pop())"
        ".filter((name) => name.endsWith('.pack')).join()";
    // The list holds whatever has been fetched, so a needless "assets.pack" would show up here as
    // well.
    EXPECT_EQ(player.evaluate(packs), "code.pack,assets@2x.pack");
    EXPECT_THAT(player.errors, IsEmpty());
}

TEST_F(Web, PlaysOnWithoutStorageOrASocialNetwork) {
    Visitor player{phone};
    // Reading the property throws, as in a browser that forbids storage altogether.
    player.prepare("Object.defineProperty(window, 'localStorage', { get() { throw new Error('forbidden'); } })");
    player.open(serve(false));
    player.waitUntilTrue("warning.textContent.includes('storage')");
    player.pick("icon-shop.png");
    player.keepPicture("warning");
    player.pick("buy-btn.png");
    player.waitUntilTrue("probe.look().sights.some((sight) => sight.name.includes('did not go through'))");
    EXPECT_EQ(player.evaluate("new Promise((done) => umbo_fb_js.login(done, ''))")["phase"], "loginFailed");
    // The id has to stay the same within a visit even though it cannot be stored.
    EXPECT_EQ(player.evaluate("umbo_device_js.id() === umbo_device_js.id()"), true);
}

TEST_F(Web, SaysWhenThereIsNoWebGl) {
    Visitor player{phone};
    player.prepare("HTMLCanvasElement.prototype.getContext = () => null");
    player.open(serve());
    player.waitUntilTrue("failure.textContent.includes('WebGL')");
    player.keepPicture("no WebGL");
}

TEST_F(Web, TheCodecBridgesAgreeWithTheNativeCodecs) {
    Visitor page{phone};
    page.prepare("delete window.DecompressionStream");  // Keeps the game from starting.
    page.open(serve());
    // The arguments travel as a JSON array that the page spreads, so {text, 1, 8} becomes a call
    // with three arguments.
    const auto ask = [&page](const char* function, const Json& arguments) {
        return page.evaluate(fmt::format("{}(...{})", function, arguments.dump()));
    };

    // "ß" becomes longer in capitals, and the apple takes four bytes here but two units in a
    // JavaScript string, so counting either would split it.
    const std::string text = "Straße 🍎 Ёжик";
    EXPECT_EQ(ask("umbo_utf8_js.upper", {text}), umbo::utf8::upper(text));
    EXPECT_EQ(ask("umbo_utf8_js.lower", {text}), umbo::utf8::lower(text));
    // The text has 13 characters, so 99 and -99 lie beyond its ends. Ranges that end before they
    // begin are among the 30 pairs.
    for (const int first : {-99, -2, 0, 1, 8, 99}) {
        for (const int last : {-99, -2, 0, 8, 99}) {
            EXPECT_EQ(ask("umbo_utf8_js.sub", {text, first, last}), umbo::utf8::sub(text, first, last));
        }
    }
    // In the page a string holds one byte per character. The octal escape stops after three
    // digits, whereas "\xffa" would swallow the "a".
    EXPECT_EQ(ask("umbo_xmime_js.toBase64", {"\u00ffa"}), umbo::xmime::toBase64("\377a"));
    // Spaces, missing padding and misplaced "=" are included. The native codec gives the expected
    // value, so this checks agreement rather than a fixed result.
    for (const char* digits : {"YQ==", "YW\n Jj", "YWJjZ", "=Y=Q"}) {
        EXPECT_EQ(ask("umbo_xmime_js.fromBase64", {digits}), umbo::xmime::fromBase64(digits));
    }
}

}  // namespace
}  // namespace tilepop
