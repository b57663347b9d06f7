#pragma once
// One timeline article in the timeline main, hashtag result and article windows: the author,
// the write time, the counters and buttons, the share frame quoting another article, operator
// articles, and the card of a game-feed article (one renderer per feed kind). The row's height
// follows the card, so every fill asks the layout to measure it again.

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "runtime/engine/math/color.h"
#include "network/messages/social_records.h"
#include "context/condition/qm_util_open.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_nodes.h"
#include "ui/slots/social/qm_timeline_row_owner.h"

class QmUIItemIcon;
class QmUISubState;
class QmUIUrlImageLoader;
class QmUICustomColorInfo;
struct Reward;
namespace rt::ui {
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}  // namespace rt::ui

class QmUILayoutTimelineArticleSlot : public QmUILayoutDrawItem {
 public:
  // Copied through its description, so a pooled copy's references point into the copy.
  std::unique_ptr<rt::Component> Clone() const override { return nullptr; }
  RT_DESCRIBED(QmUILayoutTimelineArticleSlot);
  // The summary-log kind of a first love.
  static constexpr int32_t kSummary_timeline_feelTheSame = 1;

  class ArticleSlotData : public QmUILayoutItem::DrawData {
   public:
    ArticleSlotData(std::shared_ptr<Article> article, rt::ui::UIPanel* rect, eQmWindowType windowType,
                    std::shared_ptr<const QmTimelineRowOwner> owner = nullptr)
        : mArticle(std::move(article)), mRect(rect), mWindowType(windowType), mOwner(std::move(owner)) {}
    rt::ui::UIPanel* Rect() const { return mRect.Get(); }
    // Shared with the window: the row edits counters and preference in place.
    std::shared_ptr<Article> mArticle;
    rt::Ref<rt::ui::UIPanel> mRect;
    eQmWindowType mWindowType = eQmWindowType::None;
    // Given by the window that lists the row.
    std::shared_ptr<const QmTimelineRowOwner> mOwner;
    const QmTimelineRowOwner& ListOwner() const;
  };

  QmUILayoutTimelineArticleSlot();

