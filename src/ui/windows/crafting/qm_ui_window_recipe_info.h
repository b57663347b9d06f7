#pragma once
// The popup of a recipe item in the bag (window type invenroty_popup_recipe): the recipe item
// and its product, crafting from the recipe without a crafting object, its unlock conditions,
// selling the recipe item and the product's item info.

#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
}
class CDCraftingDetailSlot;
class CDInventoryStackItem;
class QmUIItemIcon;

class QmUIWindowRecipeInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRecipeInfo);
  QmUIWindowRecipeInfo();
  ~QmUIWindowRecipeInfo() override;

  rt::Ref<QmUIItemIcon> m_RecipeIcon;
  rt::Ref<QmUIItemIcon> m_GetItemIcon;
  std::shared_ptr<CDInventoryStackItem> m_InventoryItem;
  int32_t GetItemId = 0;
  int32_t CraftId = 0;
  const Quenmar::GameData::DBC_CraftingData* dbcCraftingData = nullptr;

  // Returns whether the popup shows.
  bool ShowRecipeInfo(std::shared_ptr<CDInventoryStackItem> item);
  void OnButton_UseRecipe();
  void OnButton_OpenContents();
  void OnButton_ItemSell();
  void OnButton_ShowItemInfo();
  void OnButton_CloseWindow();
};
