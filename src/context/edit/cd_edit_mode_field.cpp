/*
 * Keeps an editable copy of a field and works out how it differs from the live one. Init clones
 * objects, zones and skins under their old keys, the sell methods take things out of the copy and
 * credit the profile, and the difference step compares both sides key by key. Sold objects wait in
 * SellDic, which lets that step tell a sale from a storing. The live field is held weakly, so
 * later methods lock it first and handle its absence. Building the difference can also rewrite the
 * copy, when a stored object takes the place of a new one.
 */
#include "context/edit/cd_edit_mode_field.h"

#include <exception>
#include <vector>

#include "context/edit/cd_edit_mode_inventory.h"
#include "context/field/qm_field_world.h"
#include "context/profile/cd_profile.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_message_box.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using Quenmar::GameData::DBC_ItemData;

RT_RECORD(CDEditModeField, CDField)

void CDEditModeField::Init(const std::shared_ptr<CDField>& field, bool isRollback) {
  SellDic.Clear();
  // Set before the null check, so a null field also drops the link to the previous one; objects,
  // zones and skins copied earlier stay in that case.
  originalField = field;
  if (!field) return;
  Field_UniqueKey = field->Field_UniqueKey;
  Field_ID = field->Field_ID;
  KeepsFoodPassword = field->KeepsFoodPassword;
  FieldObjectDic.Clear();
  for (const auto& [key, object] : field->FieldObjectDic)
    if (object) FieldObjectDic.Set(key, object->Clone());
  ZoneDic.Clear();
  for (const auto& [id, zone] : field->ZoneDic)
    if (zone) ZoneDic.Set(id, zone->Clone());
  // A map of its own: skin moves while editing leave the live field's skins alone.
  SkinObjectDic.Clear();
  for (const auto& [key, skin] : field->SkinObjectDic)
    if (skin) SkinObjectDic.Set(key, skin->CloneSkin());

  // Objects that walk about on their own: the copy takes where they stand now (or, on a
  // rollback, where they stood when editing began).
  IQmFieldWorld& world = FieldWorldSeam().Get();
  for (const QmFieldFurniture& furniture : world.Furnitures()) {
    rt::Object* object = furniture.object.Get();
    // The unique key is what ties an object in the world to its clone, so an entry with key 0
    // cannot be matched and is passed over.
    if (!object || furniture.kind != eQmFieldObjectKind::Produce_Dynamic || furniture.fieldObjectUniqueKey == 0)
      continue;
    auto working = GetFieldObjectByFieldObjectUniqueKey(furniture.fieldObjectUniqueKey);
    if (!working) continue;
    QmFieldTileState tile;
    if (isRollback) {
      tile = world.RestoreDynamic(object);
    } else {
      // Records the position in the world at the start of editing; a later Init with isRollback
      // gets it back through RestoreDynamic.
      world.BackupDynamic(object);
      tile = world.CurrentTile(object);
    }
    working->baseTileCoord_X = tile.x;
    working->baseTileCoord_Y = tile.y;
    working->isFlip = tile.isFlip;
  }
}

void CDEditModeField::Clear() { SellDic.Clear(); }

void CDEditModeField::ClearAll() {
  CDField::Clear();
  SellDic.Clear();
}

// The object is looked up again by client key, so one that has already left the copy is refused.
// All checks come before the profile is credited, so a refusal changes nothing.
bool CDEditModeField::EditMode_SellFieldObject(const std::shared_ptr<CDFieldObject>& fieldObject, CDProfile& profile) {
  if (!fieldObject) return false;
  auto working = GetFieldObjectByClientKey(fieldObject->FieldObject_ClientKey);
  if (!working) return false;
  const DBC_ItemData* row = working->ItemData();
  if (!row) return false;
  profile.SellPrice(row->SellPriceType, EditModeUnitSellPrice(*row, working->Item_ID));
  RemoveFieldObject(working);
  // Without this entry the difference would report the object as stored instead of sold.
  SellDic.Set(working->FieldObject_ClientKey, working);
  return true;
}

