/*
 * Keeps the post box's counts, flags and mails, and makes the mailbox object in the field follow
 * the flags. Local posts come in from database records through SetByDB, while platform mails are
 * kept in a separate list with a claimed count per message id. A claim's reply is stored first and
 * then raised on a signal shared by all post boxes. The bag's SetByModifiedInfo is also here,
 * because a change to the bag can end in a new-post notice.
 */
#include "context/postbox/cd_post_box.h"

#include <algorithm>
#include <utility>

#include "context/field/qm_field_balloons.h"
#include "context/field/qm_field_world.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/qm_context_tutorial.h"
#include "network/messages/shared_records.h"
#include "network/messages/shop_messages.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_inventory.h"
#include "runtime/base/members.h"

RT_RECORD(CDPost, rt::binding::Context)
RT_RECORD(CDPostBox, rt::binding::Context, QM_BIND_FIELD(PostCurCount), QM_BIND_FIELD(PostMaxCount),
          QM_BIND_FIELD(IsNewPost), QM_BIND_FIELD(IsEmpyt))

namespace {

// The static is made on first use and belongs to no instance, so followers can connect before a
// post box exists.
rt::Signal<void(const CDPostClaim&)>& ClaimSignal() {
  static rt::Signal<void(const CDPostClaim&)> signal;
  return signal;
}

rt::Signal<void(const GetAttachedBenefitsRes&)>& ClaimAllSignal() {
  static rt::Signal<void(const GetAttachedBenefitsRes&)> signal;
  return signal;
}

}  // namespace

rt::Sink<void(const CDPostClaim&)> CDPostBox::OnClaimApplied() { return ClaimSignal().GetSink(); }
rt::Sink<void(const GetAttachedBenefitsRes&)> CDPostBox::OnClaimAllApplied() { return ClaimAllSignal().GetSink(); }

void CDPostBox::ClaimApplied(CDPostClaim claim) {
  // Stored before the signal is raised, so a follower that calls LastClaim already sees this
  // claim.
  m_LastClaim = std::move(claim);
  const CDPostClaim told = *m_LastClaim;  // a follower may claim again
  ClaimSignal().Raise(told);
}

void CDPostBox::ClaimAllApplied(std::shared_ptr<const GetAttachedBenefitsRes> reply) {
  if (!reply) return;
  m_LastClaimAll = std::move(reply);
  // A second owner keeps the reply alive while followers read it, even if one of them causes
  // another reply to replace m_LastClaimAll.
  const std::shared_ptr<const GetAttachedBenefitsRes> told = m_LastClaimAll;
  ClaimAllSignal().Raise(*told);
}

const OVMessage* CDPostBox::FindMail(const std::string& messageId) const {
  // The pointer returned goes into m_Mails, so adding, replacing or removing mails can leave it
  // dangling. A mail without an id compares as the empty string.
  for (const OVMessage& m : m_Mails)
    if (m.messageId().value_or("") == messageId) return &m;
  return nullptr;
}

// Appends without looking for duplicates; when an id occurs twice, FindMail gives the earlier one.
void CDPostBox::AddMails(const std::vector<OVMessage>& page) { m_Mails.insert(m_Mails.end(), page.begin(), page.end()); }

// Leaves the claimed counts alone, so narrowing the list after a load does not forget them.
void CDPostBox::SetMails(std::vector<OVMessage> mails) { m_Mails = std::move(mails); }

void CDPostBox::ClearMails() {
  m_Mails.clear();
  m_Claimed.clear();
}

void CDPostBox::RemoveMails(const std::vector<std::string>& messageIds) {
  std::erase_if(m_Mails, [&](const OVMessage& m) {
    return std::find(messageIds.begin(), messageIds.end(), m.messageId().value_or("")) != messageIds.end();
  });
  // The count goes even when no listed mail had the id.
  for (const std::string& id : messageIds) m_Claimed.erase(id);
}

int32_t CDPostBox::ClaimedCount(const std::string& messageId) const {
  auto it = m_Claimed.find(messageId);
  return it == m_Claimed.end() ? 0 : it->second;
}

// An id not seen before starts at 0, so adding 2 and then 1 returns 2 and then 3.
int32_t CDPostBox::AddClaimed(const std::string& messageId, int32_t count) { return m_Claimed[messageId] += count; }

bool CDPostBox::IsServed(const AttachedBenefit& benefit) {
  const AddingUserItemResult* added = benefit.addingUserItemResult.get();
  return added && added->ids && !added->ids->empty();
}

void CDPostBox::SetNewPostState(bool isNew) {
  SetIsNewPost(isNew);
  NewPostState(IsNewPost());
}

// The flag is stored even when the field has no mailbox object; RefreshPostBoxObject can bring the
// object in line later.
void CDPostBox::SetPostBoxStateClose(bool isEmpty) {
  SetIsEmpyt(isEmpty);
  PostBoxObjectState(isEmpty);
}

