/*
 * Remembers how many items of each transaction have been given, in memory first and in the
 * preferences once the player's record is about to be saved. Reads prefer the memory, whose counts
 * may be ahead of the stored ones.
 */
#include "services/store/grant_journal.h"

#include <algorithm>
#include <map>

#include "data/player/user.h"
#include "foundation/utils/listeners.h"
#include "platform/device/preferences.h"

namespace GrantJournal {
namespace {

// Kept out of the preferences until the record joins them: they are also flushed without it.
std::map<std::string, int> itemsGiven;

std::string KeyOf(const std::string& transaction) { return "purchase_items_given_" + transaction; }

void StoreWithRecord() {
  for (const auto& [transaction, count] : itemsGiven) {
    Preferences::SetInt(KeyOf(transaction), count);
  }
}

}  // namespace

int ItemsGiven(const std::string& transaction) {
  const auto found = itemsGiven.find(transaction);
  if (found != itemsGiven.end()) return found->second;
  // A missing or negative stored number counts as 0, so the result can serve as an index.
  return std::max(Preferences::GetInt(KeyOf(transaction)), 0);
}

void SetItemsGiven(const std::string& transaction, int count) {
  itemsGiven[transaction] = count;
  Utils::AddListenerSingle(User::OnBeforeSave, &StoreWithRecord);
}

// Both copies must go: a count left in memory would be stored again by the next save.
void Forget(const std::string& transaction) {
  itemsGiven.erase(transaction);
  Preferences::DeleteKey(KeyOf(transaction));
  Preferences::Flush();
}

}  // namespace GrantJournal
