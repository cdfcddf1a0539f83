#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

/// The root of the display tree; its coordinates are the content coordinates.
class Stage final : public Group {
public:
    ~Stage() override;

    /// Frees what was removed since the last call. The engine calls it at the end of a frame.
    void sweep();

private:
    void bury(std::unique_ptr<Node> node) override { removed_.push_back(std::move(node)); }

    std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace tilepop
