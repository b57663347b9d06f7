#pragma once
// The timeline family's answers to the requests' and the rows' window ports, for the windows
// this client has: the write, article, menu, reader and item windows. Calls about the feed,
// hashtag and activity windows answer as a client without them (nothing shown; chains let go).

#include <functional>
#include <memory>

#include "requests/qm_timeline_windows.h"
#include "ui/slots/ports/qm_timeline_rows_port.h"

class QmUIWindowTimelinePost;
class QmUIWindowTimelineHashTagList;
class QmUIWindowTimelinePopupHashTag;
class QmUIWindowTimelineHashTagResult;
class QmUIWindowTimelineActivity;
class QmUIWindowTimelineMain;
class QmUIWindowGuestBookMain;
class QmUIWindowGuestBookActivity;
class QmUIWindowGuestBookSetting;

// Where the ports find the article and hashtag windows: with make, a window is made when it is
// not yet; without, none until it was made. By default the screen's (the window manager's).
struct QmTimelineWindowFinder {
  std::function<QmUIWindowTimelinePost*(bool make)> post;
  std::function<QmUIWindowTimelineHashTagResult*(bool make)> tagResult;
  std::function<QmUIWindowTimelineHashTagList*(bool make)> tagList;
  std::function<QmUIWindowTimelinePopupHashTag*(bool make)> tagPopup;
  std::function<QmUIWindowTimelineActivity*(bool make)> activity;
  std::function<QmUIWindowTimelineMain*(bool make)> main;
  std::function<QmUIWindowGuestBookMain*(bool make)> guestBook;
  std::function<QmUIWindowGuestBookActivity*(bool make)> guestBookActivity;
  std::function<QmUIWindowGuestBookSetting*(bool make)> guestBookSetting;
  static QmTimelineWindowFinder Screen();
};

class QmTimelineWindowsPort final : public IQmTimelineWindows {
 public:
  explicit QmTimelineWindowsPort(QmTimelineWindowFinder find = QmTimelineWindowFinder::Screen()) : find_(std::move(find)) {}
  // The article, hashtag result and article menu windows are the ones of these windows here.
  bool IsShown(QmTimelineWindow window) const override;
  void Close(QmTimelineWindow window) override;
  void RsfreshMainList(bool resetScroll) override;
  void AddMainArticle(const std::shared_ptr<Article>& article, bool resetScroll) override;
  void RemoveLayoutItem(const std::string& articleId) override;
  void RsfreshPostList(bool resetScroll) override;
  void Timeline_GetArticles(const std::vector<std::string>& ids, QmChainHold chain) override;
  void Timeline_TagGetArticles(const std::vector<std::string>& ids, QmChainHold chain) override;
  void GetShareArticles(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) override;
  void TagAddArticle(const std::vector<std::shared_ptr<Article>>& articles, QmChainHold chain) override;
  void AddShareArticle(const std::vector<std::shared_ptr<Article>>& articles) override;
  void OpenPost(const std::shared_ptr<Article>& article) override;
  // The stored card closes its write window.
  void CloseWriteWindow() override;
  void AddShareTargetArticle(const std::string& articleId) override;
  void RequestShared(int32_t, int32_t) override {}
  void HideTutorialRewardShare() override {}
  void UpdateRemoveShareArticle(const std::string& articleId) override;
  std::string SettingArticleId() const override;
  // The reader list's article and comment, and its filling.
  std::string SympathyArticleId() const override;
  void UpdateLoveCount(QmTimelineWindow window, const std::string& articleId, int32_t loveCount) override;
  void SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) override;
  // The recommended tags.
  void SetTagList(const std::vector<std::string>& tags) override;
  void AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices) override;
  void AddComment(const std::vector<std::shared_ptr<Comment>>& comments) override;
  void RefreshArticleCommentCount(int32_t commentCount) override;
  void InputClear() override;
  void SetWriteCommentNo(int32_t commentNo) override;
  void ReloadComments() override;
  void UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) override;
  void RemoveComment(int32_t commentNo) override;
  int32_t SettingCommentNo() const override;
  int32_t SympathyCommentNo() const override;

 private:
  QmUIWindowTimelinePost* ShownPost() const;
  QmTimelineWindowFinder find_;
};

class QmTimelineRowWindowsPort final : public QmNoTimelineRowWindows {
 public:
  explicit QmTimelineRowWindowsPort(QmTimelineWindowFinder find = QmTimelineWindowFinder::Screen())
      : find_(std::move(find)) {}
  bool IsShown(eQmWindowType window) const override;
  // A row of the player's own: the own profile popup.
  void OpenOwnProfile() override;
  // A row's article: the article window.
  void OpenPost(const std::shared_ptr<Article>& article) override;
  void RefreshScrollView(eQmWindowType windowType) override;
  // A tag label or item: the results for it; a card's tag button: its tags.
  void OpenHashTagResult(const std::string& tag) override;
  void SetTagList(const std::vector<std::string>& tags) override;
  void RefreshBlockUser(eQmWindowType window, const std::string& authorId) override;
  std::shared_ptr<Article> GetShareArticle(const std::string& articleId) const override;
  void UpdateMainLoveCount(const std::string& articleId, int32_t loveCount,
                           ReadingHistory::PreferenceType preferenceType) override;
  // A row's share button: the write window prepared to share that article.
  void SetGameFeedWriteShare(const std::shared_ptr<Article>& target,
                             const std::shared_ptr<rt::Texture2D>& image) override;
  // A row's menu button: the article or comment menu.
  void OpenSetting(const std::shared_ptr<Article>& article, eQmWindowType windowType) override;
  void OpenCommentSetting(const std::shared_ptr<Comment>& comment) override;
  // A love or share count: the reader list opened for it.
  void OpenSympathyList(const std::string& articleId) override;
  void OpenCommentSympathyList(const std::string& articleId, int32_t commentNo) override;
  void OpenShareList(const std::string& articleId) override;
  // A card's more-items button: the item popup with the card's whole list, shown.
  void SetItemList(const std::vector<ContentInfo>& contents) override;
  void SetItemListFromLuckyBox(const std::vector<int32_t>& goodsIds) override;
  void SetItemListFromRewards(const std::vector<std::shared_ptr<Reward>>& rewards) override;
  // The guest book's rows: whose book it is, their colours, the reply target, the sub-state.
  bool IsMyGuestBook() const override;
  std::string GuestBookHostId() const override;
  rt::Color SlotColorNormal() const override;
  rt::Color SlotColorSecret() const override;
  void SetCommentTargetId(const std::string& guestBookId) override;
  // A row's reply button: the own-book write window prepared for the reply, and shown.
  void InitCommentWrite(const std::string& guestBookId) override;
  std::string GuestBookSubState() const override;
  void SetGuestBookShowState() override;
  // A row's menu button: the entry menu with the flags the row chose.
  void OpenGuestBookSetting(const QmGuestBookSettingAsk& ask) override;
  void CloseGuestBookActivity() override;
  void OpenFriendGuestBookWrite(const std::string& friendId) override;
  void EndGuestBookMode() override;

 private:
  QmTimelineWindowFinder find_;
};
