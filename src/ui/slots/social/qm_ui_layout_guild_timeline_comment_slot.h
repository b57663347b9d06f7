#pragma once
// A comment under a guild board post. The guild board has no love request of its own for
// comments, so the row offers no comment love (the post's request would change the post).

#include <string>

#include "ui/slots/social/qm_comment_row_slot.h"

class QmUILayoutGuildTimelineCommentSlot : public QmCommentRowSlot {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildTimelineCommentSlot);

  // No comment love on the guild board: nothing is sent and nothing changes.
  void OnClickLike() {}
  void OnCkickOpenProfile();
  void OnCkickSetting();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 protected:
  void ShowLove(const ::Comment& com) override;
};
