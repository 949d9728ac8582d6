#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Fields;

/// What the store stand-in remembers between runs. Each change is on the disk before it counts;
/// one that cannot be written throws and changes nothing.
class StoreLedger {
 public:
  struct Entry {
    void Describe(Fields& fields);

    std::string product;
    std::string transaction;
    /// Only a product that is owned for good stays in the ledger once it is confirmed.
    bool confirmed = false;
  };

  static StoreLedger Read();
  void Describe(Fields& fields);

  const std::vector<Entry>& Entries() const { return purchases; }
  /// Adds an unconfirmed purchase under a new transaction id.
  Entry Add(const std::string& product);
  void Confirm(const std::string& transaction, bool ownedForGood);

 private:
  void Become(StoreLedger next);

  int transactionCount = 0;
  std::vector<Entry> purchases;
  bool fileIsUnreadable = false;  // and has yet to be moved aside
};
