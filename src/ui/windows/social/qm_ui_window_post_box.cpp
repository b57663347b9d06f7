/*
 * Runs the mailbox window: mail is loaded page by page into the player's CDPostBox, pruned there,
 * and drawn as rows built from it. Load empties the box, AddMessage adds each page, and
 * LoadMessageComplate prunes, marks as read and redraws. Claim replies arrive through two signals
 * connected for the window's whole life, so they are applied even while it is hidden. Attachments
 * are claimed in order, and a count per mail tells how many are done; a mail leaves once that
 * count reaches its number of attachments.
 */
#include "ui/windows/social/qm_ui_window_post_box.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "context/client_data.h"
#include "context/postbox/cd_post_box.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_net_orvik_msg_post.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_benefits.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_post_slot.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/social/qm_post_box_benefits.h"

RT_RECORD(QmUIWindowPostBox, QmUIWindow, RT_FIELD(PostSlotLayout), RT_FIELD(m_PostSlotProgressBar))
QM_UI_WINDOW_REGISTER(WindowPostBox, Postbox_main, QmUIWindowPostBox)

#define QM_UI_POST_BOX_METHODS(X) X(OnClickRefresh) X(OnClickAllReceive) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIPostBoxMessages, QM_UI_POST_BOX_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_POST_BOX_METHODS)

namespace {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_UIString;
using Row = QmUILayoutPostSlot::ItemSlotData;

// The whole text must be a number that fits: "12" gives 12, while "12a", an empty text and an
// overflow all give 0. A caller can't tell these from a real 0.
int32_t WholeNumber(const std::string& text) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string IdOf(const OVMessage& m) { return m.messageId().value_or(""); }
// System mails are the ones counted against the box's limit.
bool IsSystem(const OVMessage& m) { return m.messageBoxId().value_or("") == QmNetOrvikMsg_Post::SystemMessageBoxId; }

// The user keeps ownership; null without a player or a box.
CDPostBox* Box() {
  CDUser* user = ClientData::MyUser();
  return user ? user->PostBox.get() : nullptr;
}

// The listed mails (none without a player).
const std::vector<OVMessage>& Mails() {
  // The function returns a reference, so the empty case needs a list that outlives the call.
  // Otherwise the reference leads into the box and follows its changes.
  static const std::vector<OVMessage> none;
  const CDPostBox* box = Box();
  return box ? box->Mails() : none;
}

// Null when the mail is not listed. Use the result before mails are removed or reloaded, as it may
// not hold afterwards.
const OVMessage* FindMail(const std::string& messageId) {
  const CDPostBox* box = Box();
  return box ? box->FindMail(messageId) : nullptr;
}

// Called from the reply to the claim before, whose request still runs under the same name: the
// next claim queues behind it.
void ClaimAttachment(const std::string& messageId, const OVItem& item) {
  if (QmTask* task = QmTask::Get())
    task->Request(QmNamedRoutine{"_GetAttachedBenefitReq",
                                 QmRequestBenefits::_GetAttachedBenefitReq(
                                     messageId, WholeNumber(item.itemCode().value_or("")), static_cast<int32_t>(item.quantity()))},
                  true, {}, 100, 0);
}

}  // namespace

QmUIWindowPostBox::QmUIWindowPostBox() {
  RT_MESSAGE_METHODS(QmUIPostBoxMessages, QM_UI_POST_BOX_METHODS);
  // Held by the window rather than by ListenWhileShown, so a reply that comes after closing still
  // counts the claim and removes the finished mail.
  benefitHeard_ = CDPostBox::OnClaimApplied().Connect([this](const CDPostClaim& claim) { BenefitReceived(claim); });
  benefitsHeard_ = CDPostBox::OnClaimAllApplied().Connect(
      [this](const GetAttachedBenefitsRes& res) { Res_GetAttachedBenefits_Orvik(res); });
}

QmUIWindowPostBox* QmUIWindowPostBox::Get() { return QmUIMode::WindowPostBox(); }

void QmUIWindowPostBox::OnClickClose() {
  // Closing only the window would leave its mode running with nothing shown, the HUD gone.
  if (QmUtil::IsExistModeNow({eQmUIMode::Post_main}))
    QmUIMode::End(eQmUIMode::Post_main, QmUIMode::useWindowTask);
  else
    CloseWindow();
}

// Doubles as the index of the next attachment to claim, since they are taken from first to last.
int32_t QmUIWindowPostBox::ClaimedCount(const std::string& messageId) const {
  const CDPostBox* box = Box();
  return box ? box->ClaimedCount(messageId) : 0;
}

