/*
 * Decides which balloons stand over the home's placed objects and zones and hands them to the
 * balloon panel. Most Setting methods flag a kind's balloons for removal, add those still due and
 * sweep the rest; the Add methods hold the conditions for a single object and can also be called
 * alone. SettingFieldBalloons runs most passes inside InOneRefresh, where they share one list of
 * objects through refresh_ and end in one depth pass. Object balloons are keyed by the record's
 * client key, zone balloons by the zone id.
 */
#include "field_overlay/qm_home_balloons.h"

#include <string>
#include <type_traits>

#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_field.h"
#include "context/expedition/cd_air_balloon.h"
#include "context/expedition/cd_voyage.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/home/cd_home.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "foundation/debug/qm_layers.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/balloon_icon_type.h"
#include "gamedata/world/farm_data.h"
#include "network/qm_server_constants.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"

namespace {

using K = QmBalloonKind;
using Quenmar::GameData::DBC_BalloonIconType;
using Quenmar::GameData::DBC_CraftType;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_UiLinkType;
using Quenmar::GameData::Ref_CraftType;
using Quenmar::GameData::Ref_UiLinkType;

// With 9 NPCs summoned a free object still offers a summon; with 10 it does not.
constexpr int32_t kSummonNpcMaxCount = 10;
// The field whose zones open otherwise, and the zone that is never edited.
constexpr int32_t kFieldWithoutZoneOpening = 200;
constexpr int32_t kZoneWithoutEditBalloon = 11;

// Passes null through, so a non-null item also proves that the record exists. Callers rely on this
// when they read data after testing just the item.
const DBC_ItemData* ItemOf(const CDFieldObject* data) { return data ? data->ItemData() : nullptr; }

bool IsWardrobe(const DBC_ItemData& item) { return item.UiLinkType == Ref_UiLinkType::WARDROBE; }

std::shared_ptr<CDField> CurrentField() {
  CDUser* user = ClientData::MyUser();
  return user && user->Home ? user->Home->CurrentField() : nullptr;
}

}  // namespace

// ---- the field set-up

template <typename Passes>
bool QmHomeBalloons::InOneRefresh(const CDField* field, Passes&& passes) {
  // Lives on this stack frame while refresh_ points at it. Without a field its list stays empty
  // and its field null, so no pass takes the list for its own.
  Refresh refresh;
  if (field) {
    refresh.field = field;
    refresh.placed = CollectPlaced(*field);
  }
  // Clears refresh_ on every way out, an exception included, so it never points at a dead frame.
  // Calls must not be nested: the inner one would clear the outer one's refresh.
  struct Scope {
    QmHomeBalloons& self;
    ~Scope() { self.refresh_ = nullptr; }
  } scope{*this};
  refresh_ = &refresh;
  passes();
  return refresh.depthAsked;
}

void QmHomeBalloons::SettingFieldBalloons(const CDField* field, bool hidden, bool isEditMode, bool isFriendVisit,
                                          bool isNpcVisit, bool isEditField) {
  // The passes below share one walk of the field's placed objects and one depth pass (run
  // before the expeditions', where the last of theirs ran): a balloon's depth is read only
  // after the refresh.
  const bool depthAsked = InOneRefresh(field, [&] {
    SettingZoneOpenBalloon(field, hidden);
    SettingFarmingBalloon(field, hidden);
    SettingUILinkBalloon(field, hidden);
    SettingUpgradeObjectBalloon(field, hidden, isNpcVisit);
    // Balloons of this kind are just shown or hidden here, as the mailbox ones below are; neither
    // kind is built or swept in this refresh.
    panel_.SetActiveBalloonAll(K::PETBUFFGETITEM, !hidden);
    // The new mail waits in the own mailbox: its balloon keeps its record but not over a
    // friend's home, the plaza or the guild square, where nothing of the own home stands.
    panel_.SetActiveBalloonAll(K::MAILBOXNEW, !isFriendVisit && !InSharedSpace());
    SettingFieldObjectBalloon(field, isFriendVisit, isEditField);
    SettingMarketBalloon(field, isFriendVisit);
    SettingSummonNPCBalloon(field, hidden);
    SettingAmpouleBalloon(field, hidden);
    SettingHottimeEventBalloon(hidden);
  });
  if (depthAsked) QmBalloonDepthPass("QmUIPanelFieldBalloon.SettingHottimeEventBalloon");
  // Runs after refresh_ is cleared, so an expedition balloon added here triggers its depth pass at
  // once.
  SettingExploreBalloons(isEditMode);
}

void QmHomeBalloons::SettingFieldIconBalloons() {
  std::shared_ptr<CDField> field = CurrentField();
  // Elsewhere the option changes nothing, and the next field set-up reads it anyway.
  if (!field || !OwnHome() || FieldWorldSeam().Get().IsEditMode()) return;
  // These are the three passes whose balloons depend on the icon option. Their wish for a depth
  // pass is not relied on: with the icons off, the summon pass returns before asking.
  InOneRefresh(field.get(), [&] {
    SettingUILinkBalloon(field.get(), false);
    SettingUpgradeObjectBalloon(field.get(), false, false);
    SettingSummonNPCBalloon(field.get(), false);
  });
  // Balloons shown again take their places in the depth order.
  QmBalloonDepthPass("QmUIPanelFieldBalloon.SettingFieldIconBalloons");
}

// ---- shared pieces

std::shared_ptr<CDFieldObject> QmHomeBalloons::DataOf(rt::Object* placed) const {
  // A destroyed engine object gives no record, and the Add methods then make no balloon.
  return rt::IsAlive(placed) ? FieldWorldSeam().Get().PlacedFieldObject(placed) : nullptr;
}

rt::Ref<rt::Object> QmHomeBalloons::PlacedOf(const CDFieldObject& object) const {
  return FieldWorldSeam().Get().GetFurnitureByClientKey(object.FieldObject_ClientKey);
}

