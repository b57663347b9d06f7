/*
 * Turns a quest into the values its list row displays, and passes the row's clicks and effects on
 * to the list that owns it. On spawn the row takes the context from its record, and
 * UpdateQuestInfo then fills the title, the rewards and the steps in that order. QmFillQuestStep
 * does the work for a single step and stands outside the class, so it needs only a step, its info
 * and an optional view. Items a step will take are remembered in MinusItemID and MinusItemCount
 * until ActionMinusItem shows them leaving. When the reward answer arrives, OnRes_QuestComplete
 * builds one list of fly-outs and hands it to the owner.
 */
#include "ui/slots/activity/qm_ui_layout_quest_retention_slot.h"

#include <cstdlib>
#include <string>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/quest/cd_quest.h"
#include "context/quest/cd_quest_windows.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "context/util/qm_util_look.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/quest_cut_scene_table.h"
#include "gamedata/world/quest_info_table.h"
#include "gamedata/world/quest_rules.h"
#include "gamedata/world/quest_step_table.h"
#include "gamedata/world/step_type.h"
#include "gamedata/world/zone_list.h"
#include "network/messages/shared_records.h"
#include "requests/qm_deep_link_url.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutQuestRetentionSlot, QmUILayoutDrawItem, RT_FIELD(ObjectHandlerStepIcon), RT_FIELD(RewardItemIcon),
          RT_FIELD(Widget_Reward_Align), RT_FIELD(objMinusItem), RT_FIELD(objRewGold), RT_FIELD(objRewCash),
          RT_FIELD(objRewHeart), RT_FIELD(objRewExp), RT_FIELD(objRewItem), RT_FIELD(objRewGF))
RT_COMPONENT(QmUILayoutQuestRetentionSlot)

#define QM_QUEST_RETENTION_SLOT_MESSAGES(X)                                                                  \
  X(OnClickShortCut1) X(OnClickShortCut2) X(OnClickShortCut3) X(OnClickPassStep1) X(OnClickPassStep2) \
  X(OnClickPassStep3) X(OnClickQuestComplete)
RT_MESSAGE_NAMES(QmQuestRetentionSlotMessages, QM_QUEST_RETENTION_SLOT_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_QUEST_RETENTION_SLOT_MESSAGES)