bool CDEditModeField::EditMode_SellSkinItem(const std::shared_ptr<CDSkinItem>& skinItem, CDProfile& profile) {
  if (!skinItem) return false;
  const DBC_ItemData* row = skinItem->ItemData();
  if (!row) return false;
  profile.SellPrice(row->SellPriceType, row->SellPriceValue());
  RemoveSkinItem(skinItem);
  return true;
}

bool CDEditModeField::GetEditMode_ModifiedInfo(FieldObjectDicT& added, FieldObjectDicT& removed,
                                               FieldObjectDicT& sold, FieldObjectDicT& modified) {
  const char* step = "begin";
  try {
    // The reference lets the handler name the phase that threw. After a throw the four maps may be
    // partly filled, and false is also the answer when nothing changed, so read the maps only on
    // true.
    return ModifiedInfoSteps(added, removed, sold, modified, step);
  } catch (const std::exception& e) {
    QmUtil::Fabric_Exception(rt::Format("CDEditModeField.GetEditMode_ModifiedInfo [ step = {0} ]", {std::string(step)}),
                             e.what(), 0);
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox,
                         static_cast<int32_t>(Quenmar::GameData::Ref_MessageBox::Room_Edit_Finish_Failed_Revert));
    return false;
  }
}

bool CDEditModeField::ModifiedInfoSteps(FieldObjectDicT& added, FieldObjectDicT& removed, FieldObjectDicT& sold,
                                        FieldObjectDicT& modified, const char*& step) {
  added.Clear();
  removed.Clear();
  sold.Clear();
  modified.Clear();
  auto live = originalField.lock();
  if (!live) throw std::runtime_error("the live field is gone");

  step = "snapshots";
  // Copies of the maps, not of the objects: the matching below adds to and removes from
  // FieldObjectDic, while the comparison needs the state from before.
  const FieldObjectDicT liveSnapshot = live->FieldObjectDic;
  const FieldObjectDicT workSnapshot = FieldObjectDic;
  const FieldObjectDicT soldSnapshot = SellDic;
  auto isCollect = [](const CDFieldObject& o) { return o.FarmingKind() == eFarmingKind::CollectFarming; };

  step = "live objects";
  // With live keys 1, 2, 3, working keys 1, 4 and sold key 3, object 1 is compared, 2 counts as
  // removed, 4 as added and 3 as sold only.
  for (const auto& [key, liveObject] : liveSnapshot) {
    if (!liveObject || isCollect(*liveObject)) continue;
    if (const auto* working = workSnapshot.Find(key)) {
      if ((*working)->IsModifed(*liveObject)) modified.Set(key, *working);
    } else if (!soldSnapshot.ContainsKey(key)) {
      removed.Set(key, liveObject);
    }
  }

  step = "working objects";
  for (const auto& [key, working] : workSnapshot)
    if (working && !isCollect(*working) && !liveSnapshot.ContainsKey(key)) added.Set(key, working);

  step = "sold objects";
  for (const auto& [key, object] : soldSnapshot) sold.Set(key, object);

  // A stored object and a new one of the same item become a move of the stored object, so the
  // server keeps the object it knows. The move is made on the copy; the live object waits for
  // the server's answer.
  step = "item matching";
  std::vector<std::pair<std::shared_ptr<CDFieldObject>, std::shared_ptr<CDFieldObject>>> pairs;
  for (const auto& [key, n] : added) {
    if (n->FarmingKind() != eFarmingKind::None) continue;
    for (const auto& [rkey, r] : removed) {
      if (r->Item_ID != n->Item_ID || r->FarmingKind() != eFarmingKind::None) continue;
      // The entries in removed are the live field's own objects, so the move needs a fresh object
      // in the working copy, under the same client key, filled from the live one.
      auto recreated = AddFieldObject(r->Item_ID, r->FieldObject_ClientKey, r->Parent_ClientKey, r->isFlip,
                                      r->baseTileCoord_X, r->baseTileCoord_Y);
      r->CopyTo(*recreated);
      pairs.emplace_back(n, recreated);
      // Taking the entry out keeps one stored object from matching two new ones. The loop must end
      // right here, because the map it walks has just changed.
      removed.Remove(rkey);
      break;
    }
  }

  step = "moves";
  rt::OrderedMap<int64_t, std::shared_ptr<CDFieldObject>> rematch;
  for (const auto& [n, r] : pairs) {
    added.Remove(n->FieldObject_ClientKey);
    RemoveFieldObject(n);
    rematch.Set(n->FieldObject_ClientKey, r);
    // CopyTo brings over the new object's state, so the stored object's two keys are saved first
    // and put back afterwards. Stored key 10 at (2,3) and new key 77 at (6,1) end as key 10
    // modified to (6,1), with 77 gone.
    const int64_t clientKey = r->FieldObject_ClientKey;
    const int64_t uniqueKey = r->FieldObject_UniqueKey;
    n->CopyTo(*r);
    r->FieldObject_ClientKey = clientKey;
    r->FieldObject_UniqueKey = uniqueKey;
    modified.Set(clientKey, r);
  }

  step = "parents";
  // Children placed on a replaced object still name its dropped key: a lamp with parent 77 must
  // now point to 10, or its parent would not exist.
  for (const auto& [nKey, r] : rematch) {
    for (auto* dic : {&added, &modified})
      for (const auto& [key, object] : *dic)
        if (object->Parent_ClientKey == nKey) {
          object->Parent_ClientKey = r->FieldObject_ClientKey;
          object->Parent_UniqueKey = r->FieldObject_UniqueKey;
        }
  }
  if (added.Count() > 0 || removed.Count() > 0 || modified.Count() > 0) return true;
  return sold.Count() > 0;
}

