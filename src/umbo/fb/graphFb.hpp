#pragma once

#include "umbo/fb.hpp"
#include "umbo/log.hpp"

namespace tilepop {
class Engine;
}

namespace tilepop::umbo {

/// What the first entry of a permission list with this name says.
FbPermission permision2status(JsonView list, std::string_view name);

/// One of the social network's dialogs, in the network's own terms.
struct FbDialog {
    std::string name;
    Params params;

    /// The dialog of an action of `showDialog`; nothing for an unknown one.
    static std::optional<FbDialog> of(std::string_view action, const Params& params);
};

/// What every body with a network behind it shares: the Graph API, over plain HTTP.
class GraphFb : public Fb, public Owner {
public:
    void request(const std::string& path, HttpMethod method, const Params& params, const Owner& owner,
                 OnGraph callback) override;
    void hasPermission(const std::string& name, const Owner& owner, OnPermission callback) override;

    /// The address of a Graph request.
    std::string graph(const std::string& path, const Params& params) const;

protected:
    GraphFb(Engine& engine, Log& log);

    /// Looks at each reply before its caller does.
    virtual void review(GraphReply& /*reply*/) {}

    Engine& engine_;
    Logger log_;
    /// What `init` was given.
    std::optional<FbSettings> app_;

private:
    void warnAbout(std::string_view what, const GraphReply& reply, const std::string& token) const;
};

}  // namespace tilepop::umbo
