/*
 * Registers the interface components under text names: controls, popups, counters, win and loss
 * screens, shop and settings. Game::RegisterComponents calls it after the booster group and just
 * before the mechanics group. By the time Game::Start loads the first scene, every type here has
 * been registered. The function holds no state of its own.
 */
#include "app/components.h"
#include "platform/scene/component_types.h"
#include "ui/controls/button_extended.h"
#include "ui/controls/image_inverse_mask.h"
#include "ui/controls/juicy_button.h"
#include "ui/controls/radial_fill.h"
#include "ui/controls/screen_darkener.h"
#include "ui/controls/ui_bar.h"
#include "ui/controls/ui_skin.h"
#include "ui/controls/unused/markers.h"
#include "ui/controls/vertical_sorter2.h"
#include "ui/controls/visibility_emitter.h"
#include "ui/counters/coin_panel.h"
#include "ui/counters/life_panel.h"
#include "ui/effects/destroy_after.h"
#include "ui/effects/floating_number.h"
#include "ui/effects/floating_number_ui.h"
#include "ui/effects/ui_fx_gold.h"
#include "ui/loss/favor_bundle_panel.h"
#include "ui/loss/lose_popup.h"
#include "ui/loss/out_of_lives_popup.h"
#include "ui/loss/quit_button.h"
#include "ui/loss/restart_level.h"
#include "ui/offers/rate_us_popup.h"
#include "ui/offers/remove_ads_popup.h"
#include "ui/popups/floating_text.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/settings/audio_switches.h"
#include "ui/settings/link_buttons.h"
#include "ui/settings/settings_panel.h"
#include "ui/shop/rewarded_coins.h"
#include "ui/shop/shop_popup.h"
#include "ui/shop/store_buttons.h"
#include "ui/win/win_popup.h"

// The type goes in as a template argument and its name as text. The name() of typeid differs
// between implementations, so the literal is what keeps a name the same on each of them. A new
// component needs both halves here, plus the header that declares it.
void RegisterUiComponents() {
  ComponentTypes::Register<ButtonExtended>("ButtonExtended");
  ComponentTypes::Register<ImageInverseMask>("ImageInverseMask");
  ComponentTypes::Register<JuicyButton>("JuicyButton");
  ComponentTypes::Register<RadialFIll>("RadialFIll");
  ComponentTypes::Register<ScreenDarkener>("ScreenDarkener");
  ComponentTypes::Register<SetUnselectableInHierarchy>("SetUnselectableInHierarchy");
  ComponentTypes::Register<ShowTransformPosition>("ShowTransformPosition");
  ComponentTypes::Register<UIBar>("UIBar");
  ComponentTypes::Register<UISkin>("UISkin");
  ComponentTypes::Register<VerticalSorter2>("VerticalSorter2");
  ComponentTypes::Register<VisibilityEmitter>("VisibilityEmitter");

  ComponentTypes::Register<Popup>("Popup");
  // PopupManager::Init is one of the hooks that run before the first scene, and Game::Start calls
  // them only after this registration is done.
  ComponentTypes::Register<PopupManager>("PopupManager");
  ComponentTypes::Register<FloatingText>("FloatingText");
  ComponentTypes::Register<FloatingNumber>("FloatingNumber");
  ComponentTypes::Register<DestroyAfter>("DestroyAfter");

  ComponentTypes::Register<CoinPanel>("CoinPanel");
  ComponentTypes::Register<LifePanel>("LifePanel");
  ComponentTypes::Register<UIFxGold>("UIFxGold");
  // FloatingNumberUI and FloatingNumber above are two classes, so each has its own entry.
  ComponentTypes::Register<FloatingNumberUI>("FloatingNumberUI");
  ComponentTypes::Register<WinPopup>("WinPopup");
  ComponentTypes::Register<LosePopup>("LosePopup");
  ComponentTypes::Register<FavorBundlePanel>("FavorBundlePanel");
  ComponentTypes::Register<OutOfLivesPopup>("OutOfLivesPopup");
  ComponentTypes::Register<RestartLevelButton>("RestartLevelButton");
  ComponentTypes::Register<RestartLevelPopup>("RestartLevelPopup");
  ComponentTypes::Register<QuitButton>("QuitButton");
  ComponentTypes::Register<RateUsPopup>("RateUsPopup");
  ComponentTypes::Register<RemoveAdsPopup>("RemoveAdsPopup");

  ComponentTypes::Register<ButtonShop>("ButtonShop");
  ComponentTypes::Register<RemoveAdsButton>("RemoveAdsButton");
  ComponentTypes::Register<IAPRestoreButton>("IAPRestoreButton");
  ComponentTypes::Register<PriceTextSetter>("PriceTextSetter");
  ComponentTypes::Register<ShopPopup>("ShopPopup");
  // The underscore belongs to the class name and so to the text as well; the Gameplay_ and
  // Settings_ entries below follow the same rule.
  ComponentTypes::Register<Shop_RewardedCoinPack>("Shop_RewardedCoinPack");
  ComponentTypes::Register<RewardedCoinOfferPopup>("RewardedCoinOfferPopup");

  ComponentTypes::Register<Gameplay_SettingsButton>("Gameplay_SettingsButton");
  ComponentTypes::Register<SettingsPanel>("SettingsPanel");
  ComponentTypes::Register<SettingsButton>("SettingsButton");
  ComponentTypes::Register<Settings_SoundButton>("Settings_SoundButton");
  ComponentTypes::Register<Settings_MusicButton>("Settings_MusicButton");
  ComponentTypes::Register<Settings_ContactButton>("Settings_ContactButton");
  ComponentTypes::Register<Settings_PrivacyButton>("Settings_PrivacyButton");
}
