/*
 * Gives names to the numbered pictures that a label's text can show, and turns a number into the
 * markup for it. The constants are declared inside the struct but defined after it, since a type
 * is still incomplete within its own body.
 */
#pragma once

#include <string>

namespace KorvelUtilities::Bundle {

/// A picture that a label draws inside its text, named by its place in the text-sprite atlas.
struct BundleTextSprite {
    // Goes into the tag unchecked, so a number that the atlas lacks still gives well-formed
    // markup.
    int indexInAsset;

    /// The markup that draws it.
    std::string tag() const { return "<sprite=" + std::to_string(indexInAsset) + ">"; }

    // Only const here, because constexpr would demand an initializer of the unfinished type; the
    // definitions below add it.
    static const BundleTextSprite swatch_red, swatch_yellow, swatch_green, swatch_blue, swatch_purple;
    static const BundleTextSprite swatch_tone, swatch_texture;
    static const BundleTextSprite swatch_red_small, swatch_purple_small, swatch_yellow_small, swatch_blue_small;
    static const BundleTextSprite elements_big, elements_small;
    static const BundleTextSprite hue_icon, shape_icon, texture_icon, tone_icon;
    static const BundleTextSprite red_ribbon, blue_ribbon, green_ribbon, purple_ribbon, silver_ribbon;
    static const BundleTextSprite inspiration_token;
};

// The numbers follow the order of the pictures in the atlas, from 0. A picture inserted or moved
// there shifts the ones after it, and these must change with it.
inline constexpr BundleTextSprite BundleTextSprite::swatch_red{0};
inline constexpr BundleTextSprite BundleTextSprite::swatch_yellow{1};
inline constexpr BundleTextSprite BundleTextSprite::swatch_green{2};
inline constexpr BundleTextSprite BundleTextSprite::swatch_blue{3};
inline constexpr BundleTextSprite BundleTextSprite::swatch_purple{4};
inline constexpr BundleTextSprite BundleTextSprite::swatch_tone{5};
inline constexpr BundleTextSprite BundleTextSprite::swatch_texture{6};
inline constexpr BundleTextSprite BundleTextSprite::elements_big{7};
// The small swatches run in another order than the large ones, so no fixed offset links them: red
// goes from 0 to 8, but yellow from 1 to 10.
inline constexpr BundleTextSprite BundleTextSprite::swatch_red_small{8};
inline constexpr BundleTextSprite BundleTextSprite::swatch_purple_small{9};
inline constexpr BundleTextSprite BundleTextSprite::swatch_yellow_small{10};
inline constexpr BundleTextSprite BundleTextSprite::swatch_blue_small{11};
inline constexpr BundleTextSprite BundleTextSprite::elements_small{12};
inline constexpr BundleTextSprite BundleTextSprite::hue_icon{13};
inline constexpr BundleTextSprite BundleTextSprite::shape_icon{14};
inline constexpr BundleTextSprite BundleTextSprite::texture_icon{15};
inline constexpr BundleTextSprite BundleTextSprite::tone_icon{16};
inline constexpr BundleTextSprite BundleTextSprite::red_ribbon{17};
inline constexpr BundleTextSprite BundleTextSprite::blue_ribbon{18};
inline constexpr BundleTextSprite BundleTextSprite::green_ribbon{19};
inline constexpr BundleTextSprite BundleTextSprite::purple_ribbon{20};
inline constexpr BundleTextSprite BundleTextSprite::silver_ribbon{21};
inline constexpr BundleTextSprite BundleTextSprite::inspiration_token{22};

} // namespace KorvelUtilities::Bundle
