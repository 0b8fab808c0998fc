/*
 * Plays the part of a user on the engine: finds nodes and texts, feeds in pointer and keyboard
 * input, and takes pictures. Searches cover the active nodes of the newest scene, or the labels
 * that can be read on its screen. Input methods queue their events and then run frames, so the app
 * has handled them by the time they return. Taps on a node are first checked against the engine's
 * own hit test.
 */
#include "Support/Device/TestDevice.h"

#include "Platform/Scene/Control.h"
#include "Platform/Scene/DrawListBuilder.h"
#include "Platform/Scene/Painter.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/TextLayout.h"
#include "Support/Device/OffscreenCanvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

using namespace Platform;

namespace {

// Compared with the group's alpha times the label's own: 0.2 in a group of 0.2 gives 0.04 and is
// left out, while 0.5 in that group gives 0.1 and counts.
constexpr float faintestReadableAlpha = 0.05f;

// Lists a parent before its children, and skips everything below an inactive node.
void CollectActive(Node& node, std::vector<Node*>& nodes) {
    if (node.isActive()) {
        nodes.push_back(&node);
        for (const auto& child : node.children()) {
            CollectActive(*child, nodes);
        }
    }
}

// The last part must be the node's own name, and the parts before it must match ancestors in
// order, with gaps allowed: "Menu/Title" finds Menu/Panel/Title. A path that fails this at its
// last part can still equal a name that itself contains a slash.
bool MatchesPath(const Node& node, std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos || node.name != path.substr(slash + 1)) {
        return node.name == path;
    }
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (MatchesPath(*ancestor, path.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

/// Back to front.
std::vector<const Label*> ReadableLabels(Engine& engine) {
    const Rect screen{{}, engine.services().display.screenSize().ToVec2()};
    Placement placement;
    placement.Gather(engine.scenes().newest());

    std::vector<const Label*> labels;
    for (const auto& placed : placement.graphics) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        // A label counts when it has text, is not too faint, has a transform that can be inverted
        // (a scale of zero cannot), and has its centre on the screen. One that is partly off the
        // screen can therefore still be read.
        if (label && !label->text.empty() && placed.groupAlpha * label->color.a >= faintestReadableAlpha &&
            placed.toWorld.Inverse() && screen.Contains(placed.toWorld.Apply(placed.rect.center()))) {
            labels.push_back(label);
        }
    }
    return labels;
}

int DepthOf(const Node& node) {
    return node.parent() ? DepthOf(*node.parent()) + 1 : 0;
}

} // namespace

TestDevice::TestDevice() = default;

// Defined where OffscreenCanvas is complete, which the unique_ptr needs in order to delete it.
TestDevice::~TestDevice() = default;

std::vector<Node*> TestDevice::FindAll(std::string_view path) {
    auto nodes = ActiveNodes(nullptr);
    std::erase_if(nodes, [path](const Node* node) { return !MatchesPath(*node, path); });
    return nodes;
}

Node* TestDevice::Find(std::string_view path) {
    const auto nodes = FindAll(path);
    // Among several matches the last in tree order wins. Use FindAll where duplicates matter.
    return nodes.empty() ? nullptr : nodes.back();
}

Node& TestDevice::Get(std::string_view path) {
    Node* node = Find(path);
    if (!node) {
        throw std::runtime_error(fmt::format("No active node is called \"{}\"", path));
    }
    return *node;
}

Node* TestDevice::FindText(std::string_view text) {
    const auto labels = ReadableLabels(engine());
    // The labels come back to front, so the reverse order picks the frontmost of equal texts.
    for (const Label* label : labels | std::views::reverse) {
        if (label->visibleText() == text) {
            return &label->node();
        }
    }
    return nullptr;
}

bool TestDevice::ShowsTextContaining(std::string_view part) {
    return std::ranges::any_of(VisibleTexts(), [part](const auto& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> TestDevice::VisibleTexts() {
    std::vector<std::string> texts;
    std::ranges::transform(ReadableLabels(engine()), std::back_inserter(texts), &Label::visibleText);
    return texts;
}

std::string TestDevice::TextOf(AnyNode node) {
    const auto labels = All<Label>(&*node);
    if (labels.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" holds no active label", node->name));
    }
    return labels.front()->visibleText();
}

std::string TestDevice::DescribeScreen() {
    std::string description;
    for (const Node* node : ActiveNodes(nullptr)) {
        const auto [origin, size] = node->worldBounds();
        const auto* label = node->GetComponent<Label>();
        // Pads an empty string to the node's depth, so a node three levels below its root is
        // indented by three spaces.
        description += fmt::format("{:{}}{} at {:.0f},{:.0f} size {:.0f}x{:.0f} {}\n", "", DepthOf(*node), node->name,
                                   origin.x, origin.y, size.x, size.y, label ? '"' + label->text + '"' : "");
    }
    return description;
}

DecodedPicture TestDevice::Screenshot(float pixelRatio) {
    const Vec2 screenSize = display.size.ToVec2();
    // A ratio of 0.5 turns a 1280x720 display into a 640x360 picture. Fractions of a pixel are cut
    // off.
    const PixelSize size{static_cast<int>(screenSize.x * pixelRatio), static_cast<int>(screenSize.y * pixelRatio)};
    if (!canvas_ || canvas_->size() != size) {
        // Emptied before the new canvas is stored, so that the reset registered for the old one
        // cannot take the new one away.
        canvasLifetime_ = {};
        canvas_ = std::make_unique<OffscreenCanvas>(size);

        // The canvas holds this engine's pictures, so it ends with the engine at a restart.
        canvasLifetime_.Add([this] { canvas_.reset(); });
        canvasLifetime_.AddTo(engine());
    }

    DrawList list;
    DrawListBuilder().Build(list, pixelRatio);
    canvas_->Draw(list, screenSize);
    return canvas_->ReadPixels();
}

void TestDevice::SaveScreenshot(const std::filesystem::path& file, float pixelRatio) {
    // Made absolute because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!Screenshot(pixelRatio).SavePng(file)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

Rect TestDevice::TextBoundsOf(const Label& label) {
    const Rect lines = label.layout().bounds;
    // The layout's bounds count from the corner of the label's rect: with the rect at (-50, -20)
    // and the lines at (5, 3), the text starts at (-45, -17) before the transform to the world.
    return label.node().toWorld().BoundsOf({label.node().rect().origin + lines.origin, lines.size});
}

std::optional<TestDevice::Ink> TestDevice::InkOf(const Label& label) {
    std::vector<Quad> quads;
    // The visible area reaches from -1e6 to 1e6 both ways, so that clipping does not trim the ink
    // being measured.
    Painter painter(quads, {.toWorld = label.node().toWorld(), .visibleArea = {{-1e6, -1e6}, {2e6, 2e6}}});
    label.Paint(painter, label.node().rect());
    std::optional<Ink> ink;
    for (const Quad& quad : quads) {
        // Grows from one corner over the other three, which also covers turned quads: across (3,
        // 4) and up (-4, 3) from the origin give bounds from (-4, 0) to (3, 7).
        Rect bounds{quad.origin, {}};
        for (const Vec2 corner :
             {quad.origin + quad.across, quad.origin + quad.up, quad.origin + quad.across + quad.up}) {
            bounds = bounds.Union({corner, {}});
        }
        ink = Ink{ink ? ink->bounds.Union(bounds) : bounds, ink && ink->hasColorGlyphs};
        ink->hasColorGlyphs |= quad.fill == Quad::Fill::ColorGlyph;
    }
    // Empty when the label painted no quads.
    return ink;
}

bool TestDevice::CanTap(AnyNode node) {
    // Only the centre is tested, so a node covered there cannot be tapped even if its edges are
    // free.
    const Node* handler = Input::FindHandlerAt(CenterOf(node), PointerAction::Click);
    if (!handler || !node->isActiveInHierarchy()) {
        return false;
    }

    // A button's title often lies beside its background, not inside it.
    const bool isOwn = handler->IsWithin(*node) || node->IsWithin(*handler) ||
                       (node->GetComponent<Label>() && handler->parent() && node->IsWithin(*handler->parent()));
    const auto* control = handler->GetComponent<Control>();
    // A handler without a Control has no muted state to check, so being the node's own is enough.
    return isOwn && (!control || control->IsInteractable());
}

void TestDevice::Tap(AnyNode node) {
    if (!CanTap(node)) {
        const Node* handler = Input::FindHandlerAt(CenterOf(node), PointerAction::Click);
        throw std::runtime_error(fmt::format("\"{}\" is covered or muted; a tap there goes to \"{}\"", node->name,
                                             handler ? handler->name : "nobody"));
    }
    TapAt(CenterOf(node));
}

void TestDevice::TapText(std::string_view text) {
    Node* label = FindText(text);
    if (!label) {
        throw std::runtime_error(fmt::format("\"{}\" is not among: {}", text, fmt::join(VisibleTexts(), " | ")));
    }
    Tap(label);
}

void TestDevice::TapAt(Vec2 position) {
    // Press and release each run a frame, so the app sees the pointer down before it goes up.
    PressAt(position);
    Release();
}

void TestDevice::PressAt(Vec2 position) {
    engine().input().MovePointer(pointer_ = position);
    engine().input().PressPointer();
    RunFrame();
}

void TestDevice::MovePointerTo(Vec2 position, int frameCount) {
    const Vec2 start = std::exchange(pointer_, position);
    for (int frame = 1; frame <= frameCount; ++frame) {
        // From x = 0 to 100 in four frames the pointer stops at 25, 50, 75 and 100. Counting from
        // 1 leaves out the start and ends on the target.
        engine().input().MovePointer(Lerp(start, position, static_cast<float>(frame) / static_cast<float>(frameCount)));
        RunFrame();
    }
}

void TestDevice::Release() {
    engine().input().ReleasePointer();
    RunFrame();
}

void TestDevice::Drag(Vec2 from, Vec2 to, int frameCount) {
    PressAt(from);
    MovePointerTo(to, frameCount);
    Release();
}

void TestDevice::TurnWheelAt(Vec2 position, float notchesUp) {
    // The pointer moves first, so that the scroll goes to what lies at that position.
    engine().input().MovePointer(pointer_ = position);
    engine().input().Scroll({0, notchesUp});
    RunFrame();
}

void TestDevice::Type(std::string text) {
    engine().input().TypeText(std::move(text));
    RunFrame();
}

void TestDevice::PressKey(Key key) {
    engine().input().PressKey(key);
    RunFrame();
}

std::vector<Node*> TestDevice::ActiveNodes(Node* root) {
    std::vector<Node*> nodes;
    if (root) {
        CollectActive(*root, nodes);
    } else {
        // Without a root, only the newest scene is searched, not others that are still loaded.
        for (const auto& sceneRoot : engine().scenes().newest().roots()) {
            CollectActive(*sceneRoot, nodes);
        }
    }
    return nodes;
}
