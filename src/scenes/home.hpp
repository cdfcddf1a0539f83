#pragma once

#include "core/menu/shellEvents.hpp"
#include "engine/scene/scene.hpp"
#include "utils/vo/voGroup.hpp"

namespace tilepop {

class BoosterBar;
class EventColumns;
class Image;
class PlayButton;
class Shell;
class Ui;

/// The home page: the way into a level, and the place where a won level becomes progress.
class HomeScene : public Scene {
public:
    explicit HomeScene(Shell& shell);

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& params) override;
    void willHide() override;

private:
    // Keeping up with the stored level.
    void updateLE();
    std::optional<int> playableLevel() const;
    void power(bool animate);
    void home(const HomeEvent& event);
    void announceTeams();

    // Into a level.
    void press(Image* fade = nullptr);
    bool onstartgame(const Amounts& powerups);
    void offerHearts();

    // After a win.
    void incpower(const IncPowerEvent& event);
    void finishAdvance(int stars);
    void beginEpisode(int episode);
    void stepBoosterBar();

    Shell& shell_;
    Ui& ui_;
    /// The update pump drives what lies in it.
    VoGroup& view_;
    PlayButton& playBtn_;
    EventColumns& events_;
    BoosterBar& boosterBar_;
    Group& particlesGroup_;

    Scope visit_;
    int playLevel_;
    bool boosterBarActive_ = false;
    bool boosterBarUnlocked_ = false;
    bool callhome_ = true;
    /// From hiding until the next `HomeEvent`, so that a page which comes back from a level still has an advance to
    /// show.
    bool locked_ = false;
};

}  // namespace tilepop