// Walks the field's records, not the engine objects: a record with nothing placed for it is left
// out. An entry's data may still be null, so the visits have to allow for that.
std::vector<QmHomeBalloons::Placed> QmHomeBalloons::CollectPlaced(const CDField& field) const {
  std::vector<Placed> list;
  list.reserve(static_cast<size_t>(field.FieldObjectDic.Count()));
  IQmBalloonPlacedObjects& objects = BalloonPlacedObjectsSeam().Get();
  for (const auto& [key, object] : field.FieldObjectDic) {
    if (!object) continue;
    rt::Ref<rt::Object> placed = PlacedOf(*object);
    if (!placed) continue;
    // Lock and record are read while placed still holds the object, as it is moved into the entry
    // below.
    const bool locked = objects.IsLocked(placed.Get());
    std::shared_ptr<CDFieldObject> data = DataOf(placed.Get());
    list.push_back({std::move(placed), std::move(data), locked});
  }
  return list;
}

template <typename Visit>
void QmHomeBalloons::ForEachPlaced(const CDField& field, bool withLocked, Visit&& visit) {
  std::vector<Placed> own;
  const std::vector<Placed>* list = &own;
  // The shared list serves just the field it was collected from, compared by address. Any other
  // field, or a call outside a refresh, gets a fresh walk.
  if (refresh_ && refresh_->field == &field)
    list = &refresh_->placed;
  else
    own = CollectPlaced(field);
  for (const Placed& placed : *list) {
    // The shared list can be older than this visit, so the object is tested again.
    if (!placed.object || (!withLocked && placed.locked)) continue;
    // A visit that returns bool can end the walk with false, as the market pass does at its first
    // stall; a visit that returns nothing sees the whole list.
    if constexpr (std::is_same_v<std::invoke_result_t<Visit&, rt::Object*, CDFieldObject*>, bool>) {
      if (!visit(placed.object.Get(), placed.data.get())) return;  // the visit asked to stop
    } else {
      visit(placed.object.Get(), placed.data.get());
    }
  }
}

// Inside a refresh the call just leaves a note and its reason is dropped, so the farming, summon
// and ampoule passes together cost one depth pass. Outside a refresh the pass runs at once.
void QmHomeBalloons::Depth(const char* reason) {
  if (refresh_)
    refresh_->depthAsked = true;
  else
    QmBalloonDepthPass(reason);
}

bool QmHomeBalloons::FieldIconOff() { return !QmLocalOptionStore::Get().GameOption().Field_Icon_ON(); }

// The field type is asked for only when there is an object manager; without one this is not the
// own home.
bool QmHomeBalloons::OwnHome() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.HasObjectManager() && world.CurFieldType() == FieldType::Dovrel;
}

bool QmHomeBalloons::InSharedSpace() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  const FieldType type = world.HasObjectManager() ? world.CurFieldType() : FieldType::None;
  return type == FieldType::Square || type == FieldType::Association;
}

QmHomeBalloons::Record QmHomeBalloons::AddAt(QmBalloonKind kind, int64_t key, rt::Vector3 point, bool showAction,
                                             bool withTap) {
  // The callbacks capture this pointer and not the balloons object, so the panel must live as long
  // as a balloon can still call them.
  QmUIPanelFieldBalloon* panel = &panel_;
  // Stays empty without withTap, which gives a balloon that does not react to a tap, such as the
  // INVENFREE one.
  QmUIFieldBalloon::_OnClick tap;
  if (withTap) tap = [panel](K k, int64_t id) { panel->OnClick_DefaultBalloonIcon(k, id); };
  return panel_.AddBalloon(kind, key, QmGameLayer::Field(), point,
                           showAction ? QmUIPanelFieldBalloon::eTweenSelfState::Enable
                                      : QmUIPanelFieldBalloon::eTweenSelfState::Loop,
                           std::move(tap), nullptr,
                           [panel](K k, int64_t id) { panel->OnTweenDisable_DefaultBalloonIcon(k, id); }, false);
}

QmHomeBalloons::Record QmHomeBalloons::AddObjectBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction) {
  // The temporary shared pointer lives until the call returns, so the raw record stays valid
  // inside. Passes that already hold the record from the walk call the other overload and save
  // this lookup.
  return AddObjectBalloon(kind, placed, DataOf(placed).get(), showAction);
}

QmHomeBalloons::Record QmHomeBalloons::AddObjectBalloon(QmBalloonKind kind, rt::Object* placed, CDFieldObject* data,
                                                        bool showAction) {
  // The record supplies the balloon's key, so without it there is nothing to file the balloon
  // under.
  if (!data) return nullptr;
  IQmBalloonPlacedObjects& objects = BalloonPlacedObjectsSeam().Get();
  Record record = AddAt(kind, data->FieldObject_ClientKey, objects.BalloonPosition(placed), showAction, true);
  // If the panel gives no record, this call takes the old link off the object.
  objects.LinkBalloon(placed, record);
  return record;
}

void QmHomeBalloons::AddBasicBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction) {
  AddBasicBalloon(kind, placed, DataOf(placed).get(), showAction);
}

void QmHomeBalloons::AddBasicBalloon(QmBalloonKind kind, rt::Object* placed, CDFieldObject* data, bool showAction) {
  if (!data) return;
  Record record = AddObjectBalloon(kind, placed, data, showAction);
  QmUIFieldBalloon* widget = record ? record->Balloon.Get() : nullptr;
  if (!widget) return;
  // The password is looked at for the two friend food kinds alone; a CLEANFOOD balloon shows no
  // lock even if the record has one.
  const bool food = kind == K::FRIENDFOOD || kind == K::FRIENDCASHFOOD;
  const bool locked = food && data->IsHavePassword;
  if (locked) widget->SetFoodLockIconImage(CDFoodPassword::FoodLockColorIconPath(data->FoodPasswordColor));
  // Called with false as well, so a widget that showed a lock before loses it.
  widget->HaveFoodPassword(locked);
  // Without a table row, or with an empty medium icon, the widget keeps the picture it has.
  const DBC_BalloonIconType* row = DBC_BalloonIconType::GetData(kind, false);
  if (row && !row->MediumIcon().empty()) widget->SetIconImage(row->MediumIcon());
}

