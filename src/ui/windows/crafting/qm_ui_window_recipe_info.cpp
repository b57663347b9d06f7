/*
 * Fills the recipe popup from one bag item and hands its buttons on to other windows.
 * ShowRecipeInfo follows a chain from recipe item to craft row to product and keeps what it finds
 * in fields; the button handlers read those fields instead of looking anything up again. A handler
 * whose field is still empty does nothing, so ShowRecipeInfo has to succeed before the buttons are
 * of use.
 */
#include "ui/windows/crafting/qm_ui_window_recipe_info.h"

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "context/condition/context_utills.h"
#include "context/crafting/cd_recipe_info.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "field/placement/object_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/qm_ui_window_open_condition.h"
#include "ui_base/framework/qm_borrowed_context.h"

RT_RECORD(QmUIWindowRecipeInfo, QmUIWindow, RT_FIELD(m_RecipeIcon), RT_FIELD(m_GetItemIcon))
QM_UI_WINDOW_REGISTER(WindowRecipeInfo, invenroty_popup_recipe, QmUIWindowRecipeInfo)

using Quenmar::GameData::DBC_CraftingData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_MessageBox;

// The one list of the button methods: the name table, the registration and the constructor's
// binding all expand it, so a new button method is added here once.
#define QM_UI_RECIPE_INFO_METHODS(X) \
  X(OnButton_UseRecipe) X(OnButton_OpenContents) X(OnButton_ItemSell) X(OnButton_ShowItemInfo) X(OnButton_CloseWindow)
RT_MESSAGE_NAMES(QmUIRecipeInfoMessages, QM_UI_RECIPE_INFO_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_RECIPE_INFO_METHODS)

namespace {
constexpr int32_t kOpenConditionTooltip = 1;  // Ref_OpenTooltipType OPENCONDITION
}  // namespace

QmUIWindowRecipeInfo::QmUIWindowRecipeInfo() { RT_MESSAGE_METHODS(QmUIRecipeInfoMessages, QM_UI_RECIPE_INFO_METHODS); }
QmUIWindowRecipeInfo::~QmUIWindowRecipeInfo() = default;

bool QmUIWindowRecipeInfo::ShowRecipeInfo(std::shared_ptr<CDInventoryStackItem> item) {
  // Cleared before any lookup, so a call that stops part-way leaves no product or craft row of an
  // earlier recipe for the buttons to act on.
  GetItemId = 0;
  m_InventoryItem = item;
  dbcCraftingData = nullptr;
  const DBC_ItemData* recipeItem = item ? item->ItemData() : nullptr;
  if (!recipeItem) return false;
  // The item's use value is the key of its craft row: a value of 12 looks up craft row 12.
  CraftId = recipeItem->UseAloneValue();
  if (m_RecipeIcon) m_RecipeIcon->SetItem(recipeItem->ItemId(), nullptr);
  dbcCraftingData = DBC_CraftingData::GetData(CraftId, false);
  // A craft row can list several products and the popup shows the first; an empty list must stop
  // here, since front() needs an element.
  if (!dbcCraftingData || dbcCraftingData->GetItemIdArray.empty()) return false;
  GetItemId = dbcCraftingData->GetItemIdArray.front();
  const DBC_ItemData* product = DBC_ItemData::GetData(GetItemId, false);
  if (!product) return false;
  if (m_GetItemIcon) m_GetItemIcon->SetItem(GetItemId, nullptr);
  CDRecipeInfo* info = CDRecipeInfo::Get();
  // The data goes in before the context is bound and the window shown; the update event comes last
  // so that it finds both in place.
  info->SetRecipeInfo(*recipeItem, *dbcCraftingData, *product);
  SetContext(QmBorrowedContext(info));
  ShowWindow(this);
  EventExecuteUpdateInfo();
  return true;
}

void QmUIWindowRecipeInfo::OnButton_UseRecipe() {
  ObjectManager* objects = ObjectManager::instance();
  if (objects && objects->InRoom()) {
    QmString::MsgBox(Ref_MessageBox::BuyRoom_UseItem_Failed);
    return;
  }
  if (!dbcCraftingData) return;
  if (QmUIWindowCraftingMake* make = QmUIMode::WindowCraftingMake())
    make->SetRecipeCraftingMakeWindow(std::make_shared<CDCraftingDetailSlot>(dbcCraftingData));
}

void QmUIWindowRecipeInfo::OnButton_OpenContents() {
  if (!dbcCraftingData) return;
  auto conditions = std::make_shared<CDUIOpenConditionRoot>();
  ContextUtills::IsCheckOpenCondition(dbcCraftingData->OpenDataIdArray, dbcCraftingData->OpenValueArray,
                                      conditions.get(), false);
  if (QmUIWindowOpenCondition* w = QmUIMode::WindowOpenCondition())
    w->SetOpenCondition(GetTransform()->Position(), conditions, kOpenConditionTooltip,
                        QmUIWindowOpenCondition::OpenConditionPosition::Center);
}

void QmUIWindowRecipeInfo::OnButton_ItemSell() {
  if (!m_InventoryItem) return;
  // The sell popup gets just an id and a count, so the stack itself is first made current in the
  // item info window.
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo()) info->SetCurrentStackItem(m_InventoryItem);
  QmUIWindowPopupItemSell::Open(m_InventoryItem->Item_ID(), m_InventoryItem->Item_Count());
}

void QmUIWindowRecipeInfo::OnButton_ShowItemInfo() {
  // 0 is the reset value: no product was found.
  if (GetItemId == 0) return;
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
    info->SetShowItemInfo(GetItemId, 0, false, false, 1, 0, 0, 0, false, true, true, false);
}

void QmUIWindowRecipeInfo::OnButton_CloseWindow() {
  if (IsShowWindow()) CloseWindow(this);
}
