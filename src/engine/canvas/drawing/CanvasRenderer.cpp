#include "engine/canvas/drawing/CanvasRenderer.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/canvas/sprites/AtlasPages.h"
#include "engine/core/Guarded.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"

namespace Engine {

/// Asks for what drawing a graphic reads first, a few graphics on: the walk left the graphic in memory long since, and
/// a kept graphic takes again runs of the last list that were written a picture ago. The graphic is asked for first, so
/// that the place of its runs, and what it reads through its own fields, are at hand when they are.
void CanvasRenderer::AskAhead(std::span<const PlacedGraphic> visible, size_t drawing) const {
    constexpr size_t GraphicAhead = 6;
    constexpr size_t RunsAhead = 3;
    if (drawing + GraphicAhead < visible.size()) {
        const PlacedGraphic& placed = visible[drawing + GraphicAhead];
        if (placed.graphic) PrefetchBytes(placed.graphic, placed.drawnBytes);
    }
    if (drawing + RunsAhead >= visible.size() || !visible[drawing + RunsAhead].graphic) return;
    visible[drawing + RunsAhead].graphic->AskAhead();
    const KeptShapes& kept = visible[drawing + RunsAhead].graphic->_kept;
    const std::span<const DrawList::Run> lastRuns = _lists.at((_picture - 1) % 2).Runs();
    if (kept.picture != _picture - 1 || kept.runs == 0 || kept.firstRun >= lastRuns.size()) return;
    PrefetchBytes(&lastRuns[kept.firstRun], sizeof(DrawList::Run));
}

CanvasRenderer::CanvasRenderer() {
    constexpr size_t ExpectedGraphics = 1024;
    _firstRuns.reserve(ExpectedGraphics + 1);
    _asBefore.reserve(ExpectedGraphics);
}

/// Where a graphic's runs lie in the last list, when trees around it were taken whole since it drew them: they moved
/// with each tree's, from where the tree's runs began when it was last walked to where they began when it was last
/// taken. A tree walked since without carrying them shows that they are gone.
KeptShapes CanvasRenderer::Rebased(KeptShapes kept, const Graphic& graphic) const {
    for (const Object* tree = &graphic.GetObject(); tree && kept.picture != _picture - 1; tree = tree->Parent()) {
        const Object::Drawn& drawn = tree->DrawnAs();
        if (drawn.walkedPicture > kept.picture) return kept;
        if (drawn.walkedPicture < kept.picture || drawn.picture <= kept.picture) continue;
        kept.firstRun = kept.firstRun - drawn.walkedFirstRun + drawn.firstRun;
        kept.picture = drawn.picture;
    }
    return kept;
}

void CanvasRenderer::Draw() {
    const std::int64_t frame = Time::FrameCount();
    const std::uint64_t picture = Object::StartPicture();
    // Another renderer may have drawn the pictures in between.
    const bool follows = _picture != 0 && picture == _picture + 1;
    _picture = picture;
    DrawList& list = _lists.at(_picture % 2);
    DrawList& lastList = _lists.at((_picture - 1) % 2);
    Platform::Renderer& renderer = Platform::Use<Platform::Renderer>();
    if (!follows) lastList.Clear(renderer.Size());
    list.Clear(renderer.Size());
    const std::span<const PlacedGraphic> visible = _walk.ToDraw({.now = picture,
                                                                 .last = follows ? picture - 1 : 0,
                                                                 .lastRuns = lastList.Runs().size(),
                                                                 .comparing = _check.has_value()});
    _firstRuns.clear();
    _asBefore.clear();
    for (size_t drawing = 0; drawing < visible.size(); ++drawing) {
        AskAhead(visible, drawing);
        const auto firstRun = static_cast<std::uint32_t>(list.Runs().size());
        _firstRuns.push_back(firstRun);
        Graphic* const graphic = visible[drawing].graphic;
        if (!graphic) {
            const Object::Drawn& tree = visible[drawing].tree->DrawnAs();
            list.AddRuns(lastList, tree.firstRun, tree.runs);
            _asBefore.push_back(1);
            continue;
        }
        const CanvasState& state = visible[drawing].state;
        graphic->_drawnInFrame = frame;
        const KeptShapes kept = graphic->_kept.picture == 0 || graphic->_kept.picture == _picture - 1
                                    ? graphic->_kept
                                    : Rebased(graphic->_kept, *graphic);
        Painter painter(list, state, graphic->GetMaterial(), graphic->Tint(),
                        {&lastList, _picture - 1, kept, &graphic->_shapes, _check.has_value()});
        bool drawn = false;
        Guarded("Drawing", [&] {
            graphic->Draw(painter);
            drawn = true;
        });
        list.StoreIn(nullptr);
        const auto runs = static_cast<std::uint32_t>(list.Runs().size()) - firstRun;
        graphic->_kept = drawn && painter.Key() ? KeptShapes{*painter.Key(), _picture, firstRun, runs} : KeptShapes{};
        const bool asBefore = drawn && painter.MatchedLast() && !painter.DrawsEveryPicture() && !graphic->Fading();
        _asBefore.push_back(asBefore ? 1 : 0);
        if (_check && painter.MatchedLast()) {
            ++_check->compared;
            if (!list.SameRuns(firstRun, runs, lastList, kept.firstRun, kept.runs)) ++_check->differed;
        }
    }
    _firstRuns.push_back(static_cast<std::uint32_t>(list.Runs().size()));
    _walk.NoteDrawn(_firstRuns, _asBefore);
    if (_check) {
        for (const CanvasWalk::Compared& compared : _walk.ComparedTrees()) {
            const Object::Drawn& tree = compared.tree->DrawnAs();
            ++_check->treesCompared;
            if (!list.SameRuns(tree.firstRun, tree.runs, lastList, compared.lastFirstRun, compared.lastRuns)) {
                ++_check->treesDiffered;
            }
        }
    }
    // The pages of what was drawn again without asking for them stay.
    if (AtlasPages* pages = AtlasPages::Existing()) {
        list.ForEachTexture([&](const Platform::Texture* texture) { pages->NoteDrawn(texture); });
    }
    _repainter.Draw(list, renderer);
}

}  // namespace Engine
