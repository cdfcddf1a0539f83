#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Engine;

/// A plain card over the game, in which a stand-in shows what a real service would show on a screen of its own. Like
/// such a screen it stays on top and takes every touch.
class Sheet : public Group {
public:
    struct Choice {
        std::string label;
        Callback chosen;
    };

    struct Content {
        std::string title;
        std::vector<std::string> paragraphs;
        std::vector<Choice> choices;
    };

    /// Without an area it is a small card in the middle of the screen.
    Sheet(Engine& engine, const Content& content, std::optional<Rect> area = {});

    void show(const Content& content);

private:
    Node& addText(Group& parent, const std::string& text, float size, Color color);
    Node& addChoice(Group& parent, const Choice& choice);

    Engine& engine_;
    Rect area_;
    Handle<Group> page_;
};

}  // namespace tilepop
