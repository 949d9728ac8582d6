#pragma once

#include "platform/render/draw_list.h"

/// Refills `list` with what the main camera sees: every renderer in the draw order, then the
/// gizmos.
void DrawScene(DrawList& list);
