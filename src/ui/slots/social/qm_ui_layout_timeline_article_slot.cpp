/*
 * Fills one pooled timeline row from an article and turns taps on it into requests, message boxes
 * or calls to the list owner's callbacks. On spawn, the row finds its article through Record(),
 * resets itself with Init(), fills its sections and then has FitHeight() stack the visible ones. A
 * share article is drawn in two layers: the sharer's text from the row's own article, and the feed
 * sections from the quoted article, which the owner looks up. Taps follow the same split, using
 * Record() for the row's own article and Target() for the quoted one. The article object is
 * shared, so changes made here, such as a like, remain in it for the next fill.
 */
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"

#include <algorithm>

#include "context/character/cd_dress_room.h"
#include "context/character/game_feed_avatar.h"
#include "context/chat/cd_square_chat.h"
#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/neighbour_services.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_strings.h"
#include "foundation/util/qm_util_widgets.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/zone_list.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_profile.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_request_visit.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_game_feed_payloads.h"
#include "ui/slots/social/qm_post_row_fill.h"
#include "ui/slots/social/qm_social_row_binding.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUILayoutTimelineArticleSlot, QmUILayoutDrawItem, RT_FIELD(photo), RT_FIELD(ContentsObj),
          RT_FIELD(GameFeedObj), RT_FIELD(GameFeedLeftObj), RT_FIELD(GameFeedRightObj), RT_FIELD(UserLevel),
          RT_FIELD(UserName), RT_FIELD(WriteDate), RT_FIELD(WriteText), RT_FIELD(WriteTextObj), RT_FIELD(GroupTitle),
          RT_FIELD(Desc), RT_FIELD(FriendIcon), RT_FIELD(ReplyCount), RT_FIELD(LikeCount), RT_FIELD(ShareCount),
          RT_FIELD(ReplyObj), RT_FIELD(LikeObj), RT_FIELD(ShareCountObj), RT_FIELD(ShareBtnObj), RT_FIELD(HashTagObj),
          RT_FIELD(GameFeedLineDot), RT_FIELD(OpenContentObj), RT_FIELD(OpenContentMoreObj), RT_FIELD(ContentIcon),
          RT_FIELD(UILeftItemIcon), RT_FIELD(RequestGroupPrice), RT_FIELD(RequestObj), RT_FIELD(RequestStatus),
          RT_FIELD(RequestGold), RT_FIELD(RequestItemIcon), RT_FIELD(LevelUpObj), RT_FIELD(LevelUpLevel),
          RT_FIELD(LeftItemIconObj), RT_FIELD(VisitObj), RT_FIELD(UpgradeLevelObj), RT_FIELD(UpgradeLevel),
          RT_FIELD(DyeColorIcon), RT_FIELD(m_CustomColor), RT_FIELD(AchieveMedalObj), RT_FIELD(AchieveIcon),
          RT_FIELD(AvatarWidgetObj), RT_FIELD(AvatarNoneObj), RT_FIELD(AvatarObjectHandler), RT_FIELD(FieldCaptureObj),
          RT_FIELD(FieldImageLoader), RT_FIELD(FieldWidget), RT_FIELD(FieldNoneCaptureWidget),
          RT_FIELD(FieldThumbCaptureObj), RT_FIELD(FieldThumbNoneCaptureObj), RT_FIELD(FieldThumbImageLoader),
          RT_FIELD(MarketObj), RT_FIELD(MarketPriceObj), RT_FIELD(MarketItemIcon), RT_FIELD(MarketItemPrice),
          RT_FIELD(MarketItemCount), RT_FIELD(LuckboxObj), RT_FIELD(LuckBoxIcon), RT_FIELD(LBResultICon),
          RT_FIELD(BoxGFObj), RT_FIELD(BoxGFIcon), RT_FIELD(BoxGFValue), RT_FIELD(SquareTitleChannel),
          RT_FIELD(SquareItem), RT_FIELD(SquareBtnObj), RT_FIELD(SquareChannelNum), RT_FIELD(WidgetTagbottom),
          RT_FIELD(BtnTag), RT_FIELD(Tag), RT_FIELD(LoveToggle), RT_FIELD(CommentObj), RT_FIELD(PostFeedBack),
          RT_FIELD(PostBottom), RT_FIELD(npcIcon), RT_FIELD(SlotBg), RT_FIELD(AdminBgColor),
          RT_FIELD(DefaultSlotBgColor), RT_FIELD(GameFeedDate), RT_FIELD(GameFeedAll), RT_FIELD(ShareGameFeedNoneObj),
          RT_FIELD(ShareLabel), RT_FIELD(ShareUserText), RT_FIELD(ShareBg), RT_FIELD(ShareInfo), RT_FIELD(ShareTitle),
          RT_FIELD(ShareNickName), RT_FIELD(ShareLevel), RT_FIELD(ShareTime), RT_FIELD(ShareText),
          RT_FIELD(ShareGameFeedText), RT_FIELD(ShareGameFeedCount), RT_FIELD(ShareProfile), RT_FIELD(StackRoot))
RT_COMPONENT(QmUILayoutTimelineArticleSlot)

