/*
 * Runs the desktop host in real windows on a private X server, and checks input, shutdown and what
 * reaches the disk. The scripted tests set the environment, build the host, queue timers and then
 * call run(), which returns once something requests the exit. The tests of failed writes put a
 * file where a folder belongs, or the reverse, and later undo it, to see that unsaved data is kept
 * and written. In each test the display and the temporary folder are declared before the host, so
 * they outlive it.
 */
#include "app/app.hpp"
#include "core/shell.hpp"
#include "engine/display/rectangle.hpp"
#include "hosts/common/sight.hpp"
#include "hosts/desktop/desktopHost.hpp"
#include "hosts/desktop/imageDecoder.hpp"
#include "hosts/native/assetFolder.hpp"
#include "hosts/standin/standIns.hpp"
#include "temporaryFolder.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

/// Closing a window unloads D-Bus and the graphics driver, whose last few bytes the leak checker would blame on us.
static bool openedWindow = false;

// The checker asks when it looks for leaks, so a run in which no window was opened is still
// checked.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier): the leak checker asks for it
    return openedWindow;
}

namespace tilepop {
namespace {

using testing::ElementsAre;

/// An X server of its own, which is the display for as long as it lives.
class VirtualDisplay {
public:
    // popen() does not tell the child's process id, so the shell prints its own and exec then
    // hands that id to Xvfb. Xvfb writes its display number once it is ready, so reading both
    // numbers also waits for the server.
    VirtualDisplay() : server_{popen("echo $$; exec Xvfb -displayfd 1 -screen 0 400x500x24 -nolisten tcp", "r")} {
        int number = 0;
        if (std::fscanf(server_, "%d %d", &process_, &number) != 2) throw std::runtime_error{"Xvfb did not start"};
        setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay() {
        // pclose() waits for the child to end, and Xvfb would go on running without the signal.
        kill(process_, SIGTERM);
        pclose(server_);
    }

private:
    std::FILE* server_;
    pid_t process_ = 0;
};

TEST(Desktop, ARealWindowAnswersTheMouseAndTheKeyboardAndSuspendsBeforeItEnds) {
    openedWindow = true;
    const VirtualDisplay display;
    const TemporaryFolder data;
    // OpenAL Soft then plays into nothing, so no sound device is needed. The next line limits
    // Mesa's software renderer to two threads.
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    // The window is centred on the display, from 50, 50 to 350, 450, with two content units to a pixel.
    DesktopHost host{{.window = {.size = Vec2{300, 400}}, .dataFolder = data.path(), .language = "ru_RU.UTF-8"},
                     {.screen = {.content = {600, 800}}}};
    Engine& engine = host.engine();
    const auto act = [](const std::string& steps) { EXPECT_EQ(std::system(("xdotool " + steps).c_str()), 0); };

    std::optional<Vec2> tapped;
    auto& button = engine.stage.add<Rectangle>(Vec2{100, 100});
    button.position({400, 200});
    // The tap itself sends the Escape key, which arrives as Key::back and ends the run. Each stage
    // thus starts only when the one before it has worked.
    button.onTap = [&](const TouchEvent& event) {
        tapped = event.position;
        act("key Escape");
        return true;
    };
    std::vector<AppEvent> events;
    engine.events.listen<AppEvent>(button, [&](AppEvent event) { events.push_back(event); });
    engine.events.listen<KeyEvent>(button, [&](const KeyEvent& event) {
        if (event.key == Key::back) engine.system.requestExit();
    });
    // 250, 150 on the display is 200, 100 in the window, and doubled it is 400, 200 in content
    // units, the button's position.
    engine.timers.delay(300ms, button, [&] { act("mousemove 250 150 click 1"); });
    // Without this the window would stay open for good if the click or the key got lost.
    engine.timers.delay(30s, button, [&] {
        ADD_FAILURE() << "Escape did not arrive";
        engine.system.requestExit();
    });
    host.run();

    EXPECT_EQ(tapped, Vec2(400, 200));
    EXPECT_THAT(events, ElementsAre(AppEvent::start, AppEvent::suspend, AppEvent::exit));
    EXPECT_EQ(engine.system.device().localeLanguage, "ru");
    EXPECT_EQ(engine.files.read(Folder::documents, "device-id"), engine.system.device().deviceId);
}

/// Runs steps one after another, a second apart, in a window's real time.
void runSteps(Engine& engine, const Owner& owner, std::vector<std::function<void()>> steps) {
    if (steps.empty()) return engine.system.requestExit();
    engine.timers.delayProtected(1s, owner, [&engine, &owner, steps = std::move(steps)]() mutable {
        steps.front()();
        steps.erase(steps.begin());
        runSteps(engine, owner, std::move(steps));
    });
}

/// The game in a small real window on a data folder, told of its failed writes as the desktop program is.
struct SavingGame {
    explicit SavingGame(const std::string& folder)
        : host{{.window = {.size = Vec2{225, 400}}, .dataFolder = folder, .language = "en"}, App::engineOptions()},
          standIns{host.engine()},
          app{host.engine(), {.server = "http://127.0.0.1:9", .saveLock = &host.saveLock(), .writes = &host.writes()}} {
    }

