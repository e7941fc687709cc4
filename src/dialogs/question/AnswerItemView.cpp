/*
 * Fills one answer button with its lettered text and its action, and evens out the font sizes of a
 * pair. Both views need their text loaded before the sizes are compared, since the comparison
 * reads what the labels hold.
 */
#include "dialogs/question/AnswerItemView.h"

#include <cmath>

#include "engine/text/Text.h"
#include "foundation/tables/RewardConfigs.h"
#include "ui/buttons/UIButtonPro.h"

namespace Velmora {
namespace {

constexpr float LargestEvenedGap = 6;

}  // namespace

AnswerItemView::AnswerItemView(Engine::Text& choiceText, UIButtonPro& choice, int displayIndex)
    : _choiceText(choiceText), _choice(choice), _prefix(displayIndex == 0 ? "A." : "B.") {}

void AnswerItemView::LoadAnswerOption(const AnswerItemConfig& answerItem, std::function<void()> action) {
    _choiceText->SetText(std::string(_prefix) + answerItem.AnswerDesc);
    _choice->Bind(*this, std::move(action));
}

bool AnswerItemView::NeedAdjustTextSize(const AnswerItemView& otherChoice) const {
    // Sizes of 30 and 36 still count as close, 30 and 37 do not.
    return std::abs(_choiceText->FontSize() - otherChoice._choiceText->FontSize()) <= LargestEvenedGap;
}

void AnswerItemView::AdjustTextSize(const AnswerItemView& otherChoice) const {
    if (!NeedAdjustTextSize(otherChoice)) return;
    Engine::Text& own = *_choiceText;
    Engine::Text& other = *otherChoice._choiceText;
    // Length is counted in bytes with the prefix included, and on a tie the other label's size
    // wins.
    const float size = own.GetText().size() > other.GetText().size() ? own.FontSize() : other.FontSize();
    for (Engine::Text* label : {&own, &other}) {
        label->SetAutoSize(false);
        label->SetFontSize(size);
    }
}

}  // namespace Velmora
