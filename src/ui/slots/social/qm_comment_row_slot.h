#pragma once
// What the comment rows of the article windows and the guild board show alike: the live record,
// the author line, age, text, love count and photo, the own picture kept current, and the
// author's profile. Each row shows its love toggle and answers its buttons.

#include <functional>
#include <memory>
#include <string>

#include "network/messages/social_records.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
class UIToggle;
}  // namespace rt::ui

class QmCommentRowSlot : public QmUILayoutDrawItem {
 public:
  class CommentSlotData : public QmUILayoutItem::DrawData {
   public:
    using OpenSetting = std::function<void(const std::shared_ptr<::Comment>& comment)>;
    CommentSlotData(std::shared_ptr<::Comment> comment, rt::ui::UIPanel* rect, OpenSetting openSetting = nullptr)
        : mComment(std::move(comment)), mRect(rect), openSetting(std::move(openSetting)) {}
    const std::shared_ptr<::Comment>& Comment() const { return mComment; }
    rt::ui::UIPanel* Rect() const { return mRect.Get(); }
    std::shared_ptr<::Comment> mComment;
    rt::Ref<rt::ui::UIPanel> mRect;
    // Given by the article window that lists the row: its setting menu for the comment. None:
    // the setting button does nothing.
    OpenSetting openSetting;
    // Also given by the timeline's article window: where a blocking author's comment takes the
    // player (the window closes, the author's posts leave the feed), and the comment's lovers.
    std::function<void(const std::string& authorId)> dropAuthor;
    std::function<void(const std::string& articleId, int32_t commentNo)> openLovers;
  };

  rt::Ref<rt::ui::UILabel> UserLevel, UserName, WriteDate, Content, LikeCount;
  rt::Ref<rt::ui::UISprite> FriendIcon;
  rt::Ref<rt::ui::UIToggle> ToggleLike;
  rt::Ref<QmUIUrlImageLoader> photo;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override {}
  void UpdateSlotInfo(const std::shared_ptr<::Comment>& com, rt::ui::UIPanel* Rect);
  void UpdateLoveCount(int32_t loveCount);
  void UpdateMyProfileUrl(const std::string& ProfileUrl);

 protected:
  // The row's record when it holds a comment.
  std::shared_ptr<CommentSlotData> Record() const;
  virtual void ShowLove(const ::Comment& com) = 0;
};
