#pragma once

#include "engine/canvas/Image.h"
#include "foundation/records/OfferRecords.h"
#include "ui/dialog/DialogBase.h"

namespace Velmora {

/// The banner that sweeps across the screen when rocket cash or the discount begins. It closes by itself.
class UIBonusClaimAnimDialog : public DialogWith<CreatorType> {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpen() override { AnimateContent(); }
    void AnimateContent();

    Engine::Handle<Engine::Object> _animationContent;
    Engine::Handle<Engine::Image> _bonusDesc;
    Engine::Sprite _discountDesc;
    Engine::Sprite _rocketcashDesc;
};

}  // namespace Velmora
