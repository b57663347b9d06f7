/*
 * Runs the guild donation panel, where the player picks an item, sets a count on a slider, sees
 * the badge reward and donates. The selection lives in the CDDonationItem context and the widgets
 * are drawn from it, so the context has to change before a redraw. A donation goes from the button
 * through a question box to the _DonateItem routine. Its reply lands in a static handler that
 * updates the player's data first and only then looks for a panel to refresh.
 */
#include "ui/windows/guild/qm_ui_window_donation_item.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/qm_util_widgets.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/guild/cd_guild_office.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/shared_records.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guild_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_social_frame.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"

RT_ROOT_RECORD(QmUIWindowDonationItem, RT_FIELD(m_ExchangeItem), RT_FIELD(m_CountSlider),
          RT_FIELD(m_CurrenCountLabel), RT_FIELD(m_MaxCountLabel), RT_FIELD(m_badgeReward),
          RT_FIELD(m_Btn_Slot_Empty), RT_FIELD(m_BadgeGroup))
RT_COMPONENT(QmUIWindowDonationItem)

using namespace Quenmar::GameData;

// This one list feeds the message names, HandlesMessage and OnMessage, so a handler added here is
// both recognised and dispatched.
#define QM_UI_DONATION_METHODS(X) \
  X(OnButton_SelectItem) X(OnSlider_Increase) X(OnSlider_Decrease) X(OnSlider_ValueChanged) X(OnButton_DonateItem)
RT_MESSAGE_NAMES(QmUIDonationMessages, QM_UI_DONATION_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_DONATION_METHODS)

namespace {

CDProfile* Profile() {
  CDUser* me = ClientData::MyUser();
  return me ? me->Profile.get() : nullptr;
}

// With close false an open box is let go of but not dismissed. Either way the caller's pointer
// ends up empty, which lets a new box be shown.
void Forget(std::shared_ptr<QmMsgBox>& box, bool close) {
  if (box && close && !box->IsClosed()) box->Dismiss();
  box.reset();
}

}  // namespace

// The default picker does nothing, so the select button can be pressed before another one is put
// in. The function-local static is built on first use and so does not depend on the order in which
// files are initialised.
rt::Seam<QmGuildDonationPicker>& GuildDonationPickerSeam() {
  static rt::Seam<QmGuildDonationPicker> seam("GuildDonationPicker", "windows",
                                              [] { return std::make_shared<QmGuildDonationPicker>([] {}); });
  return seam;
}
RT_SEAM_AT_START(GuildDonationPickerSeam);

// Finds the panel without making the office: GetWindow is reached only when the manager already
// has that window. Null tells Res_DonateItem that there is no panel to refresh.
QmUIWindowDonationItem* QmUIWindowDonationItem::OfficePanel() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::Get();
  if (!manager || !manager->IsHaveWindow(eQmWindowType::Guild_Office_Main)) return nullptr;
  QmUIWindow* office = manager->GetWindow(eQmWindowType::Guild_Office_Main);
  return office ? office->GetGameObject()->GetComponentInChildren<QmUIWindowDonationItem>(true) : nullptr;
}

QmUIWindowDonationItem::QmUIWindowDonationItem() = default;
QmUIWindowDonationItem::~QmUIWindowDonationItem() = default;

bool QmUIWindowDonationItem::HandlesMessage(std::string_view name) const {
#define QM_DN_NAME_(N) \
  if (name == QmUIDonationMessages::N) return true;
  QM_UI_DONATION_METHODS(QM_DN_NAME_)
#undef QM_DN_NAME_
  return rt::Component::HandlesMessage(name);
}

bool QmUIWindowDonationItem::OnMessage(std::string_view name, const std::any& arg) {
#define QM_DN_CALL_(N)                     \
  if (name == QmUIDonationMessages::N) { \
    N();                                   \
    return true;                           \
  }
  QM_UI_DONATION_METHODS(QM_DN_CALL_)
#undef QM_DN_CALL_
  return rt::Component::OnMessage(name, arg);
}

