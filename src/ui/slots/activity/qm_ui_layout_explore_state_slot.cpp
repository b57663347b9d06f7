/*
 * Drives the expedition state rows, each offering one kind of reward: ranking, develop or count. A
 * spawn passes the record to Fill, which keeps the reward in m_reward, shows its NPC, writes the
 * captions and ends with UpdateNotice. UpdateNotice asks the air balloon what can be taken and
 * sets the notice icon and buttons. A click reads m_reward again and raises a signal or sends a
 * request. All these steps sort the reward through TypeOf, so caption, notice and click agree on
 * its kind.
 */
#include "ui/slots/activity/qm_ui_layout_explore_state_slot.h"

#include "characters/handler/qm_object_handler.h"
#include "context/expedition/cd_air_balloon.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/hab_reward_desc.h"
#include "gamedata/world/npc_data.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/common/qm_slot_record.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutExploreStateSlot, QmUILayoutDrawItem, RT_FIELD(m_petNameLabel), RT_FIELD(m_descLabel),
          RT_FIELD(m_pioneerRewardItemName), RT_FIELD(m_rewardTitle), RT_FIELD(m_buttonLabel),
          RT_FIELD(m_buttonDisableLabel), RT_FIELD(m_btnCountReward), RT_FIELD(m_btnDisable), RT_FIELD(m_noticeIcon),
          RT_FIELD(m_petHandler))
RT_COMPONENT(QmUILayoutExploreStateSlot)
RT_RECORD(QmUILayoutVoyExploreStateSlot, QmUILayoutExploreStateSlot)
RT_COMPONENT(QmUILayoutVoyExploreStateSlot)

#define QM_EXPLORE_STATE_MESSAGES(X) X(OnButton_Click)
RT_MESSAGE_NAMES(QmExploreStateMessages, QM_EXPLORE_STATE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_EXPLORE_STATE_MESSAGES)