#define QM_TIMELINE_ARTICLE_METHODS(X)                                                                  \
  X(OnClickLike) X(OnClickGetLoveUser) X(OnClickCommentAdd) X(OnClickPostOpen) X(OnCkickOpenProfile)     \
  X(OnClickShare) X(OnClickShareUserView) X(OnCkickShareUserProfile) X(OnClickSharePostOpen)             \
  X(OnCkickSquareJoin) X(OnCkickSetting) X(OnClickVisitToOtherHome) X(OnClickOpenPopupTag)               \
  X(OnClickOpenPopupItem) X(OnClickOpenItem0) X(OnClickOpenItem1) X(OnClickOpenItem2)                    \
  X(OnClickGetHashTagArticle0) X(OnClickGetHashTagArticle1) X(OnClickGetHashTagArticle2)                 \
  X(OnClickGetHashTagArticle3) X(OnClickGetHashTagArticle4)
RT_MESSAGE_NAMES(QmTimelineArticleMessages, QM_TIMELINE_ARTICLE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_TIMELINE_ARTICLE_METHODS)

namespace {

// Message ids for the blocked check in RefuseBlocked(): the first is used when a like is refused,
// the second when a post is not opened.
constexpr int32_t kBlocked_User_Timeline_Reply_Like_Failed = 7143;
constexpr int32_t kUser_Profile_Cannot_Open = 7141;
constexpr int32_t kSquare01_SameChannelNum = 7265;
// OnClickVisitToOtherHome() picks one of these by the feed's type; kMove_To_Friend_Other is the
// default and also serves articles that have no feed.
constexpr int32_t kMove_To_Friend_Request = 7120, kMove_To_Friend_Market = 7121, kMove_To_Friend_Eat = 7163,
                  kMove_To_Friend_Other = 7445;
// The sender of operator articles without a picture.
constexpr int kCardSlots = 3, kTagSlots = 5;

using namespace QmPostRowFill;
// Tests the pointer as well as the type, so whoever gets true may dereference gameFeed. Code that
// tests gameFeed alone accepts articles of other types that carry a feed.
bool HasFeed(const Article& a) { return a.type == Article::Type::GAME_FEED && a.gameFeed; }

}  // namespace

// Gives the per-card lists three entries and the tag list five before anything is bound. The
// entries start out empty, which is why the loops and handlers test each one before using it.
QmUILayoutTimelineArticleSlot::QmUILayoutTimelineArticleSlot()
    : ContentIcon(kCardSlots), LBResultICon(kCardSlots), BoxGFObj(kCardSlots), BoxGFIcon(kCardSlots),
      BoxGFValue(kCardSlots), Tag(kTagSlots) {}

// Expands the method list into one comparison per name, so a name added to the list is claimed
// here at once. It needs a matching branch in OnMessage() too, or the row claims the message and
// then only passes it on to the base class.
bool QmUILayoutTimelineArticleSlot::HandlesMessage(std::string_view name) const {
#define QM_TL_NAME_(N) if (name == QmTimelineArticleMessages::N) return true;
  QM_TIMELINE_ARTICLE_METHODS(QM_TL_NAME_)
#undef QM_TL_NAME_
  return QmUILayoutDrawItem::HandlesMessage(name);
}

// Runs the handler for a message and returns true if this class owns the name; other names go to
// the base class together with their argument. The row's own handlers take no argument, so arg is
// ignored for them.
bool QmUILayoutTimelineArticleSlot::OnMessage(std::string_view name, const std::any& arg) {
  using M = void (QmUILayoutTimelineArticleSlot::*)();
  // Built once, on the first message, and shared by all rows; it holds only member pointers, no
  // row state. The five hashtag messages are not in it because their handler needs a label and
  // does not fit the signature M.
  static const std::pair<std::string_view, M> table[] = {
      {QmTimelineArticleMessages::OnClickLike, &QmUILayoutTimelineArticleSlot::OnClickLike},
      {QmTimelineArticleMessages::OnClickGetLoveUser, &QmUILayoutTimelineArticleSlot::OnClickGetLoveUser},
      {QmTimelineArticleMessages::OnClickCommentAdd, &QmUILayoutTimelineArticleSlot::OnClickCommentAdd},
      {QmTimelineArticleMessages::OnClickPostOpen, &QmUILayoutTimelineArticleSlot::OnClickPostOpen},
      {QmTimelineArticleMessages::OnCkickOpenProfile, &QmUILayoutTimelineArticleSlot::OnCkickOpenProfile},
      {QmTimelineArticleMessages::OnClickShare, &QmUILayoutTimelineArticleSlot::OnClickShare},
      {QmTimelineArticleMessages::OnClickShareUserView, &QmUILayoutTimelineArticleSlot::OnClickShareUserView},
      {QmTimelineArticleMessages::OnCkickShareUserProfile, &QmUILayoutTimelineArticleSlot::OnCkickShareUserProfile},
      {QmTimelineArticleMessages::OnClickSharePostOpen, &QmUILayoutTimelineArticleSlot::OnClickSharePostOpen},
      {QmTimelineArticleMessages::OnCkickSquareJoin, &QmUILayoutTimelineArticleSlot::OnCkickSquareJoin},
      {QmTimelineArticleMessages::OnCkickSetting, &QmUILayoutTimelineArticleSlot::OnCkickSetting},
      {QmTimelineArticleMessages::OnClickVisitToOtherHome, &QmUILayoutTimelineArticleSlot::OnClickVisitToOtherHome},
      {QmTimelineArticleMessages::OnClickOpenPopupTag, &QmUILayoutTimelineArticleSlot::OnClickOpenPopupTag},
      {QmTimelineArticleMessages::OnClickOpenPopupItem, &QmUILayoutTimelineArticleSlot::OnClickOpenPopupItem},
      {QmTimelineArticleMessages::OnClickOpenItem0, &QmUILayoutTimelineArticleSlot::OnClickOpenItem0},
      {QmTimelineArticleMessages::OnClickOpenItem1, &QmUILayoutTimelineArticleSlot::OnClickOpenItem1},
      {QmTimelineArticleMessages::OnClickOpenItem2, &QmUILayoutTimelineArticleSlot::OnClickOpenItem2},
  };
  for (const auto& [n, m] : table)
    if (name == n) {
      (this->*m)();
      return true;
    }
  const std::string_view tags[] = {QmTimelineArticleMessages::OnClickGetHashTagArticle0,
                                   QmTimelineArticleMessages::OnClickGetHashTagArticle1,
                                   QmTimelineArticleMessages::OnClickGetHashTagArticle2,
                                   QmTimelineArticleMessages::OnClickGetHashTagArticle3,
                                   QmTimelineArticleMessages::OnClickGetHashTagArticle4};
  // The position of the name selects the label: OnClickGetHashTagArticle2 matches at i = 2 and
  // passes Tag[2]. If the tag list is shorter than that, the handler gets null and does nothing,
  // yet the message still counts as handled.
  for (size_t i = 0; i < std::size(tags); ++i)
    if (name == tags[i]) {
      OnClickGetHashTagArticle(i < Tag.size() ? Tag[i].Get() : nullptr);
      return true;
    }
  return QmUILayoutDrawItem::OnMessage(name, arg);
}