void QmUIWindowDonationItem::OnEnable() {
  Forget(m_msgbox, false);
  Forget(m_msgconfirmdonatebox, false);
  if (m_ExchangeItem) m_ExchangeItem->EmptySlot();
  // Emptied before UpdateExchangeItem, which draws from the context; in the other order the last
  // selection would appear again.
  Context().SetDonateEmpty();
  UpdateExchangeItem();
  UpdateLabelItemCount(true);
  SetBadgeReward(0, 0);
}

void QmUIWindowDonationItem::OnDisable() {
  if (m_ExchangeItem) m_ExchangeItem->EmptySlot();
}

void QmUIWindowDonationItem::OnApplicationPause(bool paused) {
  // Going into a pause dismisses both boxes; coming back from one changes nothing.
  if (!paused) return;
  Forget(m_msgbox, true);
  Forget(m_msgconfirmdonatebox, true);
}

void QmUIWindowDonationItem::SetSlider(int steps, float value) {
  QmUtil::SetSliderStepsQuietly(m_CountSlider.Get(), steps, value);
}

void QmUIWindowDonationItem::UpdateExchangeItem() {
  CDDonationItem& c = Context();
  const std::optional<QmExchangeData>& data = c.SelectedExchangeData();
  if (!data || !c.IsSelectedDonateItem()) {
    if (m_ExchangeItem) m_ExchangeItem->EmptySlot();
    SetSlider(0, 0);
    UpdateLabelItemCount(false);
    return;
  }
  if (m_ExchangeItem) {
    // An item with a unique key is drawn with its two colours, others by item id alone.
    if (data->m_UniqueKey != 0)
      m_ExchangeItem->SetItem(data->m_itemId, data->m_colorA, data->m_colorB, nullptr);
    else
      m_ExchangeItem->SetItem(data->m_itemId, nullptr);
  }
  const int32_t max = c.MaxItemCount();
  // Counts 1 to max are spread over 0 to 1: with a maximum of 5, a count of 3 gives (3 - 1) / (5 -
  // 1) = 0.5. A maximum of 1 would divide by zero, so it gets a single step with the slider full.
  if (max > 1)
    SetSlider(max, static_cast<float>(c.SelectedItemCount() - 1) / static_cast<float>(max - 1));
  else
    SetSlider(1, 1);
  UpdateLabelItemCount(true);
  SetBadgeReward(c.BadgeReward(), 1);
}

// isData affects the badge group alone, which also needs a reward above 0. The empty-slot button
// follows the context's selection whatever isData says.
void QmUIWindowDonationItem::UpdateLabelItemCount(bool isData) {
  CDDonationItem& c = Context();
  if (m_CurrenCountLabel) m_CurrenCountLabel->SetText(std::to_string(c.SelectedItemCount()));
  if (m_MaxCountLabel) m_MaxCountLabel->SetText(std::to_string(c.MaxItemCount()));
  const bool chosen = c.SelectedExchangeData().has_value() && c.IsSelectedDonateItem();
  if (m_Btn_Slot_Empty) m_Btn_Slot_Empty->SetActive(!chosen);
  if (m_BadgeGroup) m_BadgeGroup->SetActive(isData && c.BadgeReward() > 0);
}

void QmUIWindowDonationItem::SetBadgeReward(int32_t breward, int32_t bcount) {
  // Widened before multiplying, since the product can pass the 32-bit limit: 50,000 times 50,000
  // is 2,500,000,000.
  if (m_badgeReward) m_badgeReward->SetText(std::to_string(static_cast<int64_t>(breward) * bcount));
}

void QmUIWindowDonationItem::OnButton_SelectItem() {
  // The item picker belongs to the exchange windows; it opens for the donation mode.
  GuildDonationPickerSeam().Get()();
}

