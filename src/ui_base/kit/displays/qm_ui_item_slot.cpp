/*
 * Fills an item slot from an item row: icon, dye layers, count, name, reform grade, food or
 * decoration details, dye locks and marks. The overloads for an id or an owned unique item find
 * the row and pass it to the full SetItemSlot, which calls SetGetItemInfo and, while the dye
 * window is shown, UpdateDyeInfo. That fill hides the flat icon of a model item, so
 * ShowModelOrIcon has to come afterwards to spawn the model or bring the icon back; SetItemInfo
 * does both steps in order. Slots are reused, so much of the code clears what the last item left.
 */
#include "ui_base/kit/displays/qm_ui_item_slot.h"

#include <algorithm>
#include <string>

#include "context/client_data.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dye.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/shared/qm_util_tween.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_indicator_asks.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

using namespace Quenmar::GameData;
using QmUIDisplayUtil::Show;

RT_ROOT_RECORD(QmUIBaseItemSlotInfo, RT_FIELD(m_ItemBGSprite), RT_FIELD(m_ItemIconSprite), RT_FIELD(m_ItemCountLabel),
               RT_FIELD(m_ItemGradeLabel), RT_FIELD(m_ItemGradeBGSprite), RT_FIELD(m_ItemCountBGSprite),
               RT_FIELD(m_ItemOutlineBGSprite), RT_FIELD(m_SkinColorBGLayerA), RT_FIELD(m_SkinColorBGLayerB),
               RT_FIELD(m_Itemalarm), RT_FIELD(m_ItemEmptyBG), RT_FIELD(m_BadgeEquip), RT_FIELD(m_ItemNameLabel),
               RT_FIELD(m_ItemDescLabel), RT_FIELD(m_FoodInfoWidget), RT_FIELD(m_FoodCountLabel),
               RT_FIELD(m_FoodRewardInfoWidget), RT_FIELD(m_FoodGetItemIcons), RT_FIELD(m_FoodGetItemTableWidgets),
               RT_FIELD(m_DecoAlignWidget), RT_FIELD(m_DecoLabel), RT_FIELD(m_SizeAlignWidget), RT_FIELD(m_SizeLabel),
               RT_FIELD(m_BuildUpLabel), RT_FIELD(m_ItemDyeLock), RT_FIELD(m_ItemDyeApplyLock), RT_FIELD(m_DyeUseLock),
               RT_FIELD(m_FreeInvenWidget), RT_FIELD(m_FreeDressRoomWidget), RT_FIELD(m_FavoriteWidget),
               RT_FIELD(m_newMarkWidget))
RT_COMPONENT(QmUIBaseItemSlotInfo)

