#pragma once
// A comment under an article in the article window (love toggle, author, age, text), and the
// load-more row the article windows place between an article and its comments.

#include <string>

#include "ui/slots/social/qm_comment_row_slot.h"

class QmUILayoutTimelineCommentSlot : public QmCommentRowSlot {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineCommentSlot);

  void OnClickLike();
  void OnClickGetLoveUser();
  void OnCkickOpenProfile();
  void OnCkickSetting();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  void ShowLove(const ::Comment& com) override;
};
