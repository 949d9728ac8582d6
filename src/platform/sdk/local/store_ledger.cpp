/*
 * Keeps the purchases and a transaction counter in store.json. Add and Confirm change a copy and
 * hand it to Become, which writes the file and only then replaces the ledger in memory, so a
 * failed write leaves the purchases as they were. Read loads the file, or starts an empty ledger
 * when it gets nothing from it.
 */
#include "platform/sdk/local/store_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"
#include "platform/device/atomic_file.h"
#include "platform/device/data_folder.h"
#include "platform/sdk/local/data_file.h"

namespace {

std::filesystem::path LedgerFile() { return DataFolder::Path() / "store.json"; }

}  // namespace

void StoreLedger::Entry::Describe(Fields& fields) {
  fields("product", product)("transaction", transaction)("confirmed", confirmed);
}

StoreLedger StoreLedger::Read() {
  if (auto ledger = ReadDataFile<StoreLedger>(LedgerFile())) return std::move(*ledger);
  StoreLedger empty;
  // Makes the first Become move the old file aside instead of writing over it.
  empty.fileIsUnreadable = true;
  return empty;
}

void StoreLedger::Describe(Fields& fields) {
  fields("transactionCount", transactionCount)("purchases", purchases);
}

StoreLedger::Entry StoreLedger::Add(const std::string& product) {
  StoreLedger next = *this;
  // Stays between 1 and the largest int: a count of 0 gives 1, and the largest int gives 0 + 1 = 1
  // instead of overflowing.
  next.transactionCount = transactionCount % std::numeric_limits<int>::max() + 1;
  // The time keeps an id from coming up again in a ledger that was lost and begun anew.
  const auto second = floor<std::chrono::seconds>(Clock::Now()).time_since_epoch().count();
  next.purchases.push_back({product, fmt::format("test-{}-{}", second, next.transactionCount)});
  Become(std::move(next));
  return purchases.back();
}

void StoreLedger::Confirm(const std::string& transaction, bool ownedForGood) {
  StoreLedger next = *this;
  const auto entry = std::ranges::find(next.purchases, transaction, &Entry::transaction);
  // An unknown or already confirmed transaction changes nothing, so nothing is written.
  if (entry == next.purchases.end() || entry->confirmed) return;
  entry->confirmed = true;
  if (!ownedForGood) next.purchases.erase(entry);
  Become(std::move(next));
}

void StoreLedger::Become(StoreLedger next) {
  Json::Array entries;
  for (const Entry& entry : next.purchases) {
    entries.push_back(Json()
                          .Set("product", entry.product)
                          .Set("transaction", entry.transaction)
                          .Set("confirmed", entry.confirmed));
  }
  Json json;
  json.Set("transactionCount", next.transactionCount).Set("purchases", std::move(entries));
  if (fileIsUnreadable) MoveFileAside(LedgerFile());
  // Cleared in both before the write: if that throws, the next attempt must not move a file aside
  // again, and the assignment at the end must not bring the flag back.
  fileIsUnreadable = next.fileIsUnreadable = false;
  WriteFileAtomically(LedgerFile(), json.Dump());
  *this = std::move(next);
}
