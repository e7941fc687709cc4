/*
 * Runs typed console commands and lists their results. The confirm button and the field's submit
 * event both lead to InvokeGMCommand, which passes the line to GMMoudle and adds a row for the
 * answer.
 */
#include "debug/console/GMCommandInputDialog.h"

#include <stdexcept>

#include "debug/console/GMCommandItem.h"
#include "debug/console/GMMoudle.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/InputField.h"
#include "engine/canvas/input/ScrollRect.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/ComponentTypes.h"
#include "platform/Log.h"

namespace Velmora {
namespace {

const Engine::Registered<GMCommandInputDialog> registered;

}  // namespace

void GMCommandInputDialog::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("commandInput", _commandInput);
    fields.Required("commandConfirm", _commandConfirm);
    fields.Required("CommandItem", _commandItem);
    fields.Required("CommandRoot", _commandRoot);
}

void GMCommandInputDialog::OnStart() {
    _commandConfirm->OnClick.Subscribe(*this, [this] { InvokeGMCommand(); });
    _commandInput->OnSubmit.Subscribe(*this, [this] { InvokeGMCommand(); });
    // Runs one command at once, by the same path as a typed one.
    _commandInput->SetText("status");
    InvokeGMCommand();
}

void GMCommandInputDialog::InvokeGMCommand() {
    const std::string line = _commandInput->GetText();
    try {
        const std::string result = GMMoudle::Instance().Call(line);
        Platform::Log::Info("GMCommand: {}", result);
        // An unknown command is logged but gets no row; the field is cleared all the same.
        if (result != GMMoudle::NotFound) AddRow(line, result);
        _commandInput->SetText("");
    } catch (const std::invalid_argument& failure) {
        // The throw skipped the clearing, so the line stays in the field to be corrected. Other
        // kinds of exception are not caught here.
        Platform::Log::Error("The command \"{}\" was abandoned: {}", line, failure.what());
    }
}

void GMCommandInputDialog::AddRow(const std::string& line, const std::string& result) {
    Engine::Object& row = _commandRoot->Content().Instantiate(*_commandItem);
    row.SetActive(true);
    row.RequireComponent<GMCommandItem>().Init(line, result);
    // The scroll position is relative to the content's height, so the new row must be laid out
    // before the position is set.
    Engine::Layout::Settle();
    _commandRoot->SetVerticalNormalizedPosition(0);
}

}  // namespace Velmora
