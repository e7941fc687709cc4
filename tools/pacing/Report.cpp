#include "pacing/Report.h"

#include <fmt/format.h>

#include "foundation/tables/DataManager.h"

namespace Pacing::Report {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using When = Diary::When;
using Velmora::DataManager;

struct Goal {
    std::string name;
    std::string target;
    std::string measured;
    bool isMet = false;
};

std::string Text(Seconds span) {
    const auto in = [span](Seconds unit) { return std::chrono::duration<double>(span) / unit; };
    if (span < 2min) return fmt::format("{} s", span.count());
    if (span < 2h) return fmt::format("{:.3g} min", in(1min));
    if (span < 48h) return fmt::format("{:.3g} h", in(1h));
    return fmt::format("{:.3g} days", in(24h));
}

std::string Text(const When& when) {
    return when ? Text(when->elapsed) : "never";
}

When Find(const std::map<int, Moment>& moments, int id) {
    const auto found = moments.find(id);
    return found == moments.end() ? When() : found->second;
}

Goal Within(std::string name, const When& when, Seconds latest) {
    return {std::move(name), "within " + Text(latest), Text(when), when && when->elapsed <= latest};
}

Goal Between(std::string name, const When& when, Seconds earliest, Seconds latest) {
    return {std::move(name), fmt::format("{} to {}", Text(earliest), Text(latest)), Text(when),
            when && when->elapsed >= earliest && when->elapsed <= latest};
}

Goal AtMost(std::string name, Seconds span, Seconds longest) {
    return {std::move(name), "at most " + Text(longest), Text(span), span <= longest};
}

Goal Lasts(std::string name, const When& ranOut, const Diary& diary) {
    constexpr days Shortest{30};
    const Seconds lasted = ranOut.value_or(diary.visits.back().end).elapsed;
    return {std::move(name), "beyond " + Text(Shortest), (ranOut ? "" : "beyond ") + Text(lasted), lasted > Shortest};
}

/// It has to hold by the calendar and in time played.
Goal Regains(const Diary& diary) {
    constexpr int Factor = 3;
    Goal goal{"the second run regains the lost ground", fmt::format("{} times as fast", Factor), "never"};
    if (!diary.groundRegained) return goal;

    const Moment first = *diary.firstReset;
    const Moment second{diary.groundRegained->elapsed - first.elapsed, diary.groundRegained->played - first.played};
    goal.measured = fmt::format("{} of play against {}", Text(second.played), Text(first.played));
    goal.isMet = Factor * second.played <= first.played && Factor * second.elapsed <= first.elapsed;
    return goal;
}

Goal EveryVisitBuys(const Diary& diary) {
    const int fewest = std::ranges::min(diary.visits, {}, &Diary::Visit::purchases).purchases;
    return {"purchases in the poorest visit", "at least 1", std::to_string(fewest), fewest >= 1};
}

Goal EveryBusinessIsBest(const Diary& diary) {
    const std::size_t all = DataManager::Instance().BusinessConfigs().size();
    const std::size_t best = diary.firstBestBuy.size();
    return {"businesses that are at some time the best buy", std::to_string(all), std::to_string(best), best == all};
}

/// The longest that the chain stood at a task begun before `until`, on one of the two clocks.
Seconds LongestTask(const Diary& diary, Seconds until, Seconds Moment::*clock) {
    const auto& tasks = DataManager::Instance().MainGoalItemConfigs();
    Seconds longest{};
    Moment next = diary.tasksRanOut.value_or(diary.visits.back().end);
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        const When begun = Find(diary.taskBegun, task->GoalID);
        if (!begun) continue;
        if (begun->elapsed < until) longest = std::max(longest, next.*clock - (*begun).*clock);
        next = *begun;
    }
    return longest;
}

std::vector<Goal> Goals(const Diary& diary) {
    return {
        Within("the second business", Find(diary.opened, 2), 1min),
        Within("the first manager", diary.firstManager, 4min),
        Within("business 5", Find(diary.opened, 5), 20min),
        Within("business 6", Find(diary.opened, 6), 40min),
        Within("the first prestige", diary.firstReset, days(1)),
        Regains(diary),
        Within("gild", diary.gildUnlocked, days(3)),
        Within("all ten businesses", Find(diary.opened, 10), days(3)),
        Between("the escape", diary.escaped, days(3), days(10)),
        AtMost("wait for something worth buying in the first hour", diary.longestEarlyWait, 90s),
        EveryVisitBuys(diary),
        EveryBusinessIsBest(diary),
        Lasts("both lists of upgrades last", diary.upgradesRanOut, diary),
        Lasts("every milestone track lasts", diary.milestonesRanOut, diary),
        Lasts("the main tasks last", diary.tasksRanOut, diary),
        AtMost("play spent on one task of the first hour", LongestTask(diary, 1h, &Moment::played), 15min),
        AtMost("time spent on one task of the first 3 days", LongestTask(diary, days(3), &Moment::elapsed), days(1)),
        AtMost("time spent on any one task", LongestTask(diary, Seconds::max(), &Moment::elapsed), days(3)),
    };
}

void PrintBusinesses(const Diary& diary) {
    fmt::print("\n| business | opened | best buy | top earner |\n|---|---|---|---|\n");
    for (const Velmora::BusinessConfig& business : DataManager::Instance().BusinessConfigs()) {
        fmt::print("| {} | {} | {} | {} |\n", business.DisplayName, Text(Find(diary.opened, business.Id)),
                   Text(Find(diary.firstBestBuy, business.Id)), Text(Find(diary.firstTopEarner, business.Id)));
    }
}

void PrintVisits(const Diary& diary) {
    fmt::print(
        "\n| visit ends | purchases | lifetime cash | officers | resets | fewest prisoners | diamonds | gilded |");
    fmt::print(" task |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Diary::Visit& visit : diary.visits) {
        fmt::print("| {} | {} | {:.1e} | {:.4g} | {} | {} | {} | {} | {} |\n", Text(visit.end), visit.purchases,
                   visit.lifetimeCash, visit.officers, visit.resets, visit.fewestPrisoners, visit.diamonds,
                   visit.gildedBusinesses, visit.taskId);
    }
}

void PrintTasks(const Diary& diary) {
    fmt::print("\n| task | text | target | begun |\n|---|---|---|---|\n");
    for (const Velmora::GoalItemConfig& task : DataManager::Instance().MainGoalItemConfigs()) {
        fmt::print("| {} | {} | {} | {} |\n", task.GoalID, task.Desc, task.Parameter,
                   Text(Find(diary.taskBegun, task.GoalID)));
    }
}

}  // namespace

bool PrintGoals(const Diary& diary) {
    const std::vector<Goal> goals = Goals(diary);
    fmt::print("| goal | target | measured |\n|---|---|---|\n");
    for (const Goal& goal : goals) {
        fmt::print("| {} | {} | {}{} |\n", goal.name, goal.target, goal.measured, goal.isMet ? "" : " MISSED");
    }
    return std::ranges::all_of(goals, &Goal::isMet);
}

void PrintDetails(const Diary& diary) {
    PrintBusinesses(diary);
    PrintVisits(diary);
    PrintTasks(diary);
}

}  // namespace Pacing::Report
