#pragma once

#include "Platform/Render/DecodedPicture.h"
#include "Platform/Scene/Input.h"
#include "Platform/Text/Label.h"
#include "Support/Engine/TestEngine.h"

class OffscreenCanvas;

/// A test engine with eyes and hands. It looks only at the active nodes of the newest scene, and all its input goes
/// through the real hit-testing.
class TestDevice : public TestEngine {
public:
    TestDevice();
    ~TestDevice() override;

    // Looking

    /// By name, or by names joined with "/", each somewhere below the one before. In tree order.
    std::vector<Platform::Node*> FindAll(std::string_view path);

    /// The last match, which is usually the frontmost, or null.
    Platform::Node* Find(std::string_view path);

    /// Like `Find`, but throws when there is none.
    Platform::Node& Get(std::string_view path);

    /// The components of that kind, in tree order, on or below `root` if one is given.
    template <class T>
    std::vector<T*> All(Platform::Node* root = nullptr) {
        std::vector<T*> found;
        for (Platform::Node* node : ActiveNodes(root)) {
            if (T* component = node->GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    /// The frontmost label that shows exactly this text, or null. A label that is transparent or off screen does not
    /// count.
    Platform::Node* FindText(std::string_view text);
    bool Shows(std::string_view text) { return FindText(text) != nullptr; }
    bool ShowsTextContaining(std::string_view part);
    std::vector<std::string> VisibleTexts();

    /// The text of the first label on or below the node.
    std::string TextOf(Platform::AnyNode node);
    std::string TextOf(std::string_view path) { return TextOf(Get(path)); }

    /// The active nodes with their places and texts, a line each, for finding out why a test fails.
    std::string DescribeScreen();

    /// Draws the screen with the real renderer, `pixelRatio` times as large as it is.
    Platform::DecodedPicture Screenshot(float pixelRatio = 1);
    void SaveScreenshot(const std::filesystem::path& file, float pixelRatio = 1);

    // Touching

    static Platform::Vec2 CenterOf(Platform::AnyNode node) { return node->worldBounds().center(); }

    /// Where the label's lines lie on the screen, which may reach beyond its own rectangle.
    static Platform::Rect TextBoundsOf(const Platform::Label& label);

    /// Where the label's glyphs and pictures are drawn on the screen, after any clipping; none when nothing is.
    struct Ink {
        Platform::Rect bounds;
        bool hasColorGlyphs = false;
    };
    static std::optional<Ink> InkOf(const Platform::Label& label);

    /// Whether a tap in the node's middle would reach a control of its own that is not muted.
    bool CanTap(Platform::AnyNode node);

    /// These throw, which fails the test, when the target is missing, covered or muted. They run only the frames of
    /// the tap itself: follow them with `Settle` or `RunFor`.
    void Tap(Platform::AnyNode node);
    void Tap(std::string_view path) { Tap(Get(path)); }
    void TapText(std::string_view text);

    /// Taps whatever is there.
    void TapAt(Platform::Vec2 position);

    void PressAt(Platform::Vec2 position);
    void MovePointerTo(Platform::Vec2 position, int frameCount = 1);
    void Release();

    /// Lets go while still moving, so a list flings.
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int frameCount = 12);
    void TurnWheelAt(Platform::Vec2 position, float notchesUp);

    void Type(std::string text);
    void PressKey(Platform::Key key);

private:
    std::vector<Platform::Node*> ActiveNodes(Platform::Node* root);

    Platform::Vec2 pointer_;
    std::unique_ptr<OffscreenCanvas> canvas_;
    Platform::DisposeBag canvasLifetime_;
};
