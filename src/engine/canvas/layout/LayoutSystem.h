#pragma once

#include <vector>

#include "engine/core/Singleton.h"
#include "engine/core/Subscription.h"

namespace Engine {

class LayoutController;

/// The enabled layout controllers, which it lets work at the end of each frame until none has anything left to do.
class LayoutSystem : public Singleton<LayoutSystem> {
public:
    LayoutSystem();

    void Add(LayoutController& controller) { _controllers.push_back(&controller); }
    void Remove(LayoutController& controller) { std::erase(_controllers, &controller); }
    void Settle();

private:
    std::vector<LayoutController*> _controllers;
    Subscription _everyFrame;
};

}  // namespace Engine