namespace {

// Divisor that separates the grade from the rest of a reform item id: 300012345 / 100000000 gives
// 3, shown as "+3".
constexpr int32_t kReformGrade = 100000000;

void ShowObj(rt::GameObject* go, bool show) {
  if (go && go->ActiveSelf() != show) go->SetActive(show);
}

void SetText(rt::ui::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ReAlign(QmUIChildWidgetAlign* align) {
  if (align) align->ReAlign();
}

}  // namespace

void QmUIBaseItemSlotInfo::SetItemSlot(const DBC_ItemData* dbcItemData, int32_t Item_Count, int32_t SkinColorIdA,
                                       int32_t SkinColorIdB, bool IsForceHideFree, rt::ui::UIPanel* parentRect,
                                       bool isNewItemMark, bool reform, const DBC_ReformItemData* dbcReformData,
                                       int32_t Item_Id) {
  // Without a row the slot keeps what it showed before; EmptySlot is the way to clear it.
  if (!dbcItemData) return;
  Show(m_ItemBGSprite.Get(), true);
  Show(m_ItemGradeBGSprite.Get(), true);

  const bool model = QmUIDisplayUtil::IsModelItem(dbcItemData);
  if (m_ItemIconSprite) {
    Show(m_ItemIconSprite.Get(), !model);
    // A model item's icon is set too: it stands in when no model can be made.
    QmUtil::SetSpriteInfo(m_ItemIconSprite.Get(), dbcItemData->AtlasType, dbcItemData->IconId());
  }

  if (m_ItemCountLabel) {
    // A count of 1 or less hides the label, though its text is still updated.
    Show(m_ItemCountLabel.Get(), Item_Count > 1);
    m_ItemCountLabel->SetText(std::to_string(Item_Count));
  }
  // Follows the text change, so that anchors tied to the label would see its new size.
  if (m_ItemCountBGSprite) m_ItemCountBGSprite->UpdateAnchors();

  if (model) {
    // The dye layers belong to the flat icon and would lie over the model. ShowModelOrIcon sets
    // them again if no model can be made.
    Show(m_SkinColorBGLayerA.Get(), false);
    Show(m_SkinColorBGLayerB.Get(), false);
  } else {
    QmUtil::SetIconSkinColorBGLayer(dbcItemData, m_SkinColorBGLayerA.Get(), m_SkinColorBGLayerB.Get(), SkinColorIdA,
                                    SkinColorIdB);
  }

  if (m_Itemalarm) {
    // No listed body type matches the player's (an empty list matches none).
    const CDUser* user = ClientData::MyUser();
    const int32_t charId = user && user->Char ? user->Char->Char_ID() : 0;
    bool match = false;
    if (dbcItemData->ReqBodyTypeArray)
      for (Ref_CharData body : *dbcItemData->ReqBodyTypeArray) match = match || static_cast<int32_t>(body) == charId;
    ShowObj(m_Itemalarm.Get(), !match);
  }

  // An id above the limit overrides the reform arguments with its own lookup. If that finds no
  // row, the slot shows the ordinary name and no grade.
  if (Item_Id > kReformGrade) {
    reform = true;
    dbcReformData = DBC_ReformItemData::GetData(Item_Id, false);
  }
  // Cleared first, since a reused slot may still carry the grade of a reform item.
  SetText(m_BuildUpLabel.Get(), "");
  if (reform && dbcReformData)
    SetText(m_BuildUpLabel.Get(), rt::Format("+{0}", {dbcReformData->ItemId() / kReformGrade}));

  SetText(m_ItemNameLabel.Get(), reform && dbcReformData ? dbcReformData->ItemName() : dbcItemData->Name());
  SetText(m_ItemDescLabel.Get(), QmString::GetWithFormat(dbcItemData->Desc()));

  SetGetItemInfo(dbcItemData, parentRect, reform, dbcReformData);

  // Locks are worked out only while the dye window is shown; otherwise the three lock objects keep
  // their state. A dye or target not yet chosen is passed as null and counts as no mismatch.
  if (UIDisplayFrameworkSeam()->IsShowWindow(eQmWindowType::Dye_Main)) {
    const CDDye* chosen = CDDye::Get();
    UpdateDyeInfo(chosen->DyeStackItem ? chosen->DyeStackItem->ItemData() : nullptr,
                  chosen->TargetItem ? chosen->TargetItem->ItemData() : nullptr, dbcItemData);
  }

  ShowObj(m_ItemEmptyBG.Get(), false);
  // At most one of the two free marks shows: the inventory mark for non-unique items, the dress
  // room mark for unique ones, and neither when UseSlot is set.
  ShowObj(m_FreeInvenWidget.Get(), !IsForceHideFree && !dbcItemData->IsUnique() && !dbcItemData->UseSlot());
  ShowObj(m_FreeDressRoomWidget.Get(), !IsForceHideFree && dbcItemData->IsUnique() && !dbcItemData->UseSlot());
  Show(m_newMarkWidget.Get(), isNewItemMark);
}

void QmUIBaseItemSlotInfo::SetItemSlot(int32_t Item_ID, int32_t Item_Count, rt::ui::UIPanel* parentRect, bool reform,
                                       const DBC_ReformItemData* dbcReformData) {
  // Item_Id is passed as 0, so the id is not compared with kReformGrade on this path; reform data
  // comes only from the arguments.
  if (const DBC_ItemData* row = DBC_ItemData::GetData(Item_ID, false))
    SetItemSlot(row, Item_Count, 0, 0, false, parentRect, false, reform, dbcReformData, 0);
}

// The unnamed number is ignored: a unique item is filled with a count of 1, which hides the count
// label. Its own dye colours are passed on.
void QmUIBaseItemSlotInfo::SetItemSlot(const CDInventoryUniqItem* UniqItem, int32_t, rt::ui::UIPanel* parentRect,
                                       bool isNewItemMark) {
  if (!UniqItem) return;
  SetItemSlot(UniqItem->ItemData(), 1, UniqItem->SkinColorIdA(), UniqItem->SkinColorIdB(), false, parentRect,
              isNewItemMark, false, nullptr, 0);
}

// Returns true only when a live model was spawned. Call it after SetItemSlot, which hides the icon
// of a model item and would undo the fallback made here.
bool QmUIBaseItemSlotInfo::ShowModelOrIcon(IQmUIObjectHandler* handler, const DBC_ItemData* dbcItemData,
                                           rt::ui::UIPanel* clip, int32_t SkinColorIdA, int32_t SkinColorIdB) {
  if (!QmUIDisplayUtil::IsModelItem(dbcItemData)) {  // no item is no model either
    if (handler) handler->DespawnObject();
    return false;
  }
  if (handler) handler->SetClippingRectFirst(clip);
  // No model (or nowhere to hold one): the item shows as any other item does.
  if (!QmUIDisplayUtil::SetTk2dSprite(handler, dbcItemData, m_ItemIconSprite.Get())) return true;
  // SetTk2dSprite has brought the icon back, but the fill hid the dye layers of this model item,
  // so they are set again.
  QmUtil::SetIconSkinColorBGLayer(dbcItemData, m_SkinColorBGLayerA.Get(), m_SkinColorBGLayerB.Get(), SkinColorIdA,
                                  SkinColorIdB);
  return false;
}

void QmUIBaseItemSlotInfo::SetGetItemInfo(const DBC_ItemData* dbcItemData, rt::ui::UIPanel* parentRect, bool reform,
                                          const DBC_ReformItemData* dbcReformData) {
  // The food, bonus and decoration parts are hidden first so that a reused slot keeps none of them
  // from the last item. With a null row the method stops after this reset.
  if (m_FoodInfoWidget) QmUtil::SetActiveWithTweenPlayer(m_FoodInfoWidget->GetGameObject(), false);
  if (m_FoodRewardInfoWidget) QmUtil::SetActiveWithTweenPlayer(m_FoodRewardInfoWidget->GetGameObject(), false);
  if (m_DecoAlignWidget) ShowObj(m_DecoAlignWidget->GetGameObject(), false);
  for (const auto& icon : m_FoodGetItemIcons)
    if (icon) icon->EmptySlot();
  if (!dbcItemData) return;

  // Food is handled alone and returns, so an eatable item does not show decoration points.
  if (dbcItemData->EatableCnt() >= 1) {
    if (m_FoodInfoWidget) QmUtil::SetActiveWithTweenPlayer(m_FoodInfoWidget->GetGameObject(), true);
    SetText(m_FoodCountLabel.Get(), std::to_string(dbcItemData->EatableCnt()));
    const std::vector<int32_t>& bonus = dbcItemData->EFBonusItemIdArray;
    if (!bonus.empty()) {
      if (m_FoodRewardInfoWidget) QmUtil::SetActiveWithTweenPlayer(m_FoodRewardInfoWidget->GetGameObject(), true);
      for (const auto& table : m_FoodGetItemTableWidgets) Show(table.Get(), bonus.size() == 1);
      // Bonuses beyond the number of icons are dropped, and an id of 0 leaves its icon empty from
      // the reset above.
      for (size_t i = 0; i < m_FoodGetItemIcons.size() && i < bonus.size(); ++i)
        if (m_FoodGetItemIcons[i] && bonus[i] != 0) m_FoodGetItemIcons[i]->SetItem(bonus[i], parentRect);
    }
    if (m_SizeAlignWidget) ShowObj(m_SizeAlignWidget->GetGameObject(), false);
    return;
  }
  if (dbcItemData->DecoPoint() == 0) return;

  if (m_DecoAlignWidget) ShowObj(m_DecoAlignWidget->GetGameObject(), true);
  const CDUser* user = ClientData::MyUser();
  std::string colorText;
  // The colour follows the base row's points even for a reform item, whose own points appear only
  // in the text.
  if (dbcItemData->DecoPoint() > 0) {
    colorText = "#E66767FF";
  } else {
    const bool calcNegative = user && user->GetCalculateDecoPoint(dbcItemData->ItemId(), nullptr, nullptr, nullptr) < 0;
    colorText = calcNegative ? "#B2A6A5FF" : "#3580acFF";
  }
  // Tested last, so that a penalty overrides the colour picked from the sign.
  if (user && user->IsCheckDecoPenalty(dbcItemData->ItemId(), nullptr, nullptr, nullptr)) colorText = "#B2A6A5FF";
  const int32_t deco = reform && dbcReformData ? dbcReformData->DecoPoint() : dbcItemData->DecoPoint();
  if (m_DecoLabel) {
    // Only positive numbers need a plus added: 8 gives "+8", -3 gives "-3" and 0 gives "0".
    m_DecoLabel->SetText(deco >= 1 ? rt::Format("+{0}", {deco}) : std::to_string(deco));
    rt::Color c;
    if (QmUIDisplayUtil::TryParseHtmlColor(colorText, c)) m_DecoLabel->SetColor(c);
  }
  // Runs after the text is set, because new text can change the label's width.
  ReAlign(m_DecoAlignWidget.Get());
}

void QmUIBaseItemSlotInfo::UpdateDyeInfo(const DBC_ItemData* DyeItemData, const DBC_ItemData* TargetItemData,
                                         const DBC_ItemData* dbcItemData) {
  // With no item in the slot there is nothing to lock, so all three marks go off.
  if (!dbcItemData) {
    ShowObj(m_ItemDyeLock.Get(), false);
    ShowObj(m_ItemDyeApplyLock.Get(), false);
    ShowObj(m_DyeUseLock.Get(), false);
    return;
  }
  // Whether `by` can dye an item of that skin kind.
  auto cannotTake = [](const DBC_ItemData& by, Type_ItemCharSkinType kind) {
    // True means that the dye flag for this kind is missing. Kinds not listed count as accepted.
    switch (kind) {
      case Type_ItemCharSkinType::EYE: return !by.IsDyeingEye();
      case Type_ItemCharSkinType::HAIR: return !by.IsDyeingHair();
      case Type_ItemCharSkinType::CLOTHES: return !by.IsDyeingCloth();
      default: return false;
    }
  };
  // The check runs in both directions: the slot's item as a dye for the chosen target, then the
  // chosen dye on the slot's item.
  const bool targetMismatch = TargetItemData && cannotTake(*dbcItemData, TargetItemData->SkinType);
  const bool dyeMismatch = DyeItemData && cannotTake(*DyeItemData, dbcItemData->SkinType);
  const bool dyeLock = !dbcItemData->IsSkinColorA() && !dbcItemData->IsSkinColorB();
  ShowObj(m_ItemDyeLock.Get(), dyeLock);
  // An item without a dyeable layer shows only the general lock. A hair-only dye against clothes
  // with a dyeable layer shows this one instead.
  ShowObj(m_ItemDyeApplyLock.Get(), dyeMismatch && !dyeLock);
  ShowObj(m_DyeUseLock.Get(), targetMismatch);
}

void QmUIBaseItemSlotInfo::SetFavorite(bool IsActive) { ShowObj(m_FavoriteWidget.Get(), IsActive); }

void QmUIBaseItemSlotInfo::EmptySlot() {
  // Only these parts are hidden; name, description, food, decoration and marks stay as the last
  // fill left them.
  for (rt::Component* c : std::initializer_list<rt::Component*>{
           m_ItemBGSprite.Get(), m_ItemGradeLabel.Get(), m_ItemCountLabel.Get(), m_ItemIconSprite.Get(),
           m_ItemGradeBGSprite.Get(), m_SkinColorBGLayerA.Get(), m_SkinColorBGLayerB.Get()})
    Show(c, false);
  ShowObj(m_ItemEmptyBG.Get(), true);
}

void QmUIBaseItemSlotInfo::OnlyIconShow() {
  // Disables the sprite but keeps its object active. SetItemSlot only activates the object, so a
  // later fill does not enable the sprite again.
  if (m_ItemBGSprite) m_ItemBGSprite->SetEnabled(false);
  Show(m_ItemGradeLabel.Get(), false);
  Show(m_ItemCountLabel.Get(), false);
  Show(m_ItemGradeBGSprite.Get(), false);
  ShowObj(m_ItemEmptyBG.Get(), false);
  Show(m_ItemIconSprite.Get(), true);
}

void QmUIBaseItemSlotInfo::ShowIconOnly() {
  // Unlike OnlyIconShow, this deactivates the background object, which the next fill shows again.
  // It also hides the dye layers and leaves the icon and the count label as they are.
  for (rt::Component* c : std::initializer_list<rt::Component*>{m_ItemBGSprite.Get(), m_ItemGradeLabel.Get(),
                                                                 m_ItemGradeBGSprite.Get(), m_SkinColorBGLayerA.Get(),
                                                                 m_SkinColorBGLayerB.Get()})
    Show(c, false);
}

void QmUIBaseItemSlotInfo::SetItemSize(int32_t width, int32_t height) {
  SetText(m_SizeLabel.Get(), rt::Format("{0}X{1}", {width, height}));
  if (m_SizeAlignWidget) {
    ShowObj(m_SizeAlignWidget->GetGameObject(), true);
    m_SizeAlignWidget->ReAlign();
  }
  // The size takes the place of the food and decoration parts. A fill can show those again, so
  // call this after SetItemSlot.
  if (m_FoodInfoWidget) ShowObj(m_FoodInfoWidget->GetGameObject(), false);
  if (m_FoodRewardInfoWidget) ShowObj(m_FoodRewardInfoWidget->GetGameObject(), false);
  if (m_DecoAlignWidget) ShowObj(m_DecoAlignWidget->GetGameObject(), false);
}

void QmUIBaseItemSlotInfo::SetSpriteSize(int32_t wCount, int32_t hCount) {
  if (!m_ItemBGSprite) return;
  // The size found at the first call is kept, so that scaling does not build on an already scaled
  // size: from 100 by 100, (2, 1) gives 200 by 100 and a later (1, 1) gives 100 by 100 again.
  if (m_OrignSize.x == 0 && m_OrignSize.y == 0)
    m_OrignSize = {static_cast<float>(m_ItemBGSprite->width()), static_cast<float>(m_ItemBGSprite->height())};
  m_ItemBGSprite->SetDimensions(static_cast<int>(static_cast<float>(wCount) * m_OrignSize.x),
                                static_cast<int>(static_cast<float>(hCount) * m_OrignSize.y));
}

void QmUIBaseItemSlotInfo::UpdateAnchors() {
  if (m_ItemCountBGSprite) m_ItemCountBGSprite->UpdateAnchors();
}

void QmUIBaseItemSlotInfo::SpawnIndicator(int32_t option) {
  // A slot without a background sprite raises no signal, as Spawn drops a null target.
  QmUIIndicatorAsks::Spawn(m_ItemBGSprite.Get(), option, nullptr);
}

void QmUIBaseItemSlotInfo::DespawnIndicator() {
  QmUIIndicatorAsks::Despawn(m_ItemBGSprite.Get());
}

void QmUIDisplayUtil::SetItemInfo(IQmUIObjectHandler* ObjectHandler, QmUIBaseItemSlotInfo* ItemSlotInfo,
                                  const DBC_ItemData* dbcItemData) {
  // A row with item id 0 is treated like no item and leaves the slot unchanged.
  if (!ItemSlotInfo || !dbcItemData || dbcItemData->ItemId() == 0) return;
  ItemSlotInfo->SetItemSlot(dbcItemData, 1, 0, 0, false, nullptr, false, false, nullptr, 0);
  // Follows SetItemSlot because that call hides a model item's icon; here the model is spawned, or
  // the icon is shown again if the spawn fails.
  if (ObjectHandler && ItemSlotInfo->m_ItemIconSprite)
    SetTk2dSprite(ObjectHandler, dbcItemData, ItemSlotInfo->m_ItemIconSprite.Get());
}
