#pragma once
// The recipe item's info pop-up: the recipe item's texts, the product's name and slot, and a use
// button offered only while the recipe's open conditions hold.

#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "runtime/binding/context.h"

class CDOutGameItemSlot;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_CraftingData;
}  // namespace Quenmar::GameData

class CDRecipeInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDRecipeInfo);
  static CDRecipeInfo* Get();
  CDRecipeInfo();
  ~CDRecipeInfo() override;
  QM_BINDABLE(PropertyBool, bool, IsShowUseButton)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RecipeName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, RecipeDsc)
  QM_BINDABLE(PropertyString, std::optional<std::string>, GetItemName)
  std::shared_ptr<CDOutGameItemSlot> GetItemInfo;

  void SetRecipeInfo(const Quenmar::GameData::DBC_ItemData& recipeItem, const Quenmar::GameData::DBC_CraftingData& recipe,
                     const Quenmar::GameData::DBC_ItemData& product);
};
