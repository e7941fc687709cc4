/*
 * Turns one line of text into calls on the driver and the outcome into one line of JSON. Execute
 * trims the line, Dispatch finds the handler for its first word, and the handler takes its
 * arguments off the rest and may add fields to the answer. Handlers report trouble by throwing,
 * which Execute turns into an answer with "ok" set to false.
 */
#include "playtest/Console.h"

#include <charconv>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/numbers/NumberParsing.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/ScenePaths.h"
#include "playtest/Screen.h"

namespace Playtest {
namespace {

using Json = nlohmann::ordered_json;
using Platform::TimeSpan;
using Velmora::Trimmed;

constexpr std::string_view Blanks = " \t\r";
constexpr double LongestAbsenceSeconds = 100.0 * 365 * 24 * 60 * 60;
constexpr double LongestWaitSeconds = 7 * 24 * 60 * 60;
constexpr double LongestDrag = 100'000;
constexpr int MostMonkeyActions = 10'000'000;

/// What follows a verb. Numbers are taken from the end, because a path may hold spaces.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(Trimmed(text)) {}

    // Cuts the last word off the text and reads it as a number, so repeated calls go from right to
    // left: "Shop/Buy Button 20 -5" yields -5, then 20, and leaves "Shop/Buy Button" for Rest.
    template <class Number>
    Number TakeLast(Number min, Number max) {
        // Without a blank the search gives npos, and npos + 1 wraps to 0, so the whole text is the
        // word. An empty text gives an empty word, which fails to parse below.
        const std::string_view word = _text.substr(_text.find_last_of(Blanks) + 1);
        _text = Trimmed(_text.substr(0, _text.size() - word.size()));

        Number number{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The end check turns away words with a tail, such as "5s". The range is tested in the
        // negative because from_chars accepts "nan", which fails every comparison and so would
        // slip past a test for too small or too large.
        if (error != std::errc() || end != word.end() || !(number >= min && number <= max)) {
            throw std::runtime_error(fmt::format("expected a number from {} to {}, not \"{}\"", min, max, word));
        }
        return number;
    }

    TimeSpan TakeLastSeconds(double min, double max) {
        return std::chrono::round<TimeSpan>(std::chrono::duration<double>(TakeLast(min, max)));
    }

    std::string Rest(std::string_view what) const {
        if (_text.empty()) throw std::runtime_error(fmt::format("expected {}", what));
        return std::string(_text);
    }

    void ExpectEnd() const {
        if (!_text.empty()) throw std::runtime_error(fmt::format("did not expect \"{}\"", _text));
    }

private:
    // A view into the line given to Execute, so it must not outlive that line.
    std::string_view _text;
};

void Wait(Driver& driver, Arguments arguments, Json&) {
    const TimeSpan span = arguments.TakeLastSeconds(0, LongestWaitSeconds);
    arguments.ExpectEnd();
    driver.Wait(span);
}

void Away(Driver& driver, Arguments arguments, Json&) {
    const TimeSpan span = arguments.TakeLastSeconds(-LongestAbsenceSeconds, LongestAbsenceSeconds);
    arguments.ExpectEnd();
    const Platform::DateTime back = driver.Clock().UtcNow() + span;
    // The limit on one span is not enough, since earlier lines may have moved the clock already.
    // The check comes before the driver is touched, so a refused line changes nothing.
    if (back < Platform::MinDateTime || back > Platform::MaxDateTime)
        throw std::runtime_error("the calendar ends first");
    driver.Away(span);
}

void Tap(Driver& driver, Arguments arguments, Json&) {
    driver.Tap(arguments.Rest("a path"));
}

void Hold(Driver& driver, Arguments arguments, Json&) {
    const TimeSpan span = arguments.TakeLastSeconds(0, LongestWaitSeconds);
    driver.Hold(arguments.Rest("a path"), span);
}

void Drag(Driver& driver, Arguments arguments, Json&) {
    // Numbers come off the end, so y has to be taken before x.
    const double y = arguments.TakeLast(-LongestDrag, LongestDrag);
    const double x = arguments.TakeLast(-LongestDrag, LongestDrag);
    driver.Drag(arguments.Rest("a path"), {x, y});
}

void Type(Driver& driver, Arguments arguments, Json&) {
    driver.Type(arguments.Rest("a text"));
}

void Look(Driver&, Arguments arguments, Json& answer) {
    arguments.ExpectEnd();
    answer["dialogs"] = GameState::OpenDialogs();
    answer["texts"] = Json::array();
    for (const auto& [path, text] : Screen::Texts()) answer["texts"].push_back({{"path", path}, {"text", text}});
    answer["buttons"] = Json::array();
    for (const Engine::Object* button : Screen::ReachableButtons()) {
        answer["buttons"].push_back({{"path", ScenePaths::Of(*button)}});
    }
}

void State(Driver&, Arguments arguments, Json& answer) {
    arguments.ExpectEnd();
    // Parsed again so that the save nests in the answer as JSON and not as one escaped string.
    answer["state"] = Json::parse(GameState::SaveText());
}

void Shot(Driver& driver, Arguments arguments, Json&) {
    driver.Shot(arguments.Rest("a file"));
}

void Monkey(Driver& driver, Arguments arguments, Json&) {
    const int actions = arguments.TakeLast(0, MostMonkeyActions);
    arguments.ExpectEnd();
    driver.Monkey(actions);
}

void ReportStats(Driver& driver, Arguments arguments, Json& answer) {
    arguments.ExpectEnd();
    // Taking the statistics also resets them, so each "stats" line covers the time since the one
    // before.
    const Stats stats = driver.TakeStats();
    // At least 1, so that asking twice without a frame in between gives means of 0 and no division
    // by zero. Allocations and errors below are totals, not means.
    const auto frames = static_cast<double>(std::max<std::int64_t>(stats.frames, 1));
    answer["frames"] = stats.frames;
    answer["mean_ms"] = stats.totalMilliseconds / frames;
    answer["worst_ms"] = stats.worstMilliseconds;
    answer["draw_calls"] = static_cast<double>(stats.drawCalls) / frames;
    answer["allocations"] = stats.allocations;
    answer["errors"] = stats.errors;
    answer["objects"] = Engine::World::Current().Root().CountObjects();
}

void Dispatch(Driver& driver, std::string_view line, Json& answer) {
    static const std::map<std::string_view, void (*)(Driver&, Arguments, Json&)> Verbs = {
        {"wait", Wait}, {"away", Away},   {"tap", Tap},   {"hold", Hold},     {"drag", Drag},        {"type", Type},
        {"look", Look}, {"state", State}, {"shot", Shot}, {"monkey", Monkey}, {"stats", ReportStats}};

    // A line of one word has no blank; the name is then the whole line and the arguments are
    // empty.
    const std::string_view name = line.substr(0, line.find_first_of(Blanks));
    const auto verb = Verbs.find(name);
    if (verb == Verbs.end()) throw std::runtime_error(fmt::format("unknown verb \"{}\"", name));
    verb->second(driver, Arguments(line.substr(name.size())), answer);
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Dispatch(driver, Trimmed(line), answer);
    } catch (const std::exception& error) {
        // After a fatal failure the game cannot answer further lines, so the exception goes on to
        // the caller.
        if (driver.GetApplication().HasFailed()) throw;
        // Replaces the answer as a whole, so fields that a handler filled in before it threw are
        // dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Error texts quote the input, which may hold
    // invalid UTF-8; the replace handler swaps it for a substitute character, where the default
    // one would throw out of here.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Playtest
