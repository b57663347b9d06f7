#pragma once
// Platform mailbox records: a message (OVMessage) with its attached items (OVItem), a page of a
// box (OVMessage::OVMessageResponse), and the readers that turn a session reply into what the
// mailbox operations hand their callbacks. The readers never fail: a reply of the wrong shape
// becomes 4001 with the reason, after an exception log.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/ov_object.h"
#include "platform/ov_result.h"
#include "platform/ov_result_with.h"

class OVCore;

class OVItem : public OVObject {
 public:
  enum class OVItemState { Unconfirmed = 0, Confirmed = 1, Expired = 2, Registered = 0, Sent = 0 };

  OVItem() = default;
  explicit OVItem(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

  std::optional<std::string> itemId() const;
  std::optional<std::string> itemCode() const;
  int64_t quantity() const;
  int64_t validateTime() const;
  int64_t expiryTime() const;
  OVItemState state() const;
};

class OVMessage : public OVObject {
 public:
  enum class OVMessageState : int { Unread = 1, Read = 2, Expired = 4, Deleted = 8 };
  struct OVMessageResultCode {
    static constexpr int MessageBoxIdNotFound = 461;
  };
  enum class _OVMessageResultCode { MessageBoxIdNotFound = 461 };

  struct OVMessageResponse {
    int64_t nextPageKey = -1;
    std::vector<OVMessage> messages;
    int32_t maxCount = 0;
    int32_t totalCount = 0;
  };

  static constexpr int64_t PageKeyInit = std::numeric_limits<int64_t>::max();
  static constexpr int64_t PageKeyEnd = -1;
  static constexpr const char* SenderIdCoupon = "coupon";
  static constexpr const char* SenderIdPromotion = "promotion";
  static constexpr const char* SenderIdAdmin = "admin";
  static constexpr const char* SenderIdNotice = "notice";
  static constexpr const char* SenderIdAchievement = "achievement";
  static constexpr const char* SenderIdTournament = "tournament";
  static constexpr const char* keyMessage = "message";
  static constexpr const char* keyMessageId = "messageId";
  static constexpr const char* keyMessageBoxId = "messageBoxId";
  static constexpr const char* keyMessageState = "state";
  static constexpr const char* keySenderId = "senderId";
  static constexpr const char* keyTitle = "title";
  static constexpr const char* keyBody = "body";
  static constexpr const char* keyItems = "items";
  static constexpr const char* keyConfirmedTime = "confirmedTime";
  static constexpr const char* keyExpiryTime = "expiredTime";
  static constexpr const char* keyResourceMap = "resourceMap";

  OVMessage() = default;
  // Builds the items from "items" (null elements are read as items with every property at its
  // default), then lifts the nested "message" entry's members into the message. Non-object
  // items make the message unusable: Build reports why.
  explicit OVMessage(OVDictionaryPtr dictionary);
  static std::optional<OVMessage> Build(OVDictionaryPtr dictionary, std::string* failure);

  std::optional<std::string> messageId() const;
  std::optional<std::string> messageBoxId() const;
  OVMessageState state() const;
  std::optional<std::string> senderId() const;
  std::optional<std::string> title() const;
  std::optional<std::string> body() const;
  int64_t readTime() const;
  int64_t expiryTime() const;
  OVDictionaryPtr resourceMap() const;
  const std::vector<OVItem>& items() const { return items_; }
  void SetItems(std::vector<OVItem> items) { items_ = std::move(items); }

  // The "states" texts of a request: "read", "unread", "deleted", "expired", in that order.
  static std::vector<std::string> StateTexts(int states);
  // The ids a mark-as-read request carries (unread messages only) and a delete carries (all);
  // a message without a text id gives none (null on the wire), not an empty text.
  static std::vector<std::optional<std::string>> UnreadIds(const std::vector<OVMessage>& messages);
  static std::vector<std::optional<std::string>> AllIds(const std::vector<OVMessage>& messages);

  using ResultCallback = std::function<void(const OVResult& result)>;
  using PageCallback = std::function<void(const OVResultWith<OVMessageResponse>& result)>;
  using CountCallback = std::function<void(const OVResultWith<int32_t>& result)>;

  // The box operations over `core`'s session (callers pass OVCore::instance()). Each reports
  // exactly once, on the main thread and never inside the call; every callback may be empty.
  // A page of the box: `states` is a set of OVMessageState bits, `offset` the page key
  // (PageKeyInit first, then the previous page's nextPageKey), `count` the page size. No check
  // of its own: without valid auth data, a box id or a positive count the send path reports
  // 4000 "request is null".
  static void LoadMessages(OVCore& core, const std::optional<std::string>& messageBoxId,
                           int states, int64_t offset, int32_t count, PageCallback callback);
  static void LoadUnreadMessageCount(OVCore& core, const std::optional<std::string>& messageBoxId,
                                     CountCallback callback);
  // Not signed in: 3002; `messages` null or empty: 4000 "messages is invalid". Mark-as-read
  // carries the ids of the unread messages only, delete every id. The session's result is
  // passed on unchanged; the local records are not changed.
  static void MarkAsReadMessages(OVCore& core, const std::vector<OVMessage>* messages,
                                 ResultCallback callback);
  static void DeleteMessages(OVCore& core, const std::vector<OVMessage>* messages,
                             ResultCallback callback);

  // What LoadMessages hands its callback for a reply (result and content).
  static OVResultWith<OVMessageResponse> ReadMessagesReply(const OVResult& result,
                                                           const OVDictionaryPtr& content);
  // What LoadUnreadMessageCount hands its callback.
  static OVResultWith<int32_t> ReadUnreadCountReply(const OVResult& result,
                                                    const OVDictionaryPtr& content);

 private:
  std::vector<OVItem> items_;
};

inline int operator|(OVMessage::OVMessageState a, OVMessage::OVMessageState b) {
  return static_cast<int>(a) | static_cast<int>(b);
}

template <>
struct OVEnumNames<OVMessage::OVMessageState> {
  static const std::vector<std::pair<OVMessage::OVMessageState, const char*>>& Values();
};
template <>
struct OVEnumNames<OVItem::OVItemState> {
  static const std::vector<std::pair<OVItem::OVItemState, const char*>>& Values();
};
