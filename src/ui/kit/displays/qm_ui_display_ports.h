#pragma once
// What the item, shop and achievement displays ask of windows and contexts built elsewhere:
// the object handler of the character layer (a field object, pet or avatar drawn inside a UI
// panel), and one hook per neighbouring window or context. Each hook is optional; unset, the
// display skips what it would have asked for. The windows and contexts install theirs when
// they are built; tests install small ones.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"

namespace rt {
class Component;
}
namespace rt::ui {
class UIPanel;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDPreviewChar;
struct BillingPriceData;
struct UserShopSetItem;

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

// What the item information window is opened with.
struct QmUIItemInfoRequest {
  int32_t Item_ID = 0;
  int32_t Item_State = 0;  // eItemState: None 0, IsGetItem 32
  bool IsFieldObject = false, IsMine = false;
  int32_t Item_Count = 1;
  int64_t Item_BuffEndTime = 0;
  int32_t GoodsId = 0, remainFoodCount = 0;
  bool haveEatingUser = false, showSellButton = true, showUseButton = true, showFoodButton = false;
};

struct QmUIDisplayPorts {
  // The window manager's shown state of a window type (the default asks the window manager).
  static std::function<bool(eQmWindowType)> IsShowWindow;
  // Dress room window: its buff row colours.
  static std::function<std::optional<QmUIBuffRowColors>()> DressRoomBuffColors;
  // Dye window: the dye item chosen and the item being dyed (either may be none).
  static std::function<void(const Quenmar::GameData::DBC_ItemData*& dye,
                            const Quenmar::GameData::DBC_ItemData*& target)>
      DyeWindowItems;
  // Item information window.
  static std::function<void(const QmUIItemInfoRequest&)> ShowItemInfo;
  static std::function<void(int32_t itemId, int32_t itemState, int32_t newItemId)> ShowCommonItemInfo;
  // Colour information popup at a world position for one colour (second id 0) or two.
  static std::function<void(rt::Vector3 uiWorldPos, int32_t colorId, int32_t colorIdB)> PopupColorInfo;
  // A set preview window (the shop's or the timeline capture's): move its picture, zoom it.
  static std::function<void(eQmWindowType, rt::Vector2 delta)> MovePreview;
  static std::function<void(eQmWindowType, float delta)> ScalePreview;
  // Set-buy window: its buy-all button.
  static std::function<void(bool active)> SetBuyAllButtonActive;
  // The platform store's price record of a real-money item (none: not known yet).
  static std::function<std::optional<BillingPriceData>(int32_t itemId)> GetBillingPrice;
  // Shop context: the goods of a shop set.
  static std::function<std::vector<UserShopSetItem>(int32_t shopSetId)> GetSetGoodsByShopSetId;
  // A set purchase is being summed up (no achievement popup meanwhile).
  static std::function<bool()> IsBuySetGoodsTotal;
  // The achievement popup window: shown with an achievement and closed, and how long one
  // announcement stays; and whether the player's achievement dictionary holds an id (by default
  // the achievement context's).
  static std::function<bool(int32_t achievementId)> HasAchievement;
  static std::function<void(int32_t achievementId)> ShowAchievePopup;
  static std::function<void()> CloseAchievePopup;
  static std::function<float()> AchievePopupObtainDelay;
  // The on-screen indicator panel: point an indicator at a widget, or take it away.
  static std::function<void(rt::ui::UIWidget* target, int32_t option, const void* indicatorOption)> SpawnIndicator;
  static std::function<void(rt::ui::UIWidget* target)> DespawnIndicator;

  static void Reset();
};
