#pragma once

#include "engine/json.hpp"

namespace tilepop {

class AddOn;
class Board;
class GameObject;

/// Finds the code of a kind. Layouts and goals speak in ids; `OBJ` maps an id to a kind and a kind to its module, and
/// the table in catalogue.cpp maps a module to its class. A new kind is a row in each.
class Catalogue {
public:
    explicit Catalogue(JsonDocument OBJ) : OBJ_{std::move(OBJ)} {}

    /// Empty for an id that there is none of.
    std::string kindOf(std::string_view id) const;

    /// A new piece that has no cell yet; null when `kind` is no kind of piece.
    GameObject* makePiece(Board& board, std::string_view kind) const;
    /// The same for add-ons.
    AddOn* makeAddOn(Board& board, std::string_view kind) const;

private:
    JsonDocument OBJ_;
};

}  // namespace tilepop
