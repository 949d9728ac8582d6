#pragma once

#include "platform/scene/rect_element.h"

class Image;
class Sprite;

/// Rectangles of the interface.
namespace Utils {

// How far each side lies inside its anchor.
inline float GetLeft(const RectElement& rt) { return rt.OffsetMin().x; }
inline float GetBottom(const RectElement& rt) { return rt.OffsetMin().y; }
inline float GetRight(const RectElement& rt) { return -rt.OffsetMax().x; }
inline float GetTop(const RectElement& rt) { return -rt.OffsetMax().y; }

void SetLeft(RectElement& rt, float value);
void SetBottom(RectElement& rt, float value);
void SetRight(RectElement& rt, float value);
void SetTop(RectElement& rt, float value);

// The same, for chaining.
RectElement& Bottom(RectElement& rt, float y);
RectElement& Right(RectElement& rt, float x);
RectElement& Top(RectElement& rt, float y);

/// Takes the canvas to be scaled evenly.
Vec2 ScreenToCanvasPoint(const RectElement& canvas, Vec2 screenPoint);
/// Ignores rotation.
Rect GetWorldRect(const RectElement& rt);
/// The horizontal shift, in the world, that brings `rt` inside `frame`.
float FitIntoFrame(const RectElement& rt, const RectElement& frame);

void SetSpriteNativeSize(Image& image, Sprite sprite);
bool IsPointerOverUIObject();

}  // namespace Utils
