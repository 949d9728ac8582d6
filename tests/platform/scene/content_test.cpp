/*
 * Loads scenes and templates from JSON written to a temporary folder and checks the objects that
 * result. The fixture registers Lamp, writes the files, lays the folder over the project's content
 * and loads Good, so each test starts with the lamps Left and Right. Lamp::Describe ties JSON keys
 * to members, covering plain values, links to objects and components, shared assets and templates.
 */
#include "platform/scene/component_types.h"
#include "platform/scene/content_files.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { calm, wild };
// The names follow the order of the enumerators; JSON uses them as the keys of the palette's map.
constexpr auto EnumNames(Mood) { return Names("calm", "wild"); }

struct Palette final : DataAsset {
  void Describe(Fields& fields) override { fields("colors", colors); }
  std::map<Mood, Color> colors;
};

struct Lamp final : Component {
  void Describe(Fields& fields) override {
    fields("reach", reach)("label", label)("shade", shade)("partner", partner);
    fields("palette", palette)("spark", spark);
  }
  // Runs before the JSON fields are applied: Left gives no reach and keeps 2, while Right's 7
  // wins.
  void OnReset() override { reach = 2; }

  float reach = 0;
  std::string label;
  Ref<Transform> shade;
  Ref<Lamp> partner;
  Ref<Palette> palette;
  Template<Lamp> spark;
};

class Content : public EngineTest {
 protected:
  Content() {
    ComponentTypes::Register<Lamp>("Lamp");
    folder.Write("assets/Warm.json", R"({"colors": {"wild": "#ff000080"}})");
    // The template is found as TestLamp although it lies in a subfolder. Shade's height is -(1 -
    // height * 2) / 2, so the default 2 gives 1.5 and Right's 5 gives 4.5. Cord is made only when
    // hasCord is true.
    folder.Write("templates/lamps/TestLamp.json", R"({
      "parameters": {"height": 2, "kind": "oil", "hasCord": false},
      "Lamp": {"shade": "Shade", "label": "=lamp_{kind}", "palette": "Warm"},
      "children": [
        {"name": "Stem", "children": [{"name": "Shade", "position": [0, "=-(1 - height * 2) / 2"]}]},
        {"name": "Cord", "when": "=hasCord"}]})");
    // A template that contains itself may lie in the folder; only instantiating it throws.
    folder.Write("templates/Ouroboros.json", R"({"children": [{"template": "Ouroboros"}]})");
    folder.Write("scenes/Good.json", R"({"objects": [
      {"template": "TestLamp", "name": "Left", "Lamp": {"partner": "Right"}},
      {"template": "TestLamp", "name": "Right", "position": [10, 0], "with": {"height": 5, "hasCord": true},
       "Lamp": {"reach": 7}, "overrides": {"Stem/Shade": {"scale": 3}}}]})");
    // An empty placeholder, present when the folder is laid over the content; the test of broken
    // scenes rewrites it for each case.
    folder.Write("scenes/Bad.json", "");
    ContentFiles::Overlay(folder.Path());
    Scenes::Load("Good");
    RunFrames();
  }
};

TEST_F(Content, TemplatesTakeParametersAndOverridesAndLinkToTheNearestName) {
  const auto left = Find<Lamp>("Left");
  const auto right = Find<Lamp>("Right");
  // Left names Right before Right has been read, so links must be resolved once all objects exist.
  EXPECT_EQ(left->partner, right);
  EXPECT_EQ(left->reach, 2);
  EXPECT_EQ(right->reach, 7);
  EXPECT_EQ(right->label, "lamp_oil");
  EXPECT_EQ(left->shade->Position(), Vec3(0, 1.5f, 0));
  EXPECT_EQ(right->shade->Position(), Vec3(10, 4.5f, 0));
  EXPECT_EQ(right->shade->LocalScale(), Vec3(3));
  EXPECT_FALSE(left->GetObject().FindDescendant("Cord"));
  EXPECT_TRUE(right->GetObject().FindDescendant("Cord"));
  EXPECT_EQ(left->palette, right->palette);
  // The hex alpha 80 is 128 of 255.
  EXPECT_EQ(left->palette->colors.at(Mood::wild), (Color{1, 0, 0, 128 / 255.f}));
}

TEST_F(Content, ACloneLinksToItsOwnTreeAndSharesTheRest) {
  const auto original = Find<Lamp>("Left");
  original->label = "changed";
  const auto copy = Clone(original->GetObject())->GetComponent<Lamp>();
  EXPECT_EQ(copy->label, "changed");
  // Right lies outside the cloned tree, so the copy keeps the same partner. Shade lies inside it,
  // so the copy must point at its own, two levels below its root.
  EXPECT_EQ(copy->partner, original->partner);
  EXPECT_EQ(copy->shade->Parent()->Parent(), &copy->GetTransform());
}

TEST_F(Content, ABrokenSceneIsNamedInFullAndChangesNothing) {
  const struct {
    const char* object;
    const char* message;
  } cases[] = {
      {R"({"name": "a", "Lump": {}})", "object a: field Lump: there is no such component"},
      {R"({"name": "a", "Lamp": {"raech": 1}})", "object a: field Lamp.raech: no such field"},
      {R"({"name": "a", "Lamp": {"reach": "far"}})",
       R"(Lamp.reach: expected a number, found "far")"},
      {R"({"name": "a", "Lamp": {"shade": "b"}})", "Lamp.shade: expected the name of an object"},
      {R"({"name": "a", "Lamp": {"partner": "b"}}, {"name": "b"})", "expected an object with a"},
      {R"({"name": "a", "Lamp": {"palette": "Cold"}})", "expected the name of a data asset"},
      {R"({"name": "a", "Lamp": {"spark": "Nothing"}})", "there is no such template"},
      {R"({"name": "a", "children": [{"name": "b", "position": [1]}]})",
       "object a/b: field position"},
      {R"({"name": "a", "layer": "Cake"})", "expected a layer of the project"},
      {R"({"template": "Nothing"})", "there is no template Nothing"},
      {R"({"template": "TestLamp", "with": {"width": 1}})", "has no parameter width"},
      {R"({"template": "TestLamp", "with": {"height": "tall"}})", "height is not a number"},
      {R"({"template": "TestLamp", "overrides": {"Bulb": {}}})", "has no object Bulb"},
      {"7", "expected an object"},
      {"{", "line 1"},
  };
  const auto lamp = Find<Lamp>("Left");
  for (const auto& each : cases) {
    // The text is spliced into the list of objects, so one case can hold two objects, and the lone
    // brace breaks the syntax of the whole file.
    folder.Write("scenes/Bad.json", std::string(R"({"objects": [)") + each.object + "]}");
    Scenes::Load("Bad");
    RunFrames();
    // Load itself throws nothing here; the error surfaces during the frame and lands in escaped.
    // Taking and clearing it leaves exactly one message for each case.
    EXPECT_THAT(std::exchange(escaped, {}),
                ElementsAre(AllOf(HasSubstr("scenes/Bad.json"), HasSubstr(each.message))));
  }
  EXPECT_THROW(Instantiate(Template<>::Named("Ouroboros")), ContentError);
  // The lamp from Good must have survived every failed load, and the two roots show that neither
  // those nor the endless template left objects behind.
  EXPECT_TRUE(lamp);
  EXPECT_EQ(Scenes::ActiveName(), "Good");
  EXPECT_EQ(Scenes::Roots().size(), 2u);
}

}  // namespace
