/*
 * Gives each Object a slot and that slot's current generation, which Lifetime compares to tell
 * whether the object still exists. Slots are reused; destruction raises the generation, so older
 * references stop matching.
 */
#include "platform/core/ref.h"

#include "platform/core/immortal.h"
#include "platform/core/task_state.h"

constinit std::uint32_t* detail::generations = nullptr;

namespace {

struct Slots {
  std::vector<std::uint32_t> generations{0};  // Slot 0 stands for "for ever".
  std::vector<std::uint32_t> free;
};

}  // namespace

Object::Object() {
  Slots& slots = Immortal<Slots>();
  if (slots.free.empty()) {
    lifetime.index = slots.generations.size();
    slots.generations.push_back(0);
    // push_back may move the array, so the pointer that IsAlive reads is renewed.
    detail::generations = slots.generations.data();
  } else {
    lifetime.index = slots.free.back();
    slots.free.pop_back();
  }
  lifetime.generation = slots.generations[lifetime.index];
}

Object::~Object() {
  Slots& slots = Immortal<Slots>();
  ++slots.generations[lifetime.index];
  slots.free.push_back(lifetime.index);
  // References to this object already read empty when its coroutines are dropped.
  DropCoroutines();
}

void Object::AdoptCoroutine(std::shared_ptr<detail::CoroutineFrame> frame) const {
  std::erase_if(coroutines, [](const auto& known) { return !known->handle; });
  coroutines.push_back(std::move(frame));
}

void Object::DropCoroutines() {
  while (!coroutines.empty()) {
    // Taken off the list first, so the loop holds even if Drop changes the list.
    const auto frame = std::move(coroutines.back());
    coroutines.pop_back();
    frame->Drop();
  }
}
