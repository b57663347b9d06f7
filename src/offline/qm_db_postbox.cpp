/*
 * Builds posts and files them in the box's map under unique keys. The two item overloads of
 * AddPost note the item id, wrap the item in a post from the system and hand it to File, which
 * draws a new key and calls the keyed AddPost. That last overload is where a post enters the map,
 * and it refuses a null post or a taken key. The key lives in the map, so an item post's own
 * Post_UniqueKey stays 0.
 */
#include "offline/qm_db_postbox.h"

#include <string>

#include "network/qm_key_generator.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_inventory.h"

using Quenmar::GameData::Ref_MailBox;
using Quenmar::GameData::Ref_RewardType;

namespace {
// Fixed-width fields from year down to second make these strings sort in time order.
std::string CreateDateNow() { return rt::DateTime::Now().ToString("yyyyMMddHHmmss"); }

int64_t File(QmDBPostBox& box, const std::shared_ptr<QmDBPost>& post, int32_t itemId) {
  const int64_t key = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(std::to_string(itemId), "postAdd");
  return box.AddPost(key, post) ? key : 0;
}
}  // namespace

QmDBPost::QmDBPost(int64_t UniqueKey, ePostSenderKind SenderKind, Ref_RewardType ValueKind, int32_t Value,
                   int32_t SubValue, std::string SenderName, std::string Message)
    : Post_UniqueKey(UniqueKey),
      Post_Value(Value),
      Post_SubValue(SubValue),
      Post_SenderKind(SenderKind),
      Post_ValueKind(ValueKind),
      Post_SenderName(std::move(SenderName)),
      Post_Message(std::move(Message)) {}

// Members are initialised in the order the struct declares them, not in the order listed here.
// Post_Value comes before m_UniqItem there, so the item id is read before the pointer is moved
// away.
QmDBPost::QmDBPost(Ref_MailBox RefMailBox, std::shared_ptr<QmDBUniqItem> Uniqitem)
    : Post_Value(Uniqitem ? Uniqitem->Item_ID : 0),
      MailBoxType(RefMailBox),
      Post_SenderKind(ePostSenderKind::Sysop),
      Post_ValueKind(Ref_RewardType::ITEM),
      CreateDate(CreateDateNow()),
      m_UniqItem(std::move(Uniqitem)) {}

QmDBPost::QmDBPost(Ref_MailBox RefMailBox, std::shared_ptr<QmDBItem> Stackitem, int32_t nCount)
    : Post_Value(Stackitem ? Stackitem->Item_ID : 0),
      Post_SubValue(nCount),
      MailBoxType(RefMailBox),
      Post_SenderKind(ePostSenderKind::Sysop),
      Post_ValueKind(Ref_RewardType::ITEM),
      CreateDate(CreateDateNow()),
      m_Stackitem(std::move(Stackitem)) {}

int64_t QmDBPostBox::AddPost(Ref_MailBox RefMailBox, std::shared_ptr<QmDBUniqItem> Uniqitem) {
  // The id is taken first because the pointer is moved into the post in the same call that passes
  // the id.
  const int32_t itemId = Uniqitem ? Uniqitem->Item_ID : 0;
  return File(*this, std::make_shared<QmDBPost>(RefMailBox, std::move(Uniqitem)), itemId);
}

int64_t QmDBPostBox::AddPost(Ref_MailBox RefMailBox, std::shared_ptr<QmDBItem> Stackitem, int32_t nCount) {
  const int32_t itemId = Stackitem ? Stackitem->Item_ID : 0;
  return File(*this, std::make_shared<QmDBPost>(RefMailBox, std::move(Stackitem), nCount), itemId);
}

bool QmDBPostBox::AddPost(int64_t Post_UniqueKey, std::shared_ptr<QmDBPost> post) {
  if (!post) return false;
  // try_emplace leaves an existing entry as it is.
  return PostDict.try_emplace(Post_UniqueKey, std::move(post)).second;
}
