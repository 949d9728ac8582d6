/*
 * Does the reading behind Fields and FieldValue. Fields matches the members of a record to its
 * slots by name, and each slot's reader checks the value's kind before storing it. Names of
 * objects are searched for from the object that holds the value outwards. A bad value ends in
 * Fail, which follows the chain of outer values to say where it stands.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/color_text.h"
#include "platform/core/number_text.h"

namespace {

SceneObject* FindAtOrUnder(const SceneObject& object, std::string_view name) {
  // The way through the transform leads from a const object to a mutable pointer to it.
  if (object.Name() == name) return &object.GetTransform().GetObject();
  return object.FindDescendant(name).Get();
}

SceneObject* FindNearest(const FieldValue::Origin& origin, std::string_view name) {
  // The search widens one parent at a time, so the closest match wins over one elsewhere in the
  // scene.
  for (const SceneObject* scope = origin.object; scope; scope = scope->Parent()) {
    if (SceneObject* found = FindAtOrUnder(*scope, name)) return found;
  }
  if (!origin.roots) return nullptr;
  // All roots are tried by name before anything beneath them: a root "door" wins over a "door"
  // nested in an earlier root.
  for (const auto& root : *origin.roots) {
    if (root->Name() == name) return root.get();
  }
  for (const auto& root : *origin.roots) {
    if (SceneObject* found = root->FindDescendant(name).Get()) return found;
  }
  return nullptr;
}

SceneObject* FollowPath(const FieldValue::Origin& origin, std::string_view path) {
  if (!origin.object) return nullptr;
  SceneObject* at = &origin.object->GetTransform().GetObject();
  // Only the first step searches outwards; later ones look beneath the object reached so far.
  // "../door/handle" goes to the parent, finds "door" under it, then "handle" under that. A step
  // that finds nothing makes `at` null and ends the walk.
  for (bool first = true; at; first = false) {
    const std::string_view step = path.substr(0, path.find('/'));
    if (step == "..") {
      at = at->Parent();
    } else if (step != ".") {
      at = first ? FindNearest(origin, step) : at->FindDescendant(step).Get();
    }
    // The last step has no slash after it, so removing its size plus one would run past the end.
    if (step.size() == path.size()) break;
    path.remove_prefix(step.size() + 1);
  }
  return at;
}

/// Reads a list of `fewest` or more numbers into as many of `numbers` as it has.
void ReadNumbers(const FieldValue& value, std::initializer_list<float*> numbers, std::size_t fewest,
                 std::string_view expected) {
  // Counting a value that is not a list as 0 makes it fail the next check, with the caller's
  // description of the format.
  const std::size_t count = value.json.IsArray() ? value.Elements().size() : 0;
  if (count < fewest || count > numbers.size()) value.Reject(expected);
  // Numbers that the list leaves out stay as they were: [1, 2] read into a Vec3 does not touch z.
  for (std::size_t i = 0; i < count; ++i) detail::Read(value.Inner(i), *numbers.begin()[i]);
}

}  // namespace

FieldValue FieldValue::Inner(const Json& inner, std::string_view key) const {
  FieldValue value(inner, origin, key);
  value.outer = this;
  return value;
}

FieldValue FieldValue::Inner(std::size_t elementIndex) const {
  FieldValue value = Inner(Elements().at(elementIndex), {});
  value.index = elementIndex;
  return value;
}

const std::string& FieldValue::Text() const {
  if (!json.IsString()) Reject("a text");
  return json.AsString();
}

const Json::Array& FieldValue::Elements() const {
  if (!json.IsArray()) Reject("a list");
  return json.AsArray();
}

const Json::Members& FieldValue::Members() const {
  if (!json.IsObject()) Reject("an object");
  return json.AsObject();
}

SceneObject& FieldValue::NamedObject() const {
  SceneObject* found = FollowPath(origin, Text());
  if (!found) Reject("the name of an object");
  return *found;
}

std::size_t FieldValue::Choice(std::span<const std::string_view> names) const {
  // A value that is not text takes the same way out as an unknown name, so both messages list the
  // choices. ReadField casts the position to the enumeration, so the names must follow its values
  // from 0 without gaps.
  const auto found = json.IsString() ? std::ranges::find(names, json.AsString()) : names.end();
  if (found == names.end()) Reject(fmt::format("one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

std::string FieldValue::FieldPath() const {
  // The path is built from the outermost value inwards: "waves", then element 2, then "count" give
  // "waves[2].count".
  const std::string before = outer ? outer->FieldPath() : std::string();
  if (index) return fmt::format("{}[{}]", before, *index);
  return fmt::format("{}{}{}", before, before.empty() ? "" : ".", name);
}

void FieldValue::Reject(std::string_view expected) const {
  // The cut at 60 characters keeps a large list or object from flooding the message.
  Fail(fmt::format("expected {}, found {}", expected, json.Dump().substr(0, 60)));
}

void FieldValue::Fail(std::string_view problem) const {
  std::string text(origin.file);
  if (origin.object) text += ": object " + origin.object->Path();
  if (!origin.fromTemplate.empty()) text += fmt::format(" (of template {})", origin.fromTemplate);
  if (const std::string field = FieldPath(); !field.empty()) text += ": field " + field;
  throw ContentError(fmt::format("{}: {}", text, problem));
}

void Fields::Add(const Slot& slot) {
  if (slots.empty()) slots.reserve(16);
  slots.push_back(slot);
}

void Fields::Read(const FieldValue& record, std::string_view skip) const {
  // The loop goes over the record and not the slots, so a field that the content omits keeps its
  // present value.
  for (const auto& [name, member] : record.Members()) {
    const FieldValue value = record.Inner(member, name);
    const auto slot = std::ranges::find(slots, name, &Slot::name);
    if (slot != slots.end()) {
      slot->read(value, slot->field);
    } else if (name != skip && name != "note") {
      // Reached when no slot has the name and it is neither `skip` nor "note", which any record
      // may carry unread.
      std::vector<std::string_view> known;
      for (const Slot& each : slots) known.push_back(each.name);
      value.Fail(fmt::format("no such field; expected one of: {}", fmt::join(known, ", ")));
    }
  }
}

void Fields::CopyFrom(const Fields& source, const CloneMap& copies) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Slots are paired by position, not by name. Both lists must come from a Describe that adds
    // the same fields in the same order, and `source` must have at least as many.
    slots[i].copy(slots[i].field, source.slots[i].field, copies);
  }
}

namespace detail {

void Read(const FieldValue& value, bool& field) {
  if (!value.json.IsBool()) value.Reject("true or false");
  field = value.json.AsBool();
}

void Read(const FieldValue& value, int& field) {
  // The range is tested on the 64-bit value, so 3000000000 is rejected and not narrowed to some
  // other int.
  if (!value.json.IsInteger() || !std::in_range<int>(value.json.AsInt64())) {
    value.Reject("a whole number");
  }
  field = value.json.AsInt();
}

void Read(const FieldValue& value, float& field) {
  // The size is checked before the value is narrowed to float; exactly 1e9 still passes.
  if (!value.json.IsNumber() || std::abs(value.json.AsNumber()) > 1e9) value.Reject("a number");
  field = static_cast<float>(value.json.AsNumber());
}

void Read(const FieldValue& value, std::string& field) { field = value.Text(); }

void Read(const FieldValue& value, Vec2& field) {
  ReadNumbers(value, {&field.x, &field.y}, 2, "[x, y]");
}

void Read(const FieldValue& value, Vec3& field) {
  ReadNumbers(value, {&field.x, &field.y, &field.z}, 2, "[x, y] or [x, y, z]");
}

void Read(const FieldValue& value, Color& field) {
  constexpr std::string_view expected = R"("#rrggbb", "#rrggbbaa" or [r, g, b, a])";
  if (!value.json.IsString()) {
    // Three numbers are enough, and then the field's alpha stays as it was.
    return ReadNumbers(value, {&field.r, &field.g, &field.b, &field.a}, 3, expected);
  }
  const std::optional<Color> color = ParseColor(value.Text());
  if (!color) value.Reject(expected);
  field = *color;
}

Json KeyValue(const std::string& key) {
  // A key that is no number stays text, so the reader for the key's type rejects it and the
  // message shows it.
  const std::optional<int> number = ParseNumber<int>(key);
  return number ? Json(*number) : Json(key);
}

}  // namespace detail
