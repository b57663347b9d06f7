/*
 * Carries a harvested plot from its harvest action to its next look, with one remembered Plot per
 * harvest in plots_. PlayHarvest has to come first: it saves the record, tile, status and depth,
 * and the later steps find the plot by its placed pointer or do nothing. PrepareAfterStatus gives
 * the shown object a cloned record and, where the plot stays, places the real record again out of
 * sight. FinishAfterStatus then removes the copy. The fly-outs and the rare effect start from
 * positions saved at the harvest, and RestoreRipe rebuilds the plot from the saved values.
 */
#include "field_overlay/qm_harvest_field.h"

#include <algorithm>

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_farming_link.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/util/qm_util_look.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/world/farm_data.h"
#include "network/qm_key_generator.h"
#include "network/qm_network.h"
#include "runtime/engine/transform.h"
#include "ui_base/kit/qm_effect.h"

namespace {

using Quenmar::GameData::Type_FarmType;
using State = eQmPlacementAnimState;
using DepthOption = QmFieldDepthChecker::eSettingDepthOption;

// The new object of a plot whose template changes stays unseen while the old look plays on.
constexpr rt::Color kHarvestInVisibleColor{1, 1, 1, 0};

QmPlacementObject* Placed(rt::Object* object) { return QmPlacementObject::Of(object); }

void DepthUpdate() {
  QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(DepthOption::Field) |
                                    static_cast<int32_t>(DepthOption::CalculateLayerKind));
}

// A record without a farm and a farm without a data row both give NOFARMTYPE, so the caller
// compares types without a null check.
Type_FarmType FarmTypeOf(const CDFieldObject& record) {
  const std::shared_ptr<CDFarm>& farm = record.HeldFarm();
  const auto* row = farm ? farm->FarmData() : nullptr;
  return row ? row->FarmType : Type_FarmType::NOFARMTYPE;
}

// The real record placed again as an object of its own.
QmPlacementObject* PlaceAgain(const std::shared_ptr<CDFieldObject>& record) {
  // AddFurniture's own result is not used; the object is looked up by client key afterwards. Null
  // means there is no registry or nothing stands under that key.
  ObjectManager* registry = ObjectManager::instance();
  if (!registry) return nullptr;
  registry->AddFurniture(record, false, false);
  return registry->GetFurnitureByClientKey(record->FieldObject_ClientKey);
}

// Key 0 stands for "no copy was made", so a plot's copyKey can be passed in unchecked.
void RemoveByKey(int64_t clientKey, bool immediate) {
  if (ObjectManager* registry = ObjectManager::instance(); registry && clientKey != 0)
    registry->RemoveFurniture(clientKey, immediate);
}

}  // namespace

// Compares addresses and never reads through the pointer. The result points into plots_, so it
// must not be used after Forget has erased the entry.
QmHarvestField::Plot* QmHarvestField::Find(const rt::Object* placed) {
  auto it = std::find_if(plots_.begin(), plots_.end(), [&](const Plot& p) { return p.placed == placed; });
  return it == plots_.end() ? nullptr : &*it;
}

void QmHarvestField::Forget(const rt::Object* placed) {
  std::erase_if(plots_, [&](const Plot& p) { return p.placed == placed; });
}

float QmHarvestField::PlayHarvest(rt::Object* placed, bool removeAfter) {
  QmPlacementObject* object = Placed(placed);
  if (!object || !object->contextData()) return 0.0f;
  // A second harvest of the same object replaces its old entry, so Find cannot meet two plots with
  // one pointer.
  Forget(placed);
  Plot plot;
  plot.placed = placed;
  plot.record = object->contextData();
  plot.recordKey = plot.record->FieldObject_ClientKey;
  // Tile and status are saved by value because PrepareAfterStatus may overwrite both in the shared
  // record; RestoreRipe writes these back.
  plot.tile = {plot.record->baseTileCoord_X, plot.record->baseTileCoord_Y};
  plot.clientStatus = plot.record->ClientStatus();
  plot.gridCentre = object->GridCenterPosition();
  plot.balloonAt = object->BalloonPosition();
  plot.sortingLayer = object->MyLastSortingLayerName;
  plot.startOrder = object->MyStartSortingOrder;
  const Type_FarmType type = FarmTypeOf(*plot.record);
  plot.avatarRetiles = (plot.record->HeldFarm() && (type == Type_FarmType::COLLECTTYPE || type == Type_FarmType::CONSUMETYPE)) ||
                       object->ObjectKind == eQmFieldObjectKind::Produce_Dynamic;
  // With 64 harvests remembered, the 65th drops the one at the front, and the later steps for that
  // object then find no plot.
  plots_.push_back(std::move(plot));
  while (plots_.size() > kRememberedHarvests) plots_.pop_front();

  // The room character's harvest action at the plot, then the plot's own state.
  object->SetAniState(State::Char_Farming_Complete, true, QmPlacementObject::PlayAutoSetting);
  // The duration returned belongs to this state of the plot, not to the character's harvest action
  // started above.
  const State own = removeAfter ? State::Produce_Select_Remove : State::Produce_Select_Complete;
  object->SetAniState(own, false, QmPlacementObject::PlayAutoSetting);
  return object->GetAniDuration(own);
}

