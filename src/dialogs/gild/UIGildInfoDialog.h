/*
 * Declares a dialog whose three states share one set of scene objects and differ by a Layout
 * record each. Setup chooses the record and remembers the state, Arrange applies the record, and
 * the confirm handler reads the state back.
 */
#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "ui/dialog/DialogBase.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Velmora {

/// Explains gilding and leads to the next step: to buying tickets, to gild mode, or nowhere once all is gilded.
class UIGildInfoDialog : public DialogBase {
public:
    // The values index the layout list, so a new or reordered state needs the list changed in the
    // same way.
    enum class GildInfoState { Exchange = 0, Boost = 1, Full = 2 };

    void Describe(Engine::Fields& fields) override;

    // Call it after opening the dialog: until then no layout is applied and a confirm click is
    // handled as Exchange.
    void Setup(GildInfoState state);

private:
    /// What one state shows, and where.
    struct Layout {
        Engine::Sprite picture;
        TextKey tip;
        TextKey button;
        // Sizes and positions go straight to the transforms, the positions as anchored ones.
        Engine::Vec2 contentSize{};
        Engine::Vec2 imagePosition{};
        Engine::Vec2 tipPosition{};
        Engine::Vec2 tipBgPosition{};
        Engine::Vec2 tipBgSize{};
        Engine::Vec2 goldTicketPosition{};

        void Describe(Engine::Fields& fields);
    };

    void OnInit() override;
    void Arrange(const Layout& layout);
    void OnClickConfirm();

    /// By `GildInfoState`.
    std::vector<Layout> _layouts;
    Engine::Handle<Engine::Object> _contentTrans;
    Engine::Handle<Engine::Object> _imageTrans;
    Engine::Handle<Engine::Object> _imageBgTrans;
    Engine::Handle<Engine::Object> _tipBgTrans;
    Engine::Handle<Engine::Object> _notEnoughTrans;
    Engine::Handle<Engine::Object> _goldTicketTrans;
    Engine::Handle<Engine::Object> _arrow;
    Engine::Handle<Engine::Image> _picture;
    Engine::Handle<Engine::Text> _contentTmp;
    Engine::Handle<Engine::Text> _btnTmp;
    Engine::Handle<Engine::Text> _goldTicketTMP;
    Engine::Handle<Engine::ParticleSystem> _colorEffect;
    Engine::Handle<UIButtonPro> _confirmBtn;

    // Written by Setup and read when the confirm button is clicked.
    GildInfoState _state = GildInfoState::Exchange;
};

}  // namespace Velmora
