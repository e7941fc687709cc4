/*
 * Translates between scene objects and their paths in both directions. Of climbs from an object to
 * the top of its scene and joins the names on the way; Find lists the paths of all active objects
 * and searches them. Both number siblings with NameAmong over the same lists, and this is what
 * makes their paths agree.
 */
#include "playtest/ScenePaths.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/World.h"

namespace Playtest::ScenePaths {
namespace {

using Engine::Object;
using Engine::World;

constexpr std::string_view CloneMark = "(Clone)";
constexpr std::size_t MostCandidatesShown = 4;

struct Entry {
    Object* object;
    std::string path;
};

// Needs an object that has a parent; Of checks that first.
bool IsTop(const Object& object) {
    return World::Current().IsSceneRoot(*object.Parent());
}

// Looks only at the child's own flag. That is enough for Collect, which descends only through
// objects on these lists and so never gets below an inactive one.
void AppendActiveChildren(const Object& parent, std::vector<Object*>& objects) {
    for (const auto& child : parent.Children()) {
        if (child->ActiveSelf()) objects.push_back(child.get());
    }
}

/// The top objects of all scenes count as siblings, since a path does not name its scene.
std::vector<Object*> Tops() {
    std::vector<Object*> tops;
    for (const auto& scene : World::Current().Root().Children()) AppendActiveChildren(*scene, tops);
    return tops;
}

std::vector<Object*> ActiveChildren(const Object& parent) {
    std::vector<Object*> children;
    AppendActiveChildren(parent, children);
    return children;
}

// Counts the namesakes that come earlier among the siblings: three called Row become "Row",
// "Row[2]" and "Row[3]". The numbers depend on which siblings are active, so a path may change
// when one is hidden.
std::string NameAmong(const Object& object, const std::vector<Object*>& siblings) {
    int number = 1;
    for (const Object* sibling : siblings) {
        if (sibling == &object) break;
        if (sibling->Name() == object.Name()) ++number;
    }
    return number == 1 ? object.Name() : fmt::format("{}[{}]", object.Name(), number);
}

void Collect(const std::vector<Object*>& siblings, const std::string& prefix, std::vector<Entry>& entries) {
    for (Object* object : siblings) {
        const std::string path = prefix + NameAmong(*object, siblings);
        entries.push_back({object, path});
        Collect(ActiveChildren(*object), path + "/", entries);
    }
}

std::string WithoutCloneMarks(std::string path) {
    // Goes on searching where the mark was cut out, so every mark goes:
    // "List(Clone)/Row(Clone)[2]" becomes "List/Row[2]".
    for (std::size_t at = 0; (at = path.find(CloneMark, at)) != std::string::npos;) path.erase(at, CloneMark.size());
    return path;
}

// Matches whole names only: "Shop/BuyButton" ends with "BuyButton" but not with "Button". The
// sizes are compared first because with equal ones the index would wrap below zero.
bool EndsWithNames(std::string_view path, std::string_view end) {
    return path.ends_with(end) && (path.size() == end.size() || path[path.size() - end.size() - 1] == '/');
}

// The message names just the first few matches, but gives their full number.
Object* OnlyOne(const std::vector<const Entry*>& matches, std::string_view path) {
    if (matches.size() <= 1) return matches.empty() ? nullptr : matches.front()->object;
    std::vector<std::string_view> shown;
    for (const Entry* match : matches) {
        if (shown.size() < MostCandidatesShown) shown.push_back(match->path);
    }
    throw std::runtime_error(
        fmt::format("{} objects match {}, such as {}", matches.size(), path, fmt::join(shown, ", ")));
}

}  // namespace

std::string Of(const Object& object) {
    // A scene root gives only its own name. For objects below it the climb ends one level earlier,
    // at the top object, so the scene's name stays out of their paths.
    if (object.Parent() == nullptr || World::Current().IsSceneRoot(object)) return object.Name();
    if (IsTop(object)) return NameAmong(object, Tops());
    return Of(*object.Parent()) + "/" + NameAmong(object, ActiveChildren(*object.Parent()));
}

Object* Find(std::string_view path) {
    std::vector<Entry> entries;
    Collect(Tops(), "", entries);

    const std::string plain = WithoutCloneMarks(std::string(path));
    // These point into entries, which must not grow from here on.
    std::vector<const Entry*> matches;
    std::vector<const Entry*> plainMatches;
    for (const Entry& entry : entries) {
        // A full path wins at once, even where longer paths end the same way; otherwise a top
        // object "Menu" could not be told from "Shop/Menu".
        if (entry.path == path) return entry.object;
        if (EndsWithNames(entry.path, path)) matches.push_back(&entry);
        if (EndsWithNames(WithoutCloneMarks(entry.path), plain)) plainMatches.push_back(&entry);
    }
    // Matches that take the clone marks as written go first. With both "Row" and "Row(Clone)"
    // about, "Row" means the former; the looser matches count only when there are no others.
    return OnlyOne(matches.empty() ? plainMatches : matches, path);
}

}  // namespace Playtest::ScenePaths
