#pragma once

#include <concepts>
#include <cstdint>
#include <string>

class Json;

/// A number kept under a random mask, with an enciphered checksum that every read verifies.
/// Altered from outside, or never given a value, it reads 0. Without `checked` it is only masked.
template <class Real, bool checked = true>
class SafeValue {
  static constexpr bool isFlag = std::same_as<Real, bool>;
  static constexpr bool isLong = std::same_as<Real, std::int64_t>;

 public:
  SafeValue() = default;
  explicit(isLong) SafeValue(Real real);
  template <std::same_as<int> Int>
  requires isLong SafeValue(Int real) : SafeValue(Real{real}) {}

  operator Real() const { return Value(); }
  bool IsGenuine() const;
  std::string ToString() const;

  /// The fields as they are, mask and all.
  Json ToJson() const;
  void Populate(const Json& json);

  /// These wrap around. They take two safe values; with a plain number, the result is plain.
  template <std::same_as<SafeValue> Safe>
  requires(!isFlag) SafeValue operator+(const Safe& other) const {
    return SafeValue(Sum(Value(), other.Value()));
  }
  template <std::same_as<SafeValue> Safe>
  requires(!isFlag) SafeValue operator-(const Safe& other) const {
    return SafeValue(Difference(Value(), other.Value()));
  }

 private:
  using Stored = std::conditional_t<isFlag, int, Real>;

  // Unsigned arithmetic wraps where signed would overflow.
  static Stored Sum(std::uint64_t a, std::uint64_t b) { return static_cast<Stored>(a + b); }
  static Stored Difference(std::uint64_t a, std::uint64_t b) { return static_cast<Stored>(a - b); }
  static int DrawOffset();
  Real Value() const;

  std::string checkSum;
  int offset = 0;
  Stored value = 0;
};

using SafeInt = SafeValue<int>;
using SafeLong = SafeValue<std::int64_t>;
using SafeBool = SafeValue<bool>;
