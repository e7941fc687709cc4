/*
 * Pages through the story handed to the dialog, with the current index as its only state. Opening
 * shows the first page, each tap moves the index on, and derived dialogs follow along through two
 * hooks.
 */
#include "dialogs/story/StoryDialogBase.h"

#include "engine/canvas/Image.h"
#include "engine/fields/Fields.h"
#include "engine/text/Text.h"
#include "ui/buttons/NonDrawingGraphic.h"

namespace Velmora {

void StoryDialogBase::Describe(Engine::Fields& fields) {
    DialogBase::Describe(fields);
    fields.Required("topToContinue", _topToContinue);
    fields.Required("characterSprite", _characterSprite);
    fields.Required("dialogueTMP", _dialogueTMP);
}

void StoryDialogBase::OnOpen() {
    RefreshStoryView(_curStoryIndex);
    _topToContinue->Bind(*this, [this] { OnTopToContinueClick(); });
}

void StoryDialogBase::RefreshStoryView(int index) {
    // With an empty story nothing is shown, and the first tap closes the dialog.
    if (index >= PageCount()) return;
    const StoryConfig& page = Data()[index];
    _characterSprite->SetSprite(page.StoryCharacterSprite);
    _characterSprite->SetNativeSize();
    _dialogueTMP->SetText(page.StoryDialogueContent());
    OnPageShown(index);
}

void StoryDialogBase::OnTopToContinueClick() {
    ++_curStoryIndex;
    // Called before the end check, so that a derived dialog also hears of the last tap: with 3
    // pages, the third tap passes 3.
    OnPageTurned(_curStoryIndex);
    if (_curStoryIndex >= PageCount()) return Close();
    RefreshStoryView(_curStoryIndex);
}

}  // namespace Velmora
