/*
 * Swaps `@key` values of `text` attributes for their texts throughout an element tree, asking the
 * one function that the latest `Source` stored.
 */
#include "engine/assets/TextKeys.h"

#include "engine/fields/Xml.h"

namespace Engine::TextKeys {
namespace {

// Initialised at compile time, so a `Source` constructed during another file's static
// initialisation is not overwritten later.
constinit LookUp lookUpText = nullptr;

}  // namespace

Source::Source(LookUp lookUp) {
    lookUpText = lookUp;
}

void Resolve(XmlElement& element) {
    for (XmlAttribute& attribute : element.attributes) {
        if (attribute.name != "text" || !attribute.value.starts_with('@')) continue;
        const std::string key = attribute.value.substr(1);
        const std::string* text = lookUpText ? lookUpText(key) : nullptr;
        if (!text) attribute.source.Fail("there is no text with the key " + key);
        attribute.value = *text;
    }
    for (XmlElement& child : element.children) Resolve(child);
}

}  // namespace Engine::TextKeys
