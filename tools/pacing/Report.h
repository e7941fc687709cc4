#pragma once

#include "pacing/Diary.h"

/// Prints a diary as Markdown tables.
namespace Pacing::Report {

/// Each pacing goal beside what was measured. False when one is missed.
bool PrintGoals(const Diary& diary);
/// The businesses, the visits and the main tasks, for finding out why.
void PrintDetails(const Diary& diary);

}  // namespace Pacing::Report
