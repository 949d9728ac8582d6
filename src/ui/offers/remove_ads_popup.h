#pragma once

#include "platform/core/task.h"
#include "platform/scene/fields.h"

class Popup;
struct Product;

/// Offers the products that remove ads, and closes as soon as one of them is delivered.
class RemoveAdsPopup final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstFrame() override;
  Task<> BeforePurchase(const Product& product);

  Ref<Popup> popup;
};