// Falls back to one shared, default-built owner when the record has none. Callers can therefore
// use the result without a null check and need only test the single callback they want to call.
const QmTimelineRowOwner& QmUILayoutTimelineArticleSlot::ArticleSlotData::ListOwner() const {
  static const QmTimelineRowOwner kNone;
  return mOwner ? *mOwner : kNone;
}

// Gives the same fallback when the row has no usable record, so handlers may ask for the owner
// without checking Record() first.
const QmTimelineRowOwner& QmUILayoutTimelineArticleSlot::ListOwner() const {
  static const QmTimelineRowOwner kNone;
  auto rec = Record();
  return rec ? rec->ListOwner() : kNone;
}

// Returns the row's data only if it is exactly an ArticleSlotData holding an article; the null
// test comes first because typeid dereferences the pointer. The exact type match makes the static
// cast valid, but it also turns away classes derived from ArticleSlotData. Callers rely on
// mArticle being set whenever the result is not null.
std::shared_ptr<QmUILayoutTimelineArticleSlot::ArticleSlotData> QmUILayoutTimelineArticleSlot::Record() const {
  auto data = OwnerDrawData();
  if (!data || typeid(*data) != typeid(ArticleSlotData)) return nullptr;
  auto rec = std::static_pointer_cast<ArticleSlotData>(data);
  return rec->mArticle ? rec : nullptr;
}

// Gives the article that a tap on the feed part concerns: the row's own one, or for a share the
// quoted one, looked up by the feed's value1. The result is null without a record, without a
// shareArticle callback or when the lookup finds nothing, so each caller has to test it.
std::shared_ptr<Article> QmUILayoutTimelineArticleSlot::Target() const {
  auto rec = Record();
  if (!rec) return nullptr;
  if (!IsShareArticle(*rec->mArticle)) return rec->mArticle;
  const QmTimelineRowOwner& owner = rec->ListOwner();
  return owner.shareArticle ? owner.shareArticle(Str(rec->mArticle->gameFeed->value1)) : nullptr;
}

bool QmUILayoutTimelineArticleSlot::IsAdmin(const Article& a) {
  return a.type == Article::Type::ADMIN_TEXT || a.type == Article::Type::ADMIN_IMAGE ||
         a.type == Article::Type::ADMIN_TARGET;
}

// HasFeed() has to come first, since it guards the read of the feed's type.
bool QmUILayoutTimelineArticleSlot::IsShareArticle(const Article& a) {
  return HasFeed(a) && a.gameFeed->type == static_cast<int32_t>(Ref_GameFeed::SHARE);
}

// Finds the picture objects by name and makes sure each has a loader. References already set are
// kept, so later spawns of the same pooled row skip the search. It must run before the first fill,
// which shows pictures through these references.
void QmUILayoutTimelineArticleSlot::BindPictures() {
  rt::GameObject* root = GetGameObject();
  for (auto [ref, name] : {std::pair{&photo, "photo"}, std::pair{&FieldImageLoader, "FieldImageLoader"},
                           std::pair{&FieldThumbImageLoader, "FieldThumbImageLoader"},
                           std::pair{&ShareProfile, "ShareProfile"}})
    if (!*ref) *ref = QmSlotPhoto::EnsureLoader(QmSocialRowBinding::FindNamed(root, name));
}

