#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "guide/graph/GuideNodeBase.h"

// The kinds of step that are plain data. GuideDialog presents them. Every path runs from the top of the scene, unless
// it says otherwise.

namespace Velmora {

// The overlay shows nothing for these two, and does not move on from them.
struct GuideBeginNode final : GuideNodeOf<GuideNodeType::GuideBeginNode> {};
struct GuideEndNode final : GuideNodeOf<GuideNodeType::GuideEndNode> {};

/// The English text of a key. Empty for an unknown one, so that a missing text does not stop a tutorial.
std::string_view GuideText(std::string_view key);

/// One line of a dialogue.
struct GuideCharacterData {
    int CharacterId = 0;
    /// A speaker who faces right stands on the left.
    bool IsFaceRight = false;
    std::string GuideDialogueContentKey;
    // Tracking texts, for when the line is shown and when it is tapped away.
    std::string GuideLogEventContent;
    std::string GuideClickLogEventContent;

    void Describe(Engine::Fields& fields);
};

struct GuideCharacterDialogueNode final : GuideNodeOf<GuideNodeType::GuideCharacterDialogueNode> {
    static constexpr int Nobody = -1;

    std::vector<GuideCharacterData> GuideCharacterDatas;
    /// Where the dialogue stands; (0, 0) is its usual place.
    Engine::Vec2 RootOffset{0, 0};
    /// A tap anywhere brings the next line.
    bool FullScreenClickArea = false;

    int FirstLeftCharacterId() const;
    int FirstRightCharacterId() const;
    void Describe(Engine::Fields& fields) override;
};

/// Lets the dialogue slide away.
struct GuideDialogueExitNode final : GuideNodeOf<GuideNodeType::GuideDialogueExitNode> {};

/// Lifts an object above the mask and makes it the place to tap.
struct GuideClickUiNode final : GuideNodeOf<GuideNodeType::GuideClickUiNode> {
    enum class ArrowDirectionEnum { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
    /// Whether the tap also does what a tap on the element would.
    enum class UnityEventType { CopyClickEvent = 0, Next = 1 };

    std::string GuideUiGameObjectPath;
    /// From that object to the element that is tapped.
    std::string GuideClickUiGameObjectPath;
    bool HideOriginGuideUiGo = false;
    UnityEventType EventType = UnityEventType::CopyClickEvent;
    /// Leaving the step takes the highlight away.
    bool ClearNodeEnd = false;

    void Describe(Engine::Fields& fields) override;
};

/// Takes the highlight away, and leaves nothing to tap.
struct GuideClickUiClearNode final : GuideNodeOf<GuideNodeType::GuideClickUiClearNode> {};

/// Moves the place to tap.
struct GuideClickAreaNode final : GuideNodeOf<GuideNodeType::GuideClickAreaNode> {
    bool FullScreen = false;
    /// The area stays on the highlight.
    bool ApplyClone = false;
    /// (0, 0) takes the object's own.
    Engine::Vec2 AreaSize{0, 0};
    std::string CloneAreaSizeGoPath;

    void Describe(Engine::Fields& fields) override;
};

/// A tap on the highlight now does what a tap on this object would.
struct GuideCopyEventNode final : GuideNodeOf<GuideNodeType::GuideCopyEventNode> {
    std::string GuideClickUiGameObjectPath;

    void Describe(Engine::Fields& fields) override;
};

struct GuideArrowNode final : GuideNodeOf<GuideNodeType::GuideArrowNode> {
    /// The hand, or an arrow with a text.
    enum class ArrowType { None = 0, Content = 1 };

    std::string GuideUiGameObjectPath;
    std::string ContentKey;
    /// The way that it points; `None` hides it.
    GuideClickUiNode::ArrowDirectionEnum ArrowDirection{};
    Engine::Vec2 ArrowOffset{0, 0};
    ArrowType GuideArrowType = ArrowType::None;
    /// Leaving the step takes the highlight away.
    bool ClearClickNodeEnd = false;

    void Describe(Engine::Fields& fields) override;
};

/// Chooses what lies between the game and the overlay.
struct GuideMaskNode final : GuideNodeOf<GuideNodeType::GuideMaskNode> {
    enum class MaskType { None = 0, Transparent = 1, FullScreen = 2, BusinessMask = 3, CloseGuideMask = 4 };

    MaskType GuideMaskType = MaskType::None;
    // For the mask that ends the tutorial at a tap: whether it dims the game, and whether the tap goes on to the game.
    bool CloseGuideMaskEnable = false;
    bool ClickEventPost = false;

    void Describe(Engine::Fields& fields) override;
};

/// Shows or hides objects of the overlay.
struct GuideDialogChildsActiveNode final : GuideNodeOf<GuideNodeType::GuideDialogChildsActiveNode> {
    struct ChildActiveInfo {
        std::string ChildName;
        bool Active = false;

        void Describe(Engine::Fields& fields);
    };

    bool ControlAllActive = false;
    bool AllChildActiveValue = false;
    std::vector<ChildActiveInfo> ChildActiveInfos;

    void Describe(Engine::Fields& fields) override;
};

struct GuideWaitNode final : GuideNodeOf<GuideNodeType::GuideWaitNode> {
    /// Seconds.
    float WaitTime = 0;

    void Describe(Engine::Fields& fields) override;
};

/// Centres a list on an object in it.
struct GuideAutoScrollNode final : GuideNodeOf<GuideNodeType::GuideAutoScrollNode> {
    std::string GuideAutoScrollGameObjectPath;
    std::string GuideScrollToGameObjectPath;

    void Describe(Engine::Fields& fields) override;
};

std::span<const Engine::EnumName> EnumNames(GuideClickUiNode::ArrowDirectionEnum);
std::span<const Engine::EnumName> EnumNames(GuideClickUiNode::UnityEventType);
std::span<const Engine::EnumName> EnumNames(GuideArrowNode::ArrowType);
std::span<const Engine::EnumName> EnumNames(GuideMaskNode::MaskType);

}  // namespace Velmora
