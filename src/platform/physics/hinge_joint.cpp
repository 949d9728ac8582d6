/*
 * Lists the joint's settings as named fields, and keeps the joint entered in the shared simulation
 * while it is enabled.
 */
#include "platform/physics/hinge_joint.h"

#include "platform/physics/internal/simulation.h"

void HingeJoint::Describe(Fields& fields) {
  fields("connectedBody", connectedBody)("anchor", anchor)("connectedAnchor", connectedAnchor);
  fields("autoConnectedAnchor", autoConnectedAnchor);
}

void HingeJoint::OnEnable() { Simulation::Shared().Add(*this); }

void HingeJoint::OnDisable() { Simulation::Shared().Remove(*this); }
