/*
 * Shows a guild board post in a list row and handles its taps. The draw data carries the post, the
 * clipping panel, the kind of window and a set of callbacks from the window that lists the row.
 * Spawning and UpdateArtice both go through UpdateSlotInfo_Orvik, which resets the row before
 * filling it. Taps fetch the data through Record() and then change the post, queue a request or
 * call one of the window's callbacks. The post is shared, so a change made here is seen by whoever
 * else holds it.
 */
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"

#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_widgets.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_request_guild_board.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_post_row_fill.h"

RT_RECORD(QmUILayoutGuildTimeLineArticleSlot, QmUILayoutDrawItem, RT_FIELD(photo), RT_FIELD(UserLevel), RT_FIELD(UserName),
          RT_FIELD(WriteDate), RT_FIELD(ReplyCount), RT_FIELD(LikeCount), RT_FIELD(ReplyObj), RT_FIELD(LikeObj),
          RT_FIELD(GameFeedLineDot), RT_FIELD(LoveToggle), RT_FIELD(CommentObj), RT_FIELD(PostFeedBack),
          RT_FIELD(PostBottom), RT_FIELD(npcIcon), RT_FIELD(SlotBg), RT_FIELD(AdminBgColor),
          RT_FIELD(DefaultSlotBgColor), RT_FIELD(ShareLabel), RT_FIELD(ShareText))
RT_COMPONENT(QmUILayoutGuildTimeLineArticleSlot)

#define QM_GUILD_ARTICLE_METHODS(X) \
  X(OnClickLike) X(OnClickCommentAdd) X(OnClickPostOpen) X(OnCkickOpenProfile) X(OnCkickSetting)
RT_MESSAGE_NAMES(QmGuildArticleMessages, QM_GUILD_ARTICLE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_GUILD_ARTICLE_METHODS)

namespace {
constexpr int32_t kBlocked_User_Timeline_Reply_Like_Failed = 7143;
constexpr int32_t kUser_Profile_Cannot_Open = 7141;
using QmPostRowFill::Str;
using QmPostRowFill::Text;
using Owner = QmUILayoutGuildTimeLineArticleSlot::Owner;
// Returns true when the tap has been dealt with and the caller must stop. The message box comes
// first, then the window is told to drop the author's posts if it supplied dropAuthor. Without a
// friend list object the author counts as not blocked and the tap goes on.
bool RefuseBlocked(const Owner& owner, const std::string& authorId, int32_t message) {
  CDFriend* friends = CDFriend::Get();
  if (!friends || !friends->IsBlockerOrvikFriend(authorId)) return false;
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, message);
  if (owner.dropAuthor) owner.dropAuthor(authorId);
  return true;
}
}  // namespace

// Returns an empty Owner instead of null, so callers test only the callback they want. The static
// object lives until the program ends, which keeps the returned reference valid.
const Owner& QmUILayoutGuildTimeLineArticleSlot::ArticleSlotData::ListOwner() const {
  static const Owner kNone;
  return mOwner ? *mOwner : kNone;
}

// Built from the same method list as OnMessage, so the two cannot drift apart when a tap is added
// to QM_GUILD_ARTICLE_METHODS.
bool QmUILayoutGuildTimeLineArticleSlot::HandlesMessage(std::string_view name) const {
#define QM_GA_NAME_(N) if (name == QmGuildArticleMessages::N) return true;
  QM_GUILD_ARTICLE_METHODS(QM_GA_NAME_)
#undef QM_GA_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

bool QmUILayoutGuildTimeLineArticleSlot::OnMessage(std::string_view name, const std::any& arg) {
#define QM_GA_CALL_(N)                      \
  if (name == QmGuildArticleMessages::N) { \
    N();                                    \
    return true;                            \
  }
  QM_GUILD_ARTICLE_METHODS(QM_GA_CALL_)
#undef QM_GA_CALL_
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// A record without a post is reported as null as well, so callers that have tested the result may
// use mArticle without another check.
std::shared_ptr<QmUILayoutGuildTimeLineArticleSlot::ArticleSlotData> QmUILayoutGuildTimeLineArticleSlot::Record() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(ArticleSlotData)) return nullptr;
  auto rec = std::static_pointer_cast<ArticleSlotData>(data);
  return rec->mArticle ? rec : nullptr;
}

