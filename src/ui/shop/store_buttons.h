#pragma once

#include <string>

#include "platform/scene/fields.h"

class ButtonBase;
class JuicyButton;
class Sorter;
class Text;

/// Starts the purchase of one product.
class ButtonShop final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Buy();

 private:
  void OnFirstFrame() override;

  std::string productId;
  Ref<ButtonBase> button;
};

/// Starts the purchase of plain ad removal.
class RemoveAdsButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnClick();

 private:
  void OnFirstFrame() override;

  Ref<ButtonBase> button;
};

/// Asks the store for what the player owns. It hides itself, since the store does that unasked.
class IAPRestoreButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Restore();

 private:
  void OnFirstFrame() override;

  Ref<JuicyButton> button;
  Ref<Sorter> sorter;
};

/// Shows a product's price, or "Loading" until the store has given one.
class PriceTextSetter final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetPriceText();

 private:
  void OnReset() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  std::string productId;
  Ref<Text> priceTextField;
};
