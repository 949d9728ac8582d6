#include "foundation/save/safe_values.h"

#include "foundation/save/serialization.h"
#include "platform/core/random.h"

using Tarsk::TarskLibs::Utils::SerializationExtensions;

template <class Real, bool checked>
SafeValue<Real, checked>::SafeValue(Real real) : offset(DrawOffset()), value(Sum(real, offset)) {
  if (checked) checkSum = SerializationExtensions::Serialize(std::pair(value, offset));
}

template <class Real, bool checked>
int SafeValue<Real, checked>::DrawOffset() {
  // A generator of its own: masks must not be predictable, nor change the course of a seeded run.
  static Random rnd;
  return rnd.Range(isFlag ? 0 : -BuildSettings::maskRange, BuildSettings::maskRange);
}

template <class Real, bool checked>
bool SafeValue<Real, checked>::IsGenuine() const {
  if (!checked) return true;
  if (checkSum.empty()) return false;
  try {
    using Pair = std::pair<Stored, int>;
    return SerializationExtensions::Deserialize<Pair>(checkSum) == Pair(value, offset);
  } catch (const CodecError&) {
    return false;
  } catch (const JsonError&) {
    return false;
  }
}

template <class Real, bool checked>
Real SafeValue<Real, checked>::Value() const {
  const Stored real = IsGenuine() ? Difference(value, offset) : 0;
  if constexpr (isFlag) {
    return real > 0;
  } else {
    return real;
  }
}

template <class Real, bool checked>
std::string SafeValue<Real, checked>::ToString() const {
  if (isFlag) return Value() ? "True" : "False";
  return std::to_string(Value());
}

template <class Real, bool checked>
Json SafeValue<Real, checked>::ToJson() const {
  Json json;
  if (checked) json.Set("CheckSum", checkSum);
  return json.Set("Offset", offset).Set("Value", value);
}

template <class Real, bool checked>
void SafeValue<Real, checked>::Populate(const Json& json) {
  SafeValue read;
  JsonMapping::FillMember(json, "CheckSum", read.checkSum);
  JsonMapping::FillMember(json, "Offset", read.offset);
  JsonMapping::FillMember(json, "Value", read.value);
  *this = std::move(read);
}

template class SafeValue<int>;
template class SafeValue<std::int64_t>;
template class SafeValue<bool>;
template class SafeValue<int, false>;
