/*
 * Tests tweens that are described by small JSON records. Each test parses a record, starts a tween
 * on a freshly built element, and reads the animated property at three moments half a second
 * apart. The expected courses show which property a function drives, where it starts and how the
 * record's pace settings shape it.
 */
#include "foundation/tween/tween_utils.h"

#include "platform/canvas/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "support/engine_test.h"

namespace {

using namespace TweenUtils;

// Members that the text leaves out keep the record's defaults, and the cases below count on this
// for the ease, the one-second duration and the target.
template <class Record>
Record Read(std::string_view text) {
  const Json json = Json::Parse(text);
  const FieldValue::Origin origin;
  Record record;
  ReadField(FieldValue(json, origin), record);
  return record;
}

class TweenRecords : public EngineTest {
 protected:
  /// A rectangle whose parent is moved and turned, so that its own space is not the world's.
  static Ref<RectElement> MakeChild() {
    return Build(R"({"position": [100, 200], "rotation": 20, "children": [
        {"name": "Child", "position": [1, 2], "size": [3, 4], "rotation": 5}]})")
        ->FindDescendant("Child")
        ->GetComponent<RectElement>();
  }

  /// Each of the three is read a moment after the start, half way, and at the end.
  static void ExpectCourse(const std::function<float()>& read, Vec3 course) {
    // The first reading comes before any update, so a start value must already be in place when
    // the tween is created.
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(read(), course[i], 0.01) << "reading " << i;
      Tweens::Update(0.5f);
    }
  }

  Ref<RectElement> rt = MakeChild();
};

TEST_F(TweenRecords, StartAndEndOnTheVeryPropertyThatTheyAnimate) {
  const auto f = Read<TweenDataFloat>(
      R"({"ease": "linear", "hasStartValue": true, "valueStart": 10, "value": 30})");
  // The vector's x stays 0 while y and z run from 10 to 30. A case that reads 10, 20, 30 therefore
  // shows that y or z was used, even for DOAnchorX, whose result is read from AnchorMax().x.
  const auto v = Read<TweenDataVector3>(R"({"ease": "linear", "hasStartValue": true,
      "valueV3Start": [0, 10, 10], "valueV3": [0, 30, 30]})");
  constexpr RotateMode fast = RotateMode::fast;
  // Each pair starts one tween and reads back the property that it should drive. World and local
  // versions are told apart because the parent is moved and turned.
  const std::pair<std::function<Tween()>, std::function<float()>> cases[] = {
      {[&] { return DOScale(rt, f); }, [&] { return rt->LocalScale().z; }},
      {[&] { return DOScale(rt, v); }, [&] { return rt->LocalScale().y; }},
      {[&] { return DOScaleX(rt, f); }, [&] { return rt->LocalScale().x; }},
      {[&] { return DOScaleY(rt, f); }, [&] { return rt->LocalScale().y; }},
      {[&] { return DOMove(rt, v); }, [&] { return rt->Position().y; }},
      {[&] { return DOMoveX(rt, f); }, [&] { return rt->Position().x; }},
      {[&] { return DOMoveY(rt, f); }, [&] { return rt->Position().y; }},
      {[&] { return DOLocalMove(rt, v); }, [&] { return rt->LocalPosition().y; }},
      {[&] { return DOLocalMoveX(rt, f); }, [&] { return rt->LocalPosition().x; }},
      {[&] { return DOLocalMoveY(rt, f); }, [&] { return rt->LocalPosition().y; }},
      {[&] { return DORotate(rt, v, fast); }, [&] { return rt->Rotation(); }},
      {[&] { return DORotateZ(rt, f, fast); }, [&] { return rt->Rotation(); }},
      {[&] { return DOLocalRotate(rt, v, fast); }, [&] { return rt->LocalRotation(); }},
      {[&] { return DOLocalRotateZ(rt, f, fast); }, [&] { return rt->LocalRotation(); }},
      {[&] { return DOAnchorPos(rt, v); }, [&] { return rt->AnchoredPosition().y; }},
      {[&] { return DOAnchorPosX(rt, f); }, [&] { return rt->AnchoredPosition().x; }},
      {[&] { return DOAnchorPosY(rt, f); }, [&] { return rt->AnchoredPosition().y; }},
      {[&] { return DOAnchorX(rt, v); }, [&] { return rt->AnchorMax().x; }},
      {[&] { return DOSizeDelta(rt, v); }, [&] { return rt->SizeDelta().y; }},
      {[&] { return DOSizeDeltaX(rt, f); }, [&] { return rt->SizeDelta().x; }},
      {[&] { return DOSizeDeltaY(rt, f); }, [&] { return rt->SizeDelta().y; }},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // A new child for each case keeps the values left by the last tween out of the next one.
    rt = MakeChild();
    cases[i].first();
    ExpectCourse(cases[i].second, {10, 20, 30});
  }
}

