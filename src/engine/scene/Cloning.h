#pragma once

#include <memory>

namespace Engine {

class Object;

/// A dormant copy of `source` and all below it, without what is about to be destroyed. Described fields are copied, and
/// a handle to something inside the tree leads to its copy.
std::unique_ptr<Object> CloneTree(const Object& source);

}  // namespace Engine
