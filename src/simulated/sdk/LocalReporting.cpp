/*
 * Turns each reporting call into one line of text and writes it to the SdkJournal. Analytics lines
 * all pass through Report, which can copy them to the log as well; the other classes write to the
 * journal directly. Attribution also answers: Start keeps a handler, and the next Update calls it
 * with the conversion data.
 */
#include "simulated/sdk/LocalReporting.h"

#include <utility>

#include "engine/core/Guarded.h"
#include "platform/Log.h"
#include "platform/storage/Preferences.h"
#include "simulated/sdk/InstallId.h"
#include "simulated/sdk/SdkJournal.h"

namespace Simulated {
namespace {

constexpr std::string_view AttributedKey = "simulated/attributed";

void Write(std::string line) {
    Platform::Use<SdkJournal>().Write(std::move(line));
}

// Every pair brings its own leading space, so the text can follow a name directly and an empty map
// adds nothing. The map sorts by name: b=2 and a=1 come out as " a=1 b=2".
std::string Listed(const std::map<std::string, std::string>& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) text += fmt::format(" {}={}", name, value);
    return text;
}

}  // namespace

void LocalAnalytics::Start(const std::string& /*appKey*/, const std::string& channel) {
    Report("analytics start " + channel);
}

void LocalAnalytics::Event(const std::string& name, const std::map<std::string, std::string>& parameters) {
    Report("analytics event " + name + Listed(parameters));
}

void LocalAnalytics::StartLevel(const std::string& level) {
    Report("analytics start_level " + level);
}

void LocalAnalytics::FinishLevel(const std::string& level) {
    Report("analytics finish_level " + level);
}

// The source is left out of the line. A cash of 4.99 for 2 of "gem" at 1.5 reads "analytics pay
// 4.99 for 2 x gem at 1.5".
void LocalAnalytics::Pay(double cash, PaySource /*source*/, const std::string& item, int amount, double price) {
    Report(fmt::format("analytics pay {} for {} x {} at {}", cash, amount, item, price));
}

void LocalAnalytics::Report(const std::string& line) const {
    if (_logs) Platform::Log::Info("{}", line);
    Write(line);
}

std::string LocalAttribution::DeviceId() const {
    return InstallId("attribution_id");
}

void LocalAttribution::Start(const Options& options, ConversionHandler onConversionData) {
    Write("attribution start " + options.customerUserId);
    // A second Start before the next Update replaces the handler, and the first one is then not
    // called.
    _waiting = std::move(onConversionData);
}

void LocalAttribution::Event(const std::string& name, const std::map<std::string, std::string>& values) {
    Write("attribution event " + name + Listed(values));
}

void LocalAttribution::Update() {
    // Taking the handler out first makes the delivery happen once, and lets the callback call
    // Start again without its new handler being lost.
    const ConversionHandler deliver = std::exchange(_waiting, nullptr);
    if (!deliver) return;
    auto& preferences = Platform::Use<Platform::Preferences>();
    // Must be read before the key is set below, or no launch would count as the first.
    const bool isFirstLaunch = !preferences.HasKey(AttributedKey);
    preferences.SetInt(AttributedKey, 1);
    // Doubled braces print as single ones, and the flag becomes the text "true" or "false" within
    // quotes.
    const std::string data = fmt::format(R"({{"af_status":"Organic","is_first_launch":"{}"}})", isFirstLaunch);
    Engine::Guarded("the conversion data's callback", [&] { deliver(data); });
}

void LocalSocial::LogPurchase(float price, const std::string& currency, const Parameters& parameters) {
    Write(fmt::format("social purchase {} {}{}", price, currency, Listed(parameters)));
}

void LocalSocial::LogAppEvent(const std::string& name, const Parameters& parameters) {
    Write("social event " + name + Listed(parameters));
}

void LocalCrashReporter::Initialize(const std::string& /*appId*/) {
    Write("crash_reporter start");
}

}  // namespace Simulated
