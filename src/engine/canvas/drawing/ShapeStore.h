#pragma once

#include <vector>

#include "platform/display/Renderer.h"

namespace Engine {

/// The vertices and indices of shapes. A graphic owns one for its shapes, so that a later list can take them again as
/// they lie; a list owns one for shapes that no graphic stores. Runs refer to a store by its place in memory.
struct ShapeStore {
    std::vector<Platform::Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace Engine