namespace {

constexpr int32_t kBoyCharId = 200;
constexpr const char* kDummyIcon = "dummy_item_icon";

// False as well when there is no user or character yet, so texts and items then use the default
// variant.
bool IsBoy() {
  const CDUser* me = ClientData::MyUser();
  return me && me->Char && me->Char->Char_ID() == kBoyCharId;
}

// Without an atlas manager the name is returned as it came.
std::string Sprite(Type_AtlasType atlas, const std::string& name) {
  const QmUIAtlasManager* atlases = QmUIAtlasManager::Get();
  return atlases ? atlases->GetSpriteName(atlas, name, kDummyIcon) : name;
}

// The step's item (or other key) with the gender rule.
int32_t StepKey(const DBC_QuestStepTable& row) { return row.IsGenderCheck() && IsBoy() ? row.Value6() : row.Value1(); }

// Chooses the picture of a step: a fixed icon, one from the table row its key points to, or a
// spawned object. Several paths return without setting anything, so the caller must have reset the
// step's icon and emptied the view first.
void FillStepIcon(CDQuestStep& step, const CDQuestStepInfo& info, rt::Component* iconView, rt::ui::UIPanel* clip) {
  const DBC_QuestStepTable* row = info.StepData();
  const DBC_StepType* kind = row ? DBC_StepType::GetData(row->StepType, false) : nullptr;
  if (!row || !kind) return;
  if (row->StepType == Ref_StepType::OPEN_LINK) {
    step.SetAtlasType(Type_AtlasType::ICONATLAS);
    Type_DovrellinkType link = Type_DovrellinkType::Max;
    std::string value;
    // A link that cannot be parsed falls back to the icon of the step kind.
    if (!QmDeepLinkUrl::ParseDeepLinkUrl(row->Value7(), link, value)) {
      step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, kind->StepTypeIcon()));
      return;
    }
    // The value is text. Where it is read as an id, std::atoi gives 0 for text that does not start
    // with a number, so such a link looks up row 0.
    switch (link) {
      case Type_DovrellinkType::IAP: {
        // The item on sale: its icon, nothing without its row.
        if (const DBC_ItemData* item = DBC_ItemData::GetData(std::atoi(value.c_str()), false))
          step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, item->IconId()));
        return;
      }
      case Type_DovrellinkType::SHOPOPEN:
      case Type_DovrellinkType::CASHSHOPOPEN: {
        const DBC_ShopInfo* shop = DBC_ShopInfo::GetData(std::atoi(value.c_str()), false);
        if (!shop) return;
        // The atlas changes only once the shop row is found; a missing row leaves the item atlas
        // set above.
        step.SetAtlasType(Type_AtlasType::UIATLAS);
        step.SetIconName(Sprite(Type_AtlasType::UIATLAS, shop->QuestIconName()));
        return;
      }
      case Type_DovrellinkType::VISITFRIEND: step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, "icon_queststep_social")); return;
      case Type_DovrellinkType::UIOPEN: {
        const DBC_UiLinkType* ui = DBC_UiLinkType::GetData(static_cast<Ref_UiLinkType>(std::atoi(value.c_str())), false);
        if (ui) step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, ui->QuestIconName()));
        return;
      }
      case Type_DovrellinkType::MOVEFIELD: step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, "icon_queststep_link")); return;
      default: return;
    }
  }
  // Icon type 2 uses the picture of the step kind and ignores the step's key, so no table lookup
  // is needed.
  if (kind->StepTypeIconType() == 2) {
    step.SetAtlasType(Type_AtlasType::ICONATLAS);
    step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, kind->StepTypeIcon()));
    return;
  }
  const int32_t key = StepKey(*row);
  // The kind decides which table the key belongs to: the same number may be an item, a zone, an
  // NPC or a farm.
  switch (kind->StepValue1Type()) {
    case 0: {  // an item id
      const DBC_ItemData* item = DBC_ItemData::GetData(key, false);
      if (!item) return;
      bool shownAsObject = false;
      // Furniture and produce are shown as the object itself, but only when the step has a view.
      // Without one the code goes on to the flat icon.
      if (IQmUIObjectHandler* view = IQmUIObjectHandler::Of(iconView);
          view && item->ItemType == Ref_ItemType::PLACEITEM &&
          (item->PlaceType == Type_ItemPlaceType::FUNITURETYPE || item->PlaceType == Type_ItemPlaceType::PRODUCETYPE)) {
        // The clip panel is set before the spawn, so the object is already bounded by the list
        // when it appears.
        if (clip) view->SetClippingRectFirst(clip);
        view->SetDisplayType(IQmUIObjectHandler::eDisplayType::FieldObject);
        view->SpawnFieldObjectInUI(item->ItemId());
        shownAsObject = true;
      }
      // A spawned object takes the place of the icon, so the two never overlap. A flat item icon
      // also needs icon type 1.
      if (shownAsObject || kind->StepTypeIconType() != 1) return;
      step.SetAtlasType(Type_AtlasType::ICONATLAS);
      step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, item->IconId()));
      step.SetIconSkinA(item->IconId_ColorA());
      step.SetIconSkinB(item->IconId_ColorB());
      bool showA = false, showB = false;
      // Both colours start as white, which stays in place for a layer the call does not colour.
      rt::Color a = rt::Color::White(), b = rt::Color::White();
      QmUtil::SetIconSkinColorBGLayer(item, 0, 0, showA, showB, a, b);
      step.SetSkinColorA(a);
      step.SetSkinColorB(b);
      return;
    }
    case 1: {  // a zone
      step.SetAtlasType(Type_AtlasType::ICONATLAS);
      if (const DBC_ZoneList* zone = DBC_ZoneList::GetData(key, false))
        step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, zone->IconId()));
      return;
    }
    case 4: {  // an NPC
      step.SetAtlasType(Type_AtlasType::ICONATLAS);
      const DBC_NpcData* npc = DBC_NpcData::GetData(key, false);
      // A missing NPC clears the name rather than leaving it unset. The name goes in directly,
      // without the atlas lookup the other icons use.
      step.SetNpcIconName(npc ? npc->NpcIcon() : std::string());
      return;
    }
    case 5: {  // a farm
      step.SetAtlasType(Type_AtlasType::ICONATLAS);
      const DBC_FarmData* farm = DBC_FarmData::GetData(key, false);
      step.SetIconName(Sprite(Type_AtlasType::ICONATLAS, farm ? farm->IconId() : std::string()));
      return;
    }
    default: step.SetIconName(kDummyIcon); return;
  }
}

}  // namespace