void QmHomeBalloons::AddDefaultBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction) {
  if (!FieldWorldSeam().Get().IsEditMode()) AddBasicBalloon(kind, placed, showAction);
}

// ---- UI links

void QmHomeBalloons::SettingUILinkBalloon(const CDField* field, bool isEditMode) {
  // The flag marks every UI_LINK balloon as due to go, adding one again keeps it, and
  // DoRemoveByFlag drops the rest. With no field or in edit mode nothing is added, so the same
  // steps clear the whole kind.
  panel_.SetRemoveFlagAll(K::UI_LINK);
  if (field && !isEditMode)
    ForEachPlaced(*field, true, [&](rt::Object* placed, CDFieldObject* data) { AddUILinkBalloon(placed, data, false); });
  panel_.DoRemoveByFlag(K::UI_LINK);
}

QmHomeBalloons::Record QmHomeBalloons::AddUILinkBalloon(rt::Object* placed, bool showAction) {
  return AddUILinkBalloon(placed, DataOf(placed).get(), showAction);
}

QmHomeBalloons::Record QmHomeBalloons::AddUILinkBalloon(rt::Object* placed, CDFieldObject* data, bool showAction) {
  const DBC_ItemData* item = ItemOf(data);
  if (!item) return nullptr;
  const DBC_UiLinkType* link = DBC_UiLinkType::GetData(item->UiLinkType, false);
  if (!link || link->BalloonIconName().empty()) return nullptr;
  // The icon option hides just summoning objects and wardrobes, and just in the own home; links of
  // other items, and those in other fields, stay.
  if (OwnHome() && FieldIconOff() && (item->IsSummonNpc() || IsWardrobe(*item))) return nullptr;
  IQmBalloonPlacedObjects& objects = BalloonPlacedObjectsSeam().Get();
  Record record = AddAt(K::UI_LINK, data->FieldObject_ClientKey, objects.BalloonPosition(placed), showAction, true);
  auto* widget = record ? dynamic_cast<QmUIUILinkBalloon*>(record->Balloon.Get()) : nullptr;
  // Without its widget the record stays unlinked: nothing over the object to keep in depth order.
  if (!widget) return record;
  objects.LinkBalloon(placed, record);
  widget->SetIconImage(link->BalloonIconName());
  // UI links use the crafting widget too and have no upgrade to show, so they stay in its normal
  // state.
  widget->SetState(eQmUISubState::Balloon_Crafting_Normal);
  return record;
}

// ---- crafting and upgrades

void QmHomeBalloons::SettingUpgradeObjectBalloon(const CDField* field, bool isEditMode, bool isNpcVisit) {
  panel_.SetRemoveFlagAll(K::CRAFTING);
  // Edit mode clears the crafting balloons except during an NPC visit: edit on and visit off adds
  // none, while edit on and visit on adds them as usual.
  if (field && !(isEditMode && !isNpcVisit))
    ForEachPlaced(*field, true, [&](rt::Object* placed, CDFieldObject* data) {
      AddCraftingBalloon(placed, data, false, isNpcVisit);
    });
  panel_.DoRemoveByFlag(K::CRAFTING);
}

void QmHomeBalloons::CheckUpgradeBalloon(const CDFieldObject& object, bool isNpcVisit) {
  if (rt::Ref<rt::Object> placed = PlacedOf(object)) AddCraftingBalloon(placed.Get(), false, isNpcVisit);
}

QmHomeBalloons::Record QmHomeBalloons::AddCraftingBalloon(rt::Object* placed, bool showAction, bool isNpcVisit) {
  return AddCraftingBalloon(placed, DataOf(placed).get(), showAction, isNpcVisit);
}

QmHomeBalloons::Record QmHomeBalloons::AddCraftingBalloon(rt::Object* placed, CDFieldObject* data, bool showAction,
                                                          bool isNpcVisit) {
  if (!data) return nullptr;
  std::string icon;
  // The first spot with a known craft type decides the icon. With an unknown type in the first
  // spot and a known one in the second, the second's icon is used; if that name is empty there is
  // no balloon, even if a third spot has one.
  for (const QmBalloonCraftSpot& spot : BalloonCraftSpotsSeam().Get()(placed)) {
    // During an NPC visit a spot that crafts nothing ends the search for the whole object, unless
    // an earlier spot already gave the icon.
    if (isNpcVisit && spot.craftObjItemId == 0) return nullptr;
    const DBC_CraftType* craft = DBC_CraftType::GetData(static_cast<Ref_CraftType>(spot.craftingType), false);
    if (!craft) continue;
    icon = craft->BalloonIconName();
    break;
  }
  if (icon.empty()) return nullptr;
  const DBC_ItemData* item = ItemOf(data);
  if (OwnHome() && FieldIconOff() && item) {
    // The range test relies on the enum's order: craft types from WOODENCRAFTING to ALCHEMY, both
    // included, lose their balloon while the icon option is off. An upgrade that is ready, running
    // or finished keeps it, so that it can still be seen.
    const int32_t craft = static_cast<int32_t>(item->CraftObjType);
    const bool idleCraft = craft >= static_cast<int32_t>(Ref_CraftType::WOODENCRAFTING) &&
                           craft <= static_cast<int32_t>(Ref_CraftType::ALCHEMY) &&
                           data->UpgradeState() == FieldObjectState_None;
    if (idleCraft || item->IsSummonNpc() || IsWardrobe(*item)) return nullptr;
  }
  Record record = AddObjectBalloon(K::CRAFTING, placed, data, showAction);
  auto* widget = record ? dynamic_cast<QmUIUILinkBalloon*>(record->Balloon.Get()) : nullptr;
  if (!widget) return record;
  widget->SetIconImage(icon);
  eQmUISubState state = eQmUISubState::Balloon_Crafting_Normal;
  // Items that cannot be upgraded, and records without item data, keep the normal state whatever
  // UpgradeState says.
  if (item && item->Upgradeable()) {
    switch (data->UpgradeState()) {
      case UpgradeReady: state = eQmUISubState::Balloon_Crafting_Upgrade; break;
      case UpgradeProgress: state = eQmUISubState::Balloon_Crafting_Progress; break;
      case UpgradeFinish: state = eQmUISubState::Balloon_Crafting_Complete; break;
      default: break;
    }
  }
  widget->SetState(state);
  return record;
}

