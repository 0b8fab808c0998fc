#pragma once

// The looks of the controls whose pictures the catalogue chooses. The views give them their short names.

enum class ActionButtonColorStyle { Blue, DarkBlue, Red, Purple, Green, Burgundy, Pink };

enum class ActionButtonSize { Small, Big };

enum class ActionButtonIconStyle { NoIcon, Undo, Menu, ArrowRight, ArrowLeft, X };

enum class MainMenuButtonIconStyle { NoIcon, Refresh, Back, Exit };

/// Where a piece sits in a segmented row of choices.
enum class MiscButtonPosition { Left, Right, Center };

enum class InspirationTokenSign { Plus, Minus, None };

enum class InputIconType { Key };
