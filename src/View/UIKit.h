#pragma once

#include "Bundle/ControlStyles.h"
#include "Bundle/Sounds.h"
#include "Controllers/Audio/AudioController.h"
#include "KorvelUtilities/Animation/SequenceBuilder.h"
#include "KorvelUtilities/Animation/TweenChain.h"
#include "KorvelUtilities/Animation/TweenLibrary.h"
#include "KorvelUtilities/Animation/VarnelGroupExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/Input/LayeredInput.h"
#include "KorvelUtilities/BGEngine/View/ViewAnimator.h"
#include "KorvelUtilities/Bundle/BundleLoader.h"
#include "KorvelUtilities/EngineCore/ColorUtilities.h"
#include "KorvelUtilities/EngineCore/NodeExtensions.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/UIKit/Layout/NodeGeometryExtensions.h"
#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/Layout/UILayout.h"
#include "KorvelUtilities/UIKit/Text/NameText.h"
#include "KorvelUtilities/UIKit/Text/RichTextTag.h"
#include "KorvelUtilities/UIKit/Text/TextDecorator.h"
#include "KorvelUtilities/UIKit/UIControls/GraphicRaycastTarget.h"
#include "KorvelUtilities/UIKit/UIControls/KVScrollRect.h"
#include "KorvelUtilities/UIKit/UIControls/UIButton.h"
#include "KorvelUtilities/UIKit/UIControls/UISelectableView.h"
#include "KorvelUtilities/UIKit/UIControls/UISelectionState.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIVarnel.h"
#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"
#include "KorvelUtilities/UIKit/UIUtilities/Pool.h"
#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"
#include "Platform/Scene/Mask.h"
#include "Platform/Streams/Timers.h"
#include "Platform/Tweens/Tweens.h"
#include "View/Rendering/VarnelSettings.h"
#include "View/Theme/ThemeColor.h"
#include "View/Theme/ThemeTextAttributes.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Everything that the game's views are written with, in scope without qualification. For `View/` only.

using namespace Platform;
using namespace KorvelUtilities::Animation;
using namespace KorvelUtilities::Bundle;
using namespace KorvelUtilities::EngineCore;
using namespace KorvelUtilities::UIKit;

using KorvelUtilities::BGEngine::LayeredInput;
using KorvelUtilities::Logging::KVLog;
namespace ViewAnimator = KorvelUtilities::BGEngine::ViewAnimator;
