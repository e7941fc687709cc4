/*
 * Collects log lines on the threads that write them and shows them from the frame loop. The
 * observer made in OnCreate feeds Record, which stores each line under the mutex and raises
 * _hasChanged. While the window is open, OnFrame takes the joined text once per change and
 * displays it. Lines that arrive while it is closed wait in the queue, with the flag still raised.
 */
#include "debug/console/LogViewer.h"

#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/ScrollRect.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/text/Text.h"

namespace Velmora {
namespace {

using Platform::Log::Level;

const Engine::Registered<LogViewer> registered;

constexpr size_t MaxLines = 100;
constexpr size_t MaxLineBytes = 400;
/// A reader within this share of the end is taken along as lines arrive.
constexpr float FollowingShare = 0.01F;

std::string_view MarkOf(Level level) {
    if (level == Level::Info) return "> ";
    return level == Level::Warning ? "WARNING " : "ERROR ";
}

std::string Shortened(std::string_view message) {
    if (message.size() <= MaxLineBytes) return std::string(message);
    size_t end = MaxLineBytes;
    // UTF-8 continuation bytes have the form 10xxxxxx. If a character starts at byte 398 and runs
    // past 400, the cut moves back to 398 and drops it whole instead of splitting it.
    const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (end > 0 && continuesACharacter(message[end])) --end;
    return std::string(message.substr(0, end)) + "...";
}

}  // namespace

void LogViewer::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required("window", _window);
    fields.Required("scroll", _scroll);
    fields.Required("text", _text);
    fields.Required("clearButton", _clearButton);
    fields.Required("closeButton", _closeButton);
}

void LogViewer::OnCreate() {
    _observer.emplace([this](Level level, std::string_view message) { Record(level, message); });
    _clearButton->OnClick.Subscribe(*this, [this] { Clear(); });
    _closeButton->OnClick.Subscribe(*this, [this] { _window->SetActive(false); });
}

void LogViewer::Show() {
    _window->SetActive(true);
    _scroll->SetVerticalNormalizedPosition(0);
}

void LogViewer::OnFrame() {
    // This test comes before TakeChangedText, which lowers the flag: a closed window would
    // otherwise use up the change unseen.
    if (!_window->ActiveSelf()) return;
    const std::optional<std::string> text = TakeChangedText();
    if (!text) return;

    // Measured before SetText, which changes the height. A text that fits has nowhere to scroll,
    // so its reader counts as following.
    const bool fits = _text->Transform().Size().y <= _scroll->Viewport().Transform().Size().y;
    const bool isFollowing = fits || _scroll->VerticalNormalizedPosition() <= FollowingShare;
    _text->SetText(*text);
    // The layout has to take in the new height before the scroll position is set against it.
    Engine::Layout::Settle();
    if (isFollowing) _scroll->SetVerticalNormalizedPosition(0);
}

void LogViewer::Record(Level level, std::string_view message) {
    const std::lock_guard lock(_mutex);
    if (_lines.size() == MaxLines) _lines.pop_front();
    _lines.push_back(std::string(MarkOf(level)) + Shortened(message));
    _hasChanged = true;
}

void LogViewer::Clear() {
    const std::lock_guard lock(_mutex);
    _lines.clear();
    _hasChanged = true;
}

std::optional<std::string> LogViewer::TakeChangedText() {
    const std::lock_guard lock(_mutex);
    if (!std::exchange(_hasChanged, false)) return std::nullopt;
    std::string text;
    for (const std::string& line : _lines) text += line + '\n';
    return text;
}

}  // namespace Velmora
