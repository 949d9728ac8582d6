#pragma once

#include <string>

/// How much of each unconfirmed purchase is in the player's record. It reaches the disk in the same
/// write as the record and at no other time, so the two agree wherever the game is stopped, and a
/// purchase that the store delivers again is finished rather than repeated.
namespace GrantJournal {

/// 0 for a transaction of which nothing has been given.
int ItemsGiven(const std::string& transaction);
void SetItemsGiven(const std::string& transaction, int count);
/// For a transaction that has been confirmed.
void Forget(const std::string& transaction);

}  // namespace GrantJournal