void QmUIWindowPostBox::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // What the mail rows tell the box while it shows.
  ListenWhileShown(QmUILayoutPostSlot::OnShowItemInfo().Connect([this](int32_t itemId) { ShowItemInfo(itemId); }));
  // With no claim reply to pass on, OrvikDeleteMessage skips the claim counting and takes the mail
  // off the list at once.
  ListenWhileShown(QmUILayoutPostSlot::OnMessageDeleted().Connect(
      [this](const std::string& id) { OrvikDeleteMessage(id, nullptr, nullptr, 0); }));
  ListenWhileShown(QmUILayoutPostSlot::OnDressRoomFull().Connect([] {
    if (QmUIWindowPopupExtend* w = QmUIMode::WindowPopupExtend()) w->ShowDressRoomExtendWindow();
  }));
  ListenWhileShown(QmUILayoutPostSlot::OnInventoryFull().Connect([](int32_t gameStringId) {
    using Quenmar::GameData::QmString, Quenmar::GameData::Ref_GameString;
    if (QmUIWindowPopupExtend* w = QmUIMode::WindowPopupExtend())
      w->ShowInventoryExtendWindow(QmString::Get(static_cast<Ref_GameString>(gameStringId)));
  }));
  // The count against the limit and the empty line follow the box's own counts and flag.
  if (CDUser* user = ClientData::MyUser()) SetContext(user->PostBox);
  // Set before Load, because LoadMessageComplate reads the limit back from the box.
  if (CDPostBox* box = Box()) box->SetPostMaxCount(QmServerConstants::Get()->POSTBOX_SLOT_MAX());
  // The boxes' pages while it shows; a hidden post box loads again when it shows.
  ListenWhileShown(QmNetOrvikMsg_Post::OnPageLoaded().Connect([this](const std::vector<OVMessage>& page) { AddMessage(page); }));
  ListenWhileShown(QmNetOrvikMsg_Post::OnBoxLoaded().Connect(
      [this](const std::string& box, bool complete) { LoadMessageComplate(box, complete); }));
  // Comes last, so the listeners above hear the pages and the end of this load.
  Load();
}

void QmUIWindowPostBox::OnClickRefresh() { Load(); }

// The box is emptied first because pages are added to what it holds. The drawn rows stay until
// LoadMessageComplate rebuilds them.
void QmUIWindowPostBox::Load() {
  if (CDPostBox* box = Box()) box->ClearMails();
  if (rt::ui::UIProgressBar* bar = m_PostSlotProgressBar.Get()) bar->SetValue(0);
  // Only the platform's boxes hold mail; without the platform the list stays empty.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
    if (CDPostBox* box = Box()) box->PostDict.clear();
    UpdataPostlistInfo(false);
    return;
  }
  QmNetOrvikMsg_Post::LoadMessages();
}

// Fills the box only; rows are not redrawn for each page.
void QmUIWindowPostBox::AddMessage(const std::vector<OVMessage>& page) {
  if (CDPostBox* box = Box()) box->AddMails(page);
}

// Sorts mails into kept and dropped, in list order, so earlier system mails take the places under
// the limit. With a limit of 2 and system mails A, B and D with items and C without, in the order
// A, B, C, D, C is dropped and D is kept, making systemKept 3: the count can pass the limit. An
// expired mail is dropped even if it still holds items.
QmUIWindowPostBox::StateCheck QmUIWindowPostBox::CheckStates(const std::vector<OVMessage>& loaded, int32_t limit,
                                                            rt::DateTime serverNow) {
  StateCheck check;
  for (const OVMessage& m : loaded) {
    const bool system = IsSystem(m);
    // Mails past the limit go only when nothing is left to claim in them.
    const bool overLimit = system && check.systemKept >= limit && m.items().empty();
    // Measured against the server's time passed in; a mail expiring at exactly that moment is
    // still kept.
    const bool expired = QmUtil::UnixTimeStampToDateTime(m.expiryTime()) < serverNow;
    if (overLimit || expired) {
      check.dropped.push_back(m);
      continue;
    }
    check.kept.push_back(m);
    if (system) ++check.systemKept;
    // The state is a set of flags, so the unread bit is tested alone. Dropped mails never get this
    // far and are not marked as read.
    if (static_cast<int>(m.state()) & static_cast<int>(OVMessage::OVMessageState::Unread)) check.unread.push_back(m);
  }
  return check;
}

// Only the end of the system box triggers the pruning and redraw; other boxes' pages just stay in
// the list.
void QmUIWindowPostBox::LoadMessageComplate(const std::string& messageBoxId, bool complete) {
  // A failed page leaves the rows as they were.
  if (!complete || messageBoxId != QmNetOrvikMsg_Post::SystemMessageBoxId) return;
  CDPostBox* box = Box();
  const int32_t limit = box ? box->PostMaxCount() : QmServerConstants::Get()->POSTBOX_SLOT_MAX();
  // CheckStates copies the mails it sorts, so the box's list can be replaced with the kept ones
  // right after.
  StateCheck check = CheckStates(Mails(), limit, QmNetwork::CalculateServerUtcNow());
  if (box) box->SetMails(std::move(check.kept));
  if (!check.dropped.empty()) QmNetOrvikMsg_Post::PostDelete(std::move(check.dropped));
  if (box) box->SetPostCurCount(check.systemKept);
  // Every kept unread mail is reported as read once the list has loaded, not when the player opens
  // it.
  if (!check.unread.empty()) StartRoutine(QmNetOrvikMsg_Post::ReadMessages(std::move(check.unread)));
  UpdataPostlistInfo(true);
}

