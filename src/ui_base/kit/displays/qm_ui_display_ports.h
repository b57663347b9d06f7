#pragma once
// What the item, shop and achievement displays ask of code outside the kit: the object handler
// of the character layer (a field object, pet or avatar drawn inside a UI panel), the window
// framework, the windows not built yet and the store's prices. Unanswered, a display skips
// what it would have asked for.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/itemslot/cd_item_info_request.h"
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
  // The copy of a placed object or a pet, in the small UI rectangle kind.
  virtual void SpawnFieldObjectInUI(int32_t itemId) = 0;
  virtual void SpawnPetObjectInUI(int32_t petId, int32_t evolutionLevel) = 0;
  virtual bool HasFieldObject() const = 0;
  virtual void DespawnObject() = 0;
  // An avatar in a preview look, playing one animation.
  virtual void InitCustomObject(const std::shared_ptr<CDPreviewChar>& look) = 0;
  virtual void SettingStartAnimInfo(const std::string& animName) = 0;

  static IQmUIObjectHandler* Of(rt::Component* component);
};

// The colours of the buff comparison rows, set on the dress room window's template.
struct QmUIBuffRowColors {
  rt::Color BuffPlusColor = rt::Color::White();
  rt::Color BuffZeroColor = rt::Color::White();
  rt::Color BuffBgPlusColor = rt::Color::White();
  rt::Color BuffBgMinusColor = rt::Color::White();
  rt::Color BuffBgZeroColor = rt::Color::White();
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
  virtual void CloseStringTooltip() = 0;
};

// No framework: no window is shown, the mode is None, no tooltip opens.
class QmUIDisplayNoFramework : public IQmUIDisplayFramework {
 public:
  bool IsShowWindow(eQmWindowType) override { return false; }
  eQmUIMode CurrentMode() override { return eQmUIMode::None; }
  void ShowStringTooltip(const std::string&, rt::Transform*) override {}
  void CloseStringTooltip() override {}
};

rt::Seam<IQmUIDisplayFramework>& UIDisplayFrameworkSeam();

// What the displays ask of the windows not built yet. The fallback skips each: no colours, no
// items, nothing opened, an announcement stays 0.5 s.
class IQmUIDisplayWindows {
 public:
  virtual ~IQmUIDisplayWindows() = default;
  // Dress room window: its buff row colours.
  virtual std::optional<QmUIBuffRowColors> DressRoomBuffColors() = 0;
  // Dye window: the dye item chosen and the item being dyed (either may be none).
  virtual void DyeWindowItems(const Quenmar::GameData::DBC_ItemData*& dye,
                              const Quenmar::GameData::DBC_ItemData*& target) = 0;
  // Item information window.
  virtual void ShowItemInfo(const QmUIItemInfoRequest& request) = 0;
  virtual void ShowCommonItemInfo(int32_t itemId, int32_t itemState, int32_t newItemId) = 0;
  // Colour information popup at a world position for one colour (second id 0) or two.
  virtual void PopupColorInfo(rt::Vector3 uiWorldPos, int32_t colorId, int32_t colorIdB) = 0;
  // Set-buy window: its buy-all button, and whether a set purchase is being summed up (no
  // achievement popup meanwhile).
  virtual void SetBuyAllButtonActive(bool active) = 0;
  virtual bool IsBuySetGoodsTotal() = 0;
  // The achievement popup window: shown with an achievement and closed, and how long one
  // announcement stays.
  virtual void ShowAchievePopup(int32_t achievementId) = 0;
  virtual void CloseAchievePopup() = 0;
  virtual float AchievePopupObtainDelay() = 0;
  // The on-screen indicator panel: point an indicator at a widget, or take it away.
  virtual void SpawnIndicator(rt::ui::UIWidget* target, int32_t option, const void* indicatorOption) = 0;
  virtual void DespawnIndicator(rt::ui::UIWidget* target) = 0;
};

class QmUIDisplayNoWindows : public IQmUIDisplayWindows {
 public:
  std::optional<QmUIBuffRowColors> DressRoomBuffColors() override { return std::nullopt; }
  void DyeWindowItems(const Quenmar::GameData::DBC_ItemData*&, const Quenmar::GameData::DBC_ItemData*&) override {}
  void ShowItemInfo(const QmUIItemInfoRequest&) override {}
  void ShowCommonItemInfo(int32_t, int32_t, int32_t) override {}
  void PopupColorInfo(rt::Vector3, int32_t, int32_t) override {}
  void SetBuyAllButtonActive(bool) override {}
  bool IsBuySetGoodsTotal() override { return false; }
  void ShowAchievePopup(int32_t) override {}
  void CloseAchievePopup() override {}
  float AchievePopupObtainDelay() override { return 0.5f; }
  void SpawnIndicator(rt::ui::UIWidget*, int32_t, const void*) override {}
  void DespawnIndicator(rt::ui::UIWidget*) override {}
};

// One window family's answers laid over what was installed before it: the family overrides the
// methods of its own windows and every other call goes on below, so several families fill the
// one seam whatever order they are installed in.
class QmUIDisplayWindowsLayer : public IQmUIDisplayWindows {
 public:
  explicit QmUIDisplayWindowsLayer(std::shared_ptr<IQmUIDisplayWindows> below = nullptr)
      : below_(below ? std::move(below) : std::make_shared<QmUIDisplayNoWindows>()) {}
  std::optional<QmUIBuffRowColors> DressRoomBuffColors() override { return below_->DressRoomBuffColors(); }
  void DyeWindowItems(const Quenmar::GameData::DBC_ItemData*& dye, const Quenmar::GameData::DBC_ItemData*& target) override {
    below_->DyeWindowItems(dye, target);
  }
  void ShowItemInfo(const QmUIItemInfoRequest& request) override { below_->ShowItemInfo(request); }
  void ShowCommonItemInfo(int32_t itemId, int32_t itemState, int32_t newItemId) override {
    below_->ShowCommonItemInfo(itemId, itemState, newItemId);
  }
  void PopupColorInfo(rt::Vector3 uiWorldPos, int32_t colorId, int32_t colorIdB) override {
    below_->PopupColorInfo(uiWorldPos, colorId, colorIdB);
  }
  void SetBuyAllButtonActive(bool active) override { below_->SetBuyAllButtonActive(active); }
  bool IsBuySetGoodsTotal() override { return below_->IsBuySetGoodsTotal(); }
  void ShowAchievePopup(int32_t achievementId) override { below_->ShowAchievePopup(achievementId); }
  void CloseAchievePopup() override { below_->CloseAchievePopup(); }
  float AchievePopupObtainDelay() override { return below_->AchievePopupObtainDelay(); }
  void SpawnIndicator(rt::ui::UIWidget* target, int32_t option, const void* indicatorOption) override {
    below_->SpawnIndicator(target, option, indicatorOption);
  }
  void DespawnIndicator(rt::ui::UIWidget* target) override { below_->DespawnIndicator(target); }

 private:
  std::shared_ptr<IQmUIDisplayWindows> below_;
};

rt::Seam<IQmUIDisplayWindows>& UIDisplayWindowsSeam();

// The device store's price record of a real-money item (none: not known yet): the shop's
// store billing fills it.
rt::Seam<std::function<std::optional<BillingPriceData>(int32_t itemId)>>& UIBillingPriceSeam();
