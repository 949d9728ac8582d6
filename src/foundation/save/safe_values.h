#pragma once

#include <cstdint>
#include <string>

class Json;

/// A number kept under a random mask, with an enciphered checksum that every read verifies.
/// Altered from outside, or never given a value, it reads 0. `Real` is `int`, `std::int64_t` or
/// `bool`.
template <class Real>
class SafeValue {
 public:
  SafeValue() = default;
  SafeValue(Real real);

  operator Real() const { return Value(); }
  bool IsGenuine() const;
  std::string ToString() const;

  /// The three fields as they are, mask and all.
  Json ToJson() const;
  void Populate(const Json& json);

  /// These wrap around. They take two safe values; with a plain number, the result is plain.
  template <std::same_as<SafeValue> Safe>
  requires(!std::same_as<Real, bool>) friend SafeValue operator+(const Safe& a, const Safe& b) {
    return Wrap(Widen(a.Value()) + Widen(b.Value()));
  }
  template <std::same_as<SafeValue> Safe>
  requires(!std::same_as<Real, bool>) friend SafeValue operator-(const Safe& a, const Safe& b) {
    return Wrap(Widen(a.Value()) - Widen(b.Value()));
  }

 private:
  using Stored = std::conditional_t<std::same_as<Real, bool>, int, Real>;

  static std::uint64_t Widen(Stored number) { return static_cast<std::uint64_t>(number); }
  static Stored Wrap(std::uint64_t bits) { return static_cast<Stored>(bits); }
  Real Value() const;

  std::string checkSum;
  int offset = 0;
  Stored value = 0;
};

using SafeInt = SafeValue<int>;
using SafeLong = SafeValue<std::int64_t>;
using SafeBool = SafeValue<bool>;
