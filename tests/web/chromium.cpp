/*
 * Starts a headless browser as a child process and exchanges DevTools messages with it over one
 * socket. A command goes out through send(), which reads messages until the answer with its own id
 * arrives and passes those met on the way to noteEvent(). Events are therefore noticed only while
 * a command waits for its answer. The current session decides which tab a command reaches, while
 * the errors and held-back requests of all tabs end up in the same two lists.
 */
#include "chromium.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tilepop {
namespace {

// This limits one silence, not a whole command: the wait starts anew whenever bytes arrive.
constexpr int patienceInMs = 300'000;
/// Where the browser expects its commands and writes its answers.
constexpr int browserEnds[] = {3, 4};

}  // namespace

Chromium::Chromium() {
    launch();
    try {
        openTab();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the browser is ended here.
        end();
        throw;
    }
}

Chromium::~Chromium() {
    end();
}

int Chromium::openTab() {
    // Without a session, commands go to the browser itself, which creates the tabs. With
    // "flatten", a tab's messages share this connection and are told apart by their session id.
    session_.clear();
    const Json tab = send("Target.createTarget", {{"url", "about:blank"}});
    session_ = send("Target.attachToTarget", {{"targetId", tab["targetId"]}, {"flatten", true}})["sessionId"];
    for (const char* domain : {"Runtime.enable", "Log.enable", "Page.enable"}) send(domain);
    tabs_.push_back(session_);
    return static_cast<int>(tabs_.size()) - 1;
}

void Chromium::useTab(int tab) {
    session_ = tabs_.at(static_cast<std::size_t>(tab));
    send("Page.bringToFront");
}

void Chromium::launch() {
    int ends[2];
    // Close-on-exec keeps the test's end out of the browser. The copies made by dup2 below do not
    // inherit the flag.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error{"no socket"};
    socket_ = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int descriptor : browserEnds) posix_spawn_file_actions_adddup2(&files, ends[1], descriptor);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t ownGroup;
    posix_spawnattr_init(&ownGroup);
    // The browser leads a process group numbered like itself, so end() can kill its helpers along
    // with it.
    posix_spawnattr_setflags(&ownGroup, POSIX_SPAWN_SETPGROUP);

    const std::string profile = "--user-data-dir=" + profile_.path();
    const char* const command[] = {"chromium",
                                   "--headless",
                                   "--remote-debugging-pipe",
                                   "--no-sandbox",
                                   "--disable-dev-shm-usage",
                                   "--enable-unsafe-swiftshader",
                                   "--disable-gpu-watchdog",
                                   "--mute-audio",
                                   "--accept-lang=en-US",
                                   "--no-proxy-server",
                                   "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                                   profile.c_str(),
                                   nullptr};
    const int error = posix_spawnp(&process_, command[0], &files, &ownGroup, const_cast<char**>(command), environ);
    posix_spawnattr_destroy(&ownGroup);
    posix_spawn_file_actions_destroy(&files);
    // While this copy stayed open, the death of the browser would not show as the end of the
    // stream.
    close(ends[1]);
    if (error) throw std::system_error{error, std::generic_category(), "chromium"};
}

void Chromium::end() {
    kill(-process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(socket_);
}

Chromium::Json Chromium::send(const std::string& method, const Json& params) {
    Json command{{"id", ++lastId_}, {"method", method}, {"params", params}};
    if (!session_.empty()) command["sessionId"] = session_;
    const std::string text = command.dump();
    // The terminating zero is sent too, because it separates the messages. MSG_NOSIGNAL turns a
    // closed socket into an error instead of a SIGPIPE.
    if (::send(socket_, text.c_str(), text.size() + 1, MSG_NOSIGNAL) < 0) throw std::runtime_error{"Chromium is gone"};

    Json message = receive();
    // Ids start at 1, so an event, which has none and reads as 0, is not taken for the answer.
    for (; message.value("id", 0) != lastId_; message = receive()) noteEvent(message);
    if (message.contains("error")) throw std::runtime_error{method + ": " + message["error"].dump()};
    return message["result"];
}

Chromium::Json Chromium::evaluate(const std::string& expression) {
    Json answer =
        send("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    if (answer.contains("exceptionDetails")) throw std::runtime_error{expression + ": " + answer["result"].dump()};
    return answer["result"]["value"];
}

Chromium::Json Chromium::receive() {
    while (unread_.find('\0') == std::string::npos) {
        char bytes[1 << 16];
        pollfd waiting{socket_, POLLIN, 0};
        const ssize_t count = poll(&waiting, 1, patienceInMs) > 0 ? read(socket_, bytes, sizeof bytes) : 0;
        if (count <= 0) throw std::runtime_error{"Chromium does not answer"};
        unread_.append(bytes, static_cast<std::size_t>(count));
    }
    // One read may bring several messages or part of one. What follows the first zero stays for
    // the next call.
    const std::string message = unread_.substr(0, unread_.find('\0'));
    unread_.erase(0, message.size() + 1);
    return Json::parse(message);
}

void Chromium::noteEvent(const Json& message) {
    const std::string method = message.value("method", "");
    Json event = message.value("params", Json{});
    if (method == "Runtime.exceptionThrown") errors.push_back(event["exceptionDetails"].dump());
    if (method == "Runtime.consoleAPICalled" && event["type"] == "error") errors.push_back(event["args"].dump());
    if (method == "Log.entryAdded" && event["entry"]["level"] == "error") errors.push_back(event["entry"].dump());
    if (method == "Fetch.requestPaused") heldBack.push_back(event["requestId"]);
}

}  // namespace tilepop
