#pragma once

#include "core/gameplay/board/ending.hpp"
#include "core/windows/levelWnd.hpp"
#include "core/windows/smallWnd.hpp"
#include "data/ledger.hpp"

namespace tilepop {

/// The windows at the end of a level: it sells more moves when they run out, and shows the result.
class LevelEnd final : public Owner {
public:
    /// `onreplay` starts a lost level again.
    LevelEnd(Shell& shell, Board& board, const LevelRecord& plevel, StartLevel onreplay);

    /// Runs when an offer closes, whatever the answer: the shop that it may have opened sells boosters too.
    Callback afterOffer;

    /// The level is won or lost: from now on its result is kept, whatever becomes of the game.
    void decide();

private:
    /// The result as it stands.
    Ledger::Result standing() const;
    Ledger::Result reported(int score, int stars, const LevelStats& stats) const;
    void offerMoves();
    void offer(Offer type, std::string_view sound, Image* fade);
    void onOfferClosed(Offer type, const OfferResult& result, Image& fade);

    Shell& shell_;
    Board& board_;
    LevelRecord plevel_;
    StartLevel onreplay_;
    int nTry_ = 1;    // Each purchase of moves makes the next dearer.
    int adsTry_ = 0;  // The videos watched for moves.
    int decision_ = 0;
};

}  // namespace tilepop