bool QmHarvestField::UsesOtherTemplate(rt::Object* placed) const {
  QmPlacementObject* object = Placed(placed);
  if (!object || !object->dbcItemData()) return false;
  // Compares the template the object was built from with the one its item data names now. Missing
  // item data counts as no change.
  return object->LoadedTemplateName != QmUtil::GetFieldObjectPrefabName(object->dbcItemData(), nullptr);
}

void QmHarvestField::MakeCopy(Plot& plot) {
  ObjectManager* registry = ObjectManager::instance();
  if (!registry) return;
  // Must run before the real record is placed again: the shown object moves over to the clone,
  // with a client key of its own, which leaves the record's key free for a new object. copyKey
  // stays 0 if the registry does not take the copy.
  std::shared_ptr<CDFieldObject> copy = plot.record->Clone();
  copy->FieldObject_ClientKey = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(
      QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(), "HarvestDirection");
  copy->FieldObject_UniqueKey = 0;
  copy->SetClientStatus(copy->ClientStatus() | HarvestFarming_Direction);
  if (registry->ApplyContextDataByClientKey(plot.recordKey, copy, false)) plot.copyKey = copy->FieldObject_ClientKey;
}

void QmHarvestField::PrepareAfterStatus(rt::Object* placed, eHarvestAfterStatus status) {
  Plot* plot = Find(placed);
  if (!plot) return;
  switch (status) {
    case eHarvestAfterStatus::Remove:
      MakeCopy(*plot);
      break;
    case eHarvestAfterStatus::Invisible: {
      MakeCopy(*plot);
      QmPlacementObject* again = PlaceAgain(plot->record);
      plot->record->SetClientStatus(plot->record->ClientStatus() | CollectFarm_Need_PosSetting);
      // With a RealEndCoord of (40, 30) the record is parked on tile (39, 29). Without a tile
      // manager or a placed object it keeps its tile.
      if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get(); tiles && again) {
        // The spot waits at the far corner until the next field build finds it a tile.
        plot->record->baseTileCoord_X = tiles->RealEndCoord.x - 1;
        plot->record->baseTileCoord_Y = tiles->RealEndCoord.y - 1;
        // The object was placed with the old tile, so the record is applied again, and the object
        // handed back replaces the pointer.
        if (ObjectManager* registry = ObjectManager::instance()) again = registry->ApplyContextData(again, plot->record, false);
      }
      if (again) again->SetSpriteActive(false);
      DepthUpdate();
      break;
    }
    case eHarvestAfterStatus::ResourceChange: {
      MakeCopy(*plot);
      if (QmPlacementObject* again = PlaceAgain(plot->record)) {
        // The new object takes the saved layer and order of the old look and stays hidden and
        // transparent until FinishAfterStatus shows it.
        again->MyLastSortingLayerName = plot->sortingLayer;
        again->MyStartSortingOrder = plot->startOrder;
        again->SetSpriteActive(false);
        again->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, kHarvestInVisibleColor);
        again->IsIgnoreSetSpriteDepth = true;
      }
      DepthUpdate();
      break;
    }
    default:
      break;
  }
}

