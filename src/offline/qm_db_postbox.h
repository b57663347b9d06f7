#pragma once
// The local user's post box: posts by post key, each granting an amount of a reward kind or
// carrying one item.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "gamedata/pets_shops/mail_box_enums.h"
#include "gamedata/world/world_neighbour_enums.h"
#include "offline/qm_db_version.h"
#include "runtime/base/enum_names.h"

struct QmDBItem;
struct QmDBUniqItem;

#define QM_ENUM_ePostSenderKind(X) X(None, 0) X(Notice, 1) X(User, 2) X(Npc, 3) X(Sysop, 4) X(Max, 5)
RT_ENUM(ePostSenderKind, int32_t, QM_ENUM_ePostSenderKind);

struct QmDBPost : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPost);
  QmDBPost() = default;
  QmDBPost(int64_t UniqueKey, ePostSenderKind SenderKind, Quenmar::GameData::Ref_RewardType ValueKind, int32_t Value,
           int32_t SubValue, std::string SenderName, std::string Message);
  // An item post from the system: one dress-room item, or a count of a stack item.
  QmDBPost(Quenmar::GameData::Ref_MailBox RefMailBox, std::shared_ptr<QmDBUniqItem> Uniqitem);
  QmDBPost(Quenmar::GameData::Ref_MailBox RefMailBox, std::shared_ptr<QmDBItem> Stackitem, int32_t nCount);

  int64_t Post_UniqueKey = 0;  // 0 for an item post: the box's key is its identity
  int32_t Post_Value = 0;      // the item id of an item post
  int32_t Post_SubValue = 1;   // the amount
  int32_t Post_DailyRewardDay = 0;
  Quenmar::GameData::Ref_MailBox MailBoxType{};
  ePostSenderKind Post_SenderKind = ePostSenderKind::None;
  Quenmar::GameData::Ref_RewardType Post_ValueKind{};
  std::string Post_SenderName;
  std::string Post_Message;
  std::string CreateDate;  // "yyyyMMddHHmmss", device clock; empty unless made for an item
  std::shared_ptr<QmDBItem> m_Stackitem;
  std::shared_ptr<QmDBUniqItem> m_UniqItem;
};

struct QmDBPostBox : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPostBox);
  std::map<int64_t, std::shared_ptr<QmDBPost>> PostDict;

  // An item post under a new key; the new key, or 0 when the key was already taken (nothing
  // filed: a post never replaces another).
  int64_t AddPost(Quenmar::GameData::Ref_MailBox RefMailBox, std::shared_ptr<QmDBUniqItem> Uniqitem);
  int64_t AddPost(Quenmar::GameData::Ref_MailBox RefMailBox, std::shared_ptr<QmDBItem> Stackitem, int32_t nCount);
  // False, filing nothing, when the key is taken.
  bool AddPost(int64_t Post_UniqueKey, std::shared_ptr<QmDBPost> post);
};