// Rebuilds all rows from the box, so it must follow each change to the mails that should be seen.
// The count covers system mails only, the empty flag all of them: 3 system mails and 1 other give
// a count of 3 but 4 rows.
void QmUIWindowPostBox::UpdataPostlistInfo(bool keepPosition) {
  m_ItemDatas.clear();
  int32_t system = 0;
  for (const OVMessage& m : Mails()) {
    m_ItemDatas.push_back(std::make_shared<Row>(m));
    if (IsSystem(m)) ++system;
  }
  if (CDPostBox* box = Box()) {
    box->SetPostCurCount(system);
    box->SetPostBoxStateClose(m_ItemDatas.empty());
  }
  QmUILayoutScrollView* list = PostSlotLayout.Get();
  if (!list) return;
  list->ClearLayout(false);
  list->AutolayoutItemPrefabNum = 0;
  // The list receives a pointer to m_ItemDatas, which is a member and so outlasts this call.
  list->AutoSettingLayout(keepPosition, static_cast<int>(m_ItemDatas.size()), &m_ItemDatas);
  list->RefreshScrollView(true, false);
}

// Changes the box alone; deleting on the server and redrawing are left to the caller.
void QmUIWindowPostBox::RemoveMessages(const std::vector<std::string>& ids) {
  if (CDPostBox* box = Box()) box->RemoveMails(ids);
}

// The three claim lists run in parallel: the same index in each describes one attachment. A mail
// with 3 attachments of which 1 is claimed starts at k = 1 and adds two entries with the same mail
// id. Mails without items are set apart, as there is nothing to claim in them.
QmUIWindowPostBox::Claims QmUIWindowPostBox::ReceiveAllClaims() const {
  Claims claims;
  for (const OVMessage& m : Mails()) {
    if (m.items().empty()) {
      claims.itemless.push_back(m);
      continue;
    }
    // Every attachment not claimed yet, so no mail leaves with one still in it.
    const std::string id = IdOf(m);
    for (size_t k = static_cast<size_t>(ClaimedCount(id)); k < m.items().size(); ++k) {
      claims.messageIds.push_back(id);
      claims.itemIds.push_back(WholeNumber(m.items()[k].itemCode().value_or("")));
      claims.amounts.push_back(static_cast<int32_t>(m.items()[k].quantity()));
    }
  }
  return claims;
}

// Mails with attachments wait for the reply, while those without are deleted and taken off the
// list right away.
void QmUIWindowPostBox::OnClickAllReceive() {
  Claims claims = ReceiveAllClaims();
  if (QmTask* task = QmTask::Get())
    task->Request(QmNamedRoutine{"_GetAttachedBenefitsReq",
                                 QmRequestBenefits::_GetAttachedBenefitsReq(claims.messageIds, claims.itemIds,
                                                                            claims.amounts)},
                  false, {}, 100, 0);
  if (claims.itemless.empty()) return;
  std::vector<std::string> ids;
  // The ids are collected before PostDelete takes over the mails, because RemoveMessages needs
  // them afterwards.
  for (const OVMessage& m : claims.itemless) ids.push_back(IdOf(m));
  QmNetOrvikMsg_Post::PostDelete(std::move(claims.itemless));
  RemoveMessages(ids);
  UpdataPostlistInfo(true);
}

