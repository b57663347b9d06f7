#pragma once
// What the item and shop displays ask of code outside the kit: the object handler of the
// character layer (a field object, pet or avatar drawn inside a UI panel), the window framework
// and the store's prices. Unanswered, a display skips what it would have asked for. (The item
// info window's request records stand with its context.)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/itemslot/qm_item_info_request.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Component;
class Transform;
}  // namespace rt
namespace rt::ui {
class UIPanel;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDPreviewChar;
struct BillingPriceData;

// The character layer's object handler as the displays use it. The real handler component
// implements this; a display finds it on the component its ObjectHandler field names.
class IQmUIObjectHandler {
 public:
  enum class eDisplayType : int32_t { None = 0, FieldObject = 1, Pet = 2, Character = 3 };
  virtual ~IQmUIObjectHandler() = default;
  virtual void SetClippingRectFirst(rt::ui::UIPanel* rect) = 0;
  virtual void SetDisplayType(eDisplayType type) = 0;
  // The copy of a placed object, in the small UI rectangle kind: made now, or once the hidden
  // view shows. True when the model shows or will, false when the item has none to make.
  virtual bool SpawnFieldObjectInUI(int32_t itemId) = 0;
  virtual void SpawnPetObjectInUI(int32_t petId, int32_t evolutionLevel) = 0;
  virtual bool HasFieldObject() const = 0;
  virtual void DespawnObject() = 0;
  // An avatar in a preview look, playing one animation.
  virtual void InitCustomObject(const std::shared_ptr<CDPreviewChar>& look) = 0;
  virtual void SettingStartAnimInfo(const std::string& animName) = 0;

  static IQmUIObjectHandler* Of(rt::Component* component);
};

// What the displays ask of the window framework (beside the kit, so its answers are wired at
// start): a window type's shown state, the current UI mode and the string tooltip.
class IQmUIDisplayFramework {
 public:
  virtual ~IQmUIDisplayFramework() = default;
  virtual bool IsShowWindow(eQmWindowType type) = 0;
  virtual eQmUIMode CurrentMode() = 0;
  // The string tooltip at a widget (above it, arrow down), and closing it.
  virtual void ShowStringTooltip(const std::string& text, rt::Transform* target) = 0;
  // The same, closed by the next touch anywhere: the name tooltips of tapped rows and icons.
  virtual void ShowStringTooltipUntilTouch(const std::string& text, rt::Transform* target) {
    ShowStringTooltip(text, target);
  }
  virtual void CloseStringTooltip() = 0;
};

// No framework: no window is shown, the mode is None, no tooltip opens.
class QmUIDisplayNoFramework : public IQmUIDisplayFramework, public rt::SeamFallback {
 public:
  bool IsShowWindow(eQmWindowType) override { return false; }
  eQmUIMode CurrentMode() override { return eQmUIMode::None; }
  void ShowStringTooltip(const std::string&, rt::Transform*) override {}
  void CloseStringTooltip() override {}
};

rt::Seam<IQmUIDisplayFramework>& UIDisplayFrameworkSeam();

// The device store's price record of a real-money item (none: not known yet): the shop's
// store billing fills it.
rt::Seam<std::function<std::optional<BillingPriceData>(int32_t itemId)>>& UIBillingPriceSeam();
