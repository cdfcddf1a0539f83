#pragma once

#include "data/heartsRecord.hpp"
#include "utils/ui/button.hpp"

namespace tilepop {

class Data;

/// A number that rolls to its new value, by half of the gap at each step.
class RollingCounter {
public:
    int toValue;

    RollingCounter(Label& text, int value);

    int cValue() const { return cValue_; }
    Label& text() const { return text_; }
    void quickset(int value);
    /// False when it had arrived already.
    bool roll();

private:
    void show(int value);

    Label& text_;
    int cValue_ = 0;
};

/// The hearts and the gold of the top bar, and the countdown to the next heart.
class Counters : public Group {
public:
    Callback onHeartsPlus;
    Callback onGoldPlus;
    Callback onHeartIcon;

    Counters(Ui& ui, Data& data);

    /// The counter of "gold" or "heart", and where its icon is on the screen; null for any other kind.
    RollingCounter* counter(std::string_view kind);
    Vec2 iconPosition(std::string_view kind) const;

    void hearts(const HeartsRecord& record);
    /// When the countdown ends: at the next heart, or with the unlimited hearts.
    std::optional<EpochSeconds> hNextTime() const { return hNextTime_; }

    /// Does its work ten times a second, and more often while a counter rolls.
    void onFrame(Millis time);

private:
    Button& addIcon(const std::string& image, float x);
    Label& addText(float x, const Printable& text, float room);
    void addPlus(float x, Callback onpress);
    void countDown();

    Ui& ui_;
    Data& data_;
    Button& heartIcon_;
    Button& infin_;
    Node& goldIcon_;
    Label& status_;
    RollingCounter heart_;
    RollingCounter gold_;
    std::optional<EpochSeconds> hNextTime_;
    Millis utime_{};
};

/// "62:05": the minutes are not reduced to hours.
std::string minutesAndSeconds(EpochSeconds seconds);

}  // namespace tilepop
