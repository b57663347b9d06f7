#pragma once
// The timeline write window (window type TimeLine_Write): a free-text article, or a game-feed
// card of one kind with a short text. The kind setters are what the share buttons of other
// windows call: each prepares the card on the window's context (CDTimelineWrite) and shows the
// window; with IsShareWrite they only fill the card's display (the share view of another
// article) and leave the article's values alone. Writing sends the user article at once and
// closes, or runs the card's send routine (a field screenshot is uploaded first) and closes when
// the server stored it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector2.h"
#include "context/condition/qm_util_open.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/slots/social/qm_game_feed_payloads.h"

struct Article;
struct GameFeed_Avatar;
struct Reward;
struct UserMarketSale;
struct WriteGameFeedArticle;
class CDMarketItem;
class CDRequestItem;
class CDTimelineWrite;
class QmMsgBox;
class IQmUIObjectHandler;
class QmUICustomColorInfo;
class QmUIItemIcon;
class QmUIUrlImageLoader;
class QmUISubState;
namespace rt {
class Texture2D;
}
namespace rt::ui {
class UIInput;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_GameFeed;
class DBC_ItemData;
}  // namespace Quenmar::GameData

// The forbidden-word check of written texts (the word manager of the flow); true when the text
// holds a forbidden word. The fallback knows no words.
using QmUIForbiddenWordCheck = std::function<bool(const std::string& text)>;
rt::Seam<QmUIForbiddenWordCheck>& UIForbiddenWordSeam();

// The home top bar's parts follow the write windows (its sub-states by name); nothing without
// the bar.
void QmTimelineRoomTopSubState(const char* state);

