#pragma once

#include "engine/display/image.hpp"
#include "engine/motion/tweens.hpp"
#include "utils/ui/button.hpp"
#include "utils/vo/voGroup.hpp"

namespace tilepop {

class EventIcon;
class Shell;

struct EventIconOptions {
    std::string type = "star";  ///< A tournament's kind, "timebox" or "gallery".
    Number x = 0;
    Number y = 0;
    bool active = true;   ///< Picks the background; it does not start the idle animation.
    bool simply = false;  ///< A bare icon: the background and the picture.
    bool left = false;    ///< The marker is on the left, wherever the icon stands.
    std::function<void(EventIcon&)> onpress;
};

/// The button that stands for an event, 150 by 170. Its user feeds it, a countdown through `tick1s`.
class EventIcon : public VoGroup {
public:
    const std::string type;

    EventIcon(Shell& shell, const EventIconOptions& options);

    /// Shows the text of "ch.status.<status>" in place of the countdown.
    void setStatus(std::string_view status);
    /// Shows a countdown in place of the status.
    void setTime(const std::string& time);
    /// Puts a value on the marker, or hides it. On the home page the icon pops, by default when the value is new.
    void setValue(std::optional<int> value, std::optional<bool> animate = {});

    /// Starts or stops the idle animation, for the kinds that have one.
    void activate(bool on);
    bool active() const { return active_; }
    /// Stops every animation and puts the parts at rest.
    void cancel();

private:
    struct Step {
        Props to;
        Millis time;
        Easing easing;
        Millis delay{};
    };

    void addGlows();
    void addTrimmings();
    void showLine(const Node& line);
    void setupMarker();
    void showValue();
    bool isCube() const;
    bool onHomePage() const;

    void play(Node& node, std::vector<Step> steps, Callback then = {});
    void idle();
    void idleStar(const Callback& again);
    void idleTeam(const Callback& again);
    void idleBomb(const Callback& again);
    void idleCube(const Callback& again);
    void idleTimeBox(const Callback& again);
    void pop();
    void land();

    Shell& shell_;
    Ui& ui_;
    const bool simply_;
    const bool left_;
    Button& face_;
    Image& shadow_;
    Group& agroup_;
    Image& im_;
    std::vector<Image*> glows_;
    Group* marker_ = nullptr;
    Image* flag_ = nullptr;
    Label* tmarker_ = nullptr;
    Group* status_ = nullptr;
    Label* statusText_ = nullptr;
    Label* time_ = nullptr;
    std::optional<int> vmarker_;
    bool active_ = false;
    Scope motion_;
};

/// The time left until `time`, as "04:59" or "25:01:01"; nothing once that has passed.
std::optional<std::string> dt2hmmss(EpochSeconds time, EpochSeconds now);

}  // namespace tilepop
