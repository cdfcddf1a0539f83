#pragma once

#include "engine/scene/scene.hpp"
#include "engine/time.hpp"

#include <deque>
#include <map>

namespace tilepop {

class Diagnostics;
class Screen;
class Tweens;

enum class SceneEffect {
    none,
    crossFade,
    fade,        ///< The old scene fades out, then the new one fades in.
    slideLeft,   ///< The new scene pushes the old one out to the left.
    slideRight,  ///< The new scene pushes the old one out to the right.
};

struct SceneChange {
    SceneEffect effect = SceneEffect::none;
    Millis time = 500ms;
    SceneParams params;
    /// For an overlay: keeps touches from the scene beneath.
    bool isModal = false;
};

/// Shows one named scene at a time, and at most one overlay above it. A scene is made when it is first needed and then
/// kept; an overlay is made anew each time. Scenes take no touches while they change, and a request made meanwhile
/// waits its turn.
class SceneManager : public Owner {
public:
    /// Makes the scene as a child of `parent`.
    using Factory = std::function<Scene&(Group& parent)>;

    SceneManager(Group& root, const Screen& screen, Tweens& tweens, Diagnostics& diagnostics);

    /// The group that holds all scenes; it may be moved anywhere in the display tree.
    Group& stage() { return stage_; }

    void add(std::string name, Factory factory);
    /// Makes a scene in advance, without showing it.
    void load(std::string_view name);

    /// Closes the overlay and changes the scene. Going to the current scene hides it and shows it again.
    void gotoScene(std::string name, SceneChange change = {});
    /// Replaces the overlay that is open.
    void showOverlay(std::string name, SceneChange change = {});
    void hideOverlay(SceneChange change = {});

    /// The scene that is shown or coming in; empty before the first.
    const std::string& currentName() const { return currentName_; }
    Scene* current() const { return current_.get(); }
    /// Empty without an overlay.
    const std::string& overlayName() const { return overlayName_; }
    bool isChanging() const { return changing_; }

private:
    struct Entry {
        Factory factory;
        Handle<Scene> scene;
    };

    void request(Callback change);
    void runNext();
    void finishChange();
    Entry* find(std::string_view name);
    void changeScene(const std::string& name, const SceneChange& change);
    void openOverlay(const std::string& name, const SceneChange& change);
    void closeOverlay();
    void bringIn(Scene& scene, const SceneChange& change, Callback done);
    void takeOut(Scene& scene, const SceneChange& change, Callback done);
    void animate(Scene& scene, const SceneChange& change, bool incoming, Callback done);

    const Screen& screen_;
    Tweens& tweens_;
    Diagnostics& diagnostics_;
    Group& stage_;
    Group& scenes_;
    Node& modalShield_;
    Group& overlays_;
    Node& changeShield_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::deque<Callback> waiting_;
    std::string currentName_;
    std::string overlayName_;
    Handle<Scene> current_;
    Handle<Scene> overlay_;
    bool changing_ = false;
};

}  // namespace tilepop