// Stacks the visible sections from top to bottom and sets the row's height to fit. Sections of
// height 100 and 50 start at offsets 8 and 108, and the total is 8 + 100 + 50 + 8 = 166. It reads
// which sections are active, so it has to run after the fill; without a stack or frame it changes
// nothing.
void QmUILayoutTimelineArticleSlot::FitHeight() {
  rt::GameObject* stack = StackRoot.Get();
  rt::ui::UIWidget* frame = mWidget();
  if (!stack || !frame) return;
  constexpr int kMargin = 8;
  int height = kMargin;
  std::vector<std::pair<rt::Transform*, int>> shown;
  rt::Transform* t = stack->GetTransform();
  for (int i = 0; i < t->ChildCount(); ++i) {
    rt::Transform* section = t->GetChild(i);
    const rt::ui::UIWidget* w = section->GetGameObject()->GetComponent<rt::ui::UIWidget>();
    // Hidden sections and children without a widget take up no space and keep their old position.
    if (!w || !section->GetGameObject()->ActiveSelf()) continue;
    shown.emplace_back(section, height);
    height += w->height();
  }
  height += kMargin;
  frame->SetHeight(height);
  if (SlotBg) SlotBg->SetHeight(height - 4);
  // Sections hang from the row's top edge (the row's widget is centred on its object).
  const float top = static_cast<float>(height) / 2;
  // A second pass is needed because the top edge depends on the final height. With a height of 166
  // the top is 83, so sections at offsets 8 and 108 land at 75 and -25. Only y changes; x and z
  // stay as they were laid out.
  for (auto [section, y] : shown) {
    rt::Vector3 p = section->LocalPosition();
    section->SetLocalPosition({p.x, top - static_cast<float>(y), p.z});
  }
}

// The order matters: loaders are bound before the fill uses them, and the height is measured last,
// once the fill has decided which sections show. A row without a usable record is reset instead of
// filled, so it cannot show the article it held before.
eQmLayoutSpawnResult QmUILayoutTimelineArticleSlot::OnSpawnedDrawItem(QmUILayoutItem* ownerItem) {
  QmUILayoutDrawItem::OnSpawnedDrawItem(ownerItem);
  BindPictures();
  if (auto rec = Record()) {
    UpdateSlotInfo_Orvik(rec->mArticle, rec->Rect(), rec->mWindowType);
    EventExecuteUpdateInfo();
  } else {
    Init();
  }
  FitHeight();
  return eQmLayoutSpawnResult::UpdateRect;
}

// Resets the row as it returns to the pool, so that pictures, icons and the avatar body are let go
// now and not only at the next spawn.
void QmUILayoutTimelineArticleSlot::OnDespawnedDrawItem() {
  QmUILayoutDrawItem::OnDespawnedDrawItem();
  Init();
}

// Puts the row into its neutral state. It runs on despawn and again at the start of each fill, so
// it must work when repeated and must not depend on a record. Any section that a fill can switch
// on or off needs a reset here or an explicit setting in each branch of the fill; otherwise it
// carries over to the next article.
void QmUILayoutTimelineArticleSlot::Init() {
  // These are on by default because the fill hides them only for a share whose quoted article
  // cannot be found; the next article needs them back.
  for (auto* o : {GameFeedLeftObj.Get(), GameFeedLineDot.Get(), GameFeedDate.Get(), GameFeedAll.Get()}) Show(o, true);
  for (auto* o : {GameFeedRightObj.Get(), HashTagObj.Get(), WriteTextObj.Get(), GroupTitle.Get(), OpenContentObj.Get(),
                  OpenContentMoreObj.Get(), RequestObj.Get(), RequestGroupPrice.Get(), LevelUpObj.Get(),
                  LeftItemIconObj.Get(), UpgradeLevelObj.Get(), AchieveMedalObj.Get(), VisitObj.Get(),
                  FieldCaptureObj.Get(), FieldThumbCaptureObj.Get(), MarketObj.Get(), MarketPriceObj.Get(),
                  LuckboxObj.Get(), SquareTitleChannel.Get(), SquareItem.Get(), SquareBtnObj.Get(),
                  AvatarWidgetObj.Get(), FieldNoneCaptureWidget.Get(), FieldThumbNoneCaptureObj.Get(),
                  ShareGameFeedNoneObj.Get(), WidgetTagbottom.Get()})
    Show(o, false);
  Show(DyeColorIcon, false);
  // Not in the list of the fill's neutral state, yet a pooled row must not keep them: the
  // previous article's tags and NPC would show on the next one.
  for (auto& tag : Tag) Show(tag, false);
  Show(BtnTag, false);
  Show(npcIcon, false);
  if (m_CustomColor) m_CustomColor->SetActive(false);
  Show(ShareText, false);
  Show(ShareGameFeedText, false);
  for (auto& o : BoxGFObj) Show(o, false);
  // A pooled body must not come back frozen to whoever spawns it next.
  SetAvatarStill(false);
  if (IQmUIObjectHandler* h = IQmUIObjectHandler::Of(AvatarObjectHandler.Get())) h->DespawnObject();
  for (auto& icon : ContentIcon)
    if (icon) icon->EmptySlot();
  if (UILeftItemIcon) UILeftItemIcon->EmptySlot();
  for (auto& icon : LBResultICon)
    if (icon) icon->EmptySlot();
  Text(Desc, "");
  if (AchieveIcon) AchieveIcon->SetSpriteName("");
  // The item popup and the tooltip read this list on a tap. If entries were left in it, a tap
  // could open the previous article's items.
  ContentInfoList.clear();
  QmSlotPhoto::Release(photo.Get());
  QmSlotPhoto::Release(FieldImageLoader.Get());
  QmSlotPhoto::Release(FieldThumbImageLoader.Get());
  Show(photo, false);
  // Drops the realign callbacks along with the pictures, so that one set for the previous article
  // cannot act on the row after it has been refilled.
  if (FieldImageLoader) FieldImageLoader->OnReAlign = nullptr;
  if (FieldThumbImageLoader) FieldThumbImageLoader->OnReAlign = nullptr;
}

