#pragma once

#include "core/cf.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "utils/vo.hpp"

#include <gmock/gmock.h>

namespace tilepop {

/// The toolkit with the game's fonts and sheets, on an empty stage.
struct Toolkit : HeadlessHost {
    umbo::Log log{system};
    umbo::Device device{engine, log};
    Ui ui{engine, device, log};
    Vo vo{ui};
    Group& stage = engine.stage;

    explicit Toolkit(const HeadlessOptions& options = {}) : HeadlessHost{options} {
        loadConstants(ui);
        registerSheets(ui);
    }

    bool missed(const std::string& what) const { return engine.diagnostics.missing().contains(what); }
};

inline JsonDocument jsonOf(std::string_view text) {
    return JsonDocument::parse(text).value();
}

}  // namespace tilepop