void CDPostBox::NewPostState(bool isNew) {
  if (!FieldWorldSeam().Get().HasMailboxObject()) return;
  IQmFieldBalloons& balloons = FieldBalloonsSeam().Get();
  // The old balloon goes first in every case, so turning the flag off removes it and a repeated
  // notice starts afresh.
  balloons.RemoveNewMailBalloon();
  // During the tutorial neither the balloon nor the full look appears, but IsNewPost keeps its
  // value for a later refresh.
  if (!isNew || ContextTutorialSeam().Get().IsTutorialRunning()) return;
  // New mail shows the mailbox as full whatever IsEmpyt says.
  PostBoxObjectState(false);
  balloons.ShowNewMailBalloon();
}

void CDPostBox::PostBoxObjectState(bool isEmpty) {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!world.HasMailboxObject()) return;
  world.PlayMailboxAnimation(isEmpty ? kClosedAnimation : kFullAnimation);
}

void CDPostBox::RefreshPostBoxObject() {
  NewPostState(IsNewPost());
  // With the Client kind the look is settled by PostDict, because this runs after NewPostState and
  // plays its animation last. With other kinds new mail keeps the look NewPostState gave it, and
  // IsEmpyt decides only when there is none.
  if (QmNetwork::Kind == eQmNetworkKind::Client)
    SetPostBoxStateClose(PostDict.empty());
  else if (!IsNewPost())
    PostBoxObjectState(IsEmpyt());
}

// ---- Local posts

void CDPost::SetByDB(const QmDBPost& record) {
  Post_UniqueKey = record.Post_UniqueKey;
  Post_Value = record.Post_Value;
  Post_SubValue = record.Post_SubValue;
  Post_DailyRewardDay = record.Post_DailyRewardDay;
  MailBoxType = record.MailBoxType;
  Post_SenderKind = record.Post_SenderKind;
  Post_ValueKind = record.Post_ValueKind;
  Post_SenderName = record.Post_SenderName;
  Post_Message = record.Post_Message;
  CreateDate = record.CreateDate;
  if (record.m_UniqItem) {
    auto piece = std::make_shared<CDInventoryUniqItem>();
    piece->SetByDB(*record.m_UniqItem);
    piece->IsEmpty = false;
    UniqItem = std::move(piece);
  } else if (record.m_Stackitem) {
    auto stack = std::make_shared<CDInventoryStackItem>();
    stack->SetByDB(*record.m_Stackitem);
    stack->IsEmpty = false;
    StackItem = std::move(stack);
  }
}

void CDPostBox::SetByDB(const QmDBPostBox* record) {
  // A null record leaves the present posts and counts as they are.
  if (!record) return;
  // Needed because the map overload only adds or replaces by key; without it, posts absent from
  // the record would stay.
  PostDict.clear();
  SetByDB(record->PostDict);
}

void CDPostBox::SetByDB(const std::map<int64_t, std::shared_ptr<QmDBPost>>& posts) {
  SetPostCurCount(static_cast<int32_t>(posts.size()));
  // Holds until OnWindowOpened puts the server's constant in its place.
  SetPostMaxCount(100);
  for (const auto& [key, record] : posts) {
    if (!record) continue;
    auto post = std::make_shared<CDPost>();
    post->SetByDB(*record);
    PostDict[key] = std::move(post);
  }
  // Set before the refresh, which reads IsEmpyt when the kind is not Client.
  SetIsEmpyt(PostDict.empty());
  RefreshPostBoxObject();
}

void CDPostBox::OnWindowOpened(int32_t mailCount) {
  SetPostMaxCount(QmServerConstants::Get()->POSTBOX_SLOT_MAX());
  SetPostCurCount(mailCount);
}

// ---- A local command's changes to the bag (CDInventory's), which may send an overflow here

void CDInventory::SetByModifiedInfo(const QmPacketInventoryModifiedInfo* info, CDPostBox* postBox) {
  if (!info) return;
  for (const auto& item : info->AddItemList)
    if (item) AddCDInventoryItem(*item);
  for (const auto& item : info->AddUniqItemList)
    if (item) AddCDInventoryUniqItem(*item);
  for (int32_t itemId : info->RemoveItemList) RemoveStackItemByItemID(itemId);
  for (int64_t key : info->RemoveUniqItemList) RemoveUniqItemByUniqueKey(key);
  ItemCountMap added;
  ItemCountMap removed;
  for (const auto& [itemId, change] : info->UpdateStackList) {
    // The difference is applied, not the new total: 5 to 8 adds 3, 8 to 5 removes 3, and equal
    // stacks do nothing.
    const int32_t delta = change.NewStack - change.PrevStack;
    if (delta >= 1)
      added[itemId] = delta;
    else if (delta < 0)
      removed[itemId] = -delta;
  }
  // All additions are applied before the first removal.
  for (const auto& [itemId, count] : added) AddStackItem(itemId, count);
  for (const auto& [itemId, count] : removed) RemoveStackItem(itemId, count);
  // Slot counts are brought up to date once, after the last change to the bag.
  UpdateSlotCountInfo();
  UpdateUniqueSlotCountInfo();
  // Without a post box the notice is dropped, while the bag changes above still stand.
  if (info->IsAddPost && postBox) postBox->SetNewPostState(true);
}