// Init() hides the photo, so the loader's object has to be switched on here before a picture can
// be seen.
void QmUILayoutTimelineArticleSlot::ShowPhoto(QmUIUrlImageLoader* loader, const std::string& url) {
  if (loader) QmUtil::SetActive(static_cast<rt::Component*>(loader), true);
  QmSlotPhoto::ShowThumb(loader, url);
}

// Fills the whole row from one article. Since the reset comes first, a null article leaves a
// neutral row. The height is not adjusted here: the caller has to run FitHeight() afterwards, as
// the spawn and UpdateArtice() both do.
void QmUILayoutTimelineArticleSlot::UpdateSlotInfo_Orvik(const std::shared_ptr<Article>& ArticleInfo,
                                                         rt::ui::UIPanel* Rect, eQmWindowType WindowType) {
  Init();
  if (!ArticleInfo) return;
  Article& a = *ArticleInfo;
  // The share text and the quoted author are sections of their own; off unless a share shows them.
  Show(ShareTitle, false);
  Show(ShareInfo, false);
  m_WindowType = WindowType;
  ClippingRect = Rect;
  Text(UserName, Plain(a.nickname));
  Text(UserLevel, std::to_string(a.level));
  Text(WriteDate, QmSlotTime::WriteText(a.regTime));

  // The author's picture; operator articles without one speak as their NPC.
  if (a.type == Article::Type::USER || a.type == Article::Type::GAME_FEED) {
    Show(npcIcon, false);
    // For the player's own articles the picture address is replaced by what PlayerPhotoUrl()
    // returns. It is written back into the shared article, so whoever reads that article later
    // gets it too.
    if (QmSlotPhoto::IsOwnPlayer(Str(a.authorId))) a.profileUrl = QmSlotPhoto::PlayerPhotoUrl(Str(a.authorId), Str(a.profileUrl));
    ShowPhoto(photo.Get(), Str(a.profileUrl));
  } else {
    // A picture on the article takes precedence over the NPC. Without one, the NPC's name
    // overwrites the nickname set above and its icon takes the place of the photo. If the npcId is
    // unknown as well, the nickname stays and neither picture is shown.
    if (!Str(a.profileUrl).empty()) {
      Show(npcIcon, false);
      ShowPhoto(photo.Get(), Str(a.profileUrl));
    } else if (const DBC_NpcData* npc = DBC_NpcData::GetData(a.npcId, false)) {
      Text(UserName, npc->NpcName());
      Show(npcIcon, true);
      if (npcIcon) QmUtil::SetSpriteInfo(npcIcon.Get(), npc->AtlasType, std::string(npc->NpcIcon()));
    }
    // The opened post shows the full adminBody, while rows in other windows show content.
    Text(WriteText, Plain(WindowType == eQmWindowType::TimeLine_post ? a.adminBody : a.content));
  }
  if (SlotBg) SlotBg->SetColor(IsAdmin(a) ? AdminBgColor : DefaultSlotBgColor);

  // The feedback bar.
  CDTimeline* timeline = CDTimeline::Get();
  // The bar appears if either action is allowed, and each half then follows its own flag. With
  // canLove set and canComment not, the like parts show and the comment parts are hidden.
  if (a.canComment || a.canLove) {
    if (timeline) timeline->SetIsShowWriteComment(true);
    Show(PostFeedBack, true);
    Show(PostBottom, true);
    Show(CommentObj, a.canComment);
    Show(ReplyObj, a.canComment);
    Show(LikeObj, a.canLove);
    Show(LoveToggle, a.canLove);
    if (a.canComment) UpdateCommentCount(a.commentCount);
    if (a.canLove) UpdateLoveCount(a.loveCount, a.preferenceType, true);
    Text(ShareCount, std::to_string(a.shareCount));
    // An article of another type may also carry a feed, so this tests the pointer and not the
    // article type.
    const bool feedNotShare = a.gameFeed && a.gameFeed->type != static_cast<int32_t>(Ref_GameFeed::SHARE);
    // The button needs openLevel 0, while the count below is hidden only at level 2. A feed that
    // is not a share therefore shows its count but no button at level 1. A share article can have
    // the button but not the count.
    Show(ShareBtnObj, a.openLevel == 0 && (a.type == Article::Type::GAME_FEED || feedNotShare));
    Show(ShareCountObj, feedNotShare && a.openLevel != 2);
  } else {
    Show(PostFeedBack, false);
    Show(PostBottom, false);
    // The flag belongs to the timeline object that all rows share, so only the opened post may
    // clear it; a list row without feedback leaves it alone.
    if (WindowType == eQmWindowType::TimeLine_post && timeline) timeline->SetIsShowWriteComment(false);
  }
  Show(FriendIcon, a.openLevel == 2);

  if (!IsShareArticle(a)) {
    // The share branch shrinks this object to 0.9 and Init() does not restore it. Without this
    // line, a pooled row that last showed a share would draw an ordinary feed too small. The share
    // label and background are hidden here for the same reason.
    if (GameFeedObj) GameFeedObj->GetTransform()->SetLocalScale({1, 1, 1});
    Show(ShareLabel, false);
    Show(ShareBg, false);
    Show(ShareTitle, false);
    UpdateGameFeed(a, WindowType);
    return;
  }
  for (auto* o : {ShareBg.Get(), ShareLabel.Get(), ShareTitle.Get(), ShareUserText.Get()}) Show(o, true);
  Show(ShareText, true);
  Show(ShareCountObj, false);
  Show(HashTagObj, false);
  Text(ShareText, Plain(a.content));
  if (GameFeedObj) GameFeedObj->GetTransform()->SetLocalScale({0.9f, 0.9f, 0.9f});
  const QmTimelineRowOwner& owner = ListOwner();
  // Uses the same callback and key as Target(), so the quoted article on display is the one that
  // taps act on.
  std::shared_ptr<Article> source = owner.shareArticle ? owner.shareArticle(Str(a.gameFeed->value1)) : nullptr;
  if (!source) {
    // The quoted article is not available: the feed parts that Init() left on are hidden and a
    // notice takes their place. The sharer's own text stays visible, and UpdateGameFeed() is
    // skipped because there is nothing to fill from.
    for (auto* o : {GameFeedLeftObj.Get(), GameFeedDate.Get(), GameFeedAll.Get(), ShareInfo.Get(), ShareTitle.Get()})
      Show(o, false);
    Show(ShareGameFeedNoneObj, true);
    Show(ShareBg, true);
    return;
  }
  ShowPhoto(ShareProfile.Get(), Str(source->profileUrl));
  Text(ShareNickName, Plain(source->nickname));
  Text(ShareLevel, std::to_string(source->level));
  Text(ShareTime, QmSlotTime::DateText(source->regTime));
  Text(ShareGameFeedText, Plain(source->content));
  Show(ShareGameFeedText, true);
  Text(ShareGameFeedCount, std::to_string(source->shareCount));
  Show(ShareInfo, true);
  Show(WidgetTagbottom, true);
  // Passes the quoted article, not the share itself, whose feed only holds the reference to it.
  UpdateGameFeed(*source, WindowType);
}

