#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/codec/json.h"
#include "platform/core/date_time.h"

/// Turns values into JSON and back. A record takes part through `ToJson()` and `Populate(json)`.
/// JSON that does not fit its value throws `JsonError`.
namespace JsonMapping {

template <class T>
Json Write(const T& value) {
  if constexpr (requires { value.ToJson(); }) {
    return value.ToJson();
  } else {
    return value;
  }
}

template <class A, class B>
Json Write(const std::pair<A, B>& pair) {
  return Json::Members{{"Item1", Write(pair.first)}, {"Item2", Write(pair.second)}};
}

inline void Fill(const Json& json, bool& value) { value = json.AsBool(); }
inline void Fill(const Json& json, int& value) { value = json.AsInt(); }
inline void Fill(const Json& json, std::int64_t& value) { value = json.AsInt64(); }
inline void Fill(const Json& json, std::string& value) { value = json.AsString(); }
void Fill(const Json& json, Instant& value);

template <class T>
requires requires(T record, Json json) { record.Populate(json); }
void Fill(const Json& json, T& record) { record.Populate(json); }

/// The member of that name, unless it is absent or null. `object` must be one.
const Json* FindMember(const Json& object, std::string_view key);

/// An absent or null member leaves `value` as it is.
template <class T>
void FillMember(const Json& object, std::string_view key, T& value) {
  if (const Json* member = FindMember(object, key)) Fill(*member, value);
}

template <class A, class B>
void Fill(const Json& json, std::pair<A, B>& pair) {
  FillMember(json, "Item1", pair.first);
  FillMember(json, "Item2", pair.second);
}

}  // namespace JsonMapping
