/*
 * Binds the data of the steps to the field names of a tutorial's file, and offers small lookups
 * for dialogue speakers and texts. A step's Describe first hands the walk to GuideNodeBase, which
 * covers triggers and conditions, and then names its own members. The same Describe serves loading
 * and the later walk that checks links. The EnumNames overloads pair each enum value with the name
 * it goes by.
 */
#include "guide/graph/GuideNodes.h"

#include <algorithm>

#include "ui/settings/UIConfigService.h"
#include "ui/settings/text/UILocalizationSettings.h"

namespace Velmora {
namespace {

using Engine::EnumName;
using Engine::Fields;

// Finds the first line whose IsFaceRight has the wanted value, or gives -1 when there is none. For
// lines by 4 (facing right), 7 (not) and 2 (facing right), true gives 4 and false gives 7.
int FirstSpeaker(const std::vector<GuideCharacterData>& lines, bool isFaceRight) {
    const auto line = std::ranges::find(lines, isFaceRight, &GuideCharacterData::IsFaceRight);
    return line == lines.end() ? GuideCharacterDialogueNode::Nobody : line->CharacterId;
}

}  // namespace

std::string_view GuideText(std::string_view key) {
    const std::string* text = ViewSettings().GetUILocalizationSettings().FindENValue(key);
    // The view borrows the string that the settings hold, so it must not be kept beyond the life
    // of that text.
    return text ? std::string_view(*text) : std::string_view();
}

void GuideCharacterData::Describe(Fields& fields) {
    fields.Required("character", CharacterId);
    fields.Optional("faceRight", IsFaceRight);
    fields.Required("text", GuideDialogueContentKey);
    fields.Optional("log", GuideLogEventContent);
    fields.Optional("clickLog", GuideClickLogEventContent);
}

int GuideCharacterDialogueNode::FirstLeftCharacterId() const {
    return FirstSpeaker(GuideCharacterDatas, true);
}

int GuideCharacterDialogueNode::FirstRightCharacterId() const {
    return FirstSpeaker(GuideCharacterDatas, false);
}

void GuideCharacterDialogueNode::Describe(Fields& fields) {
    // Without this call the step's triggers and conditions would go unread, and the links in its
    // triggers unchecked. The other kinds with a Describe of their own begin the same way.
    GuideNodeBase::Describe(fields);
    fields.Optional("lines", GuideCharacterDatas);
    fields.Optional("rootOffset", RootOffset);
    fields.Optional("fullScreenClickArea", FullScreenClickArea);
}

void GuideClickUiNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Required("path", GuideUiGameObjectPath);
    fields.Optional("clickElement", GuideClickUiGameObjectPath);
    fields.Optional("hideOrigin", HideOriginGuideUiGo);
    fields.Optional("eventType", EventType);
    fields.Optional("clearAtEnd", ClearNodeEnd);
}

void GuideClickAreaNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Optional("fullScreen", FullScreen);
    fields.Optional("applyClone", ApplyClone);
    fields.Optional("areaSize", AreaSize);
    fields.Optional("path", CloneAreaSizeGoPath);
}

void GuideCopyEventNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Required("path", GuideClickUiGameObjectPath);
}

void GuideArrowNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Optional("path", GuideUiGameObjectPath);
    fields.Required("direction", ArrowDirection);
    fields.Optional("offset", ArrowOffset);
    fields.Optional("arrowType", GuideArrowType);
    // Has to follow arrowType: reading fills GuideArrowType there, and only a Content arrow must
    // have a text. A None arrow does not describe the field at all.
    if (GuideArrowType == ArrowType::Content) fields.Required("text", ContentKey);
    fields.Optional("clearAtEnd", ClearClickNodeEnd);
}

void GuideMaskNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Required("maskType", GuideMaskType);
    fields.Optional("closeGuideMaskEnable", CloseGuideMaskEnable);
    fields.Optional("clickEventPost", ClickEventPost);
}

// A nested record, not a step, so there is no base part to describe.
void GuideDialogChildsActiveNode::ChildActiveInfo::Describe(Fields& fields) {
    fields.Required("name", ChildName);
    fields.Required("active", Active);
}

void GuideDialogChildsActiveNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Optional("controlAllActive", ControlAllActive);
    fields.Optional("allChildActiveValue", AllChildActiveValue);
    fields.Optional("children", ChildActiveInfos);
}

void GuideWaitNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Required("waitTime", WaitTime);
}

void GuideAutoScrollNode::Describe(Fields& fields) {
    GuideNodeBase::Describe(fields);
    fields.Required("scrollView", GuideAutoScrollGameObjectPath);
    fields.Required("path", GuideScrollToGameObjectPath);
}

std::span<const EnumName> EnumNames(GuideClickUiNode::ArrowDirectionEnum) {
    using enum GuideClickUiNode::ArrowDirectionEnum;
    // Static, because the returned span only points at the array; a local one would be gone on
    // return. The parameter has no name since only its type matters, to select the overload.
    static constexpr EnumName Names[] = {{"None", None}, {"Up", Up}, {"Right", Right}, {"Down", Down}, {"Left", Left}};
    return Names;
}

std::span<const EnumName> EnumNames(GuideClickUiNode::UnityEventType) {
    using enum GuideClickUiNode::UnityEventType;
    static constexpr EnumName Names[] = {{"CopyClickEvent", CopyClickEvent}, {"Next", Next}};
    return Names;
}

std::span<const EnumName> EnumNames(GuideArrowNode::ArrowType) {
    using enum GuideArrowNode::ArrowType;
    static constexpr EnumName Names[] = {{"None", None}, {"Content", Content}};
    return Names;
}

std::span<const EnumName> EnumNames(GuideMaskNode::MaskType) {
    using enum GuideMaskNode::MaskType;
    static constexpr EnumName Names[] = {
        {"None", None},
        {"Transparent", Transparent},
        {"FullScreen", FullScreen},
        {"BusinessMask", BusinessMask},
        {"CloseGuideMask", CloseGuideMask},
    };
    return Names;
}

}  // namespace Velmora
