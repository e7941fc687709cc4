#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "ui/dialog/DialogBase.h"

namespace Engine {
class Text;
}

namespace Velmora {

class Breakpoint;

/// The overview of the milestones: a card for each track, as things stood when it was opened.
class UIBreakpointGalleryDialog : public DialogWith<std::vector<std::shared_ptr<Breakpoint>>> {
public:
    void Describe(Engine::Fields& fields) override;

    /// Opens it with every track.
    static void Show();

private:
    void OnInit() override;

    Engine::Handle<Engine::Text> _unlockProgressTMP;
    Engine::Prefab _itemPrefab;
    Engine::Handle<Engine::Object> _listRoot;
};

}  // namespace Velmora
