#pragma once

#include "engine/display/group.hpp"

#include <any>

namespace tilepop {

/// What a scene is shown with: a struct of the scene's own choosing, or nothing.
class SceneParams {
public:
    SceneParams() = default;

    // NOLINTBEGIN(google-explicit-constructor): a page is opened with a struct of its own as it stands.
    template <class T>
    requires(!std::same_as<T, SceneParams>) SceneParams(T value) : value_{std::move(value)} {}
    // NOLINTEND(google-explicit-constructor)

    /// The parameters as a `T`; its defaults when they are something else.
    template <class T>
    T as() const {
        const T* value = std::any_cast<T>(&value_);
        return value ? *value : T{};
    }

private:
    std::any value_;
};

/// A page of the game and the group that it draws in. Its constructor is its "create" step.
class Scene : public Group {
public:
    /// Before it comes on screen.
    virtual void willShow(const SceneParams& /*params*/) {}
    /// When the transition is over.
    virtual void didShow(const SceneParams& /*params*/) {}
    virtual void willHide() {}
    virtual void didHide() {}
};

}  // namespace tilepop
