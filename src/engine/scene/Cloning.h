#pragma once

#include <memory>

namespace Engine {

class Component;
class Object;

/// A dormant copy of `source` and all below it, without what is about to be destroyed. Described fields are copied, and
/// a handle to something inside the tree leads to its copy.
std::unique_ptr<Object> CloneTree(const Object& source);
/// The same with only those components that `keep` picks. A handle to any other still leads to the original.
std::unique_ptr<Object> CloneTree(const Object& source, bool (*keep)(const Component&));

}  // namespace Engine