// Fills one step for display and returns the item and count that finishing it takes, which is set
// only for GIVE_ITEM. A step without a table row is made visible but gets no other value.
QmQuestStepItem QmFillQuestStep(CDQuestStep& step, const CDQuestStepInfo& info, rt::Component* iconView,
                                rt::ui::UIPanel* clip, const std::function<bool(const CDQuestStepInfo&)>& quickMove) {
  const DBC_QuestStepTable* row = info.StepData();
  step.SetIsVisible(true);
  if (!row) return {};
  const Ref_StepType type = row->StepType;
  step.SetDesc(row->IsGenderCheck() && IsBoy() ? row->StepDescMale() : row->StepDesc());
  step.SetComplateValue(row->Value2());
  // Both kinds can also be cleared through IsGiveTypeComplete, although only GIVE_ITEM later
  // reports an item to take.
  const bool giveKind = type == Ref_StepType::GIVE_ITEM || type == Ref_StepType::HAVE_ITEM;
  const bool cleared = info.IsComplete || (giveKind && info.IsGiveTypeComplete);
  step.SetIsClear(cleared);
  const DBC_StepType* kind = DBC_StepType::GetData(type, false);
  const CDUser* user = ClientData::MyUser();
  // Value1 is the key of an expansion row here, not a target number; a missing row gives 0.
  auto maxOfInventory = [&] {
    const DBC_InventoryExpandData* r = DBC_InventoryExpandData::GetData(row->Value1(), false);
    return r ? r->MaxCnt() : 0;
  };
  auto maxOfDressroom = [&] {
    const DBC_DressroomExpandData* r = DBC_DressroomExpandData::GetData(row->Value1(), false);
    return r ? r->MaxCnt() : 0;
  };
  if (cleared) {
    step.SetIsPass(false);
    step.SetIsGoFindItem(false);
    // A cleared step always reads full: with a target of 5 it shows 5 of 5, whatever progress was
    // stored.
    step.SetProgressValue(step.ComplateValue());
    // -1 means no override. A missing expansion row gives 0, which is still applied to both
    // numbers, hence the test for zero or more.
    int32_t both = -1;
    if (type == Ref_StepType::EXPAND_DRESSROOM) both = maxOfDressroom();
    else if (type == Ref_StepType::EXPAND_INVENTORY) both = maxOfInventory();
    else if (type == Ref_StepType::UPGRADE_ITEM) both = 1;
    if (both >= 0) {
      step.SetProgressValue(both);
      step.SetComplateValue(both);
    }
  } else {
    step.SetIsPass(row->IsPass());
    // For this kind the feed's own shortcut decides whether the go button appears; the quickMove
    // callback is not asked.
    if (kind && kind->ShortcutType == Type_ShortcutType::GAMEFEEDUI) {
      const DBC_GameFeed* feed = DBC_GameFeed::GetData(static_cast<Ref_GameFeed>(row->Value1()), false);
      step.SetIsGoFindItem(feed && feed->ShortcutType() != 0);
    } else {
      // An empty std::function tests false, so a caller without shortcuts may pass none. Calling
      // it unchecked would throw.
      step.SetIsGoFindItem(quickMove && quickMove(info));
    }
    // These kinds read their progress from the player's present state instead of the stored step
    // value. The expansion and upgrade kinds also replace the target taken from Value2: with 30
    // slots and a row maximum of 40, the step shows 30 of 40.
    switch (type) {
      case Ref_StepType::LEVELUP: step.SetProgressValue(ClientData::MyLevel()); break;
      case Ref_StepType::DECOPOINT:
        step.SetProgressValue(user && user->Profile ? user->Profile->DisplayDecoPoint() : 0);
        break;
      case Ref_StepType::UPGRADE_ITEM:
        step.SetProgressValue(0);
        step.SetComplateValue(1);
        break;
      case Ref_StepType::EXPAND_INVENTORY:
        step.SetProgressValue(user && user->Inventory ? user->Inventory->InventorySlotCount() : 0);
        step.SetComplateValue(maxOfInventory());
        break;
      case Ref_StepType::EXPAND_DRESSROOM:
        step.SetProgressValue(user && user->Inventory ? user->Inventory->MaxUniqueSlotCount() : 0);
        step.SetComplateValue(maxOfDressroom());
        break;
      default: step.SetProgressValue(info.ProgressValue); break;
    }
    step.SetPassPriceValue(info.GetPassPriceValue());
  }
  // The old icon and object go before FillStepIcon runs, because it may return without setting a
  // new one and the previous quest's picture would remain.
  step.InitItemIcon();
  if (IQmUIObjectHandler* view = IQmUIObjectHandler::Of(iconView)) view->DespawnObject();
  QmQuestStepItem taken;
  // For this kind the target is still Value2, so that is the count to hand over. The item id
  // follows the gender rule.
  if (type == Ref_StepType::GIVE_ITEM) taken = {StepKey(*row), step.ComplateValue()};
  FillStepIcon(step, info, iconView, clip);
  return taken;
}

