#pragma once
// The small icon of one item, zone or farm without a slot frame: a sprite with up to two dye
// colour layers, or, for furniture and pet items on an icon with an object handler, a live
// copy drawn inside the UI. The reward setter adds an amount label and an effect group.

#include <cstdint>
#include <string>

#include "runtime/base/members_decl.h"
#include "context/condition/qm_util_open.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/object.h"

namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_FarmData;
class DBC_ItemData;
class DBC_ZoneList;
}  // namespace Quenmar::GameData
enum class Ref_IconDataType : int32_t { ITEM = 0, ZONE = 1, FARM = 2 };
class IQmUIObjectHandler;

class QmUIItemIcon : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIItemIcon);
  using DBC_ItemData = Quenmar::GameData::DBC_ItemData;

  rt::Ref<rt::Component> ObjectHandler;  // the character layer's handler, optional
  rt::Ref<rt::ui::UISprite> Icon, IconA, IconB, shadow;

  void SetItem(int32_t ID, Ref_OpenContentType Type, rt::ui::UIPanel* ParentRect);
  void SetItem(int32_t ItemID, Ref_IconDataType IconDataType, rt::ui::UIPanel* ParentRect);
  void SetItem(int32_t ItemID, rt::ui::UIPanel* ClippingRect);
  void SetItem(int32_t ItemID, int32_t DyeSkinColorAId, int32_t DyeSkinColorBId, rt::ui::UIPanel* ParentRect);
  void SetItem(const DBC_ItemData* ItemData, int32_t DyeSkinColorAId, int32_t DyeSkinColorBId,
               rt::ui::UIPanel* ClippingRect);
  void SetItem(const Quenmar::GameData::DBC_ZoneList* ZoneData);
  void SetItem(const Quenmar::GameData::DBC_FarmData* FarmData);
  void EmptySlot();
  void DespawnObject();
  void SetAlpha(float alpha);

 protected:
  IQmUIObjectHandler* Handler() const;
  void ShowRowIcon(Quenmar::GameData::Type_AtlasType atlas, const std::string& iconId);
};

class QmUIRewardInfoSetter : public QmUIItemIcon {
 public:
  RT_DESCRIBED_VIRTUAL(QmUIRewardInfoSetter);
  rt::Ref<rt::ui::UILabel> Label_Amount;
  rt::Ref<rt::GameObject> EffectGroup;

  void SetActive(bool flag);
  void SetAmount(int32_t amount, int32_t rewardrate);
  void SetActive_EffectGroup(bool flag);
};

namespace QmUIDisplayUtil {
// A placed-object item (furniture or producer) that an icon with a handler shows as a copy.
bool IsModelItem(const Quenmar::GameData::DBC_ItemData* item);
// With a row and a handler, a model item is spawned as a copy in the UI (the sprite hidden,
// false); any other item releases the copy and shows its icon sprite (true). Without a handler
// every item shows its icon sprite (true); without a row it only releases a copy and reports true.
bool SetTk2dSprite(IQmUIObjectHandler* handler, const Quenmar::GameData::DBC_ItemData* item,
                   rt::ui::UISprite* iconSprite);
// Shows or hides the object of a component (none is skipped).
void Show(rt::Component* c, bool show);
// "#RRGGBBAA" (or "#RRGGBB"); false, colour unchanged, for any other text.
bool TryParseHtmlColor(const std::string& text, rt::Color& color);
}  // namespace QmUIDisplayUtil
