#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/TemplateExpander.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Builds dormant trees of objects from XML (see docs/templates.md). Every mistake throws `FieldError` with file and
/// line.
class Templates : public Singleton<Templates> {
public:
    /// The template at a resource path, built once and kept.
    const Object& Prototype(const std::string& path);
    /// The objects of "Scenes/<name>" below one object of that name.
    std::unique_ptr<Object> BuildScene(const std::string& name);
    /// A template that is given as text; `file` names it in errors.
    std::unique_ptr<Object> Build(std::string_view xml, std::string file = "template");

private:
    TemplateExpander _expander;
    std::map<std::string, std::unique_ptr<Object>> _prototypes;
};

}  // namespace Engine
