#pragma once
// The guild board's composer (window type Guild_Timeline_Write): a text post of up to
// TIMELINE_BODY_TEXT_MAX characters for the player's guild. It binds CDTimelineWrite, which the
// timeline write window binds too. The window closes once the server stored the post (which
// then heads the guild board); a refused post keeps the window open with its text and the post
// button armed again.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

class QmMsgBox;
namespace rt::ui {
class UIInput;
class UILabel;
}  // namespace rt::ui

class QmUIWindowGuildTimeLineWrite : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildTimeLineWrite);
  QmUIWindowGuildTimeLineWrite();

  static constexpr int32_t kUserArticle = 17;  // Ref_GameFeed::Max

  rt::Ref<rt::ui::UILabel> laContent;
  rt::Ref<rt::ui::UIInput> InputContent;
  rt::Ref<rt::GameObject> ScrollView;
  int32_t GameFeed = kUserArticle;
  bool bWriteEnable = true;

  // Prepares a text post and shows the composer.
  void SetWriteUserArticle();
  void Init();
  void OnChangeInput(rt::ui::UILabel* label);
  void OnClickClose();
  void OnClickWriteGameFeedArticle();
  // The post was stored (CDGuildBoardLists tells it): the composer closes.
  void OnWriteStored();
  bool IsSending() const { return sending_; }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  std::string TypedText() const;
  static rt::Routine SendRoutine(rt::Ref<QmUIWindowGuildTimeLineWrite> self, std::string guildId, std::string content);

  std::shared_ptr<QmMsgBox> closeBox_;
  bool sending_ = false;
  bool stored_ = false;
  // CDGuildBoardLists's stored post, heard for the window's life.
  rt::ScopedConnection heard_;
};
