/*
 * Fills one console row with a command's answer, and makes its button log the same line and send
 * it through GMMoudle again.
 */
#include "debug/console/GMCommandItem.h"

#include "debug/console/GMMoudle.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

const Engine::Registered<GMCommandItem> registered;

}  // namespace

void GMCommandItem::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("text", _text);
    fields.Required("ConfirmBtn", _confirmBtn);
}

void GMCommandItem::Init(std::string commandInput, std::string_view commandResult) {
    // The help and status answers end in a newline, which would leave an empty last line in the
    // row.
    if (commandResult.ends_with('\n')) commandResult.remove_suffix(1);
    _text->SetText(commandResult);
    // The handler owns the line, since it runs long after Init has returned. The text keeps the
    // first answer.
    _confirmBtn->OnClick.Subscribe(*this, [line = std::move(commandInput)] {
        Platform::Log::Info("{}", line);
        GMMoudle::Instance().Call(line);
    });
}

}  // namespace Velmora
