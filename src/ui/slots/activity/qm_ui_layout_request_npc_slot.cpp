/*
 * Draws an NPC request row and works out the rewards it displays, with the board's events and the
 * player's buffs counted in. SetRequestSlot drives the fill: it switches parts by state, clears
 * the event effects, then writes count, rewards and character, and colours the labels last.
 * Widgets, labels and effects are found by using enum values as list indexes, so the order of
 * those lists must match the enums. The rows are pooled, which is why a fill also has to undo what
 * the previous request left behind.
 */
#include "ui/slots/activity/qm_ui_layout_request_npc_slot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "characters/qm_character_util.h"
#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/world/request_data.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "network/qm_net_random.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/base/rounding.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui/slots/common/qm_slot_item_picture.h"
#include "ui/slots/ports/qm_slot_board_windows.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutRequestNpcSlot, QmUILayoutRequestBaseSlot, RT_FIELD(m_CharacterObjectHandler),
          RT_FIELD(m_WaitWidget), RT_FIELD(m_RequestInfoWidget), RT_FIELD(m_RewardAlign), RT_FIELD(m_NpcRewardWidgets),
          RT_FIELD(m_NpcRewardLabels), RT_FIELD(m_RewardItemObjectHandler), RT_FIELD(m_RewardItemSprite),
          RT_FIELD(m_RewardItemSkinColorBGLayerA), RT_FIELD(m_RewardItemSkinColorBGLayerB),
          RT_FIELD(m_RequestItemCountLabelBG), RT_FIELD(m_EventEffect), RT_FIELD(m_EventLabelColor),
          RT_FIELD(m_DefalutLabelColor), RT_FIELD(m_DefalutCountBGColor))
RT_COMPONENT(QmUILayoutRequestNpcSlot)