// Runs when the row despawns and also at the start of each fill, so it must be harmless when
// repeated. The labels keep their text until the next fill overwrites them.
void QmUILayoutGuildTimeLineArticleSlot::Init() {
  QmSlotPhoto::Release(photo.Get());
  QmUtil::SetActive(static_cast<rt::Component*>(photo.Get()), false);
  ContentInfoList.clear();
}

eQmLayoutSpawnResult QmUILayoutGuildTimeLineArticleSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  // Used only when the described photo field came in empty; the loader is then found by its child
  // path.
  if (!photo)
    if (rt::GameObject* o = GetGameObject()->FindChild("Head/photo")) photo = QmSlotPhoto::EnsureLoader(o);
  if (auto rec = Record()) {
    // The fill comes before the update event, so the event finds the row with its new content.
    UpdateSlotInfo_Orvik(rec->mArticle, rec->Rect(), rec->mWindowType);
    EventExecuteUpdateInfo();
  }
  // Returned whatever the base answered, with or without a record.
  return eQmLayoutSpawnResult::UpdateRect;
}

void QmUILayoutGuildTimeLineArticleSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  Init();
}

void QmUILayoutGuildTimeLineArticleSlot::UpdateSlotInfo_Orvik(const std::shared_ptr<GuildBoard>& ArticleInfo,
                                                              rt::ui::UIPanel* Rect, eQmWindowType) {
  // Done before the null check, so a call without a post still leaves the row with its photo
  // hidden and released.
  Init();
  if (!ArticleInfo) return;
  const GuildBoard& b = *ArticleInfo;
  ClippingRect = Rect;
  Text(UserName, rt::ui::UIText::EscapeSymbols(Str(b.nickname)));
  Text(UserLevel, std::to_string(b.level));
  Text(WriteDate, QmSlotTime::WriteText(b.regTime));
  // This flag belongs to the shared timeline object, not to the row, so filling a row affects
  // other users of that object.
  if (CDTimeline* timeline = CDTimeline::Get()) timeline->SetIsShowWriteComment(true);
  for (auto* o : {PostFeedBack.Get(), PostBottom.Get(), CommentObj.Get(), ReplyObj.Get(), LikeObj.Get()})
    QmUtil::SetActive(o, true);
  QmUtil::SetActive(static_cast<rt::Component*>(LoveToggle.Get()), true);
  QmUtil::SetActive(static_cast<rt::Component*>(npcIcon.Get()), false);
  UpdateCommentCount(b.commentCount);
  // Passes true for instant because this is a fill; OnClickLike passes false, where the love state
  // changes under the player's finger.
  UpdateLoveCount(b.loveCount, b.preferenceType, true);
  QmUtil::SetActive(static_cast<rt::Component*>(photo.Get()), true);
  QmSlotPhoto::ShowThumb(photo.Get(), Str(b.profileUrl));
  Text(ShareText, rt::ui::UIText::EscapeSymbols(Str(b.content)));
  QmUtil::SetActive(static_cast<rt::Component*>(ShareText.Get()), true);
  if (SlotBg) SlotBg->SetColor(DefaultSlotBgColor);
}

void QmUILayoutGuildTimeLineArticleSlot::UpdateArtice(const std::shared_ptr<GuildBoard>& article) {
  auto rec = Record();
  if (!rec || !article) return;
  // The record is replaced as well as the display, so later taps and a later spawn use the new
  // post. The null check above keeps the promise that Record() makes about mArticle.
  rec->mArticle = article;
  UpdateSlotInfo_Orvik(article, rec->Rect(), rec->mWindowType);
}

void QmUILayoutGuildTimeLineArticleSlot::UpdateCommentCount(int32_t n) { Text(ReplyCount, std::to_string(n)); }

// Changes only the number; the overload below also sets the love toggle.
void QmUILayoutGuildTimeLineArticleSlot::UpdateLoveCount(int32_t loveCount) { Text(LikeCount, std::to_string(loveCount)); }

