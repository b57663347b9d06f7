#pragma once
// The player's timeline notices (window type TimeLine_Activity), page by page: guest-book
// notices are left to the guest book's own activity window; a tapped notice opens its article.
// A page moves the next offset when it arrives; an empty page, the first included, ends paging.
// And the plain comment-entry window of one article (QmUIWindowTimelineCommentWrite, no window
// type), which checks forbidden words and blocks like the article window does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

struct PlayerNotice;
class QmUILayoutScrollView;
namespace rt::ui {
class UIInput;
}

class QmUIWindowTimelineActivity : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelineActivity);
  QmUIWindowTimelineActivity();

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;
  std::shared_ptr<QmUILayoutGroup> VerticalGroup;
  int32_t Nextoffset = 0;
  bool bPaging = false;

  void Timeline_GetPlayerNotices(int32_t offset);
  void AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices);
  void OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);
  void OnClickClose() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void InitLayoutScroll();
  static rt::Routine PageRoutine(rt::Ref<QmUIWindowTimelineActivity> self, int32_t offset);

  std::optional<int32_t> asked_;
  bool adding_ = false;
  // The notice pages, heard for the window's life: a page shows the window.
  rt::ScopedConnection noticesHeard_;
};

class QmUIWindowTimelineCommentWrite : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelineCommentWrite);
  QmUIWindowTimelineCommentWrite();

  rt::Ref<rt::ui::UIInput> CommentInput;
  std::string articleId;
  // The article's author when the opener knows it (the block check needs it).
  std::string authorId;

  void Open(const std::string& id, const std::string& author = {});
  void OnClickCommentWrite();
  void OnClickClose() { CloseWindow(); }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
};
