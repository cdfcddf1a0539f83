#include "core/gameplay/catalogue.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/basic.hpp"

namespace tilepop {
namespace {

template <class Base>
struct Module {
    std::string_view path;
    Base& (*make)(Board&);
};

template <class T>
constexpr Module<GameObject> piece(std::string_view path) {
    return {path, [](Board& board) -> GameObject& { return board.make<T>(); }};
}

template <class T>
constexpr Module<AddOn> addOn(std::string_view path) {
    return {path, [](Board& board) -> AddOn& { return board.make<T>(); }};
}

const std::initializer_list<Module<GameObject>> pieces{
    piece<Basic>("core.gameplay.gameObject.basic"),
};

const std::initializer_list<Module<AddOn>> addOns{};

template <class Base>
Base* makeFrom(std::initializer_list<Module<Base>> modules, Board& board, JsonView path) {
    const std::string wanted = path.text().value_or("");
    for (const Module<Base>& module : modules) {
        if (module.path == wanted) return &module.make(board);
    }
    return nullptr;
}

}  // namespace

std::string Catalogue::kindOf(std::string_view id) const {
    return OBJ_["ids"][id].text().value_or("");
}

GameObject* Catalogue::makePiece(Board& board, std::string_view kind) const {
    return makeFrom(pieces, board, OBJ_["object"][kind]);
}

AddOn* Catalogue::makeAddOn(Board& board, std::string_view kind) const {
    return makeFrom(addOns, board, OBJ_["object"][kind]);
}

}  // namespace tilepop