class QmUIWindowTimelineWrite : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelineWrite);
  QmUIWindowTimelineWrite();
  ~QmUIWindowTimelineWrite() override;

  static constexpr int32_t kKindMax = 17;  // Ref_GameFeed::Max: a user article

  // ---- Template widgets ----
  rt::Ref<rt::ui::UIInput> InputContent, InputGameFeedContent;
  rt::Ref<rt::ui::UILabel> laContent, laGameFeedContent;
  rt::Ref<rt::GameObject> InputCollider;
  rt::Ref<rt::ui::UIToggle> Toggleopenlevel;
  rt::Ref<rt::GameObject> ScrollView;
  rt::Ref<rt::GameObject> WidgetGameFeed;
  rt::Ref<QmUIItemIcon> ItemSlotLeft, RequestItem, MarketItem;
  std::vector<rt::Ref<QmUIItemIcon>> OpenContentIcon;  // three
  std::vector<rt::Ref<QmUIItemIcon>> LBResultICon;     // three
  rt::Ref<rt::Component> AvatarObjectHandler;  // the character layer's object handler
  rt::Ref<rt::ui::UITexture> FieldTexture, ImgCaptureRender;
  rt::Ref<QmUIUrlImageLoader> ShareUserPhoto, FieldThumbImageLoader;
  rt::Ref<rt::ui::UISprite> DyeColorIcon;
  rt::Ref<QmUICustomColorInfo> m_CustomColor;

  // ---- Window state ----
  int32_t GameFeed = kKindMax;
  int32_t mItemID = 0;
  int32_t ItemCount = 0;
  std::vector<ContentInfo> OpenContents;
  std::optional<std::string> Value1, Value2;
  std::string ArticleShareAuthorId, ArticleShareImageUrl;
  bool bWriteEnable = true;
  int32_t FullSizeY = 1024;
  rt::Vector2 ThumbnailSize{512, 512};
  // The field screenshot (see qm_timeline_write_capture.cpp).
  std::string CapturePath;
  int32_t CaptureSizeX = 0, CaptureSizeY = 0;
  std::string SaveFileName, SaveThumbnailFileName, SavePath, SaveThumbnailPath;
  std::shared_ptr<rt::Texture2D> FieldCaptureTexture2d, FieldCropTexture2d;

  // ---- Entry points ----
  void SetWriteUserArticle();
  void SetGameFeedWrite_Levelup(int32_t level, bool IsShareWrite = false);
  void SetGameFeedWrite_ZoneOpen(int32_t zoneId, bool IsShareWrite = false);
  void SetGameFeedWrite_Upgrade(int32_t itemId, const std::vector<ContentInfo>& contents, bool IsShareWrite = false);
  void SetGameFeedWrite_Craft(int32_t itemId, const std::vector<ContentInfo>& contents, bool IsShareWrite = false);
  void SetGameFeedWrite_Dye(int32_t itemId, const GameFeed_DyeColor& color, bool IsShareWrite = false);
  void SetGameFeedWrite_Request(const CDRequestItem& request);
  void SetGameFeedWrite_Market_Orvik(const UserMarketSale& sale);
  void SetGameFeedWrite_Market(const CDMarketItem& item);
  void SetGameFeedWrite_Achieve(int32_t achieveId, bool IsShareWrite = false);
  // None: the player's own look.
  void SetGameFeedWrite_Avatar(const GameFeed_Avatar* avatar, bool IsShareWrite = false);
  void SetGameFeedWrite_Field(const std::string& filePath, int32_t width, int32_t height);
  void SetGameFeedWrite_Food(int32_t itemId, int32_t count, bool IsShareWrite = false);
  // The texture is not used: the card shows the shared article's own picture.
  void SetGameFeedWrite_Share(const std::shared_ptr<Article>& article, const std::shared_ptr<rt::Texture2D>& texture);
  void SetGameFeedWrite_LuckBox_Orvik(int32_t luckyBoxId, const std::vector<int32_t>& goodsIds,
                                      bool IsShareWrite = false);
  void SetGameFeedWrite_Square_Orvik(int64_t channel, bool IsShareWrite = false);
  void SetGameFeedWrite_Box(const std::vector<std::shared_ptr<Reward>>& rewards, bool IsShareWrite = false);

  // ---- Handlers ----
  void OnClickWriteGameFeedArticle();
  void OnClickClose();
  void OnClickPreview();
  void OnChangeInput(rt::ui::UILabel* label);

  // ---- The article's values ----
  std::vector<std::string> GetArticleTags();
  std::string GetTag();
  std::optional<std::string> GetGameFeedValue() const;
  std::string GetContent() const;
  // Markup and spaces out of one tag: every " " and "#", then each "[" ... "]" span in turn.
  static std::string CleanTag(std::string tag);

  // The temporary screenshot images and files go (when the window hides or the client quits).
  void DeleteTempImage(bool isApplicationQuit);
  // The send routine every card goes through (the field picture is uploaded first).
  rt::Routine WriteGameFeedReq(WriteGameFeedArticle article);
  // The field screenshot turned into the article's picture and thumbnail.
  rt::Routine _MakeFieldCaptureTexture(std::string filePath, int32_t width, int32_t height);
  // Centre square of a picture (the thumbnail's cut).
  static std::shared_ptr<rt::Texture2D> ImageCrop(const rt::Texture2D& source);
  // "<hash of the user id><new GUID>".
  static std::string MakeUniqueFileName(const std::string& userId);

  void Init();
  const Quenmar::GameData::DBC_ItemData* ItemData();
  const Quenmar::GameData::DBC_GameFeed* GameFeedData();
  bool IsCapturing() const { return capturing_; }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;
  void OnDestroyUI() override;

 private:
  CDTimelineWrite& Context() const;
  IQmUIObjectHandler* AvatarHandler();
  std::string TypedText(rt::ui::UILabel* label) const;
  void SetGameFeedWrite(int32_t kind);
  void SetDescItem(int32_t itemId);
  void SetDescText(const std::string& text);
  void RefreshOpenContentIcons();
  void ShowItem(const rt::Ref<QmUIItemIcon>& icon, int32_t itemId, int32_t colorA = 0, int32_t colorB = 0);
  void ClearCardWidgets();
  void DestroyCaptureTextures(bool collect);
  void WriteUserArticle(int32_t openLevel);
  void WriteCard(int32_t openLevel);
  void ReportSummary(int32_t kind);

  std::string WindowName_;
  const Quenmar::GameData::DBC_ItemData* itemData_ = nullptr;
  const Quenmar::GameData::DBC_GameFeed* gameFeedData_ = nullptr;
  int32_t itemDataId_ = 0, gameFeedDataKind_ = 0;
  std::shared_ptr<QmMsgBox> closeBox_;
  bool capturing_ = false;
};
