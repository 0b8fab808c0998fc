#include "Platform/Core/File.h"
#include "Platform/Core/Resources.h"
#include "Platform/Scene/DrawListBuilder.h"
#include "Platform/Scene/Group.h"
#include "Platform/Text/Label.h"
#include "Platform/Text/ShapedText.h"
#include "Platform/Text/SystemFaces.h"
#include "Platform/Text/TextLayout.h"
#include "Platform/Tweens/Tweens.h"
#include "Support/Device/Stage.h"
#include "Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

/// Ten nodes: a group, seven pictures of which one is sliced, a label and an empty container.
Node& AddCard(Node& parent, Vec2 position) {
    const Sprite* sprite = Engine::Current().resources().LoadSprite("Images/2x/Controls/Pink_bg");
    Node& card = Stage::Add<Group>(parent, {60, 60}, position)->node();
    Node& container = Stage::AddNode(card, {60, 60});
    for (int index = 0; index < 7; ++index) {
        Image* image = Stage::Add(container, {30, 30}, {index, index});
        image->sprite = sprite;
        image->type = index == 0 ? ImageType::Sliced : ImageType::Stretched;
    }
    Label* title = Stage::Add<Label>(card, {60, 20});
    title->text = "Harmonious";
    title->fontSize = 10;
    return card;
}

void FrameOf2000NodesAnd200Tweens(benchmark::State& state) {
    Stage stage;
    for (int index = 0; index < 200; ++index) {
        Node& card = AddCard(stage.root, {index % 20 * 60 - 570, index / 20 * 66 - 300});
        Tweens::Rotate(card, 20, 1).LoopBackAndForth();
    }

    DrawListBuilder builder;
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        stage.RunFrame();
        builder.Build(list);
    }
    state.counters["quads"] = static_cast<double>(list.quads.size());
}

BENCHMARK(FrameOf2000NodesAnd200Tweens)->Unit(benchmark::kMillisecond);

/// A saved game of a five-seat game near its end, written among as many other files as the argument says, as in a
/// cache of finished games. The disk's own wait is in it too.
void SaveAmongOtherFiles(benchmark::State& state) {
    const TemporaryFolder folder;
    for (int index = 0; index < state.range(0); ++index) {
        File::WriteAllBytes(folder.path() / ("local_game_" + std::to_string(index) + ".dat"), "{}");
    }
    const std::string game(5000, 'x');
    for ([[maybe_unused]] auto iteration : state) {
        File::WriteAllBytes(folder.path() / "local_game_saved.dat", game);
    }
}

BENCHMARK(SaveAmongOtherFiles)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

/// What a label does when a name changes: shaping it, with the faces for its characters already found, and laying it
/// out in a box too narrow for it.
void ShapingAndLayingOutAName(benchmark::State& state) {
    const char* names[] = {"Wolfgang Maximilian", "محمد علي", "Ana مريم 123", "नमस्ते दुनिया"};
    const std::string name = names[state.range(0)];
    Stage stage;
    Label& label = *Stage::Add<Label>(stage.root, {40, 20});
    label.overflow = TextOverflow::Ellipsis;
    ShapedText::Shape(name, label);
    for ([[maybe_unused]] auto iteration : state) {
        const ShapedText shaped = ShapedText::Shape(name, label);
        benchmark::DoNotOptimize(TextLayout::Arrange(shaped, label, {40, 20}));
    }
    state.SetLabel(name);
}

BENCHMARK(ShapingAndLayingOutAName)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

/// What the first letter of a script that no font of the app's has costs: reading the system's list of faces, and
/// finding the face for it and its bold.
void FindingTheFirstFaceForAScript(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        SystemFaces faces;
        benchmark::DoNotOptimize(faces.FamilyFor(U"\u0645"));
    }
}

BENCHMARK(FindingTheFirstFaceForAScript)->Unit(benchmark::kMillisecond);

} // namespace