// Swaps the article inside the record as well as on screen, because taps read it from the record.
// The new article may show different sections, so the height is fitted again. Without a record or
// an article nothing changes.
void QmUILayoutTimelineArticleSlot::UpdateArtice(const std::shared_ptr<Article>& article) {
  auto rec = Record();
  if (!rec || !article) return;
  rec->mArticle = article;
  UpdateSlotInfo_Orvik(article, rec->Rect(), rec->mWindowType);
  FitHeight();
}

void QmUILayoutTimelineArticleSlot::UpdateCommentCount(int32_t CommentCount) {
  Text(ReplyCount, std::to_string(CommentCount));
}

// The fill passes instant as true and a tap passes false; the flag goes on to ShowLove() together
// with the toggle and the count.
void QmUILayoutTimelineArticleSlot::UpdateLoveCount(int32_t loveCount, ReadingHistory::PreferenceType preferenceType,
                                                    bool instant) {
  QmPostRowFill::ShowLove(LikeCount, LoveToggle.Get(), loveCount, preferenceType, instant);
}

// Changes the number only; the toggle keeps its state, so use the other overload when the player's
// own preference has changed.
void QmUILayoutTimelineArticleSlot::UpdateLoveCount(int32_t loveCount) { Text(LikeCount, std::to_string(loveCount)); }

// Writes both labels, the one in the feedback bar and the one in the quoted box, so it need not
// know which kind of article the row shows.
void QmUILayoutTimelineArticleSlot::UpdateShareCount(int32_t CurShareCount) {
  Text(ShareCount, std::to_string(CurShareCount));
  Text(ShareGameFeedCount, std::to_string(CurShareCount));
}

// Does not check whose article this is, so call it only on rows written by the player. The address
// is stored in the article as well, not just shown.
void QmUILayoutTimelineArticleSlot::UpdateMyProfileUrl(const std::string& ProfileUrl) {
  auto rec = Record();
  if (!rec) return;
  rec->mArticle->profileUrl = ProfileUrl;
  ShowPhoto(photo.Get(), ProfileUrl);
}

// ---- Taps

bool QmUILayoutTimelineArticleSlot::RefuseBlocked(const QmTimelineRowOwner& owner, const std::string& authorId,
                                                  int32_t messageId) {
  // Returns true when the tap must stop: the message has been shown and the owner asked to drop
  // the author. Callers should return at once, since the owner may change its list in that
  // callback. If the friend data does not exist, the tap goes ahead.
  CDFriend* friends = CDFriend::Get();
  if (!friends || !friends->IsBlockerOrvikFriend(authorId)) return false;
  QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, messageId);
  if (owner.dropAuthor) owner.dropAuthor(authorId);
  return true;
}