namespace {

void SetActive(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// With no user loaded each buff counts as 0, so the reward formulas fall back to the event rate
// alone.
int32_t Buff(Ref_BuffDesc kind) {
  const CDUser* user = ClientData::MyUser();
  return user ? user->GetBuffValue(kind) : 0;
}

// Gives null for an index outside the list, including the -1 of eNpcRewardValueKind::None, so a
// list shorter than its enum only drops the entries it lacks.
template <class T>
T* At(const std::vector<rt::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

// A reward shown: within 0 and the largest 32-bit value.
int32_t Shown(__int128 reward) { return static_cast<int32_t>(std::clamp<__int128>(reward, 0, INT32_MAX)); }

// Gold and exp: (value + flat buff) x (event percent + percentage buff) / 100, truncated. The
// event rate is the server's: checked where it becomes a whole percent, the product in 128 bits.
int32_t BuffedStatus(int32_t value, bool eventOn, float eventRate, Ref_BuffDesc flat, Ref_BuffDesc percentage) {
  // A reward of nothing stays nothing; without this test a flat buff would turn 0 into a visible
  // amount.
  if (value < 1) return 0;
  int64_t percent = 100;
  // A rate of 1.5 becomes 150 percent: 1.5 x 100 - 100 gives 50, and 100 is added back. The sum is
  // made in 64 bits, so even the largest checked value cannot overflow it.
  if (eventOn)
    percent = int64_t{QmUtil::CheckedToInt32(rt::RoundToEven(eventRate * 100.0f - 100.0f), 0, "NPC request event rate")} + 100;
  // The percentages are added together, not multiplied. With value 200, flat buff 10, event 150
  // and percentage buff 20 the result is 210 x 170 / 100 = 357. Dividing last keeps the fraction
  // until the end, and a negative result is shown as 0.
  return Shown(static_cast<__int128>(int64_t{value} + Buff(flat)) * (percent + Buff(percentage)) / 100);
}

}  // namespace

// Gold and exp go through BuffedStatus with their own event and buff kinds, while good feeling
// uses the event rate alone and takes its base from gfValue. The remaining kinds have no buffed
// form and give 0, so callers must read their amounts from the row.
int32_t QmUILayoutRequestNpcSlot::GetNpcBuffReward(Ref_RewardType type, int32_t statusValue, int32_t gfValue,
                                                   bool onlyBuff) {
  const CDRequest* board = CDRequest::Get();
  switch (type) {
    case Ref_RewardType::GOODFEELING: {
      if (gfValue < 1) return 0;
      int32_t v = gfValue;
      // Good feeling of 10 at a rate of 1.5 gives 15, or 5 with onlyBuff. With the event off the
      // amount stays at 10 and the buffed part is 0.
      if (board && board->IsEventRewardNpcGFBuff())
        v = Shown(QmUtil::CheckedToInt32(rt::RoundToEven(static_cast<float>(gfValue) * board->RewardNpcGfBuffRate),
                                         gfValue, "NPC request good-feeling rate"));
      return onlyBuff ? v - gfValue : v;
    }
    case Ref_RewardType::GOLD: {
      const int32_t v = BuffedStatus(statusValue, board && board->IsEventRewardGoldBuff(),
                                     board ? board->RewardGoldBuffRate : 1.0f, Ref_BuffDesc::BN_NPCREQUESTGOLD,
                                     Ref_BuffDesc::BN_NPCREQUESTGOLD_PERCENTAGE);
      // The buffed part is the difference to the plain amount: 357 from a base of 200 gives 157.
      // The test on v keeps a result of 0 from being turned into a difference, which would be
      // wrong in sign for a base other than 0.
      return onlyBuff && v > 0 ? v - statusValue : v;
    }
    case Ref_RewardType::EXP: {
      const int32_t v = BuffedStatus(statusValue, board && board->IsEventRewardExpBuff(),
                                     board ? board->RewardExpBuffRate : 1.0f, Ref_BuffDesc::BN_NPCREQUESTEXP,
                                     Ref_BuffDesc::BN_NPCREQUESTEXP_PERCENTAGE);
      return onlyBuff && v > 0 ? v - statusValue : v;
    }
    default: return 0;
  }
}

void QmUILayoutRequestNpcSlot::SetRequestSlot(RequestSlotData& data) {
  const std::shared_ptr<CDRequestItem>& request = data.cdRequestItem;
  if (!request) return;
  const eOtherRequestState state = request->RequestState;
  otherState = static_cast<int32_t>(state);
  SetActive(m_WaitWidget, state == eOtherRequestState::Wait);
  // Only Normal shows the info here; the friend row also shows it for AlreadyDone.
  SetActive(m_RequestInfoWidget, state == eOtherRequestState::Normal);
  // A pooled row may still carry the effects and label colours of its last request, so all five
  // kinds are reset before the current ones are switched on.
  for (eNpcEventKind kind : {eNpcEventKind::CoolTime, eNpcEventKind::Count, eNpcEventKind::Gold, eNpcEventKind::Exp,
                             eNpcEventKind::NpcGF})
    SetActiveEventEffect(kind, false);
  const CDRequest* board = CDRequest::Get();
  // A waiting row needs only the cool-time effect. Count, rewards and character keep their old
  // content behind the hidden info part and are written again on a fill in another state.
  if (state == eOtherRequestState::Wait) {
    SetActiveEventEffect(eNpcEventKind::CoolTime, board && board->IsEventCoolTimeBuff());
    return;
  }
  SetRequestCountInfo(data);
  auto* npc = dynamic_cast<RequestNpcSlotData*>(&data);
  // Rewards and character come from the NPC data's request row, so plain base data stops after the
  // count.
  if (!npc) return;
  SetRewardValue(data);
  SetNpcCharacter(m_CharacterObjectHandler.Get(), *npc, ParentRect.Get());
  SetActiveEventEffect(eNpcEventKind::Count, board && board->IsEventRequestCountBuff());
  SetActiveEventEffect(eNpcEventKind::NpcGF, board && board->IsEventRewardNpcGFBuff());
  // A perfume or item buff colours the amount even while the board's event is off.
  if (board && board->IsEventRewardGoldBuff())
    SetActiveEventEffect(eNpcEventKind::Gold, true);
  else
    SetColorEventLabel(eNpcEventKind::Gold, Buff(Ref_BuffDesc::BN_NPCREQUESTGOLD) >= 1 ||
                                                Buff(Ref_BuffDesc::BN_NPCREQUESTGOLD_PERCENTAGE) > 0);
  // Same rule as for gold: the event brings effect and colour, a buff alone brings only the
  // colour, since the loop above has already switched the effect off.
  if (board && board->IsEventRewardExpBuff())
    SetActiveEventEffect(eNpcEventKind::Exp, true);
  else
    SetColorEventLabel(eNpcEventKind::Exp, Buff(Ref_BuffDesc::BN_NPCREQUESTEXP) >= 1 ||
                                               Buff(Ref_BuffDesc::BN_NPCREQUESTEXP_PERCENTAGE) > 0);
}

// The colour is set even when the list has no effect object for this kind, so the two signs do not
// depend on each other.
void QmUILayoutRequestNpcSlot::SetActiveEventEffect(eNpcEventKind kind, bool active) {
  if (rt::GameObject* effect = At(m_EventEffect, static_cast<int>(kind))) effect->SetActive(active);
  SetColorEventLabel(kind, active);
}

// Translates between two enums with different numbering: the Gold event is 2 but its label is at
// 1, and the Exp event is 3 but its label is at 0. Using the event number directly would colour
// another reward's label. Exp is served by the default branch; Count would land there too, but
// SetColorEventLabel handles it before calling.
rt::ui::UILabel* QmUILayoutRequestNpcSlot::GetLabelByNpcEventKind(eNpcEventKind kind) const {
  switch (kind) {
    case eNpcEventKind::CoolTime: return m_WaitRemainLabel.Get();
    case eNpcEventKind::Gold: return At(m_NpcRewardLabels, static_cast<int>(eNpcRewardValueKind::Gold));
    case eNpcEventKind::NpcGF: return At(m_NpcRewardLabels, static_cast<int>(eNpcRewardValueKind::NpcGF));
    default: return At(m_NpcRewardLabels, static_cast<int>(eNpcRewardValueKind::Exp));
  }
}

void QmUILayoutRequestNpcSlot::SetColorEventLabel(eNpcEventKind kind, bool on) {
  // The count text gets its colours from codes set in SetRequestCountInfo, so its event colour
  // goes on the sprite behind it.
  if (kind == eNpcEventKind::Count) {
    if (m_RequestItemCountLabelBG) m_RequestItemCountLabelBG->SetColor(on ? m_EventLabelColor : m_DefalutCountBGColor);
    return;
  }
  if (rt::ui::UILabel* label = GetLabelByNpcEventKind(kind)) label->SetColor(on ? m_EventLabelColor : m_DefalutLabelColor);
}

void QmUILayoutRequestNpcSlot::SetRequestCountInfo(RequestSlotData& data) {
  const std::shared_ptr<CDRequestItem>& request = data.cdRequestItem;
  if (!request) return;
  if (m_RequestItemCountLabel) {
    const CDRequest* board = CDRequest::Get();
    const bool countEvent = board && board->IsEventRequestCountBuff();
    const CDUser* user = ClientData::MyUser();
    // During the count event the enough colour changes from green to the event's orange, while the
    // two colours for a short count stay the same. Without a user the label is blanked, so a
    // pooled row does not keep an old count.
    m_RequestItemCountLabel->SetText(
        user ? user->GetItemCountTextApplyColor(request->ItemId(), request->ItemCount(),
                                                countEvent ? kColorEnoughEvent : kColorEnough, kColorEnoughEvent,
                                                kColorShortOwned, kColorShortNeeded, true, true, false)
             : std::string());
    RefreshAnchors(m_RequestItemCountLabel.Get());
  }
  // Runs even when the row has no count label, since the done mark does not depend on it.
  SetIsDoneSprite(data);
}

void QmUILayoutRequestNpcSlot::SetRewardValue(RequestSlotData& data) {
  auto* npc = dynamic_cast<RequestNpcSlotData*>(&data);
  if (!npc) return;
  // The widgets the record's rewards take are found first and the rest switched off after, so a
  // pooled row refilled with the same kinds of reward switches no widget off and on again.
  std::vector<bool> taken(m_NpcRewardWidgets.size(), false);
  // Up to three rewards are placed, in row order. Without a request row nothing is marked as
  // taken, and the loop below hides every reward widget.
  if (const DBC_RequestData* row = npc->RequestData()) {
    SetRewardByType(row->RewType1, row->RewStatusValue1(), row->RewItemId1(), row->RewItemCnt1(), row->RewGfValue1(),
                    taken);
    SetRewardByType(row->RewType2, row->RewStatusValue2(), row->RewItemId2(), row->RewItemCnt2(), row->RewGfValue2(),
                    taken);
    SetRewardByType(row->RewType3, row->RewStatusValue3(), row->RewItemId3(), row->RewItemCnt3(), row->RewGfValue3(),
                    taken);
  }
  // Must run after all three rewards are placed, because only then is it known which widgets are
  // unused. The list of flags has the same length as the widget list, so one index serves both.
  for (size_t i = 0; i < m_NpcRewardWidgets.size(); ++i)
    if (rt::ui::UIWidget* w = m_NpcRewardWidgets[i].Get(); w && !taken[i]) w->GetGameObject()->SetActive(false);
  for (const rt::Ref<rt::ui::UIWidget>& w : m_NpcRewardWidgets)
    if (w && w->GetGameObject()->ActiveSelf()) RefreshAnchors(w.Get());
  // Realigning comes last, when the set of active widgets is settled and their anchors are up to
  // date.
  if (m_RewardAlign) m_RewardAlign->ReAlign();
}

// Turns the reward type into a widget index, writes the amount, and for items adds the picture.
// Two rewards of the same kind other than ITEM share one widget, and the later one overwrites the
// text of the earlier.
void QmUILayoutRequestNpcSlot::SetRewardByType(Ref_RewardType type, int32_t statusValue, int32_t itemId,
                                               int32_t itemCount, int32_t gfValue, std::vector<bool>& taken) {
  eNpcRewardValueKind kind = eNpcRewardValueKind::None;
  int32_t amount = 0;
  std::string text;
  switch (type) {
    case Ref_RewardType::EXP: kind = eNpcRewardValueKind::Exp; amount = GetNpcBuffReward(type, statusValue, gfValue, false); break;
    case Ref_RewardType::GOLD: kind = eNpcRewardValueKind::Gold; amount = GetNpcBuffReward(type, statusValue, gfValue, false); break;
    // Hearts and cash are shown as the row gives them, with no event or buff applied.
    case Ref_RewardType::HEART: kind = eNpcRewardValueKind::Heart; amount = statusValue; break;
    case Ref_RewardType::CASH: kind = eNpcRewardValueKind::Cash; amount = statusValue; break;
    case Ref_RewardType::ITEM:
      amount = itemCount;
      // The first item slot this record has not taken yet; a fourth item reward finds none and
      // is not shown.
      for (eNpcRewardValueKind slot : {eNpcRewardValueKind::Item1, eNpcRewardValueKind::Item2, eNpcRewardValueKind::Item3}) {
        const int i = static_cast<int>(slot);
        // Slots without a widget are passed over. With all three present, a first item reward
        // takes index 5 and a second one index 6.
        if (At(m_NpcRewardWidgets, i) && !taken[static_cast<size_t>(i)]) {
          kind = slot;
          break;
        }
      }
      break;
    case Ref_RewardType::GOODFEELING:
      kind = eNpcRewardValueKind::NpcGF;
      amount = GetNpcBuffReward(type, statusValue, gfValue, false);
      break;
    default: return;
  }
  if (kind == eNpcRewardValueKind::None) return;
  const int index = static_cast<int>(kind);
  rt::ui::UILabel* label = At(m_NpcRewardLabels, index);
  rt::ui::UIWidget* widget = At(m_NpcRewardWidgets, index);
  // A reward needs both its label and its widget. Leaving before the flag is set lets
  // SetRewardValue switch the widget off, so no amountless widget stays on screen.
  if (!label || !widget) return;
  // Good feeling reads as a gain, such as +15; the other amounts get thousands separators, such as
  // 12,500.
  text = kind == eNpcRewardValueKind::NpcGF ? rt::Format("+{0}", {amount}) : rt::Format("{0:#,0}", {amount});
  // The index is within range here: a widget was found at it, and the flags were sized from the
  // widget list.
  taken[static_cast<size_t>(index)] = true;
  widget->GetGameObject()->SetActive(true);
  label->SetText(text);
  if (type != Ref_RewardType::ITEM) return;
  // The picture lists count from 0 while the item kinds start at 5, so Item2 uses entry 6 - 5 = 1.
  const int slot = index - static_cast<int>(eNpcRewardValueKind::Item1);
  // The item slots' arrays hold three entries; shorter ones show no item picture.
  if (m_RewardItemSprite.size() <= 2) return;
  rt::ui::UISprite* icon = At(m_RewardItemSprite, slot);
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  // An item id without data leaves the widget and its count on, only without setting a picture.
  if (!item || !icon) return;
  QmSlotItemPictureWidgets widgets;
  widgets.objectHandler = At(m_RewardItemObjectHandler, slot);
  widgets.icon = icon;
  widgets.layerA = At(m_RewardItemSkinColorBGLayerA, slot);
  widgets.layerB = At(m_RewardItemSkinColorBGLayerB, slot);
  // The two colour layers are used as a pair; if one is unset, neither is passed on.
  if (!widgets.layerA || !widgets.layerB) widgets.layerA = widgets.layerB = nullptr;
  widgets.clip = ParentRect.Get();
  QmSlotItemPicture::Show(widgets, item);
}

void QmUILayoutRequestNpcSlot::SetNpcCharacter(rt::GameObject* view, const RequestNpcSlotData& data,
                                               rt::ui::UIPanel* clipRect) {
  const DBC_RequestData* row = data.RequestData();
  if (!view || !row) return;
  const int32_t n = static_cast<int32_t>(row->AnimNameArray.size());
  // The random pick is used as an index into this list, so an empty list must return first. The
  // view then keeps what it showed before.
  if (n == 0) return;
  // Drawn anew on each fill, so the same request can show another animation after a refill.
  const int32_t pick = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, n);
  // The clip panel is handed to the view's handlers before the character is set, so it is already
  // known when the character is put in place.
  if (clipRect)
    for (rt::Component* c : view->GetComponents<rt::Component>())
      if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(c)) handler->SetClippingRectFirst(clipRect);
  QmUtil::SetCharacterAnim(view, eQmCharKind::Npc, row->NpcId(), row->AnimNameArray[pick], "");
}

void QmUILayoutRequestNpcSlot::OnClickRequestSlot(RequestSlotData& data) {
  const std::shared_ptr<CDRequestItem>& request = data.cdRequestItem;
  if (!request) return;
  if (request->RequestState == eOtherRequestState::Wait) {
    PassWaitTimeRequest();
    return;
  }
  // Every state other than Wait opens the request's info, provided the row holds NPC data.
  if (dynamic_cast<RequestNpcSlotData*>(&data)) SlotBoardWindowsSeam()->SetRequestInfoByNpc(request);
}

// The base class cleans up its own part first; the reward item objects belong to this class and
// have to be despawned here, or they would stay with the pooled row.
void QmUILayoutRequestNpcSlot::OnDespawnedDrawItem() {
  QmUILayoutRequestBaseSlot::OnDespawnedDrawItem();
  for (const rt::Ref<rt::Component>& view : m_RewardItemObjectHandler)
    if (IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(view.Get())) handler->DespawnObject();
}
