#pragma once

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/canvas/Image.h"

namespace Engine {
class HorizontalLayoutGroup;
class Text;
}  // namespace Engine

namespace Velmora {

class ProgressBar;

/// One step of an `AdRewardProgressElement`: its number, or a tick once it is done.
class AdRewardProgressItem : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Engine::Color activeColor, Engine::Color idleColor, int index);
    void Mark(bool active);

private:
    Engine::Handle<Engine::Image> _itemBg;
    Engine::Handle<Engine::Object> _itemMark;
    Engine::Handle<Engine::Text> _itemIndex;
    Engine::Color _activeColor;
    Engine::Color _idleColor;
};

/// Numbered marks on a bar, for a reward that takes several videos.
class AdRewardProgressElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Once: it makes the marks.
    void Setup(int childCount, int activeCount);
    void SetActiveCount(int count);
    /// The bar reaches the last active mark.
    float ActiveProgress() const;

private:
    void ShowActiveCount();

    Engine::Handle<ProgressBar> _progress;
    Engine::Handle<Engine::Image> _progressBg;
    Engine::Handle<Engine::Image> _progressFill;
    Engine::Prefab _progressItemPrefab;
    Engine::Handle<Engine::HorizontalLayoutGroup> _horizontalLayout;
    Engine::Color _idleColor = Engine::Color::White();
    Engine::Color _activeColor = Engine::Color::White();
    float _itemX = 62;

    int _activeCount = 0;
    int _maxCount = 0;
    std::vector<Engine::Handle<AdRewardProgressItem>> _items;
};

}  // namespace Velmora
