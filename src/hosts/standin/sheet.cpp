/*
 * Builds a modal card from engine nodes: a shaded backdrop, a rounded plate and a scrolling page
 * with a title, paragraphs and buttons. The constructor makes the backdrop and plate once, then
 * calls `show`, which replaces only the page. So the content can change while the card stays where
 * it is.
 */
#include "hosts/standin/sheet.hpp"

#include "engine/display/mesh.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/engine.hpp"
#include "engine/text/text.hpp"
#include "engine/widgets/scrollView.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr Vec2 smallCard{620, 560};
constexpr float padding = 40;
constexpr float gap = 22;
constexpr float choiceHeight = 88;

constexpr Color shade{0, 0, 0, 0.6f};
constexpr Color paper = Color::bytes(250, 249, 252);
constexpr Color ink = Color::bytes(44, 40, 62);
constexpr Color softInk = Color::bytes(98, 94, 116);
constexpr Fill choiceFill{Color::bytes(92, 132, 226), Color::bytes(62, 98, 196)};

// Builds one triangle strip from pairs of left and right points, sweeping a quarter circle at each
// end; the straight sides arise between the two sweeps. For 100x60 with radius 20, y runs from -30
// to -10 while the half width grows from 30 to 50, then from 10 to 30 while it shrinks back. The
// radius must not exceed half the shorter side.
Mesh& addPlate(Group& parent, Vec2 size, float radius, const Fill& fill) {
    constexpr int steps = 8;
    MeshGeometry strip;
    for (const float side : {-1.f, 1.f}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (45 * (side + 1) + 90.f * step / steps) * radiansPerDegree;
            const float halfWidth = size.x / 2 - radius + radius * std::sin(angle);
            const float y = side * (size.y / 2 - radius) - radius * std::cos(angle);
            strip.vertices.insert(strip.vertices.end(), {{-halfWidth, y}, {halfWidth, y}});
        }
    }
    Mesh& plate = parent.add<Mesh>(std::move(strip));
    plate.fill = fill;
    return plate;
}

}  // namespace

Sheet::Sheet(Engine& engine, const Content& content, std::optional<Rect> area)
    : engine_{engine}, area_{area.value_or(Rect::at((engine.screen.contentSize() - smallCard) / 2, smallCard))} {
    position(area_.centre());
    auto& backdrop = add<Rectangle>(engine.screen.visible().size());
    // Children are placed relative to the card's centre, so that is subtracted to keep the
    // backdrop on the middle of the visible screen.
    backdrop.position(engine.screen.visible().centre() - area_.centre());
    backdrop.fill = shade;
    addPlate(*this, area_.size(), 28, paper);

    onTouch = onTap = [](const TouchEvent&) { return true; };
    // Repeated in every frame, so that nodes added to the same parent later do not stay above the
    // card.
    engine.events.listen<FrameEvent>(*this, [this](const FrameEvent&) { toFront(); });
    show(content);
}

void Sheet::show(const Content& content) {
    // The handle is still empty on the first call, which comes from the constructor.
    page_.kill();
    auto& view = add<ScrollView>(engine_, ScrollOptions{.size = area_.size() - Vec2{0, 2 * padding}});
    page_ = view;

    Group& column = view.content();
    float next = 0;
    // Rows are placed by their centres. After a row of height 50, centred at 25, `next` is 72, so
    // a button of height 88 is centred at 116.
    const auto stack = [&](Node& row) {
        row.position({area_.width() / 2, next + row.height() / 2});
        next += row.height() + gap;
    };
    stack(addText(column, content.title, 46, ink));
    for (const std::string& paragraph : content.paragraphs) stack(addText(column, paragraph, 30, softInk));
    // Doubles the distance between the text and the first button, from 22 to 44.
    next += gap;
    for (const Choice& choice : content.choices) stack(addChoice(column, choice));
}

Node& Sheet::addText(Group& parent, const std::string& text, float size, Color color) {
    const TextStyle style{.size = size, .width = area_.width() - 2 * padding, .align = TextAlign::center};
    Text& label = parent.add<Text>(engine_.fonts.get({}), text, style);
    label.fill = color;
    return label;
}

Node& Sheet::addChoice(Group& parent, const Choice& choice) {
    Group& button = parent.add();
    addPlate(button, {area_.width() - 2 * padding, choiceHeight}, 20, choiceFill);
    addText(button, choice.label, 32, paper);
    button.onTouch = [](const TouchEvent&) { return true; };
    button.onTap = [chosen = choice.chosen](const TouchEvent&) {
        call(chosen);
        return true;
    };
    return button;
}

}  // namespace tilepop
