#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Text that is not JSON, or a value that is not of the kind asked for.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value. An object keeps its members in the order in which they were read or set.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(std::nullptr_t) {}
  template <class Number>
  requires std::is_arithmetic_v<Number> Json(Number number) {
    if constexpr (std::same_as<Number, bool>) {
      value = number;
    } else if constexpr (std::integral<Number>) {
      value = static_cast<std::int64_t>(number);
    } else {
      value = static_cast<double>(number);
    }
  }
  Json(const char* text) : value(std::string(text)) {}
  Json(std::string_view text) : value(std::string(text)) {}
  Json(std::string text) : value(std::move(text)) {}
  Json(Array elements) : value(std::move(elements)) {}
  Json(Members members) : value(std::move(members)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws `JsonError`, naming the line and column, for anything but one whole value.
  static Json Parse(std::string_view text);
  /// Compact text. Bytes that are not UTF-8 become replacement characters.
  std::string Dump() const;

  bool IsNull() const { return value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<Array>(value); }
  bool IsObject() const { return std::holds_alternative<Members>(value); }

  // Each of these throws `JsonError` for a value of another kind, or one that does not fit.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Members& AsObject() const;
  Members& AsObject();

  /// The member of that name; null when there is none, or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  /// The member of that name; throws `JsonError` when there is none.
  const Json& At(std::string_view key) const;
  /// Adds or replaces a member, making an object of a null value. Returns this value.
  Json& Set(std::string_view key, Json member);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  template <class Kind>
  const Kind& As(const char* expected) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};
