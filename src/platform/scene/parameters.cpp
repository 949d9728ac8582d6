/*
 * Replaces texts that begin with "=" throughout a JSON value. Each one is a whole parameter, a
 * text with names in braces, or arithmetic, tried in that order by Evaluate. Arithmetic goes down
 * from Sum through Product to Factor, and all of them consume `rest` from the front, so the order
 * of calls sets the precedence. Any failure throws with the whole text quoted.
 */
#include "platform/scene/parameters.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

/// Works out one text, by recursive descent.
class Expression {
 public:
  // Drops the leading "=", so the text must not be empty. Only views are kept, and the text must
  // outlive the Expression.
  Expression(std::string_view text, const Json& parameters)
      : whole(text), rest(text.substr(1)), parameters(parameters) {}

  Json Evaluate() {
    // The whole text as a name comes first, so the parameter keeps its type, be it an array or
    // null. This also reaches names that arithmetic would split, such as "max-speed".
    if (const Json* parameter = parameters.Find(rest)) return *parameter;
    if (rest.find('{') != std::string_view::npos) return FilledIn();
    if (rest.size() > longest) Fail("it is too long");
    const double number = Sum();
    // Something is left over, as in "2 3", where Sum stops after the 2.
    if (Peek() != 0) Fail("expected an operator");
    // Catches a division by zero, as in "1/0".
    if (!std::isfinite(number)) Fail("it has no value");
    // "6/2" becomes the integer 3 and "7/2" stays 3.5. The bound keeps the cast within the range
    // of a 32-bit int.
    const bool isWhole = number == std::round(number) && std::abs(number) < 1e9;
    return isWhole ? Json(static_cast<int>(number)) : Json(number);
  }

 private:
  static constexpr std::size_t longest = 400;  // Which also bounds the recursion.

  [[noreturn]] void Fail(const std::string& problem) const {
    throw std::invalid_argument('"' + std::string(whole) + "\": " + problem);
  }

  const Json& Parameter(std::string_view name) const {
    const Json* parameter = parameters.Find(name);
    if (!parameter) Fail("there is no parameter \"" + std::string(name) + '"');
    return *parameter;
  }

  // With n = 3, "Wall {n}" becomes "Wall 3". Strings go in without quotes, other values as JSON.
  // Braces hold a plain name, not an expression.
  std::string FilledIn() {
    std::string text;
    for (std::size_t open; (open = rest.find('{')) != std::string_view::npos;) {
      const std::size_t close = rest.find('}', open);
      if (close == std::string_view::npos) Fail("expected }");
      const Json& parameter = Parameter(rest.substr(open + 1, close - open - 1));
      text += rest.substr(0, open);
      text += parameter.IsString() ? parameter.AsString() : parameter.Dump();
      rest.remove_prefix(close + 1);
    }
    return text += rest;
  }

  // Skips spaces and returns the null character at the end of the text.
  char Peek() {
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    return rest.empty() ? '\0' : rest.front();
  }

  bool Take(char c) {
    if (Peek() != c) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Works from left to right, so 10 - 4 - 3 is 3. Products are finished first, so 2 + 3 * 4 is 14.
  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Factor();;) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else {
        return value;
      }
    }
  }

  // A minus binds to the next factor only, which also allows 2 * -3.
  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) {
      const double value = Sum();
      if (!Take(')')) Fail("expected )");
      return value;
    }
    if (std::isalpha(static_cast<unsigned char>(Peek()))) return Named();
    double value = 0;
    // Parsing starts at `rest` directly, because Peek has already removed the spaces that
    // from_chars would refuse.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) Fail("expected a number or a parameter");
    rest.remove_prefix(end - rest.data());
    return value;
  }

  // Takes letters and digits only, so "sin30" is one name and not a call.
  std::string_view TakeName() {
    std::size_t length = 0;
    while (length < rest.size() && std::isalnum(static_cast<unsigned char>(rest[length]))) ++length;
    const std::string_view name = rest.substr(0, length);
    rest.remove_prefix(length);
    return name;
  }

  // Gives 0 for a parameter that is null and 1 otherwise, so "has(icon) * 10" is 10 or 0. An
  // unknown name still fails.
  double Has() {
    if (!Take('(')) Fail("expected (");
    const bool isSet = !Parameter(TakeName()).IsNull();
    if (!Take(')')) Fail("expected )");
    return isSet ? 1 : 0;
  }

  double Named() {
    const std::string_view name = TakeName();
    if (name == "has") return Has();
    constexpr double radians = std::numbers::pi / 180;
    // Angles are in degrees. The argument is one factor, so "sin 30 * 2" is sin(30) * 2, which is
    // about 1.
    if (name == "sin") return std::sin(Factor() * radians);
    if (name == "cos") return std::cos(Factor() * radians);
    if (name == "abs") return std::abs(Factor());
    const Json& parameter = Parameter(name);
    if (parameter.IsBool()) return parameter.AsBool() ? 1 : 0;
    if (!parameter.IsNumber()) Fail(std::string(name) + " is not a number");
    return parameter.AsNumber();
  }

  std::string_view whole;
  std::string_view rest;
  const Json& parameters;
};

}  // namespace

void SubstituteParameters(Json& value, const Json& parameters) {
  if (value.IsArray()) {
    for (Json& element : value.AsArray()) SubstituteParameters(element, parameters);
  } else if (value.IsObject()) {
    for (auto& member : value.AsObject()) SubstituteParameters(member.second, parameters);
  } else if (value.IsString() && value.AsString().starts_with('=')) {
    // The result is complete before the assignment replaces the text it was read from. It is not
    // substituted again, even if it begins with "=".
    value = Expression(value.AsString(), parameters).Evaluate();
  }
}
