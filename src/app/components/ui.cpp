#include "app/components.h"
#include "platform/scene/component_types.h"
#include "ui/effects/destroy_after.h"
#include "ui/effects/floating_number.h"
#include "ui/popups/floating_text.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

void RegisterUiComponents() {
  ComponentTypes::Register<Popup>("Popup");
  ComponentTypes::Register<PopupManager>("PopupManager");
  ComponentTypes::Register<FloatingText>("FloatingText");
  ComponentTypes::Register<FloatingNumber>("FloatingNumber");
  ComponentTypes::Register<DestroyAfter>("DestroyAfter");
}
