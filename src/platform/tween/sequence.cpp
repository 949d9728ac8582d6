/*
 * Plays appended tweens and actions back to back, as one tween whose duration grows with each
 * item. Show turns a fraction of the pass into a time, and PlayTo seeks the item at `next`, going
 * on until one has not reached its end. Items are marked inSequence, so the engine passes over
 * them and their onComplete is called here.
 */
#include <algorithm>

#include "platform/tween/tween_state.h"

class detail::SequenceState final : public TweenState {
 public:
  void Append(std::shared_ptr<TweenState> tween, Action<> action) {
    // Delay and loops are measured here once, so they must be set before appending.
    const double length = tween ? tween->Length() : 0;
    if (!std::isfinite(length)) throw std::invalid_argument("a sequence's tweens must end");
    if (tween) tween->inSequence = true;
    items.push_back({duration, std::move(tween), std::move(action)});
    duration += length;
  }

  bool IsOrphan() const override {
    return TweenState::IsOrphan() || std::ranges::any_of(items, [](const Item& item) {
             return item.tween && item.tween->IsOrphan();
           });
  }

 private:
  struct Item {
    double start;
    std::shared_ptr<TweenState> tween;
    Action<> action;
  };

  void Show(long loop, float fraction) override {
    if (shownLoop < loop) {
      // Finishes what a long frame left over from the last pass.
      PlayTo(duration);
      shownLoop = loop;
      next = 0;
    }
    PlayTo(fraction * duration);
  }

  void PlayTo(double time) {
    while (next < items.size() && !ended) {
      const Item& item = items[next];
      if (item.tween && !item.tween->Seek(time - item.start)) return;
      // Moves on first, so that an action which completes the sequence is not run again.
      ++next;
      (item.tween ? item.tween->onComplete : item.action)();
    }
  }

  std::vector<Item> items;
  std::size_t next = 0;
  long shownLoop = 0;
};

Sequence::Sequence() : Tween(std::make_shared<detail::SequenceState>()) {
  detail::StartTween(state);
}

Sequence& Sequence::Append(const Tween& tween) {
  if (tween.state) static_cast<detail::SequenceState&>(*state).Append(tween.state, {});
  return *this;
}

Sequence& Sequence::AppendCallback(Action<> action) {
  static_cast<detail::SequenceState&>(*state).Append(nullptr, std::move(action));
  return *this;
}