void QmHarvestField::FinishAfterStatus(rt::Object* placed, eHarvestAfterStatus status) {
  Plot* plot = Find(placed);
  if (!plot) return;
  plot->showEnded = true;
  ObjectManager* registry = ObjectManager::instance();
  if (!registry) return;
  switch (status) {
    case eHarvestAfterStatus::ResourceChange: {
      // Both objects are looked up again by key, as time has passed since the preparing step.
      // Either may be gone, and each is handled without the other.
      QmPlacementObject* old = registry->GetFurnitureByClientKey(plot->copyKey);
      QmPlacementObject* again = registry->GetFurnitureByClientKey(plot->recordKey);
      if (again) {
        // The room character moves its action over to the new look.
        if (QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler())
          own->Actions().SetFarmingTargetPlacementObject(QmCharacterFarmObjectOf(again));
        // Lifted before SetSpriteDepth, because the preparing step had set it to keep the depth as
        // it was.
        again->IsIgnoreSetSpriteDepth = false;
        int32_t order = old ? old->MyStartSortingOrder : plot->startOrder;
        again->SetSpriteDepth(plot->sortingLayer, order);
        again->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame, rt::Color::White());
        again->SetSpriteActive(true);
      }
      if (old) {
        // The old look drops to order 0 of the same layer, so that it does not cover the new one
        // while its removal, which is not immediate, runs.
        int32_t bottom = 0;
        old->SetSpriteDepth(plot->sortingLayer, bottom);
      }
      RemoveByKey(plot->copyKey, false);
      DepthUpdate();
      break;
    }
    case eHarvestAfterStatus::Remove:
      // Nothing takes this plot's place, so the copy goes at once; the other two statuses remove
      // it with immediate off.
      RemoveByKey(plot->copyKey, true);
      break;
    case eHarvestAfterStatus::Invisible:
      // The real object refreshes its look from its farm before the copy that stood in for it
      // goes.
      if (QmPlacementObject* again = registry->GetFurnitureByClientKey(plot->recordKey)) again->UpdateByFarmingInfo();
      RemoveByKey(plot->copyKey, false);
      break;
    default:
      break;
  }
}

void QmHarvestField::FlyItem(rt::Object* placed, int32_t itemId, int32_t count, int32_t index, int32_t inventoryTotal) {
  Plot* plot = Find(placed);
  QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get();
  if (!plot || !flyOuts) return;
  flyOuts->AddItem(itemId, count, inventoryTotal, index, true, plot->gridCentre);
}

// The tile update below does not depend on the fly-out manager; it needs just the remembered plot.
void QmHarvestField::FlyExp(rt::Object* placed, int32_t reward, int64_t total, int32_t index) {
  Plot* plot = Find(placed);
  if (!plot) return;
  if (QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get())
    flyOuts->AddExp(reward, total, index, true, plot->gridCentre);
  // The avatar stood where the plot was: it takes the tile under it again.
  if (plot->avatarRetiles)
    if (QmObjectHandler* own = QmObjectHandler::GetUniqueRoomChar(QmObjectHandler::eDisplay::MyChar))
      if (QmObjectChar* body = own->CharObj()) body->SetTileCoordByPosition();
}

void QmHarvestField::RareEffect(rt::Object* placed) {
  Plot* plot = Find(placed);
  if (!plot || !QmEffectPool::IsInstancing()) return;
  QmEffectPool::Get()->Spawn_Effect(eQmCommonEffect::HarvestRareGet, plot->balloonAt, rt::Quaternion::Identity(),
                                    rt::Vector3::One(), false);
}

void QmHarvestField::RestoreRipe(rt::Object* placed) {
  Plot* plot = Find(placed);
  if (!plot) return;
  if (plot->copyKey == 0) {
    // The plot kept its own object: its complete farm shows the ripe crop by itself.
    Forget(placed);
    return;
  }
  // Whatever the show made goes; the real record, back on its tile, is placed once more and shows
  // its ripe crop (its farm is complete again).
  RemoveByKey(plot->copyKey, true);
  // Both keys are cleared before PlaceAgain, which looks the new object up under the record's key
  // and could otherwise find the old one.
  RemoveByKey(plot->recordKey, true);
  // Tile and status go back before the record is placed, since the new object is built from them.
  plot->record->baseTileCoord_X = plot->tile.x;
  plot->record->baseTileCoord_Y = plot->tile.y;
  plot->record->SetClientStatus(plot->clientStatus);
  if (QmPlacementObject* again = PlaceAgain(plot->record)) again->UpdateByFarmingInfo();
  DepthUpdate();
  // Comes last because plot points into the entry erased here.
  Forget(placed);
}
