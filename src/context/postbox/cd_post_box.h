#pragma once
// The post box as the rest of the client sees it: counts, the new-mail and empty flags, and the
// mailbox object in the home that follows them. Live mails are the platform mailbox's messages;
// they reach this context only through these flags and counts.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "offline/qm_db_postbox.h"
#include "runtime/binding/context.h"

struct GetAttachedBenefitRes;
struct GetAttachedBenefitsRes;
class CDInventoryItem;
class CDInventoryUniqItem;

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

  // A claim's reply (one post, or all): the post box window, made by type, applies the benefit,
  // removes its post and plays the receive action.
  static QmWindowAsk<void(const GetAttachedBenefitRes&)>& BenefitReceived();
  static QmWindowAsk<void(const GetAttachedBenefitsRes&)>& BenefitsReceived();
};