    // Declared first because the other two are built on its engine, and so destroyed last.
    DesktopHost host;
    const StandIns standIns;
    App app;
};

/// How often the notice of a failed write shows.
long unsavedNotices(Engine& engine) {
    const auto sights = drive::lookAt(engine);
    return std::ranges::count_if(sights, [](const drive::Seen& seen) { return seen.matches("Progress not saved"); });
}

/// The gold in the player's data on the disk.
int goldOnDisk(const std::string& folder) {
    const nlohmann::json player = nlohmann::json::parse(std::ifstream{folder + "/udata.orv"});
    // The record keeps a set value and increments apart: 100 set and 7 added make 107. Both
    // objects must be in the file, since a constant JSON value cannot add a missing key, but gold
    // may be absent from either.
    return player["set"].value("gold", 0) + player["inc"].value("gold", 0);
}

TEST(Desktop, AFailedWriteIsToldOnceAndTheNextWriteThatTakesKeepsEverything) {
    openedWindow = true;
    const VirtualDisplay display;
    const TemporaryFolder place;
    // A folder inside the temporary one, so that it can be renamed and replaced without leaving
    // it.
    const std::string folder = place.path() + "/data";
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    SavingGame game{folder};
    Engine& engine = game.host.engine();
    Data& data = game.app.shell().data;

    // A file where the folder was fails every write, even for the superuser.
    const auto breakFolder = [&] {
        std::filesystem::rename(folder, folder + ".away");
        std::ofstream{folder} << "";
    };
    const auto mendFolder = [&] {
        // The file has to go first, because a folder cannot be renamed onto a file.
        std::filesystem::remove(folder);
        std::filesystem::rename(folder + ".away", folder);
    };
    const auto saved = [&](const std::string& record) {
        return nlohmann::json::parse(std::ifstream{folder + "/" + record + ".orv"});
    };

    // Owns the timers of the steps, and so has to live until run() returns.
    const Scope steps;
    const auto start = [&] {
        ASSERT_EQ(engine.scenes.currentName(), "scenes.home");
        breakFolder();
        data.inc(udata::gold, 7);
        data.data().save();
    };
    // A failed write to a second record, which will have a newer value by the time writing works
    // again.
    const auto failAgain = [&] {
        EXPECT_EQ(unsavedNotices(engine), 1);
        data.misc().set(ulocal::player_name, "Mira");
        data.misc().save();
    };
    // Only this record is saved after the repair. The gold is not saved again by hand, so it can
    // reach the disk only if the failed write was remembered.
    const auto mendAndSaveOneRecord = [&] {
        mendFolder();
        data.misc().set(ulocal::player_name, "Mira Moss");
        data.misc().save();
    };
    const auto check = [&] {
        EXPECT_EQ(goldOnDisk(folder), data.get(udata::gold));
        // The newer name must win over the one whose write failed.
        EXPECT_EQ(saved("ulocal")["player_name"], "Mira Moss");
        breakFolder();
        data.inc(udata::gold, 1);
        data.data().save();
    };
    const auto toldOnce = [&] {
        // Three saves have failed by now, in two spells, and still just one notice shows.
        EXPECT_EQ(unsavedNotices(engine), 1);
        mendFolder();
    };
    // The first step expects the home scene, so the game gets eight seconds to reach it.
    engine.timers.delayProtected(8s, steps, [&] {
        runSteps(engine, steps, {start, failAgain, mendAndSaveOneRecord, check, toldOnce});
    });
    game.host.run();
}

TEST(Desktop, AWriteThatFailsAtTheStartIsToldTooAndKeptByTheNextThatTakes) {
    openedWindow = true;
    const VirtualDisplay display;
    const TemporaryFolder place;
    const std::string folder = place.path() + "/data";
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    // Gold that a killed game owed, which the start credits; a folder where the player's data goes fails its write.
    std::filesystem::create_directories(folder + "/udata.orv");
    std::ofstream{folder + "/ulocal.orv"} << R"({"ledger": {"goods": {"1": {"gold": 40}}, "next": 2}})";
    SavingGame game{folder};
    Engine& engine = game.host.engine();
    Data& data = game.app.shell().data;
    // The ledger's 40 on top of the 100 that this start gives. It is checked before run(), so the
    // credit belongs to building the game.
    EXPECT_EQ(data.get(udata::gold), 140);

    const Scope steps;
    const auto told = [&] {
        EXPECT_EQ(unsavedNotices(engine), 1);
        // The way is free again, but only the other record is saved. The player's data has to
        // follow on its own.
        std::filesystem::remove(folder + "/udata.orv");
        data.misc().set(ulocal::player_name, "Mira");
        data.misc().save();
    };
    const auto kept = [&] { EXPECT_EQ(goldOnDisk(folder), 140); };
    engine.timers.delayProtected(8s, steps, [&] { runSteps(engine, steps, {told, kept}); });
    game.host.run();
}

TEST(Desktop, AnIdentityThatTheFirstStartCouldNotWriteIsWrittenOnceWritesTake) {
    openedWindow = true;
    const VirtualDisplay display;
    const TemporaryFolder place;
    const std::string folder = place.path() + "/data";
    setenv("ALSOFT_DRIVERS", "null", 1);
    std::ofstream{folder} << "";  // A file where the folder goes fails every write.
    DesktopHost host{{.window = {.size = Vec2{225, 400}}, .dataFolder = folder, .platform = "android"},
                     App::engineOptions()};
    const std::string id = host.engine().system.device().deviceId;
    // If the file were missing, the string read below would stay empty and equal an empty id.
    ASSERT_FALSE(id.empty());

    std::filesystem::remove(folder);
    // A write of some other file is enough to bring the identity to the disk as well.
    ASSERT_TRUE(host.engine().files.write(Folder::documents, "udata.orv", "{}"));
    std::string stored;
    std::ifstream{folder + "/device-id"} >> stored;
    EXPECT_EQ(stored, id) << "the next start would be another device, and another player";
}

TEST(Desktop, DecodesDownloadedPicturesAndRefusesDamagedOnes) {
    const std::string file = *DiskFiles{{.resources = findAssetFolder()}}.read(Folder::resources, "res/icon.png");
    // Both decoders must give the same pixels for an intact file. Half a file, or a web page sent
    // in place of a picture, must give no image.
    EXPECT_TRUE(decodeForeignImage(file).value().bytes == decodeImage(file).value().bytes);
    EXPECT_FALSE(decodeForeignImage(file.substr(0, file.size() / 2)));
    EXPECT_FALSE(decodeForeignImage("<html>Not found</html>"));
}

}  // namespace
}  // namespace tilepop
