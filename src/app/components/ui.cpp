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
#include "ui/effects/destroy_after.h"
#include "ui/effects/floating_number.h"
#include "ui/popups/floating_text.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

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
  ComponentTypes::Register<PopupManager>("PopupManager");
  ComponentTypes::Register<FloatingText>("FloatingText");
  ComponentTypes::Register<FloatingNumber>("FloatingNumber");
  ComponentTypes::Register<DestroyAfter>("DestroyAfter");
}
