/*
 * Converts between JSON text and `Json` trees by way of nlohmann's library. `Parse` lets the
 * library's event parser drive a `Builder`, which keeps the unfinished containers on a stack and
 * so needs no second tree. `Dump` goes the other way, copying the tree into a library value and
 * printing that. The typed accessors share `As`, whose error message quotes the value through
 * `Dump`.
 */
#include "platform/codec/json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace {

using Library = nlohmann::ordered_json;

/// Builds a value from the parser's events.
class Builder {
 public:
  Json root;

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    // Whole numbers up to 9223372036854775807 stay exact; a larger one becomes a `double` and may
    // lose its low digits.
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Library::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Json::Members()); }
  bool start_array(std::size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // The name waits in its own container until the value is complete, so the names inside a nested
  // object cannot overwrite it.
  bool key(std::string& name) {
    open.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    // The library's text begins with its own code in brackets, which tells a player nothing.
    const std::string_view text = error.what();
    // Throwing here means that `Parse` need not look at the parser's result.
    throw JsonError(std::string(text.substr(text.find(']') + 2)));
  }

 private:
  // Copying and destroying recurse, so a text of nothing but brackets must not get through.
  static constexpr std::size_t deepest = 128;

  struct Container {
    Json value;
    std::string key;
  };

  bool Open(Json container) {
    // 128 containers may be open at once; the next one is refused.
    if (open.size() == deepest) throw JsonError("the text is nested too deeply");
    open.push_back({std::move(container), {}});
    return true;
  }

  // For `{"a":[1]}`, the first close takes the list off the stack and adds it to the object under
  // "a"; the second finds the stack empty, and the object becomes `root`.
  bool Close() {
    Json finished = std::move(open.back().value);
    open.pop_back();
    return Add(std::move(finished));
  }

  bool Add(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (Container& outer = open.back(); outer.value.IsArray()) {
      outer.value.AsArray().push_back(std::move(value));
    } else {
      // A repeated name replaces the earlier value but keeps its place.
      outer.value.Set(outer.key, std::move(value));
    }
    return true;
  }

  std::vector<Container> open;
};

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Must come before `IsNumber`, which is true for integers as well; otherwise 1 would be written
  // as 1.0.
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsNumber();
  if (json.IsString()) return json.AsString();
  Library result;
  if (json.IsArray()) {
    result = Library::array();
    for (const Json& element : json.AsArray()) result.push_back(ToLibrary(element));
  } else if (json.IsObject()) {
    result = Library::object();
    for (const auto& [key, member] : json.AsObject()) result[key] = ToLibrary(member);
  }
  return result;
}

}  // namespace

Json::Json(const Json&) = default;
// Being `noexcept` lets a growing vector move its elements instead of copying whole trees.
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) throw JsonError("the text holds a zero byte");
  Builder builder;
  Library::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump() const {
  // -1 means no line breaks or indentation, and `false` leaves UTF-8 unescaped. Without `replace`,
  // a malformed byte would make the library throw.
  return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

template <class Kind>
const Kind& Json::As(const char* expected) const {
  if (const Kind* held = std::get_if<Kind>(&value)) return *held;
  throw JsonError(std::string("expected ") + expected + ", found " + Dump().substr(0, 40));
}

bool Json::AsBool() const { return As<bool>("true or false"); }

int Json::AsInt() const {
  const std::int64_t number = AsInt64();
  // 3000000000 fits 64 bits but not an `int`, so it throws instead of wrapping round.
  if (!std::in_range<int>(number)) throw JsonError("expected a 32-bit number, found " + Dump());
  return static_cast<int>(number);
}

// Goes by the stored kind, so 2.0 is refused although it is whole.
std::int64_t Json::AsInt64() const { return As<std::int64_t>("a whole number"); }

double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInt64()) : As<double>("a number");
}

const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
// The cast is sound because this overload runs only on a value that is not const.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }
Json::Members& Json::AsObject() { return const_cast<Members&>(std::as_const(*this).AsObject()); }

// Searches from the front, so the cost grows with the number of members. The pointer leads into
// the vector, and adding or erasing members can invalidate it.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, member] : AsObject()) {
    if (name == key) return &member;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  throw JsonError("expected an object with the member \"" + std::string(key) + '"');
}

Json& Json::Set(std::string_view key, Json member) {
  if (IsNull()) value = Members();
  if (Json* known = Find(key)) {
    *known = std::move(member);
  } else {
    // For a value that is neither null nor an object, `Find` gave null and `AsObject` throws here.
    AsObject().emplace_back(key, std::move(member));
  }
  return *this;
}

void Json::Erase(std::string_view key) {
  // An unknown name changes nothing, but a value that is no object throws.
  std::erase_if(AsObject(), [&](const auto& member) { return member.first == key; });
}

// Order and kind both count: `{"a":1,"b":2}` differs from `{"b":2,"a":1}`, and 1 from 1.0.
bool Json::operator==(const Json& other) const { return value == other.value; }
