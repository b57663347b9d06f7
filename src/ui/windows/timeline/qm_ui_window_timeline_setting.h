#pragma once
// The menu of a timeline article or comment row (window type TimeLine_Setting): delete for the
// player's own, hide and report for others'. Each asks first and sends one request; the
// request's reply removes the row and reports. The menu keeps what it was opened for until
// the next opening, since the replies read it after the menu has closed. What it offers is
// presentation only: the server decides what a player may delete.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/ui_services/qm_ui_enums.h"
#include "ui_base/framework/qm_ui_window.h"

struct Article;
struct Comment;
class QmUIChildWidgetAlign;

class QmUIWindowTimelineSetting : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelineSetting);
  QmUIWindowTimelineSetting();

  using _OnButtonDelete = std::function<void()>;
  using _OnButtonShare = std::function<void()>;
  using _OnButtonReport = std::function<void()>;
  using _OnButtonHide = std::function<void()>;
  _OnButtonDelete onButtonDelete;
  _OnButtonShare onButtonShare;
  _OnButtonReport onButtonReport;
  _OnButtonHide onButtonHide;
  std::shared_ptr<Article> mArticle;
  std::shared_ptr<Comment> mComment;
  // Lays the offered buttons out one under the other, without the hidden ones' places.
  rt::Ref<QmUIChildWidgetAlign> align;

  void Open(const std::shared_ptr<Article>& article, eQmWindowType windowType);
  void Open(const std::shared_ptr<Comment>& comment);
  void OnClickDelete();
  void OnClickHide();
  void OnClickReport();
  void OnClickShare();
  void OnClickClose();
  std::string GetArticleId() const;
  int32_t GetCommentNo() const;
  // What the menu was opened for, kept in the context for the replies (after it closes too).
  void KeepOpenedFor() const;

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnUpdateUI() override;

 private:
  // The bindings show and hide the buttons when they are bound, which may be a frame after the
  // menu opened: the column is laid out again whenever the shown set changed.
  void Realign();
  uint32_t alignedShown_ = ~0u;
};
