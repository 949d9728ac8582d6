#include "platform/sdk/local/stand_in.h"

#include <fmt/format.h>

#include <future>

#include "platform/scene/scenes.h"
#include "platform/sdk/local/service_log.h"
#include "platform/sdk/sdk.h"

namespace {

Ref<Component> timerHost;

// Both parameters are taken by value, so the suspended routine holds its own copies.
Routine WaitThenDo(Wait::RealSeconds wait, StandIn::Work work) {
  co_yield wait;
  work();
}

}  // namespace

void StandIn::StartTimers() {
  if (timerHost) return;
  const Ref<SceneObject> object = Scenes::CreateObject("StandIns");
  object->KeepAcrossScenes();
  timerHost = object->GetTransform();
}

void StandIn::After(float seconds, Work work) {
  if (timerHost) timerHost->StartRoutine(WaitThenDo({seconds}, std::move(work)));
}

// get() blocks until the work ends and rethrows here whatever it threw.
void StandIn::OnAnotherThread(const Work& work) { std::async(std::launch::async, work).get(); }

void StandIn::Record(std::string_view action, const Json::Members& details) const {
  ServiceLog::Write(name, action, details);
}

void StandIn::Accept(std::string_view action, const Json::Members& details) const {
  ThrowIfBroken();
  Record(action, details);
}

void StandIn::AcceptOrThrow(std::string_view action, const Json::Members& details) const {
  if (Fails()) throw SdkError(FailureText());
  Accept(action, details);
}

void StandIn::ThrowIfBroken() const {
  if (behaviour.mode == Behaviour::Mode::throws) throw SdkError(FailureText());
}

Task<> StandIn::Delay() const {
  const TaskSource<> over;
  Later([over] { over.Complete(); });
  return over.GetTask();
}

std::string StandIn::FailureText() const {
  // The throws mode uses this text too, and reads as "fail".
  return fmt::format("services.json makes \"{}\" {}", name, IsEmpty() ? "offer nothing" : "fail");
}
