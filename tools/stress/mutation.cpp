/*
 * Damages saved data at random, either as raw bytes or as a JSON tree. MutateJson sends about a
 * quarter of its calls to MutateBytes on the dumped text; the others change values in the tree
 * until the dump differs from the original. MutateValue picks a value anywhere in the tree and
 * mostly replaces it according to its kind, drawing on the lists of odd values. One Random is
 * passed through all of it, so the order of draws decides what a seed produces.
 */
#include "mutation.h"

#include "saves.h"

namespace {

// Lists the value itself before those inside it, so the result is never empty. The pointers lead
// into the tree and hold only until it is changed, which is why MutateValue collects afresh on
// each call.
void Collect(Json& json, std::vector<Json*>& values) {
  values.push_back(&json);
  if (json.IsArray()) {
    for (Json& element : json.AsArray()) Collect(element, values);
  } else if (json.IsObject()) {
    for (auto& [key, member] : json.AsObject()) Collect(member, values);
  }
}

Json OddNumber(Random& random) {
  return AnyOf<Json>({0, 0, -1, 1, 2, 7, 1000, 100'000, 2147483647, -2147483648LL, 1LL << 32, 0.5,
                      -0.001, 1e-6, 1e-40, 1e9, 3e38, -1e20, 1e300},
                     random);
}

Json OddText(Random& random) {
  return AnyOf<Json>({"", "x", "0", "-1", "null", "[", "{}", "$x", "../..", "<color=", "{0}{1}%s%n",
                      "\u202e\U0001F600", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00+14:00",
                      "99999999999999999999", std::string(1, '\0'), std::string(5000, 'A')},
                     random);
}

Json OddValue(Random& random) {
  // The whole list is built before one entry is picked, so OddNumber and OddText draw from random
  // even when their result is not used.
  return AnyOf<Json>({Json(), true, false, Json::Array(), Json::Members(), Json::Array(2, 0),
                      Json::Array(1, Json()), OddNumber(random), OddText(random)},
                     random);
}

/// Drops or repeats one of them.
template <class Items>
void MutateList(Items& items, Random& random) {
  // The upper bound of Range is exclusive, so this needs a list that is not empty; MutateValue
  // checks that first.
  const auto place = items.begin() + random.Range(0, static_cast<int>(items.size()));
  if (random.Value() < 0.7f) {
    items.erase(place);
  } else {
    items.insert(place, typename Items::value_type(*place));
  }
}

/// Most changes keep the value's kind, since those get past the first checks.
void MutateValue(Json& root, Random& random) {
  std::vector<Json*> values;
  Collect(root, values);
  Json* chosen = AnyOf(values, random);
  // Nearly any change to a name is refused at once, so numbers get a few more chances.
  for (int tries = 0; tries < 3 && !chosen->IsNumber(); ++tries) chosen = AnyOf(values, random);
  Json& value = *chosen;
  const float roll = random.Value();
  if (roll < 0.1f) {  // NOLINT(bugprone-branch-clone): the last branch is for what is empty.
    value = OddValue(random);
  } else if (roll < 0.25f) {
    // The copy is complete before the assignment, which matters when the source lies inside the
    // value being replaced or contains it.
    value = Json(*AnyOf(values, random));
  } else if (value.IsNumber()) {
    value = OddNumber(random);
  } else if (value.IsBool()) {
    value = !value.AsBool();
  } else if (value.IsString()) {
    // The roll is at least 0.25 here, so odd text gets 0.35 of the remaining 0.75, a little under
    // half.
    value = roll < 0.6f ? OddText(random) : MutateBytes(value.AsString(), random);
  } else if (value.IsArray() && !value.AsArray().empty()) {
    MutateList(value.AsArray(), random);
  } else if (value.IsObject() && !value.AsObject().empty()) {
    MutateList(value.AsObject(), random);
  } else {
    value = OddValue(random);
  }
}

}  // namespace

std::string MutateBytes(std::string text, Random& random) {
  for (int changes = AnyOf({1, 1, 1, 2, 5}, random); changes > 0 && !text.empty(); --changes) {
    const std::size_t place = random.Range(0, static_cast<int>(text.size()));
    // Cut to what is left of the text: at place 8 of 10 bytes, a draw of 30 becomes 2.
    const std::size_t length = std::min<std::size_t>(random.Range(1, 40), text.size() - place);
    const int kind = random.Range(0, 16);
    if (kind < 6) {
      // The shift binds tighter than the exclusive or, so exactly one of the eight bits flips.
      text[place] = static_cast<char>(text[place] ^ 1 << random.Range(0, 8));
    } else if (kind < 9) {
      text[place] = AnyOf(std::string_view("\"\\{}[],:-.0159eAz= "), random);
    } else if (kind < 11) {
      text.erase(place, length);
    } else if (kind < 13) {
      text.insert(place, text.substr(place, length));
    } else if (kind == 13) {
      text.replace(place, length, length, '\0');
    } else if (kind == 14) {
      text.resize(place);
    } else {
      text.insert(place, AnyOf({3, 100'000}, random), AnyOf({'[', '9', '\xff'}, random));
    }
  }
  return text;
}

std::string MutateJson(Json json, Random& random) {
  if (random.Value() < 0.25f) return MutateBytes(json.Dump(), random);
  const std::string intact = json.Dump();
  while (json.Dump() == intact || random.Value() < 0.25f) MutateValue(json, random);
  return json.Dump();
}
