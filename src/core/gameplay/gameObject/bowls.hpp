/*
 * Builds the rack as a background and two rows of skittles, and lists each skittle with its colour
 * in the items_ of the base class. When one has been taken, onTaken hides its picture, counts its
 * colour and passes the picture on as the image for a flight, which animateFlying tosses to the
 * goal. The skittles carry the count, so the emptied rack is destroyed uncounted.
 */
#pragma once

#include "core/gameplay/gameObject/types/colorRack.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// A rack of five skittles, each of which counts for a goal of its colour. One blast takes only one.
class Bowls final : public ColorRack<Image> {
public:
    explicit Bowls(Board& board)
        : ColorRack{board, {.kind = "bowls", .sizes = {2, 2}, .bonusSolitaryReact = true, .taskFlying = true}},
          background_{ui().placeImage(*this, {.url = "res/gameplay/gameObjects/bowls/bg.png",
                                              .x = squareArt.x,
                                              .y = squareArt.y,
                                              .w = 156.5,
                                              .h = 176})} {}

    /// The five colours, from the left.
    void setParams(const Params& params) override {
        // Added before the front row, so that the front skittles are drawn over these.
        Group& backRow = add();
        Group& frontRow = add();
        for (int place = 1; place <= 5; ++place) {
            // A value outside the range moves to its nearest end, so the picture name and the
            // counted colour stay between 1 and colorCount.
            const int color = std::clamp(params.get(place), 1, colorCount);
            // Places 2 and 4 stand behind. Place 3 is in the middle, and places 1 and 5 lie 39 to
            // either side, since (5 - 3) * 19.5 is 39.
            const bool behind = place % 2 == 0;
            Image& bowl = ui().placeImage(behind ? backRow : frontRow,
                                          {.url = fmt::format("res/gameplay/gameObjects/bowls/{}.png", color),
                                           .x = squareArt.x + (place - 3) * 19.5,
                                           .y = behind ? 20 : 30,
                                           .w = 50,
                                           .h = 104,
                                           .ay = 1});
            items_.push_back({color, &bowl});
        }
    }

private:
    // The skittle must have left items_ before this call, or the test for an empty rack would miss
    // the last one.
    void onTaken(const Item& bowl) override {
        audio().play("bowl_dec");
        shake();
        // The shake above reaches only skittles still in items_. This ends a tween left on the
        // taken one by an earlier shake.
        tweens().cancel(*bowl.art);
        bowl.art->visible = false;
        globalCountInc(bowl.color, {.img = bowl.art});
        if (items_.empty()) destroy(Counted::no);
    }

    void animateFlying(Task& task, Millis wait, const FlightOptions& options) override {
        Node& bowl = *options.img;
        // The picture was placed by its foot. Moving the anchor to the middle and y up by half the
        // height, 52 for a height of 104, keeps it where it stood.
        bowl.anchor.y = 0.5f;
        bowl.y -= bowl.height() / 2;
        audio().play("bowl_fly", {.delay = 750ms + wait});
        tossToGoal(ui(), task, bowl, wait);
    }

    void onDestroy() override {
        audio().play("bowl_destroy", {.delay = 30ms});
        burst({"rack", "rack1", "rack2"}, squareCentre);
    }

    void shake() override {
        for (const Item& bowl : items_) {
            tilepop::shake(tweens(), *bowl.art, decor().between(2, 4), decor().range(400, 500) * 1ms,
                           {.y = decor().between(-5, 0), .rotation = decor().between(-12, 12)});
        }
        tilepop::shake(tweens(), background_, 2, 100ms, {.rotation = 3});
    }

    Image& background_;
};

}  // namespace tilepop