void QmUIWindowDonationItem::OnSlider_Increase() { QmUtil::MoveSliderSteps(m_CountSlider.Get(), 1.0f); }

void QmUIWindowDonationItem::OnSlider_Decrease() { QmUtil::MoveSliderSteps(m_CountSlider.Get(), -1.0f); }

void QmUIWindowDonationItem::OnSlider_ValueChanged() {
  CDDonationItem& c = Context();
  if (!m_CountSlider) return;
  // With fewer than two items there is nothing to slide, so the slider is put back to 1 for a
  // maximum of 1, or to 0 for none, and the context's count stays as it is.
  if (c.MaxItemCount() < 2) {
    QmUtil::SetSliderQuietly(m_CountSlider.Get(), static_cast<float>(std::max(0, c.MaxItemCount())));
    return;
  }
  const int32_t count = QmUtil::SliderStepCount(*m_CountSlider);
  c.SetItemCount(count);
  // Reads the count back from the context rather than using the local one, so the labels show what
  // the context accepted.
  SetBadgeReward(c.BadgeReward(), c.SelectedItemCount());
  UpdateLabelItemCount(true);
}

// Reaching the cap exactly already counts as over. With a cap of 1000, holding 1000 is MAX_BADGE;
// holding 950 with a reward of 10 is OVER_MAX_BADGE for 5 items (1000) and NOT_MAX_BADGE for 4
// (990). Without a profile the points held count as 0.
QmUIWindowDonationItem::eMaxBadgeType QmUIWindowDonationItem::IsMaxBadge() const {
  const CDProfile* profile = Profile();
  const int64_t points = profile ? profile->BadgePoint() : 0;
  const int64_t cap = QmServerConstants::Get()->GUILD_DONATE_BADGE_MAX();
  if (points >= cap) return eMaxBadgeType::MAX_BADGE;
  const CDDonationItem& c = Context();
  if (points + static_cast<int64_t>(c.BadgeReward()) * c.SelectedItemCount() >= cap)
    return eMaxBadgeType::OVER_MAX_BADGE;
  return eMaxBadgeType::NOT_MAX_BADGE;
}

void QmUIWindowDonationItem::OnButton_DonateItem() {
  CDDonationItem& c = Context();
  if (!c.SelectedExchangeData() || c.SelectedItemCount() <= 0 || !c.EnableExchangeButton()) return;
  // Nothing is sent yet; the badge state only chooses which question is asked.
  InformBadgeMaxPopup(IsMaxBadge());
}

void QmUIWindowDonationItem::InformBadgeMaxPopup(eMaxBadgeType type) {
  // A box that is still open blocks a second one, so repeated presses do not stack questions.
  if (m_msgbox && !m_msgbox->IsClosed()) return;
  const Ref_MessageBox box = type == eMaxBadgeType::MAX_BADGE        ? Ref_MessageBox::DBatch_Max_Confirm
                             : type == eMaxBadgeType::OVER_MAX_BADGE ? Ref_MessageBox::DBatch_Max_Over
                                                                     : Ref_MessageBox::DonateItem_Confirm;
  rt::Ref<QmUIWindowDonationItem> self(this);
  m_msgbox = QmString::MsgBox(box, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowDonationItem* panel = self.Get();
    if (panel) panel->m_msgbox.reset();
    // All three boxes share this answer, so a player at the cap can still go on and donate. The
    // panel is needed just to drop its box pointer; the donation goes ahead without it.
    if (answer != QmMsgBoxAnswer::OkYes) return;
    // The selection is read again at the answer, as it may have changed or been emptied while the
    // box was open.
    const std::optional<QmExchangeData>& data = CDDonationItem::Get()->SelectedExchangeData();
    if (!data) return;
    QmTask::Get()->Request(QmNamedRoutine{"QmUIWindowDonationItem._DonateItem",
                                          _DonateItem(*data, CDDonationItem::Get()->SelectedItemCount())});
  });
}

