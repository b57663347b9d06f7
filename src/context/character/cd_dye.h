#pragma once
// What the dye windows show: the dye main, ready and result windows share CDDye; the dye
// preview window holds CDDyePreview; a small pop-up names one or two colours of an item
// (CDPopupColorInfo). Choosing, charging and sending belong to the windows. Colours are plain
// members, but for the ready window's new colours, which its item's colour layers bind.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/binding/color_property.h"
#include "runtime/binding/context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDInventoryStackItem;
class CDInventoryUniqItem;

class CDDye : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDDye);
  static CDDye* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, DyeItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, DyeItemIcon)
  QM_BINDABLE(PropertyString, std::optional<std::string>, DyeItemIconA)
  QM_BINDABLE(PropertyString, std::optional<std::string>, DyeItemIconB)
  rt::Color DyeItemIconColor{}, DyeItemIconColorB{};
  QM_BINDABLE(PropertyBool, bool, IsShowDyeReadyIconB)
  QM_BINDABLE(PropertyBool, bool, IsDyeItemNull)
  QM_BINDABLE(PropertyString, std::optional<std::string>, TargetItemName)
  QM_BINDABLE(PropertyBool, bool, IsTargetItemNull)
  QM_BINDABLE(PropertyString, std::optional<std::string>, MsgWarning)
  rt::Color ColorA{}, ColorB{};
  QM_BINDABLE(PropertyBool, bool, IsColorPartIVisible)
  QM_BINDABLE(PropertyBool, bool, IsColorA)
  QM_BINDABLE(PropertyBool, bool, IsColorB)
  rt::Color DyeablePartColor{}, DyeColor{};
  QM_BINDABLE(PropertyBool, bool, IsResultColorChange)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, ReadyColorA)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, ReadyColorB)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ResultItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ResultColorName)
  rt::Color ResultColor{};
  QM_BINDABLE(PropertyBool, bool, IsCustomColor)
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)
  QM_BINDABLE(PropertyBool, bool, IsEquipItem)

  // The dye item chosen and the item being dyed (either may be none), chosen in the dye main
  // window; item slots drawn while it shows read them for their dye fit.
  std::shared_ptr<CDInventoryStackItem> DyeStackItem;
  std::shared_ptr<CDInventoryUniqItem> TargetItem;
};

class CDDyePreview : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDDyePreview);
  using AtlasType = Quenmar::GameData::Type_AtlasType;
  static CDDyePreview* Get();
  QM_BINDABLE(PropertyString, std::optional<std::string>, DyeItemName)
  QM_BINDABLE(PropertyBool, bool, IsDyeingHair)
  QM_BINDABLE(PropertyBool, bool, IsDyeingHairAcc)
  QM_BINDABLE(PropertyBool, bool, IsDyeingCloth_01)
  QM_BINDABLE(PropertyBool, bool, IsDyeingCloth_02)
  QM_BINDABLE(PropertyBool, bool, IsSelectHair)
  QM_BINDABLE(PropertyBool, bool, IsSelectHairAcc)
  QM_BINDABLE(PropertyBool, bool, IsSelectCloth_01)
  QM_BINDABLE(PropertyBool, bool, IsSelectCloth_02)
  rt::Color HairColor01{}, HairColor02{};
  QM_BINDABLE(PropertyBool, bool, IsTwoToneHair)
  rt::Color HairAccColor{}, Cloth01Color{}, Cloth02Color{};
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemIconName)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, ItemSkinA_AtlasType)
  QM_BINDABLE(rt::binding::Property<AtlasType>, AtlasType, ItemSkinB_AtlasType)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemSkinA_SpriteName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemSkinB_SpriteName)
  QM_BINDABLE(PropertyBool, bool, ItemSkinA_IsShow)
  QM_BINDABLE(PropertyBool, bool, ItemSkinB_IsShow)
  rt::Color ItemSkinColorA{}, ItemSkinColorB{};
  QM_BINDABLE(PropertyInt, int32_t, ItemSkinColorAId)
  QM_BINDABLE(PropertyInt, int32_t, ItemSkinColorBId)

  // The icon and colour layers of a dye item row; nothing without a row.
  void SetDyeSkinItem(const Quenmar::GameData::DBC_ItemData* row);
};

class CDPopupColorInfo : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPopupColorInfo);
  CDPopupColorInfo() = default;
  CDPopupColorInfo(int32_t colorIdA, int32_t colorIdB) { SetPopupColorInfo(colorIdA, colorIdB); }
  QM_BINDABLE(PropertyString, std::optional<std::string>, ColorName)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, ColorValue, rt::Color{})
  QM_BINDABLE(PropertyBool, bool, IsShowColorB)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ColorNameB)
  QM_BINDABLE(rt::binding::ColorProperty, rt::Color, ColorValueB, rt::Color{})
  QM_BINDABLE(PropertyBool, bool, IsShowNumberIcon)

  void SetPopupColorInfo(int32_t colorIdA, int32_t colorIdB);
};

// The colour pop-up asked from below the windows (a custom colour display's tooltip button): at
// a UI world position, for one colour (second id 0) or two. The pop-up window hears the asks for
// its life.
struct QmColorInfoAsk {
  rt::Vector3 uiWorldPos;
  int32_t colorId = 0, colorIdB = 0;
};

QmWindowAsk<QmColorInfoAsk>& QmColorInfoAsks();
