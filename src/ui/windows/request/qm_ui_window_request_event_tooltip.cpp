/*
 * Fills the hot-time tooltip with one text per active buff. OnAwakeUI collects the labels, and
 * each show then asks ActiveBuffTexts for the current texts, switches on as many rows as there are
 * texts and switches off the rest. Active buffs close up from the top, so a row has no fixed buff.
 */
#include "ui/windows/request/qm_ui_window_request_event_tooltip.h"

#include "context/trade/cd_request.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowRequestEventTooltip, QmUIWindow, RT_FIELD(ItemArray))
QM_UI_WINDOW_REGISTER(WindowRequestEventTooltip, Request_HotTime_Tooltip, QmUIWindowRequestEventTooltip)

using namespace Quenmar::GameData;

#define QM_UI_REQUEST_TOOLTIP_METHODS(X) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIRequestTooltipMessages, QM_UI_REQUEST_TOOLTIP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_REQUEST_TOOLTIP_METHODS)

QmUIWindowRequestEventTooltip::QmUIWindowRequestEventTooltip() {
  RT_MESSAGE_METHODS(QmUIRequestTooltipMessages, QM_UI_REQUEST_TOOLTIP_METHODS);
}

void QmUIWindowRequestEventTooltip::OnAwakeUI() {
  // Cleared first so that a repeated awake does not list the labels twice.
  LabelList.clear();
  for (const rt::Ref<rt::GameObject>& row : ItemArray)
    if (row)
      if (auto* label = row->GetComponentInChildren<rt::ui::UILabel>(true)) LabelList.emplace_back(label);
}

std::vector<std::string> QmUIWindowRequestEventTooltip::ActiveBuffTexts() {
  const CDRequest* board = CDRequest::Get();
  std::vector<std::string> texts;
  auto add = [&texts](Ref_GameString key, float value) {
    // A text that cannot be found becomes an empty string and still takes its row.
    texts.push_back(QmString::Get(key, {value}).value_or(std::string()));
  };
  // The first two rates are factors on the normal value, so the text gets the reduction in
  // percent: a rate of 0.75 becomes (1 - 0.75) * 100 = 25. The reward rates below are passed as
  // they are.
  if (board->IsEventCoolTimeBuff()) add(Ref_GameString::Request_Buff_Cooltime, (1 - board->CoolTimeBuffRate) * 100);
  if (board->IsEventRequestCountBuff()) add(Ref_GameString::Request_Buff_Cnt, (1 - board->RequestCountBuffRate) * 100);
  if (board->IsEventRewardGoldBuff()) add(Ref_GameString::Request_Buff_Gold, board->RewardGoldBuffRate);
  if (board->IsEventRewardExpBuff()) add(Ref_GameString::Request_Buff_EXP, board->RewardExpBuffRate);
  if (board->IsEventRewardNpcGFBuff()) add(Ref_GameString::Request_Buff_GFPoint, board->RewardNpcGfBuffRate);
  return texts;
}

void QmUIWindowRequestEventTooltip::UpdateInfo() {
  const std::vector<std::string> texts = ActiveBuffTexts();
  // With 2 texts and 5 labels, rows 0 and 1 are shown and rows 2 to 4 are hidden.
  for (size_t i = 0; i < texts.size(); ++i) {
    SetEnableItem(static_cast<int>(i), true);
    SetLabelText(static_cast<int>(i), texts[i]);
  }
  for (size_t i = texts.size(); i < LabelList.size(); ++i) SetEnableItem(static_cast<int>(i), false);
}

void QmUIWindowRequestEventTooltip::SetEnableItem(int index, bool enable) {
  if (index < 0 || index >= static_cast<int>(ItemArray.size()) || !ItemArray[index]) return;
  ItemArray[index]->SetActive(enable);
}

void QmUIWindowRequestEventTooltip::SetLabelText(int index, const std::string& text) {
  // More texts than labels is harmless: an index outside the list is ignored.
  if (index < 0 || index >= static_cast<int>(LabelList.size()) || !LabelList[index]) return;
  LabelList[index]->SetText(text);
}
