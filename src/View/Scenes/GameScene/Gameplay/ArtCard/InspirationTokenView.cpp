/*
 * Shows an inspiration token with an optional count in a disc and an optional sign beside it.
 * Views come from the pool through `TakeFromPool`, which sizes them before setting the number,
 * because `SetNumber` is what lays the view out. Everything is drawn in a container of the default
 * size, which is then scaled to the view, so positions and sizes inside it are in unscaled units.
 */
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"

#include "Bundle/Images/Gameplay.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"
#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"

namespace Pictures = BundleAssets::Image::Gameplay;

InspirationTokenView* InspirationTokenView::TakeFromPool(std::optional<int> number, Vec2 size) {
    auto* view = Pool::Take<InspirationTokenView>();
    SetSize(view, size);
    view->SetNumber(number);
    return view;
}

// The whole view lets taps through to what lies beneath it.
void InspirationTokenView::Initialize() {
    UIView::Initialize();
    varnelGroup->takesHits = false;

    container_ = UIObject::Create(this, "Container", defaultSize);
    UIObject::CreateImage(container_, "Token", Pictures::inspirationToken, defaultSize);
    signImage_ = UIObject::CreateImage(container_, "Sign");
    signImage_->type = ImageType::KeepAspect;
    scoreBackgroundImage_ = UIObject::CreateImage(container_, "ScoreImage", Pictures::inspirationTokenScoreBg);
    scoreText = UIObject::CreateLabel(container_, "Token Count", ThemeTextAttributes::Hud::inspirationTokenText,
                                      ThemeColor::Gameplay::inspirationTokenScoreText, TextAlignment::Midline);
    scoreText->wraps = false;
    EnableAutoSize(scoreText, 0.6f * scoreText->fontSize);

    SetSign(Sign::None);
    ShowScore(false);
    UpdateLayout();
}

// The disc appears even without a number, then with empty text, so a caller that wants a bare
// token must call `ShowScore(false)` afterwards.
void InspirationTokenView::SetNumber(std::optional<int> number) {
    number_ = number;
    scoreText->text = number ? std::to_string(*number) : std::string();
    ShowScore(true);
    UpdateLayout();
}

// `RemoveTokens` comes through here with a negative amount: 5 tokens less 2 become `SetNumber(3)`.
void InspirationTokenView::AddTokens(int amount) {
    if (!number_) {
        throw KorvelUtilities::Base::CaseShouldNotOccurException();
    }
    SetNumber(*number_ + amount);
}

void InspirationTokenView::ShowScore(bool enabled) {
    scoreBackgroundImage_->SetActive(enabled);
    scoreText->SetActive(enabled);
}

void InspirationTokenView::SetSign(Sign sign) {
    sign_ = sign;
    const std::optional<BundleImage> picture = Pictures::ImageForSign(sign);
    signImage_->SetActive(picture.has_value());
    if (picture) {
        SetPicture(signImage_, *picture);
        SetSize(signImage_, sign == Sign::Plus ? Vec2(28, 26) : Vec2(20, 18));
        // Hangs the sign outside the token, with its right edge one unit short of the container's
        // left edge.
        SetOffset(signImage_, ReferencePoint::Right, ReferencePoint::Left, container_, {-1, 0});
    }
}

void InspirationTokenView::UpdateLayout() {
    SetSize(scoreBackgroundImage_, Vec2::Uniform(position_ == Position::Hud ? 58 : 41.87f));
    AnchorTo(scoreBackgroundImage_, ReferencePoint::BottomRight, {10, -10});
    // The badge is round: a count of two digits keeps clear of its rim as one digit does.
    StretchIn(scoreText, scoreBackgroundImage_, {0.6f, 0.9f});
    container_->node().SetScale(height() / defaultSize.y);
}

InspirationTokenView* InspirationTokenView::TakeDuplicateFromPool() const {
    InspirationTokenView* duplicate = TakeFromPool(number_, size());
    duplicate->SetSign(sign_);
    return duplicate;
}

void InspirationTokenView::Release() {
    // `TakeFromPool` sets the size and number but not the sign, so the sign has to be cleared here
    // or the next user would inherit it.
    SetSign(Sign::None);
    AnimationHelper::ReleaseToPool(this);
}
