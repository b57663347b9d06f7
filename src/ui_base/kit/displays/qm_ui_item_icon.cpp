/*
 * Puts an item, zone or farm into an icon, either as a sprite with up to two tinted layers or as a
 * live object held by the handler. The SetItem overloads look up the table row and end in the full
 * item overload or in ShowRowIcon. Both of these activate the object and release the previous
 * model before choosing what to show, so an icon can be reused. The free functions hold the
 * model-or-icon choice and the colour parsing that the item slot also uses.
 */
#include "ui_base/kit/displays/qm_ui_item_icon.h"

#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/zone_list.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

using namespace Quenmar::GameData;

RT_ROOT_RECORD(QmUIItemIcon, RT_FIELD(ObjectHandler), RT_FIELD(Icon), RT_FIELD(IconA), RT_FIELD(IconB), RT_FIELD(shadow))
RT_COMPONENT(QmUIItemIcon)
RT_RECORD(QmUIRewardInfoSetter, QmUIItemIcon, RT_FIELD(Label_Amount), RT_FIELD(EffectGroup))
RT_COMPONENT(QmUIRewardInfoSetter)

namespace QmUIDisplayUtil {

bool IsModelItem(const DBC_ItemData* item) {
  return item && item->ItemType == Ref_ItemType::PLACEITEM &&
         (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE || item->PlaceType == Type_ItemPlaceType::PRODUCETYPE);
}

bool SetTk2dSprite(IQmUIObjectHandler* handler, const DBC_ItemData* item, rt::ui::UISprite* iconSprite) {
  // A null item leaves the sprite untouched; the result is true because no model is up.
  if (!item) {
    if (handler) handler->DespawnObject();
    return true;
  }
  // Without a handler there is nothing to hold a model: every item shows its icon.
  if (!handler) {
    if (iconSprite) {
      Show(iconSprite, true);
      QmUtil::SetSpriteInfo(iconSprite, item->AtlasType, item->IconId());
    }
    return true;
  }
  if (IsModelItem(item)) {
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
    // An item whose model cannot be made shows its icon instead.
    if (handler->SpawnFieldObjectInUI(item->ItemId())) {
      Show(iconSprite, false);
      return false;
    }
  }
  // Reached by ordinary items and by models that failed to spawn. Releasing here clears whatever
  // the handler held for the previous item.
  handler->DespawnObject();
  if (iconSprite) {
    Show(iconSprite, true);
    QmUtil::SetSpriteInfo(iconSprite, item->AtlasType, item->IconId());
  }
  return true;
}

void Show(rt::Component* c, bool show) {
  // ActiveSelf is the object's own flag, so hidden parents do not affect the test, and an
  // unchanged state causes no further SetActive call.
  if (c && c->GetGameObject()->ActiveSelf() != show) c->GetGameObject()->SetActive(show);
}

bool TryParseHtmlColor(const std::string& text, rt::Color& color) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  int v[4] = {0, 0, 0, 255};
  // Each step reads the two digits after index i, so i = 0, 2 and 4 fill red, green and blue, and
  // i = 6 fills alpha when there are nine characters. "#FF8000" gives 255, 128, 0 and keeps the
  // preset alpha of 255.
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int byte = 0;
    for (size_t k = 1; k <= 2; ++k) {
      const char ch = text[i + k];
      int d;
      if (ch >= '0' && ch <= '9') d = ch - '0';
      else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
      else return false;
      byte = byte * 16 + d;
    }
    v[i / 2] = byte;
  }
  color = rt::Color(static_cast<float>(v[0]) / 255.f, static_cast<float>(v[1]) / 255.f, static_cast<float>(v[2]) / 255.f,
                    static_cast<float>(v[3]) / 255.f);
  return true;
}

}  // namespace QmUIDisplayUtil

using QmUIDisplayUtil::Show;

IQmUIObjectHandler* QmUIItemIcon::Handler() const { return IQmUIObjectHandler::Of(ObjectHandler.Get()); }

// Any content type other than farm or zone is treated as an item id.
void QmUIItemIcon::SetItem(int32_t ID, Ref_OpenContentType Type, rt::ui::UIPanel* ParentRect) {
  if (Type == Ref_OpenContentType::FARM) SetItem(DBC_FarmData::GetData(ID, false));
  else if (Type == Ref_OpenContentType::ZONEOPEN) SetItem(DBC_ZoneList::GetData(ID, false));
  else SetItem(ID, ParentRect);
}

void QmUIItemIcon::SetItem(int32_t ItemID, Ref_IconDataType IconDataType, rt::ui::UIPanel* ParentRect) {
  switch (IconDataType) {
    case Ref_IconDataType::ITEM: SetItem(ItemID, ParentRect); break;
    case Ref_IconDataType::ZONE: SetItem(DBC_ZoneList::GetData(ItemID, false)); break;
    case Ref_IconDataType::FARM: SetItem(DBC_FarmData::GetData(ItemID, false)); break;
  }
}

void QmUIItemIcon::SetItem(int32_t ItemID, rt::ui::UIPanel* ClippingRect) {
  SetItem(DBC_ItemData::GetData(ItemID, false), 0, 0, ClippingRect);
}

void QmUIItemIcon::SetItem(int32_t ItemID, int32_t DyeSkinColorAId, int32_t DyeSkinColorBId, rt::ui::UIPanel* ParentRect) {
  SetItem(DBC_ItemData::GetData(ItemID, false), DyeSkinColorAId, DyeSkinColorBId, ParentRect);
}