// ---- the row

QmUILayoutQuestRetentionSlot::QmUILayoutQuestRetentionSlot() = default;

// Null without a record; FillStepIcon then sets no clip on the view.
rt::ui::UIPanel* QmUILayoutQuestRetentionSlot::ClipRect() const {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  return data ? data->FirstRect.Get() : nullptr;
}

const QmUILayoutQuestRetentionSlot::Owner* QmUILayoutQuestRetentionSlot::ListOwner() const {
  const auto data = QmSlotRecord::Exact<ItemSlotData>(*this);
  return data ? data->ListOwner.get() : nullptr;
}

// The row only reports which step was pressed; the owner acts on it. Each callback is optional,
// and without it the click does nothing.
void QmUILayoutQuestRetentionSlot::OnClickShortCut(int index) {
  if (const Owner* owner = ListOwner(); owner && owner->shortCut) owner->shortCut(*this, index);
}

void QmUILayoutQuestRetentionSlot::OnClickPassStep(int index) {
  if (const Owner* owner = ListOwner(); owner && owner->pass) owner->pass(*this, index);
}

void QmUILayoutQuestRetentionSlot::OnClickQuestComplete() {
  if (const Owner* owner = ListOwner(); owner && owner->complete) owner->complete(*this);
}

eQmLayoutSpawnResult QmUILayoutQuestRetentionSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  const eQmLayoutSpawnResult result = QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  if (const auto data = QmSlotRecord::Exact<ItemSlotData>(*this)) {
    // The context has to be in place before UpdateQuestInfo, which fills it and skips the filling
    // when it is null.
    mQuestRetention = data->Context;
    SetContext(mQuestRetention);
    UpdateQuestInfo();
  }
  return result;
}

void QmUILayoutQuestRetentionSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  // Objects spawned for the steps would otherwise stay in the pooled row.
  for (const rt::Ref<rt::Component>& view : ObjectHandlerStepIcon)
    if (IQmUIObjectHandler* v = IQmUIObjectHandler::Of(view.Get())) v->DespawnObject();
}