void QmUILayoutGuildTimeLineArticleSlot::UpdateLoveCount(int32_t loveCount, ReadingHistory::PreferenceType preferenceType,
                                                         bool instant) {
  QmPostRowFill::ShowLove(LikeCount, LoveToggle.Get(), loveCount, preferenceType, instant);
}

// Does not compare the author with the player, so the caller must pick the player's own posts. The
// address is stored in the shared post too, so the next fill shows the same photo.
void QmUILayoutGuildTimeLineArticleSlot::UpdateMyProfileUrl(const std::string& ProfileUrl) {
  auto rec = Record();
  if (!rec) return;
  rec->mArticle->profileUrl = ProfileUrl;
  QmSlotPhoto::ShowThumb(photo.Get(), ProfileUrl);
}

void QmUILayoutGuildTimeLineArticleSlot::OnClickLike() {
  auto rec = Record();
  if (!rec) return;
  GuildBoard& b = *rec->mArticle;
  // Read before the post is changed, since the log, the request and the new count all depend on
  // the old state.
  const bool wasLove = b.preferenceType == ReadingHistory::PreferenceType::LOVE;
  const Owner& owner = rec->ListOwner();
  // Comes before the log, the request and the count, so a refused tap changes none of them.
  if (RefuseBlocked(owner, Str(b.authorId), kBlocked_User_Timeline_Reply_Like_Failed)) return;
  if (!wasLove)
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_timeline_feelTheSame, Str(b.authorId));
  QmRequestGuildBoard::Queue("_Guild_Timeline_PreferArticle",
                             QmRequestGuildBoard::_Guild_Timeline_PreferArticle(Str(b.guildBoardId), !wasLove));
  // The post changes as soon as the request is queued, without waiting for an answer. With 5 loves
  // and none from the player, the request carries true and the count becomes 6; a second tap sends
  // false and returns it to 5.
  b.loveCount += wasLove ? -1 : 1;
  b.preferenceType = wasLove ? ReadingHistory::PreferenceType::NONE : ReadingHistory::PreferenceType::LOVE;
  // Shown after both fields are updated, and the mirror callback below then receives the post with
  // the same new values.
  UpdateLoveCount(b.loveCount, b.preferenceType, false);
  // The board main window's own rows need no mirror.
  if (rec->mWindowType != eQmWindowType::Guild_Timeline_Main && owner.mirrorLove) owner.mirrorLove(b);
}

void QmUILayoutGuildTimeLineArticleSlot::OnClickCommentAdd() {
  auto rec = Record();
  // The guild article window shows this post already.
  if (!rec || rec->mWindowType == eQmWindowType::Guild_Timeline_Post) return;
  // Opens the post from any window type except the post window, whereas OnClickPostOpen answers
  // only in the main board window.
  if (const Owner& owner = rec->ListOwner(); owner.openPost) owner.openPost(rec->mArticle);
}

void QmUILayoutGuildTimeLineArticleSlot::OnClickPostOpen() {
  auto rec = Record();
  if (!rec || rec->mWindowType != eQmWindowType::Guild_Timeline_Main) return;
  const Owner& owner = rec->ListOwner();
  // Checked before the window opens; a blocked author's post brings up the message and is dropped
  // from the list.
  if (RefuseBlocked(owner, Str(rec->mArticle->authorId), kUser_Profile_Cannot_Open)) return;
  if (owner.openPost) owner.openPost(rec->mArticle);
}

void QmUILayoutGuildTimeLineArticleSlot::OnCkickOpenProfile() {
  auto rec = Record();
  if (rec) QmPostRowFill::OpenAuthorProfile(Str(rec->mArticle->authorId), Str(rec->mArticle->nickname));
}

void QmUILayoutGuildTimeLineArticleSlot::OnCkickSetting() {
  // The window type goes along with the post, so the receiver can tell which window the tap came
  // from. Without a record or an openSetting callback the tap does nothing.
  if (auto rec = Record(); rec && rec->ListOwner().openSetting) rec->ListOwner().openSetting(rec->mArticle, rec->mWindowType);
}
