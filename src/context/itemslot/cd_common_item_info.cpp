/*
 * Fills a bindable item header from different kinds of source rows. Each fill sets the picture,
 * name, size and count through the same small setters, and writes both the bound values and, where
 * one is given, the widget itself. ShowItemPicture decides between figure and icon, and its result
 * drives IsShowItemIcon. The item and dye fills also pass their row to a lazily made slot,
 * BaseItemInfo.
 */
#include "context/itemslot/cd_common_item_info.h"

#include "context/itemslot/cd_out_game_item_slot.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/world/field_list.h"
#include "gamedata/world/zone_list.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDCommonItemInfo, rt::binding::Context, QM_BIND_FIELD(IsShowItemIcon), QM_BIND_FIELD(ItemIconName),
          QM_BIND_FIELD(IconAtlasType), QM_BIND_FIELD(ItemName), QM_BIND_FIELD(ItemDesc), QM_BIND_FIELD(IsShowSizeInfo),
          QM_BIND_FIELD(ItemSize), QM_BIND_FIELD(ItemCount), QM_BIND_FIELD(IsShowItemCount))

namespace {
constexpr int32_t kReformGrade = 100000000;

// Placeholders vanish from an item's description.
std::string ItemDescription(const DBC_ItemData& row) {
  return QmString::GetWithFormat(row.Desc());
}
}  // namespace

CDCommonItemInfo::CDCommonItemInfo() = default;
CDCommonItemInfo::~CDCommonItemInfo() = default;

// Made on first use, so a header that shows only zones or fields never creates a slot.
CDOutGameItemSlot& CDCommonItemInfo::Base() {
  if (!BaseItemInfo) BaseItemInfo = std::make_shared<CDOutGameItemSlot>();
  return *BaseItemInfo;
}

bool CDCommonItemInfo::IsFigureItem(const DBC_ItemData& row) {
  return row.ItemType == Ref_ItemType::PLACEITEM &&
         (row.PlaceType == Type_ItemPlaceType::FUNITURETYPE || row.PlaceType == Type_ItemPlaceType::PRODUCETYPE);
}

bool CDCommonItemInfo::ShowItemPicture(Widget* widget, const DBC_ItemData* row) {
  if (!widget) return true;
  // A widget without a figure holder gets no icon from here; the caller sees true and the bound
  // values carry the picture.
  if (!widget->HasFigureHolder() || !row) {
    widget->RemoveFigure();
    return true;
  }
  if (IsFigureItem(*row)) {
    widget->ShowFigure(*row);
    widget->SetIconVisible(false);
    return false;
  }
  // The widget may still hold the figure of an earlier item, so it goes before the icon is shown.
  widget->RemoveFigure();
  widget->SetIcon(row->AtlasType, row->IconId());
  widget->SetIconVisible(true);
  return true;
}

// A sprite missing from the atlas is replaced by the placeholder name in the bound value.
void CDCommonItemInfo::SetIconFromRow(const DBC_ItemData& row) {
  SetItemIconName(QmUtil::HasAtlasSprite(row.AtlasType, row.IconId()) ? row.IconId()
                                                                        : std::string(QmUtil::kMissingSpriteName));
  SetIconAtlasType(row.AtlasType);
}

// Without a row the icon name and atlas keep their earlier values.
void CDCommonItemInfo::SetSprite(Widget* widget, const DBC_ItemData* row) {
  const bool iconShown = ShowItemPicture(widget, row);
  if (row) SetIconFromRow(*row);
  SetIsShowItemIcon(iconShown);
}

void CDCommonItemInfo::SetNameInfo(const std::optional<std::string>& name, const std::optional<std::string>& desc) {
  SetItemName(name);
  SetItemDesc(desc);
}

void CDCommonItemInfo::SetSizeInfo(int32_t width, int32_t height) {
  // Both sides must be above 0: 2 by 3 shows "2X3", while 0 by 3 still writes its text but hides
  // it.
  SetIsShowSizeInfo(width > 0 && height > 0);
  SetItemSize(rt::Format("{0}X{1}", {width, height}));
}

void CDCommonItemInfo::SetCountInfo(int32_t count) {
  SetItemCount(count);
  // A single item shows no number; 2 is the first count displayed.
  SetIsShowItemCount(count > 1);
}

void CDCommonItemInfo::SetColorLayerInfo(Widget*, const DBC_ItemData* row) {
  Base().InitItemSlot(row, 1, 0, 0, nullptr, false);
}