void QmUILayoutQuestRetentionSlot::UpdateQuestInfo() {
  // The three Set methods use the context without a null check, so this test covers them all.
  if (mQuestRetention) {
    // The order matters: SetQuestRewardInfo takes the first place whose id is still 0, so it
    // counts on a context that holds no rewards from an earlier pass.
    mQuestRetention->DataInit();
    SetQuestDefaultInfo();
    SetQuestRewardInfo();
    SetQuestStepInfo();
  }
  EventExecuteUpdateInfo();
}

void QmUILayoutQuestRetentionSlot::SetQuestDefaultInfo() {
  CDQuestRetention& ctx = *mQuestRetention;
  const CDQuestInfo* quest = ctx.QuestInfo.get();
  const DBC_QuestInfoTable* row = quest ? quest->QuestData() : nullptr;
  if (!row) return;
  ctx.SetIsTypeMain(row->QuestType == Type_QuestType::MAINQUEST);
  ctx.SetQuestTitle(row->QuestTitle());
  ctx.SetQuestScript(QmString::GetWithFormat(row->QuestNpcScript()));
  // Only the presence of a row counts. The key is the quest id times 100 plus 1, so quest 12 looks
  // for row 1201.
  ctx.SetIsCutScene(DBC_QuestCutSceneTable::GetData(quest->m_QuestId * 100 + 1, false) != nullptr);
  // A quest completed and kept for its set (state 2) is done: its steps may all read complete, but
  // finishing it again is not offered over its rewarded mark.
  ctx.SetIsEnableComplate(quest->IsEnableComplete && quest->m_State != 2);
}

void QmUILayoutQuestRetentionSlot::SetQuestRewardInfo() {
  // All icons are emptied before the row check, so a reused row with fewer rewards, or with no
  // quest, does not keep old ones.
  for (const rt::Ref<QmUIBaseItemSlotInfo>& icon : RewardItemIcon)
    if (QmUIBaseItemSlotInfo* i = icon.Get()) i->EmptySlot();
  CDQuestRetention& ctx = *mQuestRetention;
  const DBC_QuestInfoTable* row = ctx.QuestInfo ? ctx.QuestInfo->QuestData() : nullptr;
  if (!row) return;
  const bool boy = IsBoy();
  for (int slot = 1; slot <= 3; ++slot) {
    QmTableReward reward = QmQuestReward(*row, slot, boy);
    switch (reward.type) {
      case Ref_RewardType::ITEM: {
        const DBC_ItemData* item = DBC_ItemData::GetData(reward.itemId, false);
        // A pet counts as one whatever the table says. This is set before AddReward, so the
        // context and the icon get the same number.
        if (QmUtil::IsPetItem(item)) reward.itemCount = 1;
        // The first free item place, read before AddReward can fill it. Places are counted per
        // kind: with item, gold and item as the three rewards, the second item goes to place 1,
        // not 2. A result of 3 means all are taken.
        const int free = ctx.RewItemId1() == 0 ? 0 : ctx.RewItemId2() == 0 ? 1 : ctx.RewItemId3() == 0 ? 2 : 3;
        // AddReward stands before the size test, so the reward enters the context even when the
        // layout has no icon for its place.
        if (free < 3 && ctx.AddReward(reward) && static_cast<size_t>(free) < RewardItemIcon.size())
          if (QmUIBaseItemSlotInfo* icon = RewardItemIcon[static_cast<size_t>(free)].Get())
            icon->SetItemSlot(reward.itemId, reward.itemCount, ClipRect());
        break;
      }
      case Ref_RewardType::GOODFEELING: {
        const int free = ctx.RewNpcId1() == 0 ? 0 : ctx.RewNpcId2() == 0 ? 1 : ctx.RewNpcId3() == 0 ? 2 : 3;
        if (free >= 3 || !ctx.AddReward(reward)) break;
        const DBC_NpcData* npc = DBC_NpcData::GetData(reward.npcId, false);
        const std::string icon = npc ? npc->NpcIcon() : std::string();
        // The setter must match the place found before AddReward, otherwise the icon would sit
        // beside another NPC's value.
        if (free == 0) ctx.SetRewNpcIcon1(icon);
        else if (free == 1) ctx.SetRewNpcIcon2(icon);
        else ctx.SetRewNpcIcon3(icon);
        break;
      }
      case Ref_RewardType::ZONE: {
        const int free = ctx.Field1() == 0 ? 0 : ctx.Field2() == 0 ? 1 : ctx.Field3() == 0 ? 2 : 3;
        if (free >= 3 || !ctx.AddReward(reward)) break;
        const DBC_ZoneList* zone = DBC_ZoneList::GetData(reward.zoneId, false);
        const std::string name = zone ? zone->Name() : std::string();
        const std::string icon = zone ? zone->IconId() : std::string();
        // The comma joins both setters into one statement, which keeps the name and the icon in
        // the same branch.
        if (free == 0) ctx.SetFieldName1(name), ctx.SetFieldIconName1(icon);
        else if (free == 1) ctx.SetFieldName2(name), ctx.SetFieldIconName2(icon);
        else ctx.SetFieldName3(name), ctx.SetFieldIconName3(icon);
        break;
      }
      case Ref_RewardType::EXP:
      case Ref_RewardType::GOLD:
      case Ref_RewardType::HEART:
      // These are plain amounts without a numbered place or an icon to look up.
      case Ref_RewardType::CASH: ctx.AddReward(reward); break;
      default: break;
    }
  }
}