void QmHomeBalloons::SettingUpgradeProgressBalloon(const CDFieldObject& object, bool isRemoveOnly, bool isForceAdd) {
  const int64_t key = object.FieldObject_ClientKey;
  // Read before the removal below, which would erase the answer.
  const bool had = panel_.GetBalloonInfo(K::UPGRADEPROGRESS, key) != nullptr;
  if (had && isForceAdd) return;
  // Removes the kind for all objects, so at most one progress balloon is open. The call works as a
  // toggle: the first one for an object closes any other and opens its own, a second one for the
  // same object just closes it. With isForceAdd an open one is left alone.
  panel_.RemoveBalloon(K::UPGRADEPROGRESS);
  if (had || isRemoveOnly) return;
  rt::Ref<rt::Object> placed = PlacedOf(object);
  if (!placed) return;
  // The crafting balloon of the same object makes room; ChangeUpgradeProgressToFinish adds it
  // again.
  panel_.RemoveBalloon(K::CRAFTING, key);
  panel_.AddBalloon(K::UPGRADEPROGRESS, key, QmGameLayer::Field(),
                    BalloonPlacedObjectsSeam().Get().BalloonPosition(placed.Get()),
                    QmUIPanelFieldBalloon::eTweenSelfState::Enable, nullptr, nullptr, nullptr, false);
}

void QmHomeBalloons::ChangeUpgradeProgressToFinish(const CDFieldObject& object) {
  panel_.RemoveBalloon(K::UPGRADEPROGRESS, object.FieldObject_ClientKey);
  // The new crafting balloon takes its state from the record, so UpgradeState must already be
  // UpgradeFinish for the complete look to appear.
  if (rt::Ref<rt::Object> placed = PlacedOf(object)) AddCraftingBalloon(placed.Get(), true, false);
}

// ---- farms and ampoules

void QmHomeBalloons::SettingFarmingBalloon(const CDField* field, bool isEditMode) {
  panel_.SetRemoveFlagAll(K::FARMINGRESULT);
  // Objects in locked zones are left out here, unlike in the UI link and crafting passes.
  if (field && !isEditMode)
    ForEachPlaced(*field, false, [&](rt::Object* placed, CDFieldObject* data) { AddFarmingBalloon(placed, data, false); });
  panel_.DoRemoveByFlag(K::FARMINGRESULT);
  Depth("QmUIPanelFieldBalloon.SettingFarmingBalloon");
}

void QmHomeBalloons::AddFarmingBalloon(rt::Object* placed, bool showAction) {
  AddFarmingBalloon(placed, DataOf(placed).get(), showAction);
}

void QmHomeBalloons::AddFarmingBalloon(rt::Object* placed, CDFieldObject* data, bool showAction) {
  // Tested here as well as in the pass above, because this method can be called for a single
  // object.
  if (FieldWorldSeam().Get().IsEditMode()) return;
  std::shared_ptr<CDFarm> farm = data ? data->CurrentFarm() : nullptr;
  if (!farm) return;
  const std::optional<std::string> icon = farm->FarmIconName();
  const DBC_ItemData* item = ItemOf(data);
  // A ripe crop needs all of these: an icon name, a complete farm, and an item that allows a
  // balloon. Since item is tested, data is known to exist from here on.
  if (!icon || icon->empty() || !farm->StatusIsComplete() || !item || !item->BalloonShow()) return;
  Record record = AddObjectBalloon(K::FARMINGRESULT, placed, data, showAction);
  if (record && record->Balloon) record->Balloon->SetIconImage(*icon);
}

void QmHomeBalloons::RemoveFarmingBalloon(rt::Object* placed) {
  // The balloon's key comes from the record. If the object is already dead nothing is removed
  // here, and the balloon waits for the next SettingFarmingBalloon to sweep it.
  if (std::shared_ptr<CDFieldObject> data = DataOf(placed))
    panel_.RemoveBalloon(K::FARMINGRESULT, data->FieldObject_ClientKey);
}

void QmHomeBalloons::SettingAmpouleBalloon(const CDField* field, bool isEditMode) {
  panel_.SetRemoveFlagAll(K::AMPOULE);
  if (field && !isEditMode)
    ForEachPlaced(*field, false, [&](rt::Object* placed, CDFieldObject* data) {
      if (data && data->CurrentFarm()) AddAmpouleBalloon(placed, data, false, false);
    });
  panel_.DoRemoveByFlag(K::AMPOULE);
  Depth("QmUIPanelFieldBalloon.SettingAmpouleBalloon");
}

void QmHomeBalloons::AddAmpouleBalloon(rt::Object* placed, bool showAction, bool forceAdd) {
  AddAmpouleBalloon(placed, DataOf(placed).get(), showAction, forceAdd);
}

void QmHomeBalloons::AddAmpouleBalloon(rt::Object* placed, CDFieldObject* data, bool showAction, bool forceAdd) {
  std::shared_ptr<CDFarm> farm = data ? data->CurrentFarm() : nullptr;
  if (!farm) return;
  // forceAdd skips both the ampoule and the growth test but still needs a farm. A farm in Produce1
  // with ampoule id 0 gets its balloon only when forced.
  if (!forceAdd && !(farm->AmpouleItem_ID() > 0 && (farm->StatusIsProduce1() || farm->StatusIsProduce2()))) return;
  AddObjectBalloon(K::AMPOULE, placed, data, showAction);
}

