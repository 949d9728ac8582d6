/*
 * Converts vectors to and from Box2D's type, with units unchanged.
 */
#pragma once

#include <box2d/b2_math.h>

#include "platform/core/math.h"

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }
