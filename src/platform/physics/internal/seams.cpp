/*
 * Decides whether a ball's contact with one part of a body should give way to a neighbouring part.
 * The Box2D shapes become convex pieces in the space of the body that owns the parts, where their
 * gaps to the ball's centre are compared. Neighbours are looked up in the contact list of the
 * ball's body, so a part without a contact there is not considered.
 */
#include "platform/physics/internal/seams.h"

#include <box2d/box2d.h>

#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/convex_piece.h"

namespace {

/// In its body's space.
ConvexPiece PieceOf(const b2Shape& shape) {
  if (shape.GetType() == b2Shape::e_circle) {
    const b2Vec2 center = static_cast<const b2CircleShape&>(shape).m_p;
    return ConvexPiece::Circle(FromBox2d(center), shape.m_radius);
  }
  if (shape.GetType() == b2Shape::e_edge) {
    const auto& edge = static_cast<const b2EdgeShape&>(shape);
    return {{FromBox2d(edge.m_vertex1), FromBox2d(edge.m_vertex2)}, 2, shape.m_radius};
  }
  // Whatever is neither circle nor edge is read as a polygon, so another shape type would need its
  // own branch above.
  const auto& polygon = static_cast<const b2PolygonShape&>(shape);
  ConvexPiece piece{.count = polygon.m_count, .radius = shape.m_radius};
  for (int i = 0; i < piece.count; ++i) piece.corners[i] = FromBox2d(polygon.m_vertices[i]);
  return piece;
}

/// Whether the point of `part` nearest to the ball lies on another part, which comes nearer still.
bool IsCoveredByNeighbour(b2Fixture& ball, b2Fixture& part) {
  if (ball.GetType() != b2Shape::e_circle) return false;
  const b2Vec2 inWorld =
      ball.GetBody()->GetWorldPoint(static_cast<const b2CircleShape*>(ball.GetShape())->m_p);
  const auto center = ConvexPiece::Circle(FromBox2d(part.GetBody()->GetLocalPoint(inWorld)), 0);
  const Gap gap = GapBetween(center, PieceOf(*part.GetShape()));
  const auto touched = ConvexPiece::Circle(center.corners[0] + gap.direction * gap.distance, 0);

  for (b2ContactEdge* edge = ball.GetBody()->GetContactList(); edge; edge = edge->next) {
    if (edge->other != part.GetBody()) continue;
    const b2Fixture* other = edge->contact->GetFixtureA();
    if (other->GetBody() != part.GetBody()) other = edge->contact->GetFixtureB();
    if (other == &part) continue;
    const ConvexPiece neighbour = PieceOf(*other->GetShape());
    // With this part 0.51 from the centre and a neighbour at 0.5, the contact is a seam if the
    // touched point is also within `weldDistance` of the neighbour. The margin keeps two equally
    // near parts from ruling each other out by rounding, which would leave the ball nothing to
    // rest on.
    if (GapBetween(center, neighbour).distance < gap.distance - 0.00001f &&
        GapBetween(touched, neighbour).distance < weldDistance) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool IsSeam(b2Contact& contact) {
  b2Fixture& a = *contact.GetFixtureA();
  b2Fixture& b = *contact.GetFixtureB();
  // The ball may be either of the two fixtures.
  return IsCoveredByNeighbour(b, a) || IsCoveredByNeighbour(a, b);
}
