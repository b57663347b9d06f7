#pragma once
// The common item slot: a square with the item's icon, count and dye colour layers, and the
// extras a slot template may carry (name, description, body-type alarm, reform level, deco
// points or food portions, dye locks, free-slot marks, favourite and "new" marks, a size label).
// Every extra is optional; a missing one is skipped.

#include <cstdint>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_ReformItemData;
}  // namespace Quenmar::GameData
class CDInventoryUniqItem;
class IQmUIObjectHandler;
class QmUIChildWidgetAlign;
class QmUIItemIcon;

class QmUIBaseItemSlotInfo : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIBaseItemSlotInfo);
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;
  using DBC_ReformItemData = Quenmar::GameData::DBC_ReformItemData;

  rt::Ref<rt::ui::UISprite> m_ItemBGSprite, m_ItemIconSprite;
  rt::Ref<rt::ui::UILabel> m_ItemCountLabel, m_ItemGradeLabel;
  rt::Ref<rt::ui::UISprite> m_ItemGradeBGSprite, m_ItemCountBGSprite, m_ItemOutlineBGSprite;
  rt::Ref<rt::ui::UISprite> m_SkinColorBGLayerA, m_SkinColorBGLayerB;
  rt::Ref<rt::GameObject> m_Itemalarm, m_ItemEmptyBG, m_BadgeEquip;
  rt::Ref<rt::ui::UILabel> m_ItemNameLabel, m_ItemDescLabel;
  rt::Ref<rt::ui::UIWidget> m_FoodInfoWidget;
  rt::Ref<rt::ui::UILabel> m_FoodCountLabel;
  rt::Ref<rt::ui::UIWidget> m_FoodRewardInfoWidget;
  std::vector<rt::Ref<QmUIItemIcon>> m_FoodGetItemIcons;
  std::vector<rt::Ref<rt::ui::UIWidget>> m_FoodGetItemTableWidgets;
  rt::Ref<QmUIChildWidgetAlign> m_DecoAlignWidget;
  rt::Ref<rt::ui::UILabel> m_DecoLabel;
  rt::Ref<QmUIChildWidgetAlign> m_SizeAlignWidget;
  rt::Ref<rt::ui::UILabel> m_SizeLabel, m_BuildUpLabel;
  rt::Ref<rt::GameObject> m_ItemDyeLock, m_ItemDyeApplyLock, m_DyeUseLock;
  rt::Ref<rt::GameObject> m_FreeInvenWidget, m_FreeDressRoomWidget, m_FavoriteWidget;
  rt::Ref<rt::ui::UIWidget> m_newMarkWidget;
  rt::Vector2 m_OrignSize;  // the background's size on the first resize; (0, 0) until then

  void SetItemSlot(const DBC_ItemData* dbcItemData, int32_t Item_Count, int32_t SkinColorIdA, int32_t SkinColorIdB,
                   bool IsForceHideFree, rt::ui::UIPanel* parentRect, bool isNewItemMark, bool reform,
                   const DBC_ReformItemData* dbcReformData, int32_t Item_Id);
  void SetItemSlot(int32_t Item_ID, int32_t Item_Count, rt::ui::UIPanel* parentRect, bool reform = false,
                   const DBC_ReformItemData* dbcReformData = nullptr);
  void SetItemSlot(const CDInventoryUniqItem* UniqItem, int32_t Item_Count, rt::ui::UIPanel* parentRect,
                   bool isNewItemMark);
  // After SetItemSlot with the same item: a model item is shown as its model through the row's
  // handler, clipped by `clip`; when it has no handler or no copy could be made, the icon and its
  // dye layers show instead, so the slot never stays blank. Any other item removes the model.
  // True when a model shows.
  bool ShowModelOrIcon(IQmUIObjectHandler* handler, const DBC_ItemData* dbcItemData, rt::ui::UIPanel* clip,
                       int32_t SkinColorIdA = 0, int32_t SkinColorIdB = 0);
  void SetGetItemInfo(const DBC_ItemData* dbcItemData, rt::ui::UIPanel* parentRect, bool reform,
                      const DBC_ReformItemData* dbcReformData);
  void UpdateDyeInfo(const DBC_ItemData* DyeItemData, const DBC_ItemData* TargetItemData,
                     const DBC_ItemData* dbcItemData);
  void SetFavorite(bool IsActive);
  void EmptySlot();
  void OnlyIconShow();
  void ShowIconOnly();
  void SetItemSize(int32_t width, int32_t height);
  void SetSpriteSize(int32_t wCount, int32_t hCount);
  void UpdateAnchors();
  void SpawnIndicator(int32_t option);
  void DespawnIndicator();
};

namespace QmUIDisplayUtil {
// Fills the slot from the item row (count 1, every other option off), then lets the handler show
// the item on the slot's icon sprite; nothing without a slot, without a row or for item id 0.
void SetItemInfo(IQmUIObjectHandler* ObjectHandler, QmUIBaseItemSlotInfo* ItemSlotInfo,
                 const Quenmar::GameData::DBC_ItemData* dbcItemData);
}  // namespace QmUIDisplayUtil