void QmUILayoutQuestRetentionSlot::SetQuestStepInfo() {
  CDQuestRetention& ctx = *mQuestRetention;
  // Every step starts hidden, and QmFillQuestStep shows the ones it fills. A quest with fewer
  // steps leaves the rest hidden.
  for (int i = 0; i < kStepSlots; ++i) ctx.GetQuestStep(i)->SetIsVisible(false);
  // Cleared before the quest check, so a row without a quest has no items left for
  // ActionMinusItem.
  MinusItemID.fill(0);
  MinusItemCount.fill(0);
  if (!ctx.QuestInfo) return;
  const Owner* owner = ListOwner();
  const auto quickMove = [owner](const CDQuestStepInfo& info) { return owner && owner->quickMove && owner->quickMove(info); };
  const auto& steps = ctx.QuestInfo->QuestStepInfoList;
  for (size_t i = 0; i < steps.size() && i < static_cast<size_t>(kStepSlots); ++i) {
    // An empty entry leaves its own place hidden; later steps keep their index, which the views
    // and the item arrays share.
    if (!steps[i]) continue;
    rt::Component* view = i < ObjectHandlerStepIcon.size() ? ObjectHandlerStepIcon[i].Get() : nullptr;
    const QmQuestStepItem taken = QmFillQuestStep(*ctx.GetQuestStep(static_cast<int>(i)), *steps[i], view, ClipRect(), quickMove);
    MinusItemID[i] = taken.itemId;
    MinusItemCount[i] = taken.count;
  }
}

// Shows the items of the GIVE_ITEM steps leaving. Returns true if the owner started at least one
// effect; waitTime then holds the value from the last one, and is not written otherwise.
bool QmUILayoutQuestRetentionSlot::ActionMinusItem(float& waitTime) {
  // Completion is withdrawn first, even when no item will be shown.
  if (mQuestRetention) mQuestRetention->SetIsEnableComplate(false);
  bool shown = false;
  const Owner* owner = ListOwner();
  for (size_t i = 0; i < static_cast<size_t>(kStepSlots) && owner && owner->minusItem; ++i) {
    // 0 marks a step that takes nothing.
    if (MinusItemID[i] == 0) continue;
    rt::GameObject* at = i < objMinusItem.size() ? objMinusItem[i].Get() : nullptr;
    // A step without its own start object uses the position of the whole row.
    const rt::Vector3 pos = (at ? at : GetGameObject())->GetTransform()->Position();
    if (std::optional<float> d = owner->minusItem(MinusItemID[i], MinusItemCount[i], pos)) {
      waitTime = *d;
      shown = true;
    }
  }
  // Makes a second call show nothing until SetQuestStepInfo fills the ids again. The counts can
  // stay, as they are read only beside a nonzero id.
  MinusItemID.fill(0);
  return shown;
}

