#pragma once

#include "engine/lifetime.hpp"
#include "engine/ports/pageScripts.hpp"
#include "umbo/value.hpp"

namespace tilepop::umbo {

/// One script object of the page: `bridge.call("login", Bridge::answer(owner, onLogin), scope)`.
class Bridge {
public:
    using Hear = std::function<void(const JsonDocument&)>;

    Bridge(PageScripts& page, std::string_view object) : page_{page}, object_{object} {}

    template <class... Arguments>
    JsonDocument call(std::string_view operation, const Arguments&... arguments) const {
        return page_.call(object_, operation, {toArgument(arguments)...});
    }

    /// An argument that the script calls once.
    static PageScripts::Listener answer(const Owner& owner, Hear hear) { return {owner.guard(std::move(hear))}; }
    /// An argument that the script calls any number of times.
    static PageScripts::Listener listener(const Owner& owner, Hear hear) {
        return {owner.guard(std::move(hear)), false};
    }

private:
    static PageScripts::Argument toArgument(const Value& value) { return JsonDocument{value}; }
    static PageScripts::Argument toArgument(const PageScripts::Listener& listener) { return listener; }

    PageScripts& page_;
    std::string object_;
};

}  // namespace tilepop::umbo