void QmHomeBalloons::RemoveAmpouleBalloon(rt::Object* placed) {
  if (std::shared_ptr<CDFieldObject> data = DataOf(placed))
    panel_.RemoveBalloon(K::AMPOULE, data->FieldObject_ClientKey);
}

// ---- summoning objects

void QmHomeBalloons::SettingSummonNPCBalloon(const CDField* field, bool isEditMode) {
  panel_.SetRemoveFlagAll(K::SUMMONNPC);
  panel_.SetRemoveFlagAll(K::UNSUMMONNPC);
  // Swept before anything is added, unlike in the other passes. An object can change from one kind
  // to the other, and the early returns below must leave no old balloon behind.
  panel_.DoRemoveByFlag(K::SUMMONNPC);
  panel_.DoRemoveByFlag(K::UNSUMMONNPC);
  if (!field || isEditMode) return;
  if (FieldIconOff()) return;
  IQmBalloonNPCs& npcs = BalloonNPCsSeam().Get();
  IQmBalloonPlacedObjects& objects = BalloonPlacedObjectsSeam().Get();
  ForEachPlaced(*field, true, [&](rt::Object* placed, CDFieldObject* data) {
    const DBC_ItemData* item = ItemOf(data);
    if (!item || !item->IsSummonNpc()) return;
    // With no NPC out at all, only objects in open zones offer a summon; once NPCs are out a
    // free object offers it wherever it stands.
    if (!npcs.AnySpawned()) {
      // This branch also covers objects that summon nobody now; the unsummon balloon needs at
      // least one NPC out.
      if (!objects.IsLocked(placed)) AddBasicBalloon(K::SUMMONNPC, placed, data, false);
      return;
    }
    int32_t out = 0;
    // An NPC that is both summoned and out as a visitor counts twice, which does no harm, as only
    // zero or not zero matters.
    for (int32_t npcId : item->SummonNpcIdArray) out += (npcs.IsSummoned(npcId) ? 1 : 0) + (npcs.CheckNPCSpawned(npcId) ? 1 : 0);
    // Say an object's NPCs are both at home and 4 are summoned elsewhere: it offers a summon. With
    // 10 summoned, or with one of its own out, it falls to the next test and gets the unsummon
    // balloon just if its own NPC is out.
    if (out == 0 && npcs.SummonedCount() < kSummonNpcMaxCount)
      AddBasicBalloon(K::SUMMONNPC, placed, data, false);
    else if (objects.IsSpawnedSummonNPC(placed))
      AddBasicBalloon(K::UNSUMMONNPC, placed, data, false);
  });
  Depth("QmUIPanelFieldBalloon.SettingSummonNPCBalloon");
}

bool QmHomeBalloons::AddSummonNPCBalloon(rt::Object* placed, bool showAction, QmBalloonKind kind) {
  std::shared_ptr<CDFieldObject> data = DataOf(placed);
  const DBC_ItemData* item = ItemOf(data.get());
  if (item && item->IsSummonNpc()) AddBasicBalloon(kind, placed, showAction);
  return false;
}

void QmHomeBalloons::UpdateSummonNPCBalloon() {
  std::shared_ptr<CDField> field = CurrentField();
  if (field && !FieldWorldSeam().Get().IsEditMode()) SettingSummonNPCBalloon(field.get(), false);
  // Asked for here too, since the call above returns without asking when the icons are off.
  Depth("QmUIPanelFieldBalloon.SettingSummonNPCBalloon");
}

// ---- item-finding marks

void QmHomeBalloons::SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& objects) {
  panel_.SetRemoveFlagAll(K::NOTARGETUSEITEM);
  IQmBalloonPlacedObjects& placedObjects = BalloonPlacedObjectsSeam().Get();
  for (const auto& object : objects) {
    // A null entry, or a record with nothing placed for it, is skipped, so the caller's list need
    // not be filtered first.
    rt::Ref<rt::Object> placed = object ? PlacedOf(*object) : rt::Ref<rt::Object>();
    // These marks open with the Enable tween, while the shortcut marks below start in the Loop
    // state.
    if (placed && !placedObjects.IsLocked(placed.Get())) AddNoTargetUseItemBalloon(placed.Get(), true);
  }
  panel_.DoRemoveByFlag(K::NOTARGETUSEITEM);
  Depth("QmUIPanelFieldBalloon.SettingObjectXBalloon");
}

void QmHomeBalloons::AddNoTargetUseItemBalloon(rt::Object* placed, bool showAction) {
  if (!FieldWorldSeam().Get().IsEditMode()) AddObjectBalloon(K::NOTARGETUSEITEM, placed, showAction);
}

void QmHomeBalloons::SettingShortCutBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& objects) {
  panel_.SetRemoveFlagAll(K::SHORTCUT);
  IQmBalloonPlacedObjects& placedObjects = BalloonPlacedObjectsSeam().Get();
  for (const auto& object : objects) {
    rt::Ref<rt::Object> placed = object ? PlacedOf(*object) : rt::Ref<rt::Object>();
    if (placed && !placedObjects.IsLocked(placed.Get())) AddShortCutBalloon(placed.Get(), false);
  }
  panel_.DoRemoveByFlag(K::SHORTCUT);
  Depth("QmUIPanelFieldBalloon.SettingShortCutBalloon");
}

void QmHomeBalloons::AddShortCutBalloon(rt::Object* placed, bool showAction) {
  if (!FieldWorldSeam().Get().IsEditMode()) AddObjectBalloon(K::SHORTCUT, placed, showAction);
}

// ---- the request board's event and the mailbox

