#pragma once

#include "utils/vo/voGroup.hpp"

namespace tilepop {

class Window;

/// The windows that hold the back key, the last on top. One that is removed with its parent lets go by itself.
class BackKeyStack {
public:
    int attached() const;
    /// Closes the topmost window, if there is one and it allows that.
    void press();

private:
    friend class Window;

    Window* top() const;

    std::vector<Handle<Window>> windows_;
};

/// What modal and full-screen windows share: a place in the back-key stack, and the way they close.
class Window : public VoGroup {
public:
    /// Runs when the window has left the stack, while it and everything in it still exist.
    Callback onclose;

    /// Refused while it holds the back key under another window; then the answer is false.
    bool close();
    bool closed() const { return closed_; }

protected:
    explicit Window(BackKeyStack& stack) : stack_{stack} {}

    void takeBackKey();
    /// Asked only while it holds the back key.
    virtual bool mayClose() const { return true; }

private:
    BackKeyStack& stack_;
    bool attached_ = false;
    bool closed_ = false;
};

}  // namespace tilepop
