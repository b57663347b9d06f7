#pragma once
// The bindable item header of the crafting, reform, upgrade, loading and result screens: an icon
// or, for placeable furniture, the object's own figure, with name, description, size and count.
// Besides items it shows a recipe's product, a zone, a dye item, a room upgrade or a bare icon.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/context.h"

class CDOutGameItemSlot;
class CDCommonItemInfo;
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_CraftingData;
class DBC_ZoneList;
class DBC_FieldList;
class DBC_ReformItemData;
}  // namespace Quenmar::GameData

// What a header fill asks of the header widget (the widget kit's item header with its figure
// holder and icon sprite); the widget kit implements it.
class IQmCommonItemInfoWidget {
 public:
  virtual ~IQmCommonItemInfoWidget() = default;
  virtual bool HasFigureHolder() const = 0;
  // Spawns the item's field-object figure inside the widget.
  virtual void ShowFigure(const Quenmar::GameData::DBC_ItemData& row) = 0;
  virtual void RemoveFigure() = 0;
  // Forgets the field-object and farm-object ids the holder shows.
  virtual void ClearFigureIds() = 0;
  virtual bool HasIconSprite() const = 0;
  virtual void SetIconVisible(bool visible) = 0;
  virtual void SetIcon(Quenmar::GameData::Type_AtlasType atlas, const std::string& spriteName) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void Bind(const std::shared_ptr<CDCommonItemInfo>& info) = 0;
};

class CDCommonItemInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCommonItemInfo);
  using AtlasType = Quenmar::GameData::Type_AtlasType;
  using Widget = IQmCommonItemInfoWidget;
  CDCommonItemInfo();
  ~CDCommonItemInfo() override;

  QM_BINDABLE(PropertyBool, bool, IsShowItemIcon)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemIconName)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, IconAtlasType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemDesc)
  QM_BINDABLE(PropertyBool, bool, IsShowSizeInfo)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemSize)
  QM_BINDABLE(PropertyInt, int32_t, ItemCount)
  QM_BINDABLE(PropertyBool, bool, IsShowItemCount)
  std::shared_ptr<CDOutGameItemSlot> BaseItemInfo;
  int32_t ItemId = 0;
  int32_t NewItemID = 0;

  void SetItemDataInfo(Widget* widget, const Quenmar::GameData::DBC_ItemData* row, int32_t count, int32_t newItemId,
                       const Quenmar::GameData::DBC_ReformItemData* reform);
  void SetCraftingDataInfo(Widget* widget, const Quenmar::GameData::DBC_CraftingData* recipe, int32_t count);
  void SetZoneListInfo(Widget* widget, const Quenmar::GameData::DBC_ZoneList* zone);
  void SetDyeItemInfo(Widget* widget, const Quenmar::GameData::DBC_ItemData* row);
  void SetRoomUpgradeInfo(Widget* widget, const Quenmar::GameData::DBC_FieldList* field);
  void SetItemIcon(Widget* widget, const std::string& iconName, AtlasType atlasType);

  void SetSprite(Widget* widget, const Quenmar::GameData::DBC_ItemData* row);
  void SetNameInfo(const std::optional<std::string>& name, const std::optional<std::string>& desc);
  void SetSizeInfo(int32_t width, int32_t height);
  void SetCountInfo(int32_t count);
  void SetColorLayerInfo(Widget* widget, const Quenmar::GameData::DBC_ItemData* row);

  // The picture decision: a placeable item stands as its figure (false: no icon), anything else
  // shows its icon (true).
  static bool ShowItemPicture(Widget* widget, const Quenmar::GameData::DBC_ItemData* row);
  static bool IsFigureItem(const Quenmar::GameData::DBC_ItemData& row);

 private:
  CDOutGameItemSlot& Base();
  void SetIconFromRow(const Quenmar::GameData::DBC_ItemData& row);
  void SetPlainIcon(Widget* widget, const std::string& icon, AtlasType atlas, const std::optional<std::string>& name,
                    const std::optional<std::string>& desc);
};