  // ---- Author and text
  rt::Ref<QmUIUrlImageLoader> photo;
  rt::Ref<rt::GameObject> ContentsObj, GameFeedObj, GameFeedLeftObj, GameFeedRightObj;
  rt::Ref<rt::ui::UILabel> UserLevel, UserName, WriteDate, WriteText;
  rt::Ref<rt::GameObject> WriteTextObj, GroupTitle;
  rt::Ref<rt::ui::UILabel> Desc;
  rt::Ref<rt::ui::UISprite> FriendIcon;
  // ---- Counters and buttons
  rt::Ref<rt::ui::UILabel> ReplyCount, LikeCount, ShareCount;
  rt::Ref<rt::GameObject> ReplyObj, LikeObj, ShareCountObj, ShareBtnObj, HashTagObj, GameFeedLineDot;
  // ---- Cards
  rt::Ref<rt::GameObject> OpenContentObj, OpenContentMoreObj;
  std::vector<rt::Ref<QmUIItemIcon>> ContentIcon;
  rt::Ref<QmUIItemIcon> UILeftItemIcon;
  rt::Ref<rt::GameObject> RequestGroupPrice, RequestObj;
  rt::Ref<rt::ui::UILabel> RequestStatus, RequestGold;
  rt::Ref<QmUIItemIcon> RequestItemIcon;
  rt::Ref<rt::GameObject> LevelUpObj;
  rt::Ref<rt::ui::UILabel> LevelUpLevel;
  rt::Ref<rt::GameObject> LeftItemIconObj, VisitObj, UpgradeLevelObj;
  rt::Ref<rt::ui::UILabel> UpgradeLevel;
  rt::Ref<rt::ui::UISprite> DyeColorIcon;
  rt::Ref<QmUICustomColorInfo> m_CustomColor;
  rt::Ref<rt::GameObject> AchieveMedalObj;
  rt::Ref<rt::ui::UISprite> AchieveIcon;
  rt::Ref<rt::GameObject> AvatarWidgetObj, AvatarNoneObj;
  rt::Ref<rt::Component> AvatarObjectHandler;
  rt::Ref<rt::GameObject> FieldCaptureObj;
  rt::Ref<QmUIUrlImageLoader> FieldImageLoader;
  rt::Ref<rt::ui::UITexture> FieldWidget;
  rt::Ref<rt::GameObject> FieldNoneCaptureWidget, FieldThumbCaptureObj, FieldThumbNoneCaptureObj;
  rt::Ref<QmUIUrlImageLoader> FieldThumbImageLoader;
  rt::Ref<rt::GameObject> MarketObj, MarketPriceObj;
  rt::Ref<QmUIItemIcon> MarketItemIcon;
  rt::Ref<rt::ui::UILabel> MarketItemPrice, MarketItemCount;
  rt::Ref<rt::GameObject> LuckboxObj;
  rt::Ref<rt::ui::UISprite> LuckBoxIcon;
  std::vector<rt::Ref<QmUIItemIcon>> LBResultICon;
  std::vector<rt::Ref<rt::GameObject>> BoxGFObj;
  std::vector<rt::Ref<rt::ui::UISprite>> BoxGFIcon;
  std::vector<rt::Ref<rt::ui::UILabel>> BoxGFValue;
  rt::Ref<rt::GameObject> SquareTitleChannel, SquareItem, SquareBtnObj;
  rt::Ref<rt::ui::UILabel> SquareChannelNum;
  rt::Ref<rt::GameObject> WidgetTagbottom, BtnTag;
  std::vector<rt::Ref<rt::ui::UILabel>> Tag;
  // ---- Frame
  rt::Ref<QmUISubState> LoveToggle;
  rt::Ref<rt::GameObject> CommentObj, PostFeedBack, PostBottom;
  rt::Ref<rt::ui::UISprite> npcIcon, SlotBg;
  rt::Color AdminBgColor = rt::Color::White();
  rt::Color DefaultSlotBgColor = rt::Color::White();
  rt::Ref<rt::GameObject> GameFeedDate, GameFeedAll, ShareGameFeedNoneObj, ShareLabel, ShareUserText, ShareBg,
      ShareInfo, ShareTitle;
  rt::Ref<rt::ui::UILabel> ShareNickName, ShareLevel, ShareTime, ShareText, ShareGameFeedText, ShareGameFeedCount;
  rt::Ref<QmUIUrlImageLoader> ShareProfile;
  // ---- State
  // The sections stacked from the row's top (head, share text, quoted author, card, feedback
  // bar); the row's height is the sum of the shown ones.
  rt::Ref<rt::GameObject> StackRoot;
  rt::Ref<rt::ui::UIPanel> ClippingRect;
  std::vector<ContentInfo> ContentInfoList;

  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* ownerItem) override;
  void OnDespawnedDrawItem() override;
  void OnClick() override {}

  void UpdateSlotInfo_Orvik(const std::shared_ptr<Article>& ArticleInfo, rt::ui::UIPanel* Rect,
                            eQmWindowType WindowType);
  void UpdateArtice(const std::shared_ptr<Article>& article);
  void UpdateCommentCount(int32_t CommentCount);
  void UpdateLoveCount(int32_t loveCount, ReadingHistory::PreferenceType preferenceType, bool instant);
  void UpdateLoveCount(int32_t loveCount);
  void UpdateShareCount(int32_t CurShareCount);
  void UpdateMyProfileUrl(const std::string& ProfileUrl);
  static bool IsAdmin(const Article& article);
  static bool IsShareArticle(const Article& article);

  // Taps (bound in the template); none acts without the row's own record.
  void OnClickLike();
  void OnClickGetLoveUser();
  void OnClickCommentAdd();
  void OnClickPostOpen();
  void OnCkickOpenProfile();
  void OnClickShare();
  void OnClickShareUserView();
  void OnCkickShareUserProfile();
  void OnClickSharePostOpen();
  void OnCkickSquareJoin();
  void OnCkickSetting();
  void OnClickVisitToOtherHome();
  void OnClickGetHashTagArticle(rt::ui::UILabel* label);
  void OnClickOpenPopupTag();
  void OnClickOpenPopupItem();
  void OnClickOpenItem0() { ShowItemTooltip(0); }
  void OnClickOpenItem1() { ShowItemTooltip(1); }
  void OnClickOpenItem2() { ShowItemTooltip(2); }

  // ---- The card area (the game-feed renderers)
  void UpdateGameFeed(const Article& article, eQmWindowType WindowType);
  void UpdateTag(const std::vector<std::string>& tags);
  void UpdateOpenContent(const std::optional<std::string>& Value);
  void SlotItemReAlign();

  bool HandlesMessage(std::string_view name) const override;
  bool OnMessage(std::string_view name, const std::any& arg) override;

 private:
  std::shared_ptr<ArticleSlotData> Record() const;
  // The source article of a share (none when not cached), else the row's own.
  std::shared_ptr<Article> Target() const;
  void Init();
  void SetTitleText(int32_t type, const std::string& str);
  void SetOpenContent(QmUIItemIcon* icon, Ref_OpenContentType type, int32_t id);
  void ShowItemTooltip(int index);
  // True (after the message and the refresh) when that author blocked the player.
  bool RefuseBlocked(const QmTimelineRowOwner& owner, const std::string& authorId, int32_t messageId);
  // The owner of the row's list (an empty one without a record).
  const QmTimelineRowOwner& ListOwner() const;
  void ShowPhoto(QmUIUrlImageLoader* loader, const std::string& url);
  // The picture loaders on the objects the template names after them.
  void BindPictures();
  void FitHeight();

  void UpdateGameFeed_LevelUp_Orvik(const GameFeed& feed);
  void UpdateGameFeed_ZoneOpen_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Upgrade_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Craft_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Dye_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Request_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Market_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Achieve_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Avatar_Orvik(const GameFeed& feed);
  // The avatar card's body holds a still pose (or moves again before it is handed back).
  void SetAvatarStill(bool still);
  void UpdateGameFeed_Field_Orvik(const GameFeed& feed, const std::string& imageUrl, eQmWindowType windowType);
  void UpdateGameFeed_Food_Orvik(const GameFeed& feed, const std::string& authorId);
  void UpdateGameFeed_LuckBox_Orvik(const GameFeed& feed);
  void UpdateGameFeed_Square_Orvik(const GameFeed& feed, const std::string& authorId);
  void UpdateGameFeed_Box_Orvik(const GameFeed& feed);
  void UpdateAdminBanner(const std::string& ImageUrl);

  eQmWindowType m_WindowType = eQmWindowType::None;
};
