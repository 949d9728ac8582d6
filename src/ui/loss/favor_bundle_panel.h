#pragma once

#include "foundation/tween/tween_data.h"
#include "platform/core/date_time.h"
#include "platform/core/task.h"
#include "platform/scene/fields.h"

class JuicyButton;
class LosePopup;
class Sorter;
class Text;
struct Product;

/// A minute's offer, at every second loss, of a bundle that also continues the level. A player can
/// buy it once.
class FavorBundlePanel final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Ends the offer, and completes when the panel has shrunk away.
  Task<> Close();

 private:
  void OnCreate() override;
  Task<> OnBeforeProductPurchased(const Product& product);
  void OnProductPurchased(const Product& product);
  void UpdateTimer();
  void Hide();

  TweenDataFloat closeTD;
  Ref<Sorter> contentSorter;
  Ref<Text> timeTextField;
  Ref<LosePopup> losePopup;
  Ref<JuicyButton> buyButton;

  Instant closeDate;
};