void CDCommonItemInfo::SetItemDataInfo(Widget* widget, const DBC_ItemData* row, int32_t count, int32_t newItemId,
                                       const DBC_ReformItemData* reform) {
  if (!row) return;
  ItemId = row->ItemId();
  NewItemID = newItemId;
  SetSprite(widget, row);
  // The id must lie above the limit, not on it, and the reform row must exist; otherwise the
  // item's own name is used.
  const bool reformName = newItemId > kReformGrade && reform;
  SetNameInfo(reformName ? reform->ItemName() : row->Name(), ItemDescription(*row));
  SetSizeInfo(row->PlaceWidth(), row->PlaceHeight());
  SetCountInfo(count);
  SetColorLayerInfo(widget, row);
}

// Shows the recipe's name and description but the picture and size of its first product.
// Everything is looked up before the first write, so a failed lookup leaves the header untouched.
void CDCommonItemInfo::SetCraftingDataInfo(Widget* widget, const DBC_CraftingData* recipe, int32_t count) {
  if (!recipe || recipe->GetItemIdArray.empty()) return;
  const DBC_ItemData* product = DBC_ItemData::GetData(recipe->GetItemIdArray.front(), false);
  if (!product) return;
  ItemId = product->ItemId();
  SetSprite(widget, product);
  SetNameInfo(recipe->Name(), recipe->Desc());
  SetSizeInfo(product->PlaceWidth(), product->PlaceHeight());
  SetCountInfo(count);
  SetColorLayerInfo(widget, product);
}

// Uses the widget without a test, so callers must rule out null first.
void CDCommonItemInfo::SetPlainIcon(Widget* widget, const std::string& icon, AtlasType atlas,
                                    const std::optional<std::string>& name, const std::optional<std::string>& desc) {
  // Zones and fields are no items, so an id left by an earlier fill is reset.
  ItemId = 0;
  SetItemIconName(icon);  // zone and field icons are used as named
  SetIconAtlasType(atlas);
  widget->RemoveFigure();
  widget->ClearFigureIds();
  widget->SetIcon(atlas, icon);
  widget->SetIconVisible(true);
  SetIsShowItemIcon(true);
  SetNameInfo(name, desc);
  SetSizeInfo(1, 1);
  // A count of 0 keeps the number hidden.
  SetCountInfo(0);
}

void CDCommonItemInfo::SetZoneListInfo(Widget* widget, const DBC_ZoneList* zone) {
  if (!zone || !widget) return;
  SetPlainIcon(widget, zone->IconId(), zone->AtlasType, zone->Name(), zone->Desc());
}

void CDCommonItemInfo::SetRoomUpgradeInfo(Widget* widget, const DBC_FieldList* field) {
  if (!field || !widget) return;
  SetPlainIcon(widget, field->FieldIcon(), field->FieldAtlasType, field->Name(), field->Desc());
}

void CDCommonItemInfo::SetDyeItemInfo(Widget* widget, const DBC_ItemData* row) {
  if (!row) return;
  ItemId = 0;
  SetIconFromRow(*row);
  if (widget) {
    // ShowItemPicture sets no icon on a widget without a figure holder, so it is set here first.
    // The name comes from the bound value just written, which already has the placeholder applied.
    widget->SetIcon(row->AtlasType, ItemIconName().value_or(std::string()));
    widget->SetIconVisible(true);
  }
  SetIsShowItemIcon(true);
  SetIsShowItemIcon(ShowItemPicture(widget, row));
  SetNameInfo(row->Name(), ItemDescription(*row));
  SetSizeInfo(1, 1);
  SetCountInfo(1);
  SetColorLayerInfo(widget, row);
}

void CDCommonItemInfo::SetItemIcon(Widget* widget, const std::string& iconName, AtlasType atlasType) {
  if (!widget) return;
  widget->RemoveFigure();
  SetItemIconName(QmUtil::HasAtlasSprite(atlasType, iconName) ? iconName : std::string(QmUtil::kMissingSpriteName));
  SetIconAtlasType(atlasType);
  SetIsShowItemIcon(true);
  // Switches off both skin flags that an earlier item may have left on, since a bare icon has no
  // row to set them from.
  Base().SetItemSkinA_IsShow(false);
  Base().SetItemSkinB_IsShow(false);
}
