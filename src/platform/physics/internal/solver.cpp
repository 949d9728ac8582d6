#include "platform/physics/internal/solver.h"

#include <box2d/box2d.h>

#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/collider_mirror.h"
#include "platform/physics/internal/contact_tracker.h"
#include "platform/physics/internal/seams.h"
#include "platform/scene/project.h"

Collider& Solver::ColliderOf(b2Fixture& fixture) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the pointer as an integer.
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

Solver::Solver(ContactTracker& contacts) : contacts(contacts), world(ToBox2d(Project::Gravity())) {
  // So few bodies move that sleep would save nothing, and a sleeper must be woken by every change.
  world.SetAllowSleeping(false);
  world.SetContactListener(this);
  world.SetContactFilter(this);
  const b2BodyDef definition;
  ground = world.CreateBody(&definition);

  // Box2D would take its memory for contacts at the first of them, in the middle of play.
  b2BlockAllocator& pool = *world.GetContactManager().m_allocator;
  pool.Free(pool.Allocate(sizeof(b2Contact)), sizeof(b2Contact));
}

void Solver::Step(float seconds) {
  // Box2D would not see the contacts of a body that has changed type until a step too late.
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  world.Step(seconds, velocityIterations, positionIterations);
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) Note(*contact);
  }
}

bool Solver::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return LayersMeet(ColliderOf(*a), ColliderOf(*b));
}

void Solver::BeginContact(b2Contact* contact) { Note(*contact); }

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (IsSeam(*contact)) contact->SetEnabled(false);
}

void Solver::Note(b2Contact& contact) {
  contacts.Note(ColliderOf(*contact.GetFixtureA()), ColliderOf(*contact.GetFixtureB()));
}