void QmHomeBalloons::SettingHottimeEventBalloon(bool isEditMode) {
  panel_.SetRemoveFlagAll(K::HOTTIMEEVENT);
  IQmFieldWorld& world = FieldWorldSeam().Get();
  const FieldType type = world.HasObjectManager() ? world.CurFieldType() : FieldType::None;
  CDRequest* request = CDRequest::Get();
  std::shared_ptr<CDField> field = CurrentField();
  // The event balloon belongs to the own home and the square; with any of these conditions
  // missing, the sweep at the end clears an old one.
  if (!isEditMode && (type == FieldType::Dovrel || type == FieldType::Square) && request && request->EnableEvent() &&
      field) {
    std::shared_ptr<CDFieldObject> board =
        field->GetFieldObjectsByUILinkeType(static_cast<int32_t>(Ref_UiLinkType::REQUESTBOARD));
    // The board is matched by its unique key, so a key of 0 is not searched for: temporary objects
    // such as the harvest copies carry 0 too and could be taken for the board.
    if (board && board->FieldObject_UniqueKey > 0)
      for (const rt::Ref<rt::Object>& placed : world.PlacedFurnitures()) {
        std::shared_ptr<CDFieldObject> data = DataOf(placed.Get());
        if (data && data->FieldObject_UniqueKey == board->FieldObject_UniqueKey) {
          AddHottimeEventBalloon(placed.Get(), false);
          break;
        }
      }
  }
  panel_.DoRemoveByFlag(K::HOTTIMEEVENT);
  Depth("QmUIPanelFieldBalloon.SettingHottimeEventBalloon");
}

void QmHomeBalloons::AddHottimeEventBalloon(rt::Object* placed, bool showAction) {
  AddObjectBalloon(K::HOTTIMEEVENT, placed, showAction);
}

void QmHomeBalloons::ShowNewMailBalloon() {
  std::shared_ptr<CDField> field = CurrentField();
  std::shared_ptr<CDFieldObject> mailbox =
      field ? field->GetFieldObjectsByUILinkeType(static_cast<int32_t>(Ref_UiLinkType::MAILBOX)) : nullptr;
  if (!mailbox) return;
  // Adds without flagging or sweeping, so a mail balloon already there is not cleared by this
  // call. In edit mode AddDefaultBalloon adds nothing.
  if (rt::Ref<rt::Object> placed = PlacedOf(*mailbox)) AddDefaultBalloon(K::MAILBOXNEW, placed.Get(), false);
}

// ---- edit mode and zones

void QmHomeBalloons::SettingInvenFreeBalloon(bool isForceHideFree) {
  panel_.SetRemoveFlagAll(K::INVENFREE);
  CDEditMode* edit = CDEditMode::Get();
  if (!isForceHideFree && edit && edit->EditField) {
    // An object without item data counts as taking a slot and so gets no mark.
    const auto takesNoSlot = [this](rt::Object* placed) {
      const DBC_ItemData* item = ItemOf(DataOf(placed).get());
      return item && !item->UseSlot();
    };
    for (const auto& [key, object] : edit->EditField->FieldObjectDic) {
      rt::Ref<rt::Object> placed = object ? PlacedOf(*object) : rt::Ref<rt::Object>();
      if (placed && takesNoSlot(placed.Get())) AddInvenFreeBalloon(placed.Get(), false);
    }
    // The dragged object is asked for separately, so it is marked even when the edit field's list
    // does not hold it.
    if (rt::Object* dragged = QmBalloonAttachedObject(); dragged && takesNoSlot(dragged))
      AddInvenFreeBalloon(dragged, false);
  }
  panel_.DoRemoveByFlag(K::INVENFREE);
}

QmHomeBalloons::Record QmHomeBalloons::AddInvenFreeBalloon(rt::Object* placed, bool showAction) {
  std::shared_ptr<CDFieldObject> data = DataOf(placed);
  if (!data) return nullptr;
  IQmBalloonPlacedObjects& objects = BalloonPlacedObjectsSeam().Get();
  // Stands at the centre of the picture rather than at the usual balloon point, and takes no tap.
  Record record = AddAt(K::INVENFREE, data->FieldObject_ClientKey, objects.RendererCenter(placed), showAction, false);
  objects.LinkBalloon(placed, record);
  return record;
}

namespace {
// A zone without an object puts its balloon at the origin.
rt::Vector3 ZonePoint(rt::GameObject* zone) { return zone ? zone->GetTransform()->Position() : rt::Vector3{}; }
}  // namespace

void QmHomeBalloons::SettingZoneOpenBalloon(const CDField* field, bool isEditMode) {
  panel_.SetRemoveFlagAll(K::ZONEOPEN);
  if (!isEditMode && QmBalloonHasTileMap() && field && field->Field_ID != kFieldWithoutZoneOpening) {
    QmUIPanelFieldBalloon* panel = &panel_;
    for (const std::shared_ptr<CDZone>& zone : field->ZoneList()) {
      // Only zones in the Closed state offer opening. The balloon's key is the zone id, which may
      // equal some object's client key without a clash, because the panel looks balloons up by
      // kind and key.
      if (!zone || zone->ZoneState != eQmZoneState::Closed) continue;
      panel_.AddBalloon(K::ZONEOPEN, zone->Zone_ID, QmGameLayer::Field(), ZonePoint(QmBalloonZoneObject(zone->Zone_ID)),
                        QmUIPanelFieldBalloon::eTweenSelfState::Loop,
                        [panel](K k, int64_t id) { panel->OnClick_OpenZone(k, id); }, nullptr,
                        [panel](K k, int64_t id) { panel->OnTweenDisable_DefaultBalloonIcon(k, id); }, false);
    }
  }
  panel_.DoRemoveByFlag(K::ZONEOPEN);
}

