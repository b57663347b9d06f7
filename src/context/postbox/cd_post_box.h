#pragma once
// The post box as the rest of the client sees it: counts, the new-mail and empty flags, and the
// mailbox object in the home that follows them. Live mails are the platform mailbox's messages:
// the ones the post box window loaded are kept here with what was claimed of them, so that a
// claim's report and the window read the same records.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "offline/qm_db_postbox.h"
#include "platform/ov_message.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct AttachedBenefit;
struct GetAttachedBenefitRes;
struct GetAttachedBenefitsRes;
struct UserMoney;
class CDInventoryItem;
class CDInventoryUniqItem;

// A granted claim of one mail attachment as its request applied it to the player: the reply
// whole, and the wallet and experience from before it (the row's fly-outs and the report count
// the gain from them).
struct CDPostClaim {
  std::shared_ptr<const GetAttachedBenefitRes> reply;
  std::shared_ptr<const UserMoney> moneyBefore;
  int64_t expBefore = 0;
};

// One local post (the offline mode keeps its posts in the client).
class CDPost : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPost);
  int64_t Post_UniqueKey = 0;
  int32_t Post_Value = 0;
  int32_t Post_SubValue = 0;
  int32_t Post_DailyRewardDay = 0;
  int32_t MailboxID = 0;
  ePostSenderKind Post_SenderKind = ePostSenderKind::None;
  Quenmar::GameData::Ref_RewardType Post_ValueKind = Quenmar::GameData::Ref_RewardType::ITEM;
  std::string Post_SenderName;
  std::string Post_Message;
  std::string CreateDate;
  Quenmar::GameData::Ref_MailBox MailBoxType{};
  std::shared_ptr<CDInventoryUniqItem> UniqItem;
  std::shared_ptr<CDInventoryItem> StackItem;

  // The record's same-named members and a copy of its attached piece (or else its stack item).
  void SetByDB(const QmDBPost& record);
};

class CDPostBox : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPostBox);
  static constexpr const char* kClosedAnimation = "so_state01_stand01";
  static constexpr const char* kFullAnimation = "so_state02_stand01";

  QM_BINDABLE(PropertyInt, int32_t, PostCurCount)
  QM_BINDABLE(PropertyInt, int32_t, PostMaxCount)
  QM_BINDABLE(PropertyBool, bool, IsNewPost)
  QM_BINDABLE(PropertyBool, bool, IsEmpyt)
  // Local mode only: the posts by post key.
  std::map<int64_t, std::shared_ptr<CDPost>> PostDict;

  void SetByDB(const QmDBPostBox* record);
  void SetByDB(const std::map<int64_t, std::shared_ptr<QmDBPost>>& posts);
  void RemovePost(int64_t key) { PostDict.erase(key); }

  void SetNewPostState(bool isNew);
  void SetPostBoxStateClose(bool isEmpty);
  void NewPostState(bool isNew);
  void PostBoxObjectState(bool isEmpty);
  void RefreshPostBoxObject();
  // The post box window opens with its list counted.
  void OnWindowOpened(int32_t mailCount);

  // ---- The platform mails the post box window lists, in its order: both boxes' pages as they
  // came, then what the load's check kept. The window writes them as it loads, claims and deletes;
  // they stay from one load to the next, the window hidden too.
  const std::vector<OVMessage>& Mails() const { return m_Mails; }
  const OVMessage* FindMail(const std::string& messageId) const;
  void AddMails(const std::vector<OVMessage>& page);
  void SetMails(std::vector<OVMessage> mails);
  // A new load: no mail, nothing claimed.
  void ClearMails();
  // The mails go, with what was claimed of them.
  void RemoveMails(const std::vector<std::string>& messageIds);
  // Attachments of a listed mail claimed so far (its first ones, in order), and more of them
  // claimed (the new count).
  int32_t ClaimedCount(const std::string& messageId) const;
  int32_t AddClaimed(const std::string& messageId, int32_t count);

  // ---- Claims of mail attachments. Their requests apply the replies to the player (wallet,
  // level, friendship, items), then store them here whole and tell whoever follows them: the
  // post box takes the mails off its list, reports them and plays their rows. Its list lives
  // from one load to the next, hidden too, so it follows the claims for its whole life.
  void ClaimApplied(CDPostClaim claim);
  void ClaimAllApplied(std::shared_ptr<const GetAttachedBenefitsRes> reply);
  // The last of each (none before the first).
  const CDPostClaim* LastClaim() const { return m_LastClaim ? &*m_LastClaim : nullptr; }
  const GetAttachedBenefitsRes* LastClaimAll() const { return m_LastClaimAll.get(); }
  static rt::Sink<void(const CDPostClaim&)> OnClaimApplied();
  static rt::Sink<void(const GetAttachedBenefitsRes&)> OnClaimAllApplied();
  // A benefit the server served carries the keys of the items it added; one without them left
  // its mail unclaimed.
  static bool IsServed(const AttachedBenefit& benefit);

 private:
  std::vector<OVMessage> m_Mails;
  std::map<std::string, int32_t> m_Claimed;
  std::optional<CDPostClaim> m_LastClaim;
  std::shared_ptr<const GetAttachedBenefitsRes> m_LastClaimAll;
};