void QmUILayoutTimelineArticleSlot::OnClickLike() {
  auto rec = Record();
  if (!rec) return;
  Article& a = *rec->mArticle;
  // Read before anything changes, because the log, the request and the new count all depend on the
  // old state. On a loved article with a count of 5, the request carries false, the count becomes
  // 4 and the preference NONE.
  const bool wasLove = a.preferenceType == ReadingHistory::PreferenceType::LOVE;
  const QmTimelineRowOwner& owner = rec->ListOwner();
  // Checked before the request and the local change, so a refused tap leaves the count and the
  // toggle as they were.
  if (RefuseBlocked(owner, Str(a.authorId), kBlocked_User_Timeline_Reply_Like_Failed)) return;
  if (!wasLove)
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_timeline_feelTheSame, Str(a.authorId));
  QmRequestTimeline::Queue("_Timeline_PreferArticle",
                           QmRequestTimeline::_Timeline_PreferArticle(Str(a.articleId), !wasLove));
  // Shown at once; the next refresh brings the server's state when the request fails.
  a.loveCount += wasLove ? -1 : 1;
  a.preferenceType = wasLove ? ReadingHistory::PreferenceType::NONE : ReadingHistory::PreferenceType::LOVE;
  UpdateLoveCount(a.loveCount, a.preferenceType, false);
  // Runs after the article has been updated, so the owner receives the new count and preference.
  // Likes given in the main timeline are not mirrored.
  if (rec->mWindowType != eQmWindowType::TimeLine_main && owner.mirrorLove) owner.mirrorLove(a);
}

// Opens nothing while the count is zero, as there would be no one to list.
void QmUILayoutTimelineArticleSlot::OnClickGetLoveUser() {
  auto rec = Record();
  if (rec && rec->mArticle->loveCount > 0 && rec->ListOwner().openLovers)
    rec->ListOwner().openLovers(Str(rec->mArticle->articleId));
}

// Opens the post, where comments are written; in the post window itself the tap does nothing.
void QmUILayoutTimelineArticleSlot::OnClickCommentAdd() {
  auto rec = Record();
  if (!rec || rec->mWindowType == eQmWindowType::TimeLine_post) return;
  if (const QmTimelineRowOwner& owner = rec->ListOwner(); owner.openPost) owner.openPost(rec->mArticle);
}

void QmUILayoutTimelineArticleSlot::OnClickPostOpen() {
  auto rec = Record();
  if (!rec) return;
  // Only rows in the main timeline and in hashtag results open a post; in other windows the tap is
  // ignored. For a share this opens the share itself, while OnClickSharePostOpen() opens the
  // quoted article.
  if (rec->mWindowType != eQmWindowType::TimeLine_main && rec->mWindowType != eQmWindowType::TimeLine_HashTagResult)
    return;
  const QmTimelineRowOwner& owner = rec->ListOwner();
  if (RefuseBlocked(owner, Str(rec->mArticle->authorId), kUser_Profile_Cannot_Open)) return;
  if (owner.openPost) owner.openPost(rec->mArticle);
}

void QmUILayoutTimelineArticleSlot::OnCkickOpenProfile() {
  if (auto rec = Record()) QmPostRowFill::OpenAuthorProfile(Str(rec->mArticle->authorId), Str(rec->mArticle->nickname));
}

// Sharing a share passes on the quoted article, so shares do not nest. If that article cannot be
// found, the tap does nothing.
void QmUILayoutTimelineArticleSlot::OnClickShare() {
  std::shared_ptr<Article> target = Target();
  if (!target) return;
  std::shared_ptr<rt::Texture2D> image;
  // Only field feeds send a picture along, taken from the thumbnail loader as it is at this
  // moment. It stays null for other feeds, and may be null when no texture has been loaded yet.
  if (HasFeed(*target) && target->gameFeed->type == static_cast<int32_t>(Ref_GameFeed::FIELD) && FieldThumbImageLoader)
    if (rt::ui::UITexture* tex = FieldThumbImageLoader->m_UITexture.Get()) image = tex->mainTexture();
  if (const QmTimelineRowOwner& owner = ListOwner(); owner.share) owner.share(target, image);
}

void QmUILayoutTimelineArticleSlot::OnClickShareUserView() {
  auto rec = Record();
  if (!rec || !rec->ListOwner().openSharers) return;
  // For an ordinary article the list opens whatever the count is. For a share, the sharers of the
  // quoted article are listed, and only if it was found and has at least one.
  if (!IsShareArticle(*rec->mArticle)) {
    rec->ListOwner().openSharers(Str(rec->mArticle->articleId));
    return;
  }
  std::shared_ptr<Article> source = Target();
  if (source && source->shareCount > 0) rec->ListOwner().openSharers(Str(source->articleId));
}

void QmUILayoutTimelineArticleSlot::OnCkickShareUserProfile() {
  // Opens the quoted author's profile on a share; OnCkickOpenProfile() opens the sharer's.
  if (std::shared_ptr<Article> target = Target()) QmPostRowFill::OpenAuthorProfile(Str(target->authorId), Str(target->nickname));
}

void QmUILayoutTimelineArticleSlot::OnClickSharePostOpen() {
  std::shared_ptr<Article> target = Target();
  if (!target) return;
  const QmTimelineRowOwner& owner = ListOwner();
  // The check is on the quoted author, whose post is about to open, and not on the sharer.
  if (RefuseBlocked(owner, Str(target->authorId), kUser_Profile_Cannot_Open)) return;
  if (owner.openPost) owner.openPost(target);
}

