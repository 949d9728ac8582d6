#include "foundation/save/json_mapping.h"

namespace JsonMapping {

void Fill(const Json& json, Instant& value) {
  const std::optional<Instant> instant = ParseIso8601(json.AsString());
  if (!instant) throw JsonError("expected a date and time, found " + json.Dump());
  value = *instant;
}

const Json* FindMember(const Json& object, std::string_view key) {
  if (!object.IsObject()) throw JsonError("expected an object");
  const Json* member = object.Find(key);
  return member && !member->IsNull() ? member : nullptr;
}

}  // namespace JsonMapping
