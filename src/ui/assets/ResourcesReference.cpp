/*
 * Supplies the reader that ResourcesReference calls for each kind of asset. Prefabs, clips and
 * sprites come from their own classes, while materials and curves are filled in by the engine's
 * asset store.
 */
#include "ui/assets/ResourcesReference.h"

#include "engine/assets/Assets.h"

namespace Velmora {
namespace {

template <class T>
T LoadXmlValue(const std::string& path) {
    // Load fills an existing object, so T needs a default constructor.
    T value;
    Engine::Assets::Instance().Load(path, value);
    return value;
}

}  // namespace

template <>
Engine::Prefab LoadResource(const std::string& path) {
    Engine::Prefab prefab(path);
    // The result is dropped; the prototype is asked for now rather than at first use.
    prefab.Prototype();
    return prefab;
}

template <>
Engine::AudioClip LoadResource(const std::string& path) {
    return Engine::AudioClip::Load(path);
}

template <>
Engine::Sprite LoadResource(const std::string& path) {
    return Engine::Sprite::Named(path);
}

template <>
Engine::Material LoadResource(const std::string& path) {
    return LoadXmlValue<Engine::Material>(path);
}

template <>
Engine::AnimationCurve LoadResource(const std::string& path) {
    return LoadXmlValue<Engine::AnimationCurve>(path);
}

}  // namespace Velmora
