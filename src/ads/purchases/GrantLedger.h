#pragma once

#include <string>

/// Remembers which purchases have been granted, so that one which the store delivers again is not granted again.
///
/// It lives in the preferences, and so cannot be written in one step with the save. Each entry is therefore written
/// first, with the stamp of the last save: the goods are in any save with a later stamp, and in no other.
namespace Velmora::GrantLedger {

/// Forgets the grants that never reached the save. Call it once the save is loaded, before it is next written.
void Reconcile();

/// Call it after granting the goods, and before saving them.
void Record(const std::string& transactionId);

bool Contains(const std::string& transactionId);

}  // namespace Velmora::GrantLedger