void QmUILayoutTimelineArticleSlot::OnCkickSquareJoin() {
  std::shared_ptr<Article> target = Target();
  if (!target || !target->gameFeed) return;
  const std::string channel = Str(target->gameFeed->value1);
  const bool inPlaza = FieldWorldSeam().Get().CurFieldType() == FieldType::Square;
  CDSquareChat* chat = CDSquareChat::Get();
  // Joining is refused only when the player already stands in the plaza on that very channel. The
  // channels are compared as numbers, and one that reads as 0 never counts as the same. On channel
  // 12, an article naming 12 brings up the message, while one naming 13 goes on to the join.
  if (inPlaza && chat && !channel.empty() && ToInt(chat->ChannelID()) == ToInt(channel) && ToInt(channel) != 0) {
    QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, kSquare01_SameChannelNum);
    return;
  }
  // Another player's article names the channel: the plaza port accepts plaza channels only
  // (never a guild's) and picks the entry check by where the player is.
  SharedSpacesSeam().Get().JoinPlazaFromOutside(channel);
}

void QmUILayoutTimelineArticleSlot::OnCkickSetting() {
  if (auto rec = Record(); rec && rec->ListOwner().openSetting) rec->ListOwner().openSetting(rec->mArticle, rec->mWindowType);
}

void QmUILayoutTimelineArticleSlot::OnClickVisitToOtherHome() {
  std::shared_ptr<Article> target = Target();
  // The player's own articles offer no visit; on a share it is the quoted author who counts.
  if (!target || QmSlotPhoto::IsOwnPlayer(Str(target->authorId))) return;
  const int32_t kind = target->gameFeed ? target->gameFeed->type : 0;
  int32_t message = kMove_To_Friend_Other;
  if (kind == static_cast<int32_t>(Ref_GameFeed::REQUEST)) message = kMove_To_Friend_Request;
  else if (kind == static_cast<int32_t>(Ref_GameFeed::MARKET)) message = kMove_To_Friend_Market;
  else if (kind == static_cast<int32_t>(Ref_GameFeed::FOOD)) message = kMove_To_Friend_Eat;
  // Copied out so that the answer handler needs neither the row nor the article: by the time the
  // player answers, the row may already show something else. The visit is requested only on OkYes.
  const std::string authorId = Str(target->authorId);
  QmUiServices::MsgBox(
      QmMsgBoxSource::MessageBox, message,
      [authorId](QmMsgBox&, QmMsgBoxAnswer answer) {
        if (answer == QmMsgBoxAnswer::OkYes) QmRequestVisit::UserVisit(authorId, false);
      },
      {Plain(target->nickname)});
}

// The label's text is itself the tag that is looked up, so whatever fills these labels must not
// add decoration to it. A null label, from an index beyond the tag list, is ignored.
void QmUILayoutTimelineArticleSlot::OnClickGetHashTagArticle(rt::ui::UILabel* label) {
  if (const QmTimelineRowOwner& owner = ListOwner(); label && owner.openTag) owner.openTag(label->text());
}

// Takes the tags from the feed and not from the labels, so the popup is not bound to the five that
// fit on the row.
void QmUILayoutTimelineArticleSlot::OnClickOpenPopupTag() {
  std::shared_ptr<Article> target = Target();
  if (!target || !target->gameFeed) return;
  if (const QmTimelineRowOwner& owner = ListOwner(); owner.openTags) owner.openTags(SplitTags(target->gameFeed->tags));
}

void QmUILayoutTimelineArticleSlot::OnClickOpenPopupItem() {
  std::shared_ptr<Article> target = Target();
  if (!target) return;
  const QmTimelineRowOwner& owner = ListOwner();
  const int32_t kind = target->gameFeed ? target->gameFeed->type : 0;
  // Lucky boxes and reward boxes read their contents from value2, and other articles use the list
  // kept for the row. If value2 yields no contents, the popup still opens with an empty list. When
  // the callback for a box kind is not set, nothing opens; there is no fallback to openItems.
  if (kind == static_cast<int32_t>(Ref_GameFeed::LUCKYBOX)) {
    auto box = QmGameFeedPayload::LuckBox(target->gameFeed->value2);
    if (owner.openLuckyBoxItems)
      owner.openLuckyBoxItems(box && box->LBGoodsIDs ? *box->LBGoodsIDs : std::vector<int32_t>{});
  } else if (kind == static_cast<int32_t>(Ref_GameFeed::BOX)) {
    auto box = QmGameFeedPayload::Box(target->gameFeed->value2);
    if (owner.openRewardItems)
      owner.openRewardItems(box && box->GivenRewards ? *box->GivenRewards : std::vector<std::shared_ptr<Reward>>{});
  } else if (owner.openItems) {
    owner.openItems(ContentInfoList);
  }
}

// The index must lie within the current item list, so a tap on a card without an item shows
// nothing: with two items, index 2 is refused. An id missing from the item table is ignored too.
void QmUILayoutTimelineArticleSlot::ShowItemTooltip(int index) {
  if (index < 0 || static_cast<size_t>(index) >= ContentInfoList.size()) return;
  const DBC_ItemData* item = DBC_ItemData::GetData(ContentInfoList[static_cast<size_t>(index)].ID, false);
  if (!item) return;
  // The item list may be longer than the row of icons, so the icon is looked up with its own
  // bound. Without an icon the tooltip is still requested, with null in place of an anchor.
  QmUIItemIcon* icon = static_cast<size_t>(index) < ContentIcon.size() ? ContentIcon[static_cast<size_t>(index)].Get() : nullptr;
  UIDisplayFrameworkSeam()->ShowStringTooltip(std::string(item->Name()), icon ? icon->GetTransform() : nullptr);
}
