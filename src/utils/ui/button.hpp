#pragma once

#include "engine/time.hpp"
#include "utils/ui/label.hpp"

namespace tilepop {

class Button;
class ScrollView;

using ButtonCallback = std::function<void(Button&)>;
/// Draws one face of a button into `parent`, centred.
using FaceBuilder = std::function<Node&(Group& parent, Vec2 size)>;

/// A face that is not given is the default face.
struct ButtonOptions {
    std::string image_default;
    std::string image_over;
    std::string image_checked;
    std::string image_disabled;
    /// These take the place of the images.
    FaceBuilder createDefaultImage;
    FaceBuilder createOverImage;
    FaceBuilder createCheckedImage;
    FaceBuilder createDisabledImage;
    /// One empty line unless it is given; given without a text, it has no line.
    TextOptions caption{.text = ""};

    Number x = 0;
    Number y = 0;
    Number width = 100;
    Number height = 100;
    Vec2 align{0.5f, 0.5f};

    Number image_x = 0;
    Number image_y = 0;
    Vec2 offset;            ///< Of the caption.
    Vec2 over_pos;          ///< How far the caption moves while pressed.
    Vec2 over_scale{1, 1};  ///< Of the whole button while pressed.
    Number disabled_alpha = 0.555;
    Number disabled_alpha_text = 1;
    Blend blend = Blend::normal;

    bool enabled = true;
    bool checked = false;
    bool pass_events = false;  ///< It takes no part in any touch.
    Millis wait = 333ms;       ///< How long it ignores new touches after a release.
    bool silence = false;
    std::string sound = "menuclick";
    Millis sound_delay = 20ms;

    ButtonCallback onpressed;   ///< A touch began.
    ButtonCallback onpress;     ///< It ended inside; `checked` is already toggled.
    ButtonCallback onended;     ///< Right after `onpress` and the click.
    ButtonCallback onreleased;  ///< It ended in any way.
};

/// The touch button. Its pressed look follows the finger, and it gives way to a scroll view that it lies in.
class Button : public Group {
public:
    struct Faces {
        Node& normal;
        Node& checked;
        Node& over;
        Node& disabled;
    };

    const Faces images;
    /// Holds the caption, and moves with it while pressed.
    Group& drawContent;
    MultiLabel& caption;

    /// As in the options; they may be replaced at any time.
    ButtonCallback onpressed;
    ButtonCallback onpress;
    ButtonCallback onended;
    ButtonCallback onreleased;
    /// Run before `onpressed` and before `onreleased`.
    ButtonCallback pressedEffect;
    ButtonCallback cancelledEffect;

    Button(Ui& ui, const ButtonOptions& options);

    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool checked() const { return checked_; }
    void checked(bool on);

    bool isIgnoreTouch() const { return ignoring_; }
    void ignoreTouch(bool on) { ignoring_ = on; }
    /// A lighter `enabled`: it stops touches and fades the caption, but leaves the faces alone.
    void enable(bool on);

    void setText(const Printable& text) { caption.setText(text); }
    const std::string& getText() const { return caption.getText(); }
    void setTextColor(const Fill& color) { caption.setTextColor(color); }

private:
    Node& addFace(Ui& ui, const ButtonOptions& options, const FaceBuilder& builder, const std::string& image);
    bool touch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    bool handOver(const TouchEvent& event);
    void finish(const TouchEvent& event, bool pressed);
    void showPressed(bool pressed);
    void showFace();

    Ui& ui_;
    ButtonOptions options_;
    bool enabled_ = true;
    bool checked_ = false;
    bool ignoring_ = false;
    bool pressed_ = false;
    Vec2 restingPosition_;
};

/// The nearest scroll view among the first `depth` ancestors of `node`, or null.
ScrollView* enclosingScrollView(const Node& node, int depth);
/// How far the finger is from where it came down, along the axis on which that is further.
float travel(const TouchEvent& event);

}  // namespace tilepop
