#pragma once

#include "data/gameConfig.hpp"
#include "engine/display/group.hpp"

namespace tilepop {

class Button;
class Purchase;
class Shell;
class TextGroup;
class Ui;

/// The keys of the packs that hold at least `minimumGold`, or else the most, from the cheapest on.
std::vector<std::string> packOrder(const std::map<std::string, PackRecord>& packs, int minimumGold);

struct ShopOptions {
    bool inWindow = false;  ///< It reaches to the top of the screen instead of lying between the bars.
    int minimumGold = 0;
    Callback onbuy;
};

/// The list of packs, in which a price button starts a purchase.
class Shop final : public Group {
public:
    Shop(Shell& shell, ShopOptions options);

private:
    struct Shelf;

    float addShelf(Group& content, const Shelf& shelf, float top);
    void buy(Button& button, const std::string& group, const std::string& key);
    void showOutcome(bool bought, Group& notice, TextGroup& text, Button& button);

    Ui& ui_;
    Purchase& purchase_;
    ShopOptions options_;
};

struct ShopRequest {
    int minimumGold = 0;  ///< Only packs with at least this much are offered.
    Callback onclose;
    Callback onbuy;
};

/// Opens the shop over everything, until a pack is bought or its close button is pressed. It leaves the back key alone.
void showShop(Shell& shell, const ShopRequest& request);

}  // namespace tilepop