bool CDEditModeField::GetEditMode_SkinItem_ModifiedInfo() const {
  try {
    auto live = originalField.lock();
    if (!live) return false;
    for (const auto& zone : live->ZoneList()) {
      const auto* copy = ZoneDic.Find(zone->Zone_ID);
      if (!copy) continue;
      const auto& c = *copy;
      // Only a skin present on both sides with another item id counts as a change; a side without
      // a skin is skipped.
      if (zone->Skin_Floor && c->Skin_Floor && zone->Skin_Floor->Item_ID() != c->Skin_Floor->Item_ID()) return true;
      if (zone->Skin_Wall && c->Skin_Wall && zone->Skin_Wall->Item_ID() != c->Skin_Wall->Item_ID()) return true;
    }
    return FieldWorldSeam().Get().HasPendingSkinMoves();
  } catch (const std::exception&) {
    return false;
  }
}

bool CDEditModeField::RollBackToOriginZoneDic() {
  // Emptied before the live field is locked, so when that field is gone the copy is left without
  // these skins and the answer is still true.
  SkinObjectDic.Clear();
  auto live = originalField.lock();
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!live) return true;
  for (const auto& [id, zone] : live->ZoneDic) {
    for (const auto& skin : {zone->Skin_Wall, zone->Skin_Floor})
      if (skin && skin->Item_ID() >= 1) AddSkinItemToSkinDic(skin->CloneSkin());
    if (!world.HasFieldZone(zone->Zone_ID)) continue;
    for (IQmFieldArea* area : world.GetFieldZoneAreas(zone->Zone_ID)) {
      if (!area) continue;
      const eQmFieldAreaKind kind = area->AreaKind();
      std::string sprite, icon;
      int32_t atlas = 7;
      if (kind == eQmFieldAreaKind::Wall || kind == eQmFieldAreaKind::Floor) {
        atlas = 1;  // the icon atlas
        const auto& skin = kind == eQmFieldAreaKind::Wall ? zone->Skin_Wall : zone->Skin_Floor;
        // Without a valid skin or row the names stay empty and are still set on the area, which
        // clears what an edit had put there.
        if (skin && skin->Item_ID() >= 1)
          if (const DBC_ItemData* row = skin->ItemData()) {
            sprite = row->ResId();
            icon = row->IconId();
            atlas = static_cast<int32_t>(row->AtlasType);
          }
      }
      area->SetAreaSprite(sprite);
      area->SetSlotIcon(kind, atlas, icon);
    }
  }
  return true;
}
