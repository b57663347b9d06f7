#pragma once
// What the player did to the scripted mails here, kept for as long as the server runs: mails read,
// deleted, and attachments claimed. A box's page is the script's list less the deleted mails and
// the claimed attachments (a mail whose every attachment was claimed is gone), its read mails read;
// the scripted unread count loses the box's unread mails read, deleted or emptied here. Not thread-safe: the server calls it under its lock.

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace loopback {

class KeptMails {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr const char* kListUri = "delivery://v2/message/getMessages";
  static constexpr const char* kUnreadUri = "delivery://v2/message/getUnreadMessageCount";
  static constexpr const char* kReadUri = "delivery://v2/message/markAsRead";
  static constexpr const char* kDeleteUri = "delivery://v2/message/deleteMessages";
  static constexpr const char* kClaimUri = "dovrel_game://v1/messageBox/getAttachedBenefit";
  static constexpr const char* kClaimAllUri = "dovrel_game://v1/messageBox/getAttachedBenefits";

  static bool Handles(const std::string& uri) {
    return uri == kListUri || uri == kUnreadUri || uri == kReadUri || uri == kDeleteUri || uri == kClaimUri ||
           uri == kClaimAllUri;
  }
  // Keeps what a successful request did and fills its answer's content (the platform's content,
  // or the game reply's {"data": ...}). `scriptedList` is the content the script gives the box
  // list, whose unread mails the count loses as they are read.
  void Answer(const std::string& uri, const Json& request, const Json& scriptedList, Json& content);

 private:
  // The mail as listed: without its deleted or claimed parts; null when nothing of it is left.
  Json Listed(const Json& entry) const;
  std::set<std::string> read_, deleted_;
  std::map<std::string, size_t> claimed_;  // by mail: how many of its first attachments
};

}  // namespace loopback
