/*
 * Turns the name of a kind into a new object on a board. The catalogue's JSON gives the module
 * path of the kind, and makeFrom looks for that path in a constant table whose rows pair a path
 * with a function that makes the class. Pieces and add-ons have separate tables, so makePiece
 * cannot make an add-on, nor makeAddOn a piece. A lookup changes nothing in the catalogue; only a
 * matching row creates something.
 */
#include "core/gameplay/catalogue.hpp"

#include "core/gameplay/addon/bubble.hpp"
#include "core/gameplay/addon/cage.hpp"
#include "core/gameplay/addon/cloud.hpp"
#include "core/gameplay/addon/ice.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/apple.hpp"
#include "core/gameplay/gameObject/baloon.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/bowls.hpp"
#include "core/gameplay/gameObject/box.hpp"
#include "core/gameplay/gameObject/bucket.hpp"
#include "core/gameplay/gameObject/case.hpp"
#include "core/gameplay/gameObject/cheese.hpp"
#include "core/gameplay/gameObject/chicken.hpp"
#include "core/gameplay/gameObject/egg.hpp"
#include "core/gameplay/gameObject/fishCan.hpp"
#include "core/gameplay/gameObject/flower.hpp"
#include "core/gameplay/gameObject/fridge.hpp"
#include "core/gameplay/gameObject/ironBox.hpp"
#include "core/gameplay/gameObject/jar.hpp"
#include "core/gameplay/gameObject/orange.hpp"
#include "core/gameplay/gameObject/penguin.hpp"
#include "core/gameplay/gameObject/pig.hpp"
#include "core/gameplay/gameObject/ring.hpp"
#include "core/gameplay/gameObject/sausage.hpp"
#include "core/gameplay/gameObject/slug.hpp"
#include "core/gameplay/gameObject/smallCan.hpp"
#include "core/gameplay/gameObject/smallCase.hpp"
#include "core/gameplay/gameObject/strawberry.hpp"
#include "core/gameplay/gameObject/yarn.hpp"

namespace tilepop {
namespace {

// Base is GameObject or AddOn. Each row hands back its new object as that base, so one search
// serves both tables.
template <class Base>
struct Module {
    std::string_view path;
    // A plain function pointer, to which only a lambda without captures converts; whatever a maker
    // needs must come through the board.
    Base& (*make)(Board&);
};

template <class T>
constexpr Module<GameObject> piece(std::string_view path) {
    // The return type is spelled out because the lambda would otherwise deduce T by value instead
    // of a reference to the base.
    return {path, [](Board& board) -> GameObject& { return board.make<T>(); }};
}

template <class T>
constexpr Module<AddOn> addOn(std::string_view path) {
    return {path, [](Board& board) -> AddOn& { return board.make<T>(); }};
}

// The rows last for the whole program. Their order does not matter as long as each path occurs
// once.
const std::initializer_list<Module<GameObject>> pieces{
    piece<Apple>("core.gameplay.gameObject.apple"),
    piece<Baloon>("core.gameplay.gameObject.baloon"),
    piece<Basic>("core.gameplay.gameObject.basic"),
    piece<Bowls>("core.gameplay.gameObject.bowls"),
    piece<Box>("core.gameplay.gameObject.box"),
    piece<Bucket>("core.gameplay.gameObject.bucket"),
    piece<Case>("core.gameplay.gameObject.case"),
    piece<Cheese>("core.gameplay.gameObject.cheese"),
    piece<Chicken>("core.gameplay.gameObject.chicken"),
    piece<Egg>("core.gameplay.gameObject.egg"),
    piece<FishCan>("core.gameplay.gameObject.fishCan"),
    piece<Flower>("core.gameplay.gameObject.flower"),
    piece<Fridge>("core.gameplay.gameObject.fridge"),
    piece<IronBox>("core.gameplay.gameObject.ironBox"),
    piece<Jar>("core.gameplay.gameObject.jar"),
    piece<Orange>("core.gameplay.gameObject.orange"),
    piece<Penguin>("core.gameplay.gameObject.penguin"),
    piece<Pig>("core.gameplay.gameObject.pig"),
    piece<Ring>("core.gameplay.gameObject.ring"),
    piece<Sausage>("core.gameplay.gameObject.sausage"),
    piece<Slug>("core.gameplay.gameObject.slug"),
    piece<SmallCan>("core.gameplay.gameObject.smallCan"),
    piece<SmallCase>("core.gameplay.gameObject.smallCase"),
    piece<Strawberry>("core.gameplay.gameObject.strawberry"),
    piece<Yarn>("core.gameplay.gameObject.yarn"),
};

const std::initializer_list<Module<AddOn>> addOns{
    addOn<Bubble>("core.gameplay.addon.bubble"),
    addOn<Cage>("core.gameplay.addon.cage"),
    addOn<Cloud>("core.gameplay.addon.cloud"),
    addOn<Ice>("core.gameplay.addon.ice"),
};

// Passing the list by value copies no rows, only the view of them.
template <class Base>
Base* makeFrom(std::initializer_list<Module<Base>> modules, Board& board, JsonView path) {
    const std::string wanted = path.text().value_or("");
    for (const Module<Base>& module : modules) {
        // The match is exact, including case: a path ending in "fishCan" finds its row, one ending
        // in "fishcan" does not. The first match ends the search.
        if (module.path == wanted) return &module.make(board);
    }
    // No object has been made at this point, so a caller that gets null has nothing to undo.
    return nullptr;
}

}  // namespace

std::string Catalogue::kindOf(std::string_view id) const {
    // The result is a kind, which is what the two makers below expect; they do not accept the id
    // itself.
    return OBJ_["ids"][id].text().value_or("");
}

GameObject* Catalogue::makePiece(Board& board, std::string_view kind) const {
    // If the entry for a kind holds "core.gameplay.gameObject.apple", the first row matches and
    // the board makes an Apple.
    return makeFrom(pieces, board, OBJ_["object"][kind]);
}

AddOn* Catalogue::makeAddOn(Board& board, std::string_view kind) const {
    return makeFrom(addOns, board, OBJ_["object"][kind]);
}

}  // namespace tilepop
