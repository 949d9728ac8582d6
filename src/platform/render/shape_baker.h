#pragma once

#include <vector>

#include "platform/render/shape_controller.h"

/// The band as paths for a polygon collider on the same object: convex, counter-clockwise pieces of
/// at most eight corners, in order along it. The first and the last are its round ends, and there
/// is at least one between them, even for a dot. An empty spline gives none.
std::vector<std::vector<Vec2>> BakeColliderPaths(const ShapeController& shape);
