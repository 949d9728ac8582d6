/*
 * Draws one gizmo for a box and a point, and answers the geometry calls with an exception.
 */
#include "foundation/unused/experiments.h"

#include "foundation/utils/physics.h"
#include "platform/physics/collider.h"
#include "platform/render/gizmos.h"

namespace {

// Being noreturn, it lets the override that returns an int end without a return statement.
[[noreturn]] void Refuse() { throw std::logic_error("the operation is not implemented"); }

}  // namespace

void test::Describe(Fields& fields) {
  fields("point", point)("lineStart", lineStart)("lineEnd", lineEnd);
  fields("boxCollider2D", boxCollider2D);
}

void test::OnDrawGizmos() {
  Gizmos::SetColor({1, 0, 0});
  // Both references are followed directly, so they must be assigned before gizmos are drawn.
  Gizmos::DrawWireCircle(Utils::GetClosestPointOnBounds(*boxCollider2D, point->Position()), 0.1f);
}

int asd::GetVertexArrayCount(const ShapeController&) const { Refuse(); }

void asd::MakeCreatorJob(const ShapeController&, Band&) const { Refuse(); }

void mo::MakeModifierJob(const ShapeController&, Band&) const { Refuse(); }
