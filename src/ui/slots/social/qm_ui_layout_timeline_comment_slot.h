#pragma once
// A comment under an article in the article window (love toggle, author, age, text), and the
// load-more row the article windows place between an article and its comments.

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

class QmUILayoutTimelineCommentSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineCommentSlot);

  class CommentSlotData : public QmUILayoutItem::DrawData {
   public:
    CommentSlotData(std::shared_ptr<::Comment> comment, rt::ui::UIPanel* rect) : mComment(std::move(comment)), mRect(rect) {}
    const std::shared_ptr<::Comment>& Comment() const { return mComment; }
    rt::ui::UIPanel* Rect() const { return mRect.Get(); }
    std::shared_ptr<::Comment> mComment;
    rt::Ref<rt::ui::UIPanel> mRect;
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
  void OnClickLike();
  void OnClickGetLoveUser();
  void OnCkickOpenProfile();
  void OnCkickSetting();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<CommentSlotData> Record() const;
};
