#pragma once

#include <vector>

#include "platform/scene/rect_element.h"
#include "platform/tween/tween.h"

enum class RotateMode {
  fast,           ///< To the end angles by the shorter way.
  fastBeyond360,  ///< To the end angles as they are written, whole turns included.
  worldAxisAdd,   ///< By the end angles.
  localAxisAdd,
};

enum class PathType { linear, catmullRom };
/// Which way a path's traveller would face. The game is flat and its travellers do not turn.
enum class PathMode { ignore, full3D, topDown2D, sidescroller2D };

enum class Axis { x, y };

/// Tweens of a transform, which is their target. Those with an axis leave the others alone.
namespace Tweens {

Tween Move(Ref<Transform> target, Vec3 end, float seconds);
Tween Move(Ref<Transform> target, Axis axis, float end, float seconds);
Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds);
Tween LocalMove(Ref<Transform> target, Axis axis, float end, float seconds);
Tween Scale(Ref<Transform> target, Vec3 end, float seconds);
Tween Scale(Ref<Transform> target, Axis axis, float end, float seconds);
Tween Rotate(Ref<Transform> target, Vec3 endAngles, float seconds, RotateMode mode);
Tween LocalRotate(Ref<Transform> target, Vec3 endAngles, float seconds, RotateMode mode);

Tween AnchoredMove(Ref<RectElement> target, Vec2 end, float seconds);
Tween AnchoredMove(Ref<RectElement> target, Axis axis, float end, float seconds);
Tween SizeDelta(Ref<RectElement> target, Vec2 end, float seconds);

/// Moves the anchored position from where it is through `points`, at an even speed. A curved path
/// is measured in `resolution` pieces between each two points.
Tween AnchoredPath(Ref<RectElement> target, std::vector<Vec2> points, float seconds, PathType type,
                   int resolution);

}  // namespace Tweens
