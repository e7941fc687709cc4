#pragma once

#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/fields/Xml.h"
#include "guide/GuideService.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/game/Game.h"

namespace Testing {

/// The whole game with its own tutorials done, and with those that a test writes in their place. Their ids are above
/// 200.
class GuideTest : public StrictTest {
protected:
    static constexpr std::string_view Rows =
        "Canvas/ScreenContainer/UIPlayScreenDialog(Clone)/IndustryGrid/Viewport/Content";

    void Boot(SaveWith save = SaveWith().Business(1)) {
        game.emplace(save.TutorialsDone());
        _folder.Write("GuideConfigs/.keep", "");
        Engine::Assets::Instance().Mount(_folder.Path());
    }

    /// "ROWS" in the steps stands for the path of the business rows.
    void Write(int id, std::string steps, std::string_view attributes = "forceGuide='true'") {
        for (size_t at; (at = steps.find("ROWS")) != std::string::npos;) steps.replace(at, 4, Rows);
        _folder.Write(
            fmt::format("GuideConfigs/Test{}.xml", id),
            fmt::format("<GuideNodeGraph guideId='{}' {}><nodes>\n{}</nodes></GuideNodeGraph>", id, attributes, steps));
    }

    static Velmora::GuideService& Guide() { return Velmora::GuideService::Instance(); }

    /// A step, a trigger or a condition.
    template <class Node>
    static std::shared_ptr<Node> Read(std::string_view xml) {
        std::shared_ptr<Node> node;
        Engine::ReadXml(Engine::ParseXml(xml, "test"), Engine::Field(node));
        return node;
    }

private:
    Platform::TemporaryFolder _folder;

protected:
    std::optional<Game> game;
};

}  // namespace Testing
