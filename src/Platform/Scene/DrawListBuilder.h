#pragma once

#include "Platform/Scene/DrawList.h"

namespace Platform {

/// Turns the loaded scenes into a draw list.
class DrawListBuilder {
public:
    void Build(DrawList& list, float pixelRatio = 1);

private:
    void AddScene(const Scene& scene, DrawList& list, float pixelRatio);

    Placement placement_;
};

} // namespace Platform
