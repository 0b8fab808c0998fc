#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "KorvelUtilities/UIKit/Text/TextAttributes.h"

namespace KorvelUtilities::UIKit {

/// How a name that a person chose is drawn: literally, inside its box, and no longer than any box can show, so that a
/// name of any length costs what a short one does. The name itself, as it is stored and sent, stays whole.
inline namespace NameText {

/// More than the widest name box shows at its smallest size.
inline constexpr std::size_t maxShownNameLength = 64;

/// Inside a sentence, a name leaves room for the sentence's own words: this is more than a name field takes.
inline constexpr std::size_t maxNameLengthInSentence = 24;

/// A letter keeps this many marks; more would stand as a column above the line.
inline constexpr std::size_t maxMarksOnALetter = 4;

/// The name with at most `maxMarksOnALetter` marks on each letter, ended with an ellipsis after at most `maxLength`
/// code points. It is cut only between characters as a reader sees them, so that a letter keeps its accents and a flag
/// or a joined emoji stays whole, and the ellipsis follows the last letter kept, with no blank between them.
std::string ShownName(std::string_view name, std::size_t maxLength = maxShownNameLength);

/// The first `length` characters as a reader counts them, followed by "..." when the name has more, with no blank
/// before it.
std::string AbbreviatedName(std::string_view name, std::size_t length);

/// The name for a sentence without markup: no longer than a sentence leaves room for, and set apart, so that it reads
/// in its own direction and the sentence in its own, even where a name that reads from the right begins it.
std::string NameInSentence(std::string_view name);

/// Markup that shows the name inside a sentence, as `NameInSentence` does.
std::string LiteralName(std::string_view name);

/// One line that shrinks down to `minimum`, then ends with an ellipsis, and is clipped to its box.
void StyleAsName(Platform::Label* label, float minimum);

void SetNameText(Platform::Label* label, std::string_view name);

Platform::Label* CreateNameLabel(AnyNode parent, std::string objectName, const TextAttributes& style, Color color,
                                 float minimum, Platform::TextAlignment alignment = Platform::TextAlignment::Center);

} // namespace NameText

} // namespace KorvelUtilities::UIKit