// Applies a claim-all reply, which may serve some attachments and refuse others. Served ones are
// counted per mail, since one mail can appear several times in the reply.
void QmUIWindowPostBox::Res_GetAttachedBenefits_Orvik(const GetAttachedBenefitsRes& res) {
  bool partlyFailed = false;
  std::map<std::string, int32_t> served;
  if (res.attachedBenefits)
    for (const auto& benefit : *res.attachedBenefits) {
      if (!benefit) continue;
      if (!CDPostBox::IsServed(*benefit)) {
        partlyFailed = true;
        continue;
      }
      const std::string id = benefit->messageId.value_or("");
      ++served[id];
      if (const OVMessage* m = FindMail(id))
        if (const OVItem* attachment = QmPostBoxBenefits::ServedAttachment(*m, *benefit))
          QmPostBoxBenefits::Report(*m, *attachment,
                                    QmPostBoxBenefits::ReportedAmount(*attachment, benefit.get(), nullptr, true));
    }
  std::vector<std::string> done;
  for (const auto& [id, count] : served) {
    const OVMessage* m = FindMail(id);
    if (!m) continue;
    // AddClaimed returns the new total: with 3 attachments, 1 claimed before and 2 served now, it
    // gives 3 and the mail goes; with 1 served it gives 2 and the mail stays. FindMail has just
    // found the mail, so the box is known to exist.
    if (Box()->AddClaimed(id, count) >= static_cast<int32_t>(m->items().size())) done.push_back(id);
  }
  RemoveMessages(done);
  UpdataPostlistInfo(true);
  // While shown, the list is also fetched anew from the server; a hidden window does that at its
  // next showing.
  if (IsShowWindow()) Load();
  // The reply handler already told of mails the server listed as failed.
  const bool listedFailures = res.failedMessageIds && !res.failedMessageIds->empty();
  if (partlyFailed && !listedFailures)
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, QmRequestBenefits::kMailBox_ConfirmAll_Failed);
}

// Despite its name, it removes the mail only when nothing is left to claim. With 3 attachments,
// the first reply raises the count to 1 and requests items()[1], the second requests items()[2],
// and the third reaches 3, so the mail leaves. Each reply thus starts the next claim.
void QmUIWindowPostBox::OrvikDeleteMessage(const std::string& messageId, const GetAttachedBenefitRes* benefitRes,
                                           const UserMoney* prevMoney, int64_t prevExp) {
  const OVMessage* listed = FindMail(messageId);
  if (!listed) return;
  // A copy, because its items are narrowed below to the one just claimed while the listed mail
  // must keep them all.
  OVMessage shown = *listed;
  bool leaves = true;
  if (benefitRes && benefitRes->attachedBenefit && !listed->items().empty()) {
    // The row plays the attachment just claimed.
    if (const OVItem* claimed = QmPostBoxBenefits::ServedAttachment(*listed, *benefitRes->attachedBenefit))
      shown.SetItems({*claimed});
    // The new count is also the index of the next attachment, so it is in range whenever it is
    // below the number of items.
    const int32_t count = Box()->AddClaimed(messageId, 1);
    if (count < static_cast<int32_t>(listed->items().size())) {
      leaves = false;
      ClaimAttachment(messageId, listed->items()[static_cast<size_t>(count)]);
    }
  }
  // Only a row currently found in the list plays the claim; without one, counting and removal
  // still go through.
  if (QmUILayoutScrollView* list = PostSlotLayout.Get())
    for (QmUILayoutPostSlot* row : list->FindDrawItems<QmUILayoutPostSlot>(true, false)) {
      auto data = row->GetDrawData<Row>();
      if (!data || !data->OVPost() || IdOf(*data->OVPost()) != messageId) continue;
      int64_t exp = prevExp;
      row->ReceiveAction(&shown, benefitRes, prevMoney, exp);
      break;
    }
  if (!leaves) return;
  RemoveMessages({messageId});
  UpdataPostlistInfo(true);
}

// Handles the reply to a single claim. The report must come before OrvikDeleteMessage, which may
// remove the mail that the report looks up. Unlike claim-all, it passes on the money held before
// the claim.
void QmUIWindowPostBox::BenefitReceived(const CDPostClaim& claim) {
  if (!claim.reply) return;
  const GetAttachedBenefitRes& res = *claim.reply;
  const AttachedBenefit* benefit = res.attachedBenefit.get();
  const std::string id = benefit ? benefit->messageId.value_or("") : std::string();
  if (const OVMessage* m = benefit ? FindMail(id) : nullptr)
    if (const OVItem* attachment = QmPostBoxBenefits::ServedAttachment(*m, *benefit))
      QmPostBoxBenefits::Report(*m, *attachment,
                                QmPostBoxBenefits::ReportedAmount(*attachment, benefit, claim.moneyBefore.get(), false));
  OrvikDeleteMessage(id, &res, claim.moneyBefore.get(), claim.expBefore);
}

void QmUIWindowPostBox::ShowItemInfo(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  // Item types matched here open no info window; an item without a data row still does.
  if (row && CDUser::IsItemTypeGET(row->ItemType)) return;
  if (QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo())
    info->ShowItemInfo(itemId, static_cast<int32_t>(Ref_UIString::Btn_Item_Get), QmUIWindowItemInfo::_OnButtonSell{});
}

// Drops the rows but leaves the box's mails, so a claim reply arriving after closing can still
// find its mail. Closing also takes away the new-mail balloon.
void QmUIWindowPostBox::OnHideBefore() {
  QmUIWindow::OnHideBefore();
  m_ItemDatas.clear();
  if (QmUILayoutScrollView* list = PostSlotLayout.Get()) list->ClearLayout(true);
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get())
    balloons->RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType::MAILBOXNEW);
}
