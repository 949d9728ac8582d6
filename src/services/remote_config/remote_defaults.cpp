/*
 * Turns an asset's two parallel lists into the dictionary of remote defaults, stopping at the
 * first bad entry instead of returning a partial result.
 */
#include "services/remote_config/remote_defaults.h"

#include "platform/scene/fields.h"

void FirebaseDefaultSO::Describe(Fields& fields) { fields("keys", keys)("values", values); }

RemoteValues FirebaseDefaultSO::GetDictionary() const {
  // Only a shortage throws: with 2 keys and 3 values, the third value is never read.
  if (values.size() < keys.size()) throw ContentError(Path() + ": a key has no value");
  RemoteValues dictionary;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!dictionary.emplace(keys[i], values[i]).second) {
      throw ContentError(Path() + ": \"" + keys[i] + "\" is listed twice");
    }
  }
  return dictionary;
}