// Works from the rewards actually given, not from the quest table. With a null list it still marks
// the rewards complete and realigns the row.
void QmUILayoutQuestRetentionSlot::OnRes_QuestComplete(const std::vector<std::shared_ptr<GivenReward>>* givenRewards) {
  if (mQuestRetention) mQuestRetention->SetIsRewardComplete(true);
  std::vector<RewardActionInfo> actions;
  // Items and friendship rewards advance through separate lists, so one kind does not use up the
  // start objects of the other.
  size_t nextItem = 0, nextGF = 0;
  // Beyond the row's start objects a fly-out starts at the window.
  auto next = [](const std::vector<rt::Ref<rt::GameObject>>& list, size_t& at) -> rt::GameObject* {
    return at < list.size() ? list[at++].Get() : nullptr;
  };
  const bool boy = IsBoy();
  if (givenRewards)
    for (const std::shared_ptr<GivenReward>& given : *givenRewards) {
      const Reward* r = given ? given->reward.get() : nullptr;
      if (!r) continue;
      const auto type = static_cast<Ref_RewardType>(r->rewardType);
      switch (type) {
        // The values passed are the kind, the item id, the amount, the NPC id and the start
        // object, with 0 where a kind has no such id.
        case Ref_RewardType::EXP: actions.emplace_back(type, 0, r->statusValue, 0, objRewExp.Get()); break;
        case Ref_RewardType::GOLD: actions.emplace_back(type, 0, r->statusValue, 0, objRewGold.Get()); break;
        case Ref_RewardType::HEART: actions.emplace_back(type, 0, r->statusValue, 0, objRewHeart.Get()); break;
        case Ref_RewardType::CASH: actions.emplace_back(type, 0, r->statusValue, 0, objRewCash.Get()); break;
        case Ref_RewardType::ITEM: {
          // Taken before the pet test, so each item uses up exactly one start object on either
          // branch.
          rt::GameObject* at = next(objRewItem, nextItem);
          // A pet flies out as one, matching the count SetQuestRewardInfo showed for it.
          if (QmUtil::IsPetItem(DBC_ItemData::GetData(r->itemId, false))) actions.emplace_back(type, r->itemId, 1, 0, at);
          else actions.emplace_back(type, r->genderCheck && boy ? r->itemIdForMale : r->itemId, r->itemCnt, 0, at);
          break;
        }
        case Ref_RewardType::GOODFEELING: {
          actions.emplace_back(type, 0, r->gfValue, r->gfNpcId, next(objRewGF, nextGF));
          break;
        }
        default: break;
      }
    }
  // The owner gets the whole list in one call, and none when there is nothing to play.
  if (const Owner* owner = ListOwner(); !actions.empty() && owner && owner->playRewards) owner->playRewards(actions);
  if (QmUIChildWidgetAlign* align = Widget_Reward_Align.Get()) align->ReAlign();
}

bool QmUILayoutQuestRetentionSlot::OnMessage(std::string_view name, const std::any& arg) {
#define QM_DISPATCH_(Name)                      \
  if (name == QmQuestRetentionSlotMessages::Name) { \
    Name();                                     \
    return true;                                \
  }
  // Expands to one comparison for each listed name, calling the method of that same name. A new
  // entry in the list is therefore registered, dispatched and accepted at once, but needs a method
  // to match.
  QM_QUEST_RETENTION_SLOT_MESSAGES(QM_DISPATCH_)
#undef QM_DISPATCH_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

bool QmUILayoutQuestRetentionSlot::HandlesMessage(std::string_view name) const {
// Each entry ends in an "or", and the call to the base class after the list completes the
// expression.
#define QM_HANDLES_(Name) name == QmQuestRetentionSlotMessages::Name ||
  return QM_QUEST_RETENTION_SLOT_MESSAGES(QM_HANDLES_) QmUILayoutDrawItem::HandlesMessage(name);
#undef QM_HANDLES_
}
