#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tilepop {
class System;
}

namespace tilepop::umbo {

/// A change of the mute flags; a flag that is not named keeps its value.
struct Mute {
    std::optional<bool> d;  ///< Debug lines.
    std::optional<bool> i;  ///< Info lines, which no logger writes.
    std::optional<bool> w;  ///< Warnings.
    std::optional<bool> e;  ///< Errors.
    bool print = false;     ///< Silences plain printing for the rest of the run.
};

/// One part of a log line: a text, a number or a flag.
struct LogPart {
    // NOLINTBEGIN(google-explicit-constructor): a log line is written as a list of its parts as they stand.
    template <class Value>
    LogPart(const Value& value) {
        if constexpr (std::is_same_v<Value, bool>) {
            text = value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<Value>) {
            text = ofNumber(static_cast<double>(value));
        } else {
            text = value;
        }
    }

    template <class Value>
    LogPart(const std::optional<Value>& value) : text{value ? LogPart(*value).text : "nil"} {}
    // NOLINTEND(google-explicit-constructor)

    std::string text;

private:
    static std::string ofNumber(double number);
};

class Logger;

/// The log, with the mute flags that all loggers share. Nothing is muted at first.
class Log {
public:
    enum class Level { debug, warning, error };

    explicit Log(System& system) : system_{system} {}

    Log& setMute(const Mute& flags = {.d = true});
    /// The same, and on the HTML5 build it tells the page's log too.
    Log& mute(const Mute& flags = {.d = true});

    /// The loggers of a module.
    Logger px(std::string module);

    /// Plain printing, without a prefix.
    void print(std::string_view line);

private:
    friend class Logger;

    bool muted(Level level) const;
    void write(Level level, std::string_view module, std::initializer_list<LogPart> parts);

    System& system_;
    Mute mute_;
};

/// Writes lines under the name of one module: `log_.warning("no path for", name)`.
class Logger {
public:
    Logger(Log& log, std::string module) : log_{&log}, module_{std::move(module)} {}

    template <class... Parts>
    void debug(const Parts&... parts) const {
        write(Log::Level::debug, parts...);
    }

    template <class... Parts>
    void warning(const Parts&... parts) const {
        write(Log::Level::warning, parts...);
    }

    template <class... Parts>
    void error(const Parts&... parts) const {
        write(Log::Level::error, parts...);
    }

private:
    template <class... Parts>
    void write(Log::Level level, const Parts&... parts) const {
        if (!log_->muted(level)) log_->write(level, module_, {LogPart(parts)...});
    }

    Log* log_;
    std::string module_;
};

}  // namespace tilepop::umbo