// The item data is taken by value, so the routine's copy stays valid when the context's selection
// changes.
rt::Routine QmUIWindowDonationItem::_DonateItem(QmExchangeData data, int32_t nCnt) {
  if (nCnt < 1 || data.m_itemId == 0) co_return;
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  // The context clamps the count to what the player holds and the machine takes.
  std::shared_ptr<DonateItemReq> req = CDDonationItem::Get()->BuildRequest();
  if (!req) co_return;
  // A named local, so it lives in the routine's frame across the co_await; a temporary would be
  // gone before the request is sent.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Exchange_Req);
  rt::RoutineHandle wait = SendSocial<DonateItemRes>(req, &Res_DonateItem);
  co_await wait;
}

bool QmUIWindowDonationItem::ApplyDonation(const DonateItemRes& res) {
  CDUser* me = ClientData::MyUser();
  if (!me) return false;
  if (me->Inventory) {
    if (res.stackItemInfo) me->Inventory->SetByModifiedInfo(res.stackItemInfo.get());
    if (res.dressroomItemInfo) me->Inventory->SetByModifiedInfo(res.dressroomItemInfo.get());
  }
  me->LateUpdateInfo();
  bool capped = false;
  if (CDProfile* profile = me->Profile.get()) {
    std::shared_ptr<UserMoney> money = profile->GetCurrentMoney();
    if (money) {
      const int64_t cap = QmServerConstants::Get()->GUILD_DONATE_BADGE_MAX();
      // A negative gain counts as 0, and the sum is made in 64 bits before it is cut to the cap.
      // With a cap of 1000, 980 held plus 30 stores 1000 and reports capped; 970 plus 30 is
      // exactly 1000 and does not.
      const int64_t points = static_cast<int64_t>(money->dBadge) + std::max(0, res.dBadges);
      capped = points > cap;
      money->dBadge = static_cast<int32_t>(std::min(points, cap));
      profile->SetByDB(money.get());
    }
    if (res.userGuildMember) profile->SetByDB(res.userGuildMember.get(), true);
  }
  return capped;
}

eCommonResponse QmUIWindowDonationItem::Res_DonateItem(Ref_CmdResult code, DonateItemRes& res) {
  // On any other result the player's model, the context and the panel are left untouched.
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The context gets its own copy, because res is only borrowed from the caller.
  auto kept = std::make_shared<DonateItemRes>(res);
  CDDonationItem::Get()->SetResult(kept);
  // The player's model takes the reply even with the office closed.
  const bool capped = ApplyDonation(res);
  if (QmUIWindowDonationItem* panel = OfficePanel())
    panel->CheckoutDonationMsg(&res, capped);
  else
    CDDonationItem::Get()->SetDonateSameItem();
  if (res.guildGameData) CDGuildOffince::Get()->SetGuildGameData(*res.guildGameData);
  // Comes after the guild data is replaced, so whatever reacts to the change finds the new values.
  CDGuildOffince::Get()->OfficeChanged();
  return eCommonResponse::PassThrough;
}

void QmUIWindowDonationItem::CheckoutDonationMsg(const DonateItemRes* res, bool capped) {
  // No gain message appears when the badges were cut to the cap, or while an earlier one is still
  // open. The redraw below happens in either case.
  if (res && !capped && !(m_msgconfirmdonatebox && !m_msgconfirmdonatebox->IsClosed())) {
    rt::Ref<QmUIWindowDonationItem> self(this);
    m_msgconfirmdonatebox = QmString::MsgBox(
        Ref_MessageBox::Get_Dbatch_Confirm,
        [self](QmMsgBox&, QmMsgBoxAnswer) {
          if (QmUIWindowDonationItem* panel = self.Get()) panel->m_msgconfirmdonatebox.reset();
        },
        {res->dBadges});
  }
  // Must come before UpdateExchangeItem, which reads the selection from the context.
  Context().SetDonateSameItem();
  UpdateExchangeItem();
}