void QmUIItemIcon::SetItem(const DBC_ItemData* ItemData, int32_t DyeSkinColorAId, int32_t DyeSkinColorBId,
                           rt::ui::UIPanel* ClippingRect) {
  // These two steps run before the row check, so a null item still activates the object and drops
  // the old model, while the sprites keep their last state.
  GetGameObject()->SetActive(true);
  DespawnObject();
  if (!ItemData) return;
  IQmUIObjectHandler* handler = Handler();
  if (handler && QmUIDisplayUtil::IsModelItem(ItemData)) {
    if (ClippingRect) handler->SetClippingRectFirst(ClippingRect);
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
    // On success all three sprites are hidden so that they do not cover the model. On failure
    // control falls through to the icon path below.
    if (handler->SpawnFieldObjectInUI(ItemData->ItemId())) {
      Show(Icon.Get(), false);
      Show(IconA.Get(), false);
      Show(IconB.Get(), false);
      return;
    }
  }
  // A money item with a pet id above 0 is shown as that pet at evolution level 1, and the icon
  // path is skipped.
  if (handler && ItemData->ItemType == Ref_ItemType::MONEYITEM && ItemData->GetPetId() > 0) {
    if (ClippingRect) handler->SetClippingRectFirst(ClippingRect);
    handler->SetDisplayType(IQmUIObjectHandler::eDisplayType::Pet);
    handler->SpawnPetObjectInUI(ItemData->GetPetId(), 1);
    return;
  }
  // Covers a handler that still reports a field object after the release above; the flat sprites
  // stay hidden rather than overlap it.
  if (handler && handler->HasFieldObject()) {
    Show(Icon.Get(), false);
    Show(IconA.Get(), false);
    Show(IconB.Get(), false);
    return;
  }
  if (Icon) {
    Show(Icon.Get(), true);
    QmUtil::SetSpriteInfo(Icon.Get(), ItemData->AtlasType, ItemData->IconId());
  }
  // A layer shows the dye colour when the item can be dyed on it, else the item's own.
  auto layer = [&](rt::ui::UISprite* sprite, int32_t ownId, const std::string& spriteName, int32_t dyeId, bool canDye) {
    if (!sprite) return;
    // A colour id of 0 or an empty sprite name means the item has no such layer, so one left from
    // the previous item is hidden.
    if (ownId == 0 || spriteName.empty()) {
      Show(sprite, false);
      return;
    }
    Show(sprite, true);
    QmUtil::SetSpriteInfo(sprite, ItemData->AtlasType, spriteName);
    // With own colour 12 and dye 30, the layer uses 30 if it can be dyed and 12 if not; a dye of 0
    // also gives 12.
    sprite->SetColor(QmUtil::GetColorById(dyeId != 0 && canDye ? dyeId : ownId, 0));
  };
  layer(IconA.Get(), ItemData->SkinColorAId(), ItemData->IconId_ColorA(), DyeSkinColorAId, ItemData->IsSkinColorA());
  layer(IconB.Get(), ItemData->SkinColorBId(), ItemData->IconId_ColorB(), DyeSkinColorBId, ItemData->IsSkinColorB());
}

void QmUIItemIcon::ShowRowIcon(Type_AtlasType atlas, const std::string& iconId) {
  GetGameObject()->SetActive(true);
  DespawnObject();
  if (Icon) {
    Show(Icon.Get(), true);
    QmUtil::SetSpriteInfo(Icon.Get(), atlas, iconId);
  }
  // Zone and farm icons use no tinted layers, so those of a previous item must go.
  Show(IconA.Get(), false);
  Show(IconB.Get(), false);
}

// A zone or farm id without a row changes nothing, as an item id without one does.
void QmUIItemIcon::SetItem(const DBC_ZoneList* ZoneData) {
  if (ZoneData) ShowRowIcon(ZoneData->AtlasType, ZoneData->IconId());
}

void QmUIItemIcon::SetItem(const DBC_FarmData* FarmData) {
  if (FarmData) ShowRowIcon(FarmData->AtlasType, FarmData->IconId());
}

void QmUIItemIcon::EmptySlot() {
  GetGameObject()->SetActive(false);
  DespawnObject();
  Show(Icon.Get(), false);
  Show(IconA.Get(), false);
  Show(IconB.Get(), false);
}

void QmUIItemIcon::DespawnObject() {
  if (IQmUIObjectHandler* handler = Handler()) handler->DespawnObject();
}

void QmUIItemIcon::SetAlpha(float alpha) {
  // The shadow fades together with the icon layers; a live model held by the handler is not
  // touched here.
  for (rt::ui::UISprite* s : {Icon.Get(), IconA.Get(), IconB.Get(), shadow.Get()})
    if (s) s->SetAlpha(alpha);
}

void QmUIRewardInfoSetter::SetActive(bool flag) { GetGameObject()->SetActive(flag); }

void QmUIRewardInfoSetter::SetAmount(int32_t amount, int32_t rewardrate) {
  // Widened to 64 bits before multiplying: 2,000,000,000 at a rate of 3 gives 6,000,000,000, which
  // a 32-bit integer cannot hold.
  if (Label_Amount) Label_Amount->SetText(std::to_string(static_cast<int64_t>(amount) * rewardrate));
}

void QmUIRewardInfoSetter::SetActive_EffectGroup(bool flag) {
  if (EffectGroup) EffectGroup->SetActive(flag);
}
