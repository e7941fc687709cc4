#pragma once

#include <vector>

#include "ui/dialog/DialogBase.h"
#include "ui/settings/text/StorySettings.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velmora {

class NonDrawingGraphic;

/// Tells a story a page at a time. A tap anywhere turns the page, and closes the dialog after the last.
class StoryDialogBase : public DialogWith<std::vector<StoryConfig>> {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    int PageCount() const { return static_cast<int>(Data().size()); }

    /// The page of that index is on screen.
    virtual void OnPageShown(int /*index*/) {}
    /// A tap leads to that index, which is `PageCount` when the story is over.
    virtual void OnPageTurned(int /*index*/) {}

private:
    void OnOpen() final;
    void RefreshStoryView(int index);
    void OnTopToContinueClick();

    Engine::Handle<NonDrawingGraphic> _topToContinue;
    Engine::Handle<Engine::Image> _characterSprite;
    Engine::Handle<Engine::Text> _dialogueTMP;

    int _curStoryIndex = 0;
};

}  // namespace Velmora
