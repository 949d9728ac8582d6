/*
 * Checks two components that arrange or restyle a whole object tree. The sorter test builds the
 * same five children for each case and compares heights and positions after one Sort. The skin
 * test applies skin 1, then goes back to skin 0 on the same object, so it also shows that a switch
 * can be undone.
 */
#include "ui/controls/controls_test.h"
#include "ui/controls/ui_skin.h"
#include "ui/controls/vertical_sorter2.h"

namespace {

TEST_F(ControlsTest, TheSorterStacksItsActiveChildren) {
  const struct {
    const char* fields;
    float pivotY;
    float height, panelHeight;
    std::vector<float> centres;
  } cases[] = {
      {R"("sortingPivot": "Bottom")", 0.5f, 210, 400, {-170, -105, -30}},
      {R"("sortingPivot": "Middle")", 0.5f, 210, 400, {-75, -10, 65}},
      {R"("sortingPivot": "Top")", 0.5f, 210, 400, {20, 85, 160}},
      {R"("sortingPivot": "Top", "inverse": true)", 1, 210, 400, {-30, -95, -170}},
      {R"("autoItemHeight": false)", 0.5f, 330, 400, {-135, -20, 95}},
      {R"("minHeight": 300, "autoSizeRectTransform": true, "sortingPivot": "Bottom")",
       0.5f,
       300,
       300,
       {-120, -55, 20}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fields);
    // The last two children, one inactive and one tagged, must take no space; either would add its
    // 99 to the height.
    const auto panel = Build(fmt::format(R"({{"size": [300, 400], "pivot": [0.5, {}],
      "VerticalSorter2": {{"spacing": 10, "paddingStart": 5, "paddingEnd": 5, {}}}, "children": [
        {{"size": [9, 50], "position": [7, 0]}}, {{"size": [9, 30], "scale": 2}}, {{"size": [9, 70]}},
        {{"size": [9, 99], "active": false}}, {{"size": [9, 99], "tag": "IgnoreLayout"}}]}})",
                                         each.pivotY, each.fields));
    const auto sorter = panel->GetComponent<VerticalSorter2>();
    sorter->Sort(false);
    EXPECT_EQ(sorter->height(), each.height);
    EXPECT_EQ(panel->GetComponent<RectElement>()->Size(), Vec2(300, each.panelHeight));
    for (int i = 0; i < 3; ++i) {
      // The sorter sets only y, so the first child keeps its x of 7.
      EXPECT_EQ(panel->Children()[i]->GetTransform().LocalPosition(),
                Vec3(i == 0 ? 7 : 0, each.centres[i], 0));
    }
  }
}

TEST_F(ControlsTest, ASkinSwitchesEveryKindOfLook) {
  // Each list has one entry per skin, chosen by the index given to Init. A null sprite switches
  // the image component off.
  const auto object = Build(R"({"size": [9, 9], "Image": {}, "UISkin": {
      "images": [{"image": ".", "skins": ["coin", null]}],
      "textFields": [{"textField": "label", "colors": ["#ffffff", "#ff0000"],
                      "fontMaterials": ["plain", {"weight": 0.05}]}],
      "graphicMaterials": [{"graphic": "label", "materials": [null, {"_Shine": 2}]}],
      "rectTransformPositions": [{"rectTransform": ".", "anchoredPositions": [[0, 0], [3, 4]]}],
      "objectEnables": [{"target": "label", "enabled": [true, false]}],
      "imageColors": [{"image": ".", "colors": ["#ffffff", "#0000ff"]}]},
    "children": [{"name": "label", "Text": {}}]})");
  const auto image = object->GetComponent<Image>();
  const auto label = Find<Text>("label");
  UISkin& skin = object->GetComponent<UISkin>()->Init(1);
  EXPECT_FALSE(image->IsEnabled() || label->GetObject().IsActive());
  EXPECT_EQ(image->GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(label->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(label->GetFontMaterial().weight, 0.05f);
  EXPECT_EQ(label->GetMaterial().GetInt("_Shine"), 2);
  EXPECT_EQ(object->GetComponent<RectElement>()->AnchoredPosition(), Vec2(3, 4));

  skin.Init(0);
  // Skin 0 has to switch on again what skin 1 switched off.
  EXPECT_TRUE(image->IsEnabled() && label->GetObject().IsActive());
  // The lists hold two entries, so index 2 is out of range.
  EXPECT_THROW(skin.Init(2), std::out_of_range);
}

}  // namespace
