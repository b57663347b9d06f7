#pragma once
// What the windows that list the timeline and guest-book rows give them. The rows stand below
// those windows: they reach them only through the handlers of their record, given by the window
// that fills it. A row without an owner, or a handler left empty, does nothing there.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "network/messages/social_records.h"
#include "runtime/engine/math/color.h"

struct ContentInfo;
struct Reward;
namespace rt {
class Texture2D;
}  // namespace rt

// The timeline article, comment, banner and card rows of the feed, hashtag result and article
// windows.
struct QmTimelineRowOwner {
  // The cached source article of a share; none when it is not cached.
  std::function<std::shared_ptr<Article>(const std::string& articleId)> shareArticle;
  // A blocking author's posts leave the lists that show them.
  std::function<void(const std::string& authorId)> dropAuthor;
  // A changed love shows at once on the feed's row of the article.
  std::function<void(const Article& article)> mirrorLove;
  std::function<void(const std::shared_ptr<Article>& article)> openPost;
  std::function<void(const std::shared_ptr<Article>& article, eQmWindowType windowType)> openSetting;
  // The reader lists: who loved the article, who shared it.
  std::function<void(const std::string& articleId)> openLovers;
  std::function<void(const std::string& articleId)> openSharers;
  // The write window prepared to share the article (with the field picture shown, or none).
  std::function<void(const std::shared_ptr<Article>& target, const std::shared_ptr<rt::Texture2D>& image)> share;
  std::function<void(const std::string& tag)> openTag;
  std::function<void(const std::vector<std::string>& tags)> openTags;
  // The item popup with a card's whole list, shown.
  std::function<void(const std::vector<ContentInfo>& contents)> openItems;
  std::function<void(const std::vector<int32_t>& goodsIds)> openLuckyBoxItems;
  std::function<void(const std::vector<std::shared_ptr<Reward>>& rewards)> openRewardItems;
};

// The setting menu of a guest-book entry.
enum class GuestBookSettingType : int32_t { Normal = 0, Normal_With_Comment = 1, Comment = 2, Notice = 3 };
struct QmGuestBookSettingAsk {
  std::shared_ptr<GuestBook> entry;
  GuestBookSettingType type = GuestBookSettingType::Normal;
  bool report = false, remove = false, edit = false;
  bool fromActivity = false, fromFriendHome = false;
  bool operator==(const QmGuestBookSettingAsk&) const = default;
};

// The guest book's entry and notice rows, in the guest book and its activity window.
struct QmGuestBookRowOwner {
  // The book shown is the player's own.
  std::function<bool()> isMyBook;
  // The activity window is shown (a row opened from it offers only removal).
  std::function<bool()> activityShown;
  rt::Color normal = rt::Color::White();
  rt::Color secret = rt::Color::White();
  // A tap on a row while the reply input shows puts the book back to plain showing.
  std::function<void()> tapped;
  // The reply button: the own-book write window prepared for a reply to the entry, and shown.
  std::function<void(const std::string& guestBookId)> reply;
  // The entry menu with the flags the row chose.
  std::function<void(const QmGuestBookSettingAsk& ask)> openSetting;
};