std::vector<QmUIZoneEditFieldBalloon*> QmHomeBalloons::SettingZoneEditBalloon(const CDField* field, bool isEditMode) {
  panel_.SetRemoveFlagAll(K::EDITMODE_ZONE);
  std::vector<QmUIZoneEditFieldBalloon*> list;
  // The counterpart of the zone opening pass: it needs edit mode on, and it takes opened zones
  // where the other takes closed ones.
  if (QmBalloonHasTileMap() && isEditMode && field) {
    QmUIPanelFieldBalloon* panel = &panel_;
    for (const std::shared_ptr<CDZone>& zone : field->ZoneList()) {
      if (!zone || zone->ZoneState != eQmZoneState::Opened || zone->Zone_ID == kZoneWithoutEditBalloon) continue;
      rt::GameObject* zoneObject = QmBalloonZoneObject(zone->Zone_ID);
      Record record = panel_.AddBalloon(
          K::EDITMODE_ZONE, zone->Zone_ID, QmGameLayer::Field(), ZonePoint(zoneObject),
          QmUIPanelFieldBalloon::eTweenSelfState::Loop, [panel](K k, int64_t id) { panel->OnClick_OpenZone(k, id); },
          nullptr, [panel](K k, int64_t id) { panel->OnTweenDisable_DefaultBalloonIcon(k, id); }, false);
      auto* widget = record ? dynamic_cast<QmUIZoneEditFieldBalloon*>(record->Balloon.Get()) : nullptr;
      // A balloon without the zone edit widget stays on the panel but is left out of the list. The
      // list holds plain pointers to the panel's widgets, good only while those balloons stand.
      if (!widget) continue;
      widget->ZoneObject = zoneObject;
      list.push_back(widget);
    }
  }
  panel_.DoRemoveByFlag(K::EDITMODE_ZONE);
  return list;
}

// ---- expeditions

void QmHomeBalloons::SettingExploreBalloons(bool isEditMode) {
  // The air balloon and the voyage share ADVENTURECOMPLETE, so the three kinds are flagged before
  // both and swept after both. Sweeping after the first one could remove a complete balloon the
  // second is about to renew.
  const K kinds[] = {K::AIRBALLOONREADY, K::VOYAGEREADY, K::ADVENTURECOMPLETE};
  for (K kind : kinds) panel_.SetRemoveFlagAll(kind);
  const bool ownHome = OwnHome();
  using State = CDExpeditionBase::eExploreState;
  const auto byState = [&](rt::Object* placed, State state, bool voyage) {
    if (!DataOf(placed) || !ownHome || state == State::SeasonEnd) return;
    const bool complete = state == State::Complete;
    // Exploring and the two explorable states lead to the ready balloon and Complete to the
    // complete one; any other state shows none.
    if (state != State::Exploring && state != State::FreeExplorable && state != State::CashExplorable && !complete)
      return;
    if (voyage) AddBalloonVoyage(placed, complete, false, isEditMode);
    else AddBalloonAirBalloon(placed, complete, false, isEditMode);
  };
  if (CDAirBalloon* air = CDAirBalloon::Get()) byState(air->GetAirBalloonPlacement(), air->GetCurrentExploreState(), false);
  if (CDVoyage* voyage = CDVoyage::Get()) byState(voyage->GetVoyagePlacement(), voyage->GetCurrentExploreState(), true);
  for (K kind : kinds) panel_.DoRemoveByFlag(kind);
}

void QmHomeBalloons::AddExploreBalloon(rt::Object* placed, QmBalloonKind ready, bool isComplete, bool showAction,
                                       bool isEditMode, const char* reason) {
  std::shared_ptr<CDFieldObject> data = DataOf(placed);
  if (data && !isEditMode) {
    // Both kinds go for this object first, so a change from ready to complete, or back, never
    // leaves two balloons over it.
    panel_.RemoveBalloon(ready, data->FieldObject_ClientKey);
    panel_.RemoveBalloon(K::ADVENTURECOMPLETE, data->FieldObject_ClientKey);
    AddBasicBalloon(isComplete ? K::ADVENTURECOMPLETE : ready, placed, showAction);
  }
  // Asked for even when nothing was added, in edit mode for example.
  Depth(reason);
}

void QmHomeBalloons::AddBalloonAirBalloon(rt::Object* placed, bool isComplete, bool showAction, bool isEditMode) {
  AddExploreBalloon(placed, K::AIRBALLOONREADY, isComplete, showAction, isEditMode,
                    "QmUIPanelFieldBalloon.AddBalloonAirBalloon");
}

void QmHomeBalloons::AddBalloonVoyage(rt::Object* placed, bool isComplete, bool showAction, bool isEditMode) {
  AddExploreBalloon(placed, K::VOYAGEREADY, isComplete, showAction, isEditMode, "QmUIPanelFieldBalloon.AddBalloonVoyage");
}

// ---- visits

void QmHomeBalloons::SettingFieldObjectBalloon(const CDField* field, bool isVisitMode, bool isEditField) {
  const K kinds[] = {K::FRIENDHEART, K::FRIENDFOOD, K::FRIENDCASHFOOD, K::CLEANFOOD};
  for (K kind : kinds) panel_.SetRemoveFlagAll(kind);
  if (field) {
    // The visit's own answer on the relation, taken from the visit reply.
    const CDVisitInfo* visit = CDVisitInfo::Get();
    const bool friendHome = visit && visit->IsFriend();
    // Visiting a home whose owner is no friend meets neither branch, so the four kinds are simply
    // cleared.
    if (isVisitMode && friendHome) {
      ForEachPlaced(*field, false, [&](rt::Object* placed, CDFieldObject* data) {
        // Hearts come first: an object that gets a heart balloon is not asked about food, so a
        // visit gives it at most one of the two.
        if (!AddHeartBalloon(placed, data, false)) AddFoodBalloon(placed, data, false);
      });
    } else if (!isVisitMode && !isEditField) {
      ForEachPlaced(*field, false,
                    [&](rt::Object* placed, CDFieldObject* data) { AddCleanFoodBalloon(placed, data, false); });
    }
  }
  for (K kind : kinds) panel_.DoRemoveByFlag(kind);
  Depth("QmUIPanelFieldBalloon.SettingFriendVisitBalloon");
}

namespace {
CDProfile* MyProfile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}
}  // namespace

bool QmHomeBalloons::AddHeartBalloon(rt::Object* placed, bool showAction) {
  return AddHeartBalloon(placed, DataOf(placed).get(), showAction);
}