TEST_F(TweenRecords, SetThePace) {
  // The child's x starts at 1. Without their "has" flags, the start value and the delay are
  // ignored. The default ease has covered 0.75 of the way at half time, so 1 + 8 * 0.75 = 7. With
  // a delay of 0.5 that 7 comes half a second later. With dur 2 and a linear ease, a quarter of
  // the way gives 3. The inBack case gives 0.25 * (4 * 0.5 - 3) = -0.25, hence 1 - 2 = -1. With
  // "from", the course runs from 9 to 5, and 9 - 4 * 0.75 = 6.
  const std::pair<const char*, Vec3> cases[] = {
      {R"({"value": 9, "valueStart": 5, "delay": 2})", {1, 7, 9}},
      {R"({"value": 9, "hasDelay": true, "delay": 0.5})", {1, 1, 7}},
      {R"({"value": 9, "ease": "linear", "dur": 2})", {1, 3, 5}},
      {R"({"value": 9, "ease": "inBack", "overshoot": 3})", {1, -1, 9}},
      {R"({"value": 9, "ease": "curve", "animationCurve": [[0, 0], [0.5, 1], [1, 1]]})", {1, 9, 9}},
      {R"({"value": 9, "from": true, "hasStartValue": true, "valueStart": 5})", {9, 6, 5}},
  };
  for (const auto& [record, course] : cases) {
    SCOPED_TRACE(record);
    rt = MakeChild();
    DOLocalMoveX(rt, Read<TweenDataFloat>(record));
    ExpectCourse([&] { return rt->LocalPosition().x; }, course);
    // A tween of x alone must leave the other coordinate as it was.
    EXPECT_EQ(rt->LocalPosition().y, 2);
  }
}

TEST_F(TweenRecords, TintAndFade) {
  const Ref<Image> image = Build(R"({"size": [1, 1], "Image": {}})")->GetComponent<Image>();
  // No target is given, so green climbs to the default colour's 1 and stands at 0.75 half way.
  DOColor(image, Read<TweenDataColor>(R"({"hasStartValue": true, "colorStart": "#000000"})"));
  ExpectCourse([&] { return image->GetColor().g; }, {0, 0.75, 1});

  const Ref<SpriteRenderer> sprite =
      Build(R"({"SpriteRenderer": {"color": "#ff0000"}})")->GetComponent<SpriteRenderer>();
  // Alpha falls from 0.8 to the default target 0. A quarter is left at half time, which is 0.2,
  // and the red must survive.
  DOColorAlpha(sprite, Read<TweenDataFloat>(R"({"hasStartValue": true, "valueStart": 0.8})"));
  ExpectCourse([&] { return sprite->GetColor().a; }, {0.8, 0.2, 0});
  EXPECT_EQ(sprite->GetColor(), (Color{1, 0, 0, 0}));
}

TEST_F(TweenRecords, FeedASetterFromTheStartValueRegardless) {
  float fed = 4;
  // The start value is used here even without hasStartValue. The setter is not called until the
  // first update, so the 4 is read first, then 8 * 0.25 = 2, then 0.
  To(
      rt, [&](float value) { fed = value; }, Read<TweenDataFloat>(R"({"valueStart": 8})"));
  ExpectCourse([&] { return fed; }, {4, 2, 0});
}

TEST_F(TweenRecords, AreNotNeededToWobbleOrFollowAPath) {
  // The wobble is added to the current scale, peaks at 1 + 2 = 3 half way and returns to where it
  // began.
  DOWobble(rt, {2, 0}, 1, 1);
  ExpectCourse([&] { return rt->LocalScale().x; }, {1, 3, 1});
  // The first leg keeps x at 1 and only the second takes it to 5, so x has not yet moved at half
  // time.
  DOAnchorPosPath(rt, {{1, 6, 9}, {5, 6, 9}}, 1).SetEase(Ease::linear);
  ExpectCourse([&] { return rt->AnchoredPosition().x; }, {1, 1, 5});
}

}  // namespace
