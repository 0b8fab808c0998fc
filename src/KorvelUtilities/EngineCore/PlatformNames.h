#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Scene/Node.h"
#include "Platform/Streams/Subject.h"
#include "Platform/Tweens/Tween.h"

// The platform's everyday vocabulary, which the interface libraries use unqualified.
namespace KorvelUtilities {

using Platform::AnyNode;
using Platform::Color;
using Platform::DisposeBag;
using Platform::Node;
using Platform::Observable;
using Platform::Owner;
using Platform::Ref;
using Platform::Sequence;
using Platform::Subject;
using Platform::Subscription;
using Platform::Tween;
using Platform::Unit;
using Platform::Vec2;

} // namespace KorvelUtilities
