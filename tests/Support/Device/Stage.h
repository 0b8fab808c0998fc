#pragma once

#include "Platform/Scene/DrawingLayer.h"
#include "Platform/Scene/Image.h"
#include "Platform/Scene/Scaler.h"
#include "Support/Device/TestDevice.h"

/// A test device whose screen holds nothing but a root node, for trying the platform without the app.
class Stage : public TestDevice {
public:
    Stage() {
        root.AddComponent<Platform::DrawingLayer>();
        root.AddComponent<Platform::Scaler>();
    }

    static Platform::Node& AddNode(Platform::AnyNode parent, Platform::Vec2 size, Platform::Vec2 position = {}) {
        Platform::Node& node = Platform::Node::Create("Node");
        node.SetParent(parent);
        node.sizeDelta = size;
        node.anchoredPosition = position;
        return node;
    }

    template <class T = Platform::Image>
    static T* Add(Platform::AnyNode parent, Platform::Vec2 size, Platform::Vec2 position = {}) {
        return AddNode(parent, size, position).AddComponent<T>();
    }

    /// The screen point at that offset from the middle.
    Platform::Vec2 At(float x, float y) const { return root.LocalToWorld({x, y}); }

    Platform::Node& root = Platform::Node::Create("Root");
};
