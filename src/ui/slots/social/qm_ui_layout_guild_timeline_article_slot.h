#pragma once
// A post of the guild board (the guild's own timeline): plain text with its author, age, love
// and comment counts. Its taps are those of the timeline article row for the guild windows.

#include <functional>
#include <memory>
#include <string>

#include "foundation/ui_services/qm_ui_enums.h"
#include "network/messages/guild_board_messages.h"
#include "runtime/engine/math/color.h"
#include "context/condition/qm_util_open.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"

class QmUISubState;
class QmUIUrlImageLoader;
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace rt::ui

class QmUILayoutGuildTimeLineArticleSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutGuildTimeLineArticleSlot);
  static constexpr int32_t kSummary_timeline_feelTheSame = 1;

  // What the window that lists the row gives it: where a blocking author's posts leave the
  // board, where a changed love shows on the board's own row of the post, the article window's
  // opening and the setting menu. A row without one does nothing there.
  struct Owner {
    std::function<void(const std::string& authorId)> dropAuthor;
    std::function<void(const GuildBoard& board)> mirrorLove;
    std::function<void(const std::shared_ptr<GuildBoard>& board)> openPost;
    std::function<void(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType)> openSetting;
  };

  class ArticleSlotData : public QmUILayoutItem::DrawData {
   public:
    ArticleSlotData(std::shared_ptr<GuildBoard> board, rt::ui::UIPanel* rect, eQmWindowType windowType,
                    std::shared_ptr<const Owner> owner = nullptr)
        : mArticle(std::move(board)), mRect(rect), mWindowType(windowType), mOwner(std::move(owner)) {}
    rt::ui::UIPanel* Rect() const { return mRect.Get(); }
    std::shared_ptr<GuildBoard> mArticle;
    rt::Ref<rt::ui::UIPanel> mRect;
    eQmWindowType mWindowType = eQmWindowType::None;
    std::shared_ptr<const Owner> mOwner;
    const Owner& ListOwner() const;
  };

  rt::Ref<QmUIUrlImageLoader> photo;
  rt::Ref<rt::ui::UILabel> UserLevel, UserName, WriteDate, ReplyCount, LikeCount;
  rt::Ref<rt::GameObject> ReplyObj, LikeObj, GameFeedLineDot;
  rt::Ref<QmUISubState> LoveToggle;
  rt::Ref<rt::GameObject> CommentObj, PostFeedBack, PostBottom;
  rt::Ref<rt::ui::UISprite> npcIcon, SlotBg;
  rt::Color AdminBgColor = rt::Color::White();
  rt::Color DefaultSlotBgColor = rt::Color::White();
  rt::Ref<rt::GameObject> ShareLabel;
  rt::Ref<rt::ui::UILabel> ShareText;
  rt::Ref<rt::ui::UIPanel> ClippingRect;
  std::vector<ContentInfo> ContentInfoList;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override {}
  void UpdateSlotInfo_Orvik(const std::shared_ptr<GuildBoard>& ArticleInfo, rt::ui::UIPanel* Rect, eQmWindowType WindowType);
  void UpdateArtice(const std::shared_ptr<GuildBoard>& article);
  void UpdateCommentCount(int32_t CommentCount);
  void UpdateLoveCount(int32_t loveCount, ReadingHistory::PreferenceType preferenceType, bool instant);
  void UpdateLoveCount(int32_t loveCount);
  void UpdateMyProfileUrl(const std::string& ProfileUrl);

  void OnClickLike();
  void OnClickCommentAdd();
  void OnClickPostOpen();
  void OnCkickOpenProfile();
  void OnCkickSetting();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<ArticleSlotData> Record() const;
  void Init();
};