namespace {
constexpr int32_t kTextRanking = 2077;
constexpr int32_t kTextCount = 2081;
constexpr int32_t kTextDevelop = 2082;
// The season reward type the develop reward is received under.
constexpr int32_t kSeasonDevelopReward = 2;

using eType = QmUILayoutExploreStateSlot::eCriterialType;

// The rows' captions are keys of the interface texts, not of the game texts.
std::string UiText(int32_t id) { return QmString::Get(static_cast<Ref_UIString>(id)).value_or(""); }
void SetText(const rt::Ref<rt::ui::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SetActive(rt::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void SetActive(const rt::Ref<rt::ui::UILabel>& label, bool on) {
  if (label) label->GetGameObject()->SetActive(on);
}
// Turns the table's number into the enum and gives Max for a null reward, a negative number or one
// at or past Max. The switches below can thus treat Max as the single "no known kind" case.
eType TypeOf(const DBC_HabRewardDesc* reward) {
  if (!reward) return eType::Max;
  const int32_t type = reward->RewardType();
  return type >= 0 && type < static_cast<int32_t>(eType::Max) ? static_cast<eType>(type) : eType::Max;
}
}  // namespace

QmUILayoutExploreStateSlot::eCriterialType QmUILayoutExploreStateSlot::SlotData::criterialType() const {
  return TypeOf(m_habReward);
}

// A record of another type fills the row as an empty entry: a pooled row must not go on
// showing, or answering a click for, the reward it was bound to before.
eQmLayoutSpawnResult QmUILayoutExploreStateSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  // The conditional makes a temporary that lives until Fill returns. Fill keeps the reward pointer
  // and copies the texts it needs, so nothing refers to the temporary afterwards.
  Fill(data ? *data : SlotData(nullptr));
  return eQmLayoutSpawnResult::None;
}

eQmLayoutSpawnResult QmUILayoutVoyExploreStateSlot::OnSpawnedDrawItem(QmUILayoutItem* owner) {
  // Goes past the parent row's spawn to the draw item's, so the row is filled once per spawn, not
  // twice.
  QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
  const auto data = QmSlotRecord::Exact<SlotData>(*this);
  Fill(data ? *data : SlotData(nullptr));
  return eQmLayoutSpawnResult::None;
}

void QmUILayoutExploreStateSlot::Fill(const SlotData& data) {
  // Set first, because UpdateNotice at the end of this method and later clicks read the member,
  // not the record.
  m_reward = data.m_habReward;
  ShowNpc(m_reward ? m_reward->NpcId() : 0);
  // A pooled row overwrites every text, so nothing of the reward it showed before stays.
  const DBC_NpcData* npc = m_reward ? DBC_NpcData::GetData(m_reward->NpcId(), false) : nullptr;
  // A reward whose NPC has no entry gets an empty name, not the name from an earlier binding.
  SetText(m_petNameLabel, npc ? npc->NpcName() : std::string());
  SetText(m_descLabel, m_reward ? m_reward->Desc() : std::string());
  const eType type = TypeOf(m_reward);
  std::string button, disabled, itemName;
  // The three texts start empty and each kind sets just what it uses; Max leaves them all empty.
  switch (type) {
    case eType::Ranking_Reward: button = UiText(kTextRanking); break;
    case eType::Develop_Reward:
      itemName = data.m_developItemName;
      // Only this kind fills the disabled caption, as it is the only one whose button UpdateNotice
      // can disable.
      button = disabled = UiText(kTextDevelop);
      break;
    case eType::Count_Reward: button = UiText(kTextCount); break;
    case eType::Max: break;
  }
  SetText(m_buttonLabel, button);
  SetText(m_buttonDisableLabel, disabled);
  SetText(m_pioneerRewardItemName, itemName);
  // Title and item name belong to the develop reward alone and are hidden for the other kinds.
  SetActive(m_pioneerRewardItemName, type == eType::Develop_Reward);
  SetActive(m_rewardTitle, type == eType::Develop_Reward);
  UpdateNotice();
}

void QmUILayoutExploreStateSlot::ShowNpc(int32_t npcId) {
  QmObjectHandler* view = m_petHandler.Get();
  if (!view) return;
  // Id 0 stands for no NPC; Fill passes it when the row has no reward.
  if (npcId == 0) {
    // A pooled row bound to no reward shows no one.
    view->DespawnObject(false);
    return;
  }
  // Clipping panel and NPC id come before SpawnObject, which takes no arguments and relies on what
  // was set on the view.
  view->SetClippingRectFirst(QmSlotItemPicture::ListClipRect(*this));
  view->SetNpc(npcId);
  view->SpawnObject();
}

void QmUILayoutExploreStateSlot::UpdateNotice() {
  const CDAirBalloon* balloon = CDAirBalloon::Get();
  // The button starts enabled, so count and ranking rows stay clickable with nothing to take:
  // there the balloon's answer moves just the notice icon.
  bool notice = false, enabled = true;
  switch (TypeOf(m_reward)) {
    case eType::Count_Reward: notice = balloon->isAbleTakeCountReward(); break;
    // One answer drives both flags. When the develop reward cannot be taken, the notice is off and
    // the disabled button replaces the active one.
    case eType::Develop_Reward: enabled = notice = balloon->isAbleTakeDevelopReward(); break;
    case eType::Ranking_Reward: notice = balloon->isAbleTakeRankingReward(); break;
    case eType::Max: break;
  }
  SetActive(m_noticeIcon ? m_noticeIcon->GetGameObject() : nullptr, notice);
  // Exactly one of the two buttons is switched on, since they get opposite values.
  SetActive(m_btnCountReward.Get(), enabled);
  SetActive(m_btnDisable.Get(), !enabled);
}

namespace {
// Shared by all state rows; a count reward click is announced here without any data, and the
// listener decides what to show.
rt::Signal<void()> g_ShowCountReward;
}  // namespace

rt::Sink<void()> QmUILayoutExploreStateSlot::OnShowCountReward() { return g_ShowCountReward.GetSink(); }

void QmUILayoutExploreStateSlot::OnButton_Click() {
  // The kind is worked out anew from the bound reward, so a row filled as an empty entry falls to
  // Max and a click does nothing.
  switch (TypeOf(m_reward)) {
    case eType::Count_Reward:
      g_ShowCountReward.Raise();
      break;
    case eType::Develop_Reward:
      QmRequest::Request("QmRequest._ReceiveSeasonReward", QmRequestExpedition::_ReceiveSeasonReward(kSeasonDevelopReward));
      break;
    case eType::Ranking_Reward:
      // The reply opens the ranking popup.
      QmRequest::Request("QmRequest._GetHabEPointRank", QmRequestExpedition::_GetHabEPointRank());
      break;
    case eType::Max: break;
  }
}

bool QmUILayoutExploreStateSlot::OnMessage(std::string_view name, const std::any& arg) {
  // True tells the caller that the click was taken, even when the row has no reward and nothing
  // happened.
  if (name == QmExploreStateMessages::OnButton_Click) {
    OnButton_Click();
    return true;
  }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Keep in step with OnMessage: both have to know the same button names.
bool QmUILayoutExploreStateSlot::HandlesMessage(std::string_view name) const {
  return name == QmExploreStateMessages::OnButton_Click || QmUILayoutDrawItem::HandlesMessage(name);
}
