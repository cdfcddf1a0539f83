#pragma once

#include "core/windows/modalWnd.hpp"

namespace tilepop {

enum class Offer { nomoves, nohearts, minusheart, cancel, buypowerups, challenge, powerbar, unlockpowerbar };

struct OfferResult {
    /// The offer was paid for or confirmed, or its video was watched.
    bool accepted = false;
    /// The moves that the video of "nomoves" gave, in place of the five that are bought.
    std::optional<int> admoves;

    explicit operator bool() const { return accepted; }
};

struct SmallWndOptions {
    Offer type = Offer::nomoves;
    /// The title and the text of `cancel`.
    std::string caption = "no text";
    std::string description = "no text";
    /// The caption and the colour of the button of `cancel` and `challenge`; by default it says "close".
    std::string button;
    std::string buttonType = "y";
    std::string b;               ///< The booster of `buypowerups`.
    std::string ctype = "star";  ///< The tournament of `challenge`.
    /// Which purchase of moves in this level it would be: by default 1 for `nomoves`, and none for `powerbar`.
    std::optional<int> tries;
    std::optional<int> adstry;  ///< The videos watched in this level.

    std::optional<Vec2> position;
    Number height = 620;
    Image* fade = nullptr;
    OpeningStyle style = OpeningStyle::pop;

    /// Runs when the offer is accepted, and says whether that counts.
    std::function<bool(ModalWnd&)> onaction;
    /// Runs while the window still exists, so that its `fade` can be handed on.
    std::function<void(OfferResult, ModalWnd&)> onclose;
};

/// Opens an offer, a confirmation or an announcement: a picture, two texts and a button.
ModalWnd& createSmallWnd(Shell& shell, Group& parent, const SmallWndOptions& options);

}  // namespace tilepop
