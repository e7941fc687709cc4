/*
 * Plays a simulated player through the economy for a number of days and turns the verdict on the
 * pacing goals into the exit code. Time alternates between visits, which run frame by frame, and
 * absences, which the economy takes in one step. The diary collects what each turn brought and
 * closes every visit; the report judges it at the end.
 */
#include <array>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "pacing/BareEconomy.h"
#include "pacing/Report.h"
#include "platform/Log.h"

namespace {

using namespace Pacing;
using namespace std::chrono_literals;

constexpr Seconds FirstVisit = 1h;
constexpr Seconds LaterVisit = 10min;
/// From the start of one visit to that of the next: morning, noon, afternoon, evening, and a night's sleep.
constexpr std::array<Seconds, 4> VisitGaps{4h, 4h, 4h, 12h};

// The length is checked only between visits, so a visit that starts in time is played to its end.
Diary Play(BareEconomy& economy, std::chrono::days length) {
    SensiblePlayer player;
    Diary diary;
    Moment now;
    for (std::size_t visit = 0; now.elapsed <= length; ++visit) {
        const Seconds stay = visit == 0 ? FirstVisit : LaterVisit;
        // The gaps run from start to start, so the stay comes off: the first visit leaves 4h - 1h
        // = 3h away, the second 4h - 10min = 3h 50min, the fourth 12h - 10min = 11h 50min.
        const Seconds absence = VisitGaps[visit % VisitGaps.size()] - stay;
        for (Seconds left = stay; left > 0s; left -= BareEconomy::FrameLength) {
            economy.PlayOneFrame();
            now.elapsed += BareEconomy::FrameLength;
            now.played += BareEconomy::FrameLength;
            // Asked before this turn is noted, so it speaks of the earlier turns of the visit.
            const bool isEmptyHanded = diary.PurchasesInVisit() == 0;
            diary.Note(now, player.Play({.visitLeft = left, .absenceAfter = absence, .isEmptyHanded = isEmptyHanded}));
        }
        diary.EndVisit(now);
        economy.Away(absence);
        now.elapsed += absence;
    }
    return diary;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Plays Orlamund's economy for weeks, and fails when a pacing goal is missed.", "pacing");
    try {
        int days = 35;
        std::uint64_t seed = 1;
        bool showsDetails = false;
        commandLine.add_option("--days", days, "How long to play (default: 35)")->check(CLI::Range(1, 365));
        commandLine.add_option("--seed", seed, "One seed gives one run (default: 1)")->type_name("N");
        commandLine.add_flag("--details", showsDetails, "Also list every business, visit and main task");
        commandLine.parse(argc, argv);

        Platform::Log::SetFilter(Platform::Log::Level::Warning);
        BareEconomy economy(seed);
        const Diary diary = Play(economy, std::chrono::days(days));
        const bool areGoalsMet = Report::PrintGoals(diary);
        if (showsDetails) Report::PrintDetails(diary);
        return areGoalsMet ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        // Has to come before the handler below: a call for help is also a std::exception and would
        // otherwise end as a failure.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "pacing: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