bool QmHomeBalloons::AddHeartBalloon(rt::Object* placed, CDFieldObject* data, bool showAction) {
  CDProfile* profile = MyProfile();
  // With a daily limit of 5, the balloon still shows at a count of 4 and no longer at 5. A missing
  // profile does not block it.
  if (profile && profile->TodayHeartCount() >= QmServerConstants::Get()->DAILY_HEART_BALLOON_MAX_TOTAL()) return false;
  if (FieldWorldSeam().Get().IsEditMode()) return false;
  // A null record gives a null farm, so data can be read freely after the next test.
  std::shared_ptr<CDFarm> farm = data ? data->CurrentFarm() : nullptr;
  if (!farm) return false;
  const auto* row = farm->FarmData();
  if (!row || !row->IsHeartBalloon()) return false;
  CDVisitInfo* visit = CDVisitInfo::Get();
  // The visit info decides by unique key whether this object may still give a heart; without visit
  // info there is none.
  if (!visit || !visit->IsAcquireObject(data->FieldObject_UniqueKey)) return false;
  if (!BalloonPlacedObjectsSeam().Get().IsPositionCorrect(placed)) return false;
  if (!farm->StatusIsComplete() && !farm->StatusIsProduce1() && !farm->StatusIsProduce2()) return false;
  AddObjectBalloon(K::FRIENDHEART, placed, data, showAction);
  // True means the object qualified, not that the panel made a balloon. The visit pass uses it to
  // skip the food test.
  return true;
}

bool QmHomeBalloons::AddFoodBalloon(rt::Object* placed, bool showAction) {
  return AddFoodBalloon(placed, DataOf(placed).get(), showAction);
}

bool QmHomeBalloons::AddFoodBalloon(rt::Object* placed, CDFieldObject* data, bool showAction) {
  CDProfile* profile = MyProfile();
  if (profile && profile->TodayFoodCount() >= QmServerConstants::Get()->DAILY_FOOD_BALLOON_MAX_TOTAL()) return false;
  if (!BalloonPlacedObjectsSeam().Get().IsPositionCorrect(placed)) return false;
  if (FieldWorldSeam().Get().IsEditMode()) return false;
  const DBC_ItemData* item = ItemOf(data);
  // The food must be eatable and have portions left: RemainCount 3 passes here, while 0 is an
  // empty plate, which AddCleanFoodBalloon handles.
  if (!item || !item->Eatable() || item->EatableCnt() <= 0 || data->RemainCount <= 0) return false;
  CDVisitInfo* visit = CDVisitInfo::Get();
  if (!visit || !visit->IsCanEatFoodObject(data->FieldObject_UniqueKey)) return false;
  if (!FieldWorldSeam().Get().IsEditMode())
    AddBasicBalloon(item->CashFood() ? K::FRIENDCASHFOOD : K::FRIENDFOOD, placed, data, showAction);
  return true;
}

bool QmHomeBalloons::AddCleanFoodBalloon(rt::Object* placed, bool showAction) {
  return AddCleanFoodBalloon(placed, DataOf(placed).get(), showAction);
}

bool QmHomeBalloons::AddCleanFoodBalloon(rt::Object* placed, CDFieldObject* data, bool showAction) {
  if (!BalloonPlacedObjectsSeam().Get().IsPositionCorrect(placed)) return false;
  const DBC_ItemData* item = ItemOf(data);
  // Needs exactly 0 left, so a negative count gives neither this balloon nor a food one. No daily
  // limit or visit info is asked for, since this is the player's own plate.
  if (!item || !item->Eatable() || item->EatableCnt() <= 0 || data->RemainCount != 0) return false;
  AddBasicBalloon(K::CLEANFOOD, placed, data, showAction);
  return true;
}

// ---- the market stall

void QmHomeBalloons::SettingMarketBalloon(const CDField* field, bool isVisitMode) {
  panel_.SetRemoveFlagAll(K::MARKETSOLD);
  panel_.SetRemoveFlagAll(K::MARKETSALE);
  if (field) {
    IQmFieldWorld& world = FieldWorldSeam().Get();
    // Locked zones are included, and the record is not needed: the stall is known by the UI mode
    // it opens.
    ForEachPlaced(*field, true, [&](rt::Object* placed, CDFieldObject*) {
      const std::optional<std::string> mode = world.BeginUIMode(placed);
      if (!mode || *mode != "Market") return true;
      AddMarketBalloon(placed, false, isVisitMode);
      return false;  // one stall
    });
  }
  // AddMarketBalloon flags and sweeps by itself; this sweep matters when there is no field or no
  // stall and it was never called.
  panel_.DoRemoveByFlag(K::MARKETSOLD);
  panel_.DoRemoveByFlag(K::MARKETSALE);
  Depth("QmUIPanelFieldBalloon.SettingFriendVisitBalloon");
}

// The unnamed argument is ignored: the stall's balloon is added with showAction false either way.
void QmHomeBalloons::AddMarketBalloon(rt::Object* stall, bool, bool isVisitFriend) {
  panel_.SetRemoveFlagAll(K::MARKETSOLD);
  panel_.SetRemoveFlagAll(K::MARKETSALE);
  if (rt::IsAlive(stall)) {
    // At a friend's stall the balloon tells of goods on sale, at the own stall of goods already
    // sold, so the two kinds read different data and never stand together.
    if (isVisitFriend) {
      std::shared_ptr<ClientData> client = ClientData::Current();
      if (client && client->FriendData && client->FriendData->IsExistSale()) AddDefaultBalloon(K::MARKETSALE, stall, false);
    } else if (CDMarket* market = CDMarket::Get(); market && market->IsExistAlreadySellSale()) {
      AddDefaultBalloon(K::MARKETSOLD, stall, false);
    }
  }
  panel_.DoRemoveByFlag(K::MARKETSOLD);
  panel_.DoRemoveByFlag(K::MARKETSALE);
  Depth("QmUIPanelFieldBalloon.SettingMarketBalloon");
}
