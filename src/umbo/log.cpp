/*
 * Writes log lines to the page's script if there is a page, and otherwise as one line of text to
 * the system. Loggers point to the Log that made them, so it must outlive them, and a change of
 * its mute flags reaches them at once. They check the flags before they call write, which does not
 * check them again.
 */
#include "umbo/log.hpp"

#include "engine/ports/system.hpp"
#include "umbo/bridge.hpp"

#include <fmt/core.h>

namespace tilepop::umbo {
namespace {

constexpr std::string_view bridgeName = "umbo_log_js";

void writeToPage(PageScripts& page, Log::Level level, std::string_view module, std::initializer_list<LogPart> parts) {
    // Indexed by the value of Level, so the order must match the enum: debug is 0 and gives "log",
    // error is 2 and gives "error".
    constexpr const char* operations[] = {"log", "warn", "error"};
    std::vector<PageScripts::Argument> arguments{Value{fmt::format("[{}]", module)}};
    for (const LogPart& part : parts) arguments.emplace_back(Value{part.text});
    page.call(bridgeName, operations[static_cast<int>(level)], arguments);
}

std::string_view prefixOf(Log::Level level) {
    if (level == Log::Level::debug) return "";
    return level == Log::Level::warning ? "WARNING: " : "ERROR: ";
}

}  // namespace

std::string LogPart::ofNumber(double number) {
    // Keeps 14 significant digits and no trailing zeros: 200 gives "200", while 1e15 gives
    // "1e+15".
    return fmt::format("{:.14g}", number);
}

Log& Log::setMute(const Mute& flags) {
    for (const auto flag : {&Mute::d, &Mute::i, &Mute::w, &Mute::e}) {
        if ((flags.*flag).has_value()) mute_.*flag = flags.*flag;
    }
    mute_.print = mute_.print || flags.print;
    return *this;
}

Log& Log::mute(const Mute& flags) {
    if (PageScripts* page = system_.page()) {
        const Params record{{"d", flags.d}, {"i", flags.i}, {"w", flags.w}, {"e", flags.e}, {"print", flags.print}};
        Bridge{*page, bridgeName}.call("setMute", record);
    }
    return setMute(flags);
}

Logger Log::px(std::string module) {
    return {*this, std::move(module)};
}

// The `print` flag acts only here; the lines of loggers go straight to the system and heed their
// own flags.
void Log::print(std::string_view line) {
    if (!mute_.print) system_.print(line);
}

bool Log::muted(Level level) const {
    if (level == Level::debug) return mute_.d.value_or(false);
    return (level == Level::warning ? mute_.w : mute_.e).value_or(false);
}

void Log::write(Level level, std::string_view module, std::initializer_list<LogPart> parts) {
    if (PageScripts* page = system_.page()) return writeToPage(*page, level, module, parts);

    const DeviceInfo& device = system_.device();
    const char separator = device.platformName == "android" && !device.simulator ? ' ' : '\t';

    std::string line = fmt::format("{}[{}]", prefixOf(level), module);
    for (const LogPart& part : parts) {
        // The separator precedes each part, so a warning reads "WARNING: [umbo.fb]", a tab, and
        // then its first part. Android devices that are not simulators get a space instead.
        line += separator;
        line += part.text;
    }
    system_.print(line);
}

}  // namespace tilepop::umbo
