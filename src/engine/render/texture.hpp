#pragma once

#include "engine/render/bitmap.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace tilepop {

/// Something to draw with. It says where its pixels come from and holds nothing of the graphics card, so the renderer
/// may drop its copy, or lose it with the context, and ask again.
class Texture {
public:
    /// Gives premultiplied pixels, or null when they cannot be had.
    using Source = std::function<std::shared_ptr<const Bitmap>()>;

    /// The rows from `first` up to but not including `last`.
    struct Rows {
        int first = 0;
        int last = 0;
    };

    enum class Kind {
        still,    ///< Its pixels never change.
        painted,  ///< Its source keeps one bitmap, and `markChanged` says where that was painted on.
        target,   ///< It has no source; the renderer draws into it.
    };

    Texture(Kind kind, Vec2 size, Source source = {}) : kind_{kind}, size_{size}, source_{std::move(source)} {}

    Kind kind() const { return kind_; }
    /// In pixels.
    Vec2 size() const { return size_; }
    std::shared_ptr<const Bitmap> pixels() const { return source_ ? source_() : nullptr; }

    void markChanged(Rows rows) {
        changed_ = changed_ ? Rows{std::min(changed_->first, rows.first), std::max(changed_->last, rows.last)} : rows;
    }
    /// What has changed since the last call.
    std::optional<Rows> takeChanges() { return std::exchange(changed_, std::nullopt); }

private:
    Kind kind_;
    Vec2 size_;
    Source source_;
    std::optional<Rows> changed_;
};

}  // namespace tilepop
