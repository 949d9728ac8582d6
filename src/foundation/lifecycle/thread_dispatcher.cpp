#include "foundation/lifecycle/thread_dispatcher.h"

#include <atomic>
#include <utility>

#include "foundation/services.h"
#include "platform/scene/scenes.h"

namespace {

/// A queue without locks, for many posters and one taker. Posters push onto a stack; the taker
/// claims the whole stack at once and turns it over.
class InvokeQueue {
 public:
  struct Node {
    std::function<void()> action;
    Node* next;
  };

  void Post(std::function<void()> action) {
    Node* node = new Node{std::move(action), newest.load()};
    while (!newest.compare_exchange_weak(node->next, node)) {
    }
  }

  std::unique_ptr<Node> Take() {
    if (!oldest) {
      for (Node* node = newest.exchange(nullptr); node;) {
        Node* const older = std::exchange(node->next, oldest);
        oldest = std::exchange(node, older);
      }
    }
    return std::unique_ptr<Node>(oldest ? std::exchange(oldest, oldest->next) : nullptr);
  }

 private:
  std::atomic<Node*> newest = nullptr;
  Node* oldest = nullptr;
};

constinit InvokeQueue s_invokeQueue;

}  // namespace

void ThreadDispatcher::Init() {
  Scenes::CreateObject("ThreadDispatcher")->AddComponent<ThreadDispatcher>();
}

void ThreadDispatcher::AddAction(std::function<void()> action) {
  s_invokeQueue.Post(std::move(action));
}

void ThreadDispatcher::OnCreate() {
  if (Services::Admit(*this, s_instance)) s_instance = this;
}

void ThreadDispatcher::OnFrame() {
  while (const auto node = s_invokeQueue.Take()) node->action();
}
