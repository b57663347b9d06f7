#pragma once
// What the timeline, guest-book and photo rows ask of their windows (the timeline main, hashtag
// result and article windows, the sympathy list, the write, setting and popup windows, the
// guest book and its write and setting windows). The fallback is a client without those windows:
// nothing is shown, no share source is cached, the guest book is nobody's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "network/messages/social_records.h"
#include "runtime/base/seam.h"
#include "runtime/engine/math/color.h"

struct ContentInfo;
struct Reward;
namespace rt {
class GameObject;
class Texture2D;
}  // namespace rt

// The setting menu of a guest-book entry.
enum class GuestBookSettingType : int32_t { Normal = 0, Normal_With_Comment = 1, Comment = 2, Notice = 3 };
struct QmGuestBookSettingAsk {
  std::shared_ptr<GuestBook> entry;
  GuestBookSettingType type = GuestBookSettingType::Normal;
  bool report = false, remove = false, edit = false;
  bool fromActivity = false, fromFriendHome = false;
  bool operator==(const QmGuestBookSettingAsk&) const = default;
};

class IQmTimelineRowWindows {
 public:
  virtual ~IQmTimelineRowWindows() = default;
  virtual bool IsShown(eQmWindowType window) const = 0;
  // The cached source article of shares; none when it is not cached.
  virtual std::shared_ptr<Article> GetShareArticle(const std::string& articleId) const = 0;
  // The main or hashtag result window drops that author's rows.
  virtual void RefreshBlockUser(eQmWindowType window, const std::string& authorId) = 0;
  // The main window's row of that article takes the count and toggle at once.
  virtual void UpdateMainLoveCount(const std::string& articleId, int32_t loveCount,
                                   ReadingHistory::PreferenceType preferenceType) = 0;
  virtual void OpenPost(const std::shared_ptr<Article>& article) = 0;
  virtual void OpenSympathyList(const std::string& articleId) = 0;
  virtual void OpenCommentSympathyList(const std::string& articleId, int32_t commentNo) = 0;
  virtual void OpenShareList(const std::string& articleId) = 0;
  virtual void OpenSetting(const std::shared_ptr<Article>& article, eQmWindowType windowType) = 0;
  virtual void OpenCommentSetting(const std::shared_ptr<Comment>& comment) = 0;
  virtual void OpenOwnProfile() = 0;
  // The write window prepared to share the article (with the field picture shown, or none).
  virtual void SetGameFeedWriteShare(const std::shared_ptr<Article>& target,
                                     const std::shared_ptr<rt::Texture2D>& image) = 0;
  virtual void OpenHashTagResult(const std::string& tag) = 0;
  virtual void SetTagList(const std::vector<std::string>& tags) = 0;
  virtual void SetItemList(const std::vector<ContentInfo>& contents) = 0;
  virtual void SetItemListFromLuckyBox(const std::vector<int32_t>& goodsIds) = 0;
  virtual void SetItemListFromRewards(const std::vector<std::shared_ptr<Reward>>& rewards) = 0;
  // The article window's (82) or the main window's scroll view lays out again.
  virtual void RefreshScrollView(eQmWindowType windowType) = 0;
  // The text tooltip at an icon.
  virtual void ShowItemTooltip(const std::string& text, rt::GameObject* anchor) = 0;

  // ---- The guest book ----
  virtual bool IsMyGuestBook() const = 0;
  virtual std::string GuestBookHostId() const = 0;
  virtual rt::Color SlotColorNormal() const = 0;
  virtual rt::Color SlotColorSecret() const = 0;
  virtual void SetCommentTargetId(const std::string& guestBookId) = 0;
  // The write window prepared for a reply to the entry, and shown.
  virtual void InitCommentWrite(const std::string& guestBookId) = 0;
  virtual void OpenGuestBookSetting(const QmGuestBookSettingAsk& ask) = 0;
  // The guest-book window's last sub-state, and a switch back to plain showing.
  virtual std::string GuestBookSubState() const = 0;
  virtual void SetGuestBookShowState() = 0;
  virtual void CloseGuestBookActivity() = 0;
  // The friend guest-book write window, shown and prepared for that friend.
  virtual void OpenFriendGuestBookWrite(const std::string& friendId) = 0;
  // The guest-book UI mode ends (its windows close).
  virtual void EndGuestBookMode() = 0;
};

class QmNoTimelineRowWindows : public IQmTimelineRowWindows {
 public:
  bool IsShown(eQmWindowType) const override { return false; }
  std::shared_ptr<Article> GetShareArticle(const std::string&) const override { return nullptr; }
  void RefreshBlockUser(eQmWindowType, const std::string&) override {}
  void UpdateMainLoveCount(const std::string&, int32_t, ReadingHistory::PreferenceType) override {}
  void OpenPost(const std::shared_ptr<Article>&) override {}
  void OpenSympathyList(const std::string&) override {}
  void OpenCommentSympathyList(const std::string&, int32_t) override {}
  void OpenShareList(const std::string&) override {}
  void OpenSetting(const std::shared_ptr<Article>&, eQmWindowType) override {}
  void OpenCommentSetting(const std::shared_ptr<Comment>&) override {}
  void OpenOwnProfile() override {}
  void SetGameFeedWriteShare(const std::shared_ptr<Article>&, const std::shared_ptr<rt::Texture2D>&) override {}
  void OpenHashTagResult(const std::string&) override {}
  void SetTagList(const std::vector<std::string>&) override {}
  void SetItemList(const std::vector<ContentInfo>&) override {}
  void SetItemListFromLuckyBox(const std::vector<int32_t>&) override {}
  void SetItemListFromRewards(const std::vector<std::shared_ptr<Reward>>&) override {}
  void RefreshScrollView(eQmWindowType) override {}
  void ShowItemTooltip(const std::string&, rt::GameObject*) override {}
  bool IsMyGuestBook() const override { return false; }
  std::string GuestBookHostId() const override { return {}; }
  rt::Color SlotColorNormal() const override { return rt::Color::White(); }
  rt::Color SlotColorSecret() const override { return rt::Color::White(); }
  void SetCommentTargetId(const std::string&) override {}
  void InitCommentWrite(const std::string&) override {}
  void OpenGuestBookSetting(const QmGuestBookSettingAsk&) override {}
  std::string GuestBookSubState() const override { return {}; }
  void SetGuestBookShowState() override {}
  void CloseGuestBookActivity() override {}
  void OpenFriendGuestBookWrite(const std::string&) override {}
  void EndGuestBookMode() override {}
};

rt::Seam<IQmTimelineRowWindows>& TimelineRowWindowsSeam();
