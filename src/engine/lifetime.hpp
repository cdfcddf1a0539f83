#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tilepop {

using Callback = std::function<void()>;

/// Tells whether an `Owner` is still there. One that watches nobody says no.
class Watch {
public:
    Watch() = default;

    bool alive() const { return !token_.expired(); }

private:
    friend class Owner;
    explicit Watch(std::weak_ptr<const void> token) : token_{std::move(token)} {}

    std::weak_ptr<const void> token_;
};

/// Something that work can belong to. Every timer, tween, subscription and reply names an owner and is dropped when
/// that owner is gone, which is what makes it safe for a callback to capture `this`.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Watch watch() const;

    /// Wraps a function so that it does nothing once this owner is gone: for callbacks handed to other objects.
    template <class Function>
    auto guard(Function function) const {
        return [watch = watch(), function = std::move(function)](auto&&... arguments) mutable {
            if (watch.alive()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    ~Owner() = default;

    /// Drops all the work that belongs to this owner; later work is welcome.
    void dropWork() { token_.reset(); }

    /// Drops all the work for good, ahead of the destructor.
    void expire();
    bool expired() const { return expired_; }

private:
    mutable std::shared_ptr<const void> token_;  // Made on first use: most display objects are never watched.
    bool expired_ = false;
};

/// An owner for a stretch of an object's life, such as the visit of a page.
class Scope final : public Owner {
public:
    /// Ends the stretch: its work is dropped, and the next one begins.
    void reset() { dropWork(); }
};

/// A weak pointer to an `Owner`: null once that is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    // NOLINTBEGIN(google-explicit-constructor): a handle stands in for what it points at, like a pointer does.
    Handle(T& object) : object_{&object}, watch_{object.watch()} {}
    Handle(T* object) : object_{object}, watch_{object ? object->watch() : Watch{}} {}
    // NOLINTEND(google-explicit-constructor)

    T* get() const { return watch_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return watch_.alive(); }

    /// Removes the display object, if it is still there.
    void kill() const {
        if (T* object = get()) object->kill();
    }

private:
    T* object_ = nullptr;
    Watch watch_;
};

/// Calls an optional callback, through a copy: it may replace itself or destroy its holder while it runs.
template <class Signature, class... Arguments>
void call(const std::function<Signature>& callback, Arguments&&... arguments) {
    if (callback) std::function<Signature>{callback}(std::forward<Arguments>(arguments)...);
}

}  // namespace tilepop
