#include "Platform/Core/Resources.h"
#include "Platform/Scene/DrawListBuilder.h"
#include "Platform/Scene/Group.h"
#include "Platform/Text/Label.h"
#include "Platform/Tweens/Tweens.h"
#include "Support/Device/Stage.h"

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

} // namespace
