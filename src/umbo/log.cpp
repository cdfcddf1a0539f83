#include "umbo/log.hpp"

#include "engine/ports/system.hpp"

#include <fmt/core.h>

namespace tilepop::umbo {
namespace {

std::string_view prefixOf(Log::Level level) {
    if (level == Log::Level::debug) return "";
    return level == Log::Level::warning ? "WARNING: " : "ERROR: ";
}

}  // namespace

std::string LogPart::ofNumber(double number) {
    return fmt::format("{:.14g}", number);
}

Log& Log::setMute(const Mute& flags) {
    for (const auto flag : {&Mute::d, &Mute::i, &Mute::w, &Mute::e}) {
        if ((flags.*flag).has_value()) mute_.*flag = flags.*flag;
    }
    mute_.print = mute_.print || flags.print;
    return *this;
}

Logger Log::px(std::string module) {
    return {*this, std::move(module)};
}

void Log::print(std::string_view line) {
    if (!mute_.print) system_.print(line);
}

bool Log::muted(Level level) const {
    if (level == Level::debug) return mute_.d.value_or(false);
    return (level == Level::warning ? mute_.w : mute_.e).value_or(false);
}

void Log::write(Level level, std::string_view module, std::initializer_list<LogPart> parts) {
    const DeviceInfo& device = system_.device();
    const char separator = device.platformName == "android" && !device.simulator ? ' ' : '\t';

    std::string line = fmt::format("{}[{}]", prefixOf(level), module);
    for (const LogPart& part : parts) {
        line += separator;
        line += part.text;
    }
    system_.print(line);
}

}  // namespace tilepop::umbo
