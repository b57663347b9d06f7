// The card area of the timeline article row: the body text, the hashtags and one renderer per
// game-feed kind. Init left every card group off; a renderer only switches its own on.

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/character/cd_dress_room.h"
#include "context/character/game_feed_avatar.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "foundation/neighbour_services.h"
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
#include "network/json/qm_net_function.h"
#include "network/messages/shared_records.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/common/qm_slot_photo.h"
#include "ui/slots/common/qm_slot_time.h"
#include "ui/slots/social/qm_game_feed_payloads.h"
#include "ui/slots/social/qm_post_row_fill.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"

using namespace Quenmar::GameData;

namespace {

// Upper limits for the contents and hashtags one row shows. Longer lists are cut there, and a
// separate "more" object tells the reader that something is left out.
constexpr int kCards = 3, kTags = 5;
constexpr int32_t kRewardTypeFriendship = 6;  // REWARD_TYPE_GF

using namespace QmPostRowFill;
bool Is(int32_t kind, Ref_GameFeed k) { return kind == static_cast<int32_t>(k); }
// An id without a table row gives an empty name, so callers can pass the result straight into a
// title.
std::string ItemName(int32_t id) {
  const DBC_ItemData* item = DBC_ItemData::GetData(id, false);
  return item ? item->Name() : std::string();
}

}  // namespace

// The table's description for this feed kind is a format pattern with str as its one argument. A
// kind without a row empties the title instead of leaving the text of the row's previous use.
void QmUILayoutTimelineArticleSlot::SetTitleText(int32_t type, const std::string& str) {
  const DBC_GameFeed* row = DBC_GameFeed::GetData(type, false);
  Text(Desc, row ? rt::Format(row->Desc(), {str}) : std::string());
}

// Handles three cases: an ordinary post, an operator's article in the single-post window, and a
// game feed, which gets its texts here and its card from the renderer for its kind. A GAME_FEED
// article without a gameFeed payload is drawn as an ordinary post, which is why the payload can be
// dereferenced further down.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed(const Article& article, eQmWindowType WindowType) {
  const bool inDetail = WindowType == eQmWindowType::TimeLine_HashTagResult || WindowType == eQmWindowType::TimeLine_post;
  if (article.type != Article::Type::GAME_FEED || !article.gameFeed) {
    // An operator's article leaves this branch only in the single-post window; in any other window
    // it is written out as plain text like a player's post.
    if (!(IsAdmin(article) && WindowType == eQmWindowType::TimeLine_post)) {
      Show(ContentsObj, true);
      Show(WriteTextObj, true);
      Text(WriteText, Plain(article.content));
      Text(ShareTime, QmSlotTime::WriteText(article.regTime));
      Show(ShareUserText, false);
      return;
    }
    const std::string banner = Str(article.adminBodyImageUrl);
    Show(ContentsObj, !banner.empty());
    if (!banner.empty()) UpdateAdminBanner(banner);
    Show(ShareGameFeedText, true);
    // Without a banner the contents area has just been switched off, so a text on its own has to
    // switch it on again.
    if (!Str(article.content).empty()) {
      Show(ShareUserText, true);
      Show(ContentsObj, true);
      Text(ShareGameFeedText, Plain(article.content));
    }
    return;
  }
  const GameFeed& feed = *article.gameFeed;
  // These containers are shared by the cards. The renderers do not switch them on themselves, so
  // it has to happen here, before the switch.
  for (auto* o : {ContentsObj.Get(), GameFeedRightObj.Get(), GroupTitle.Get(), HashTagObj.Get()}) QmUtil::SetActive(o, true);
  if (!inDetail) {
    Text(ShareTime, QmSlotTime::WriteText(article.regTime));
    Show(ShareTime, true);
    Show(ShareUserText, true);
    Show(ShareGameFeedText, true);
    Text(ShareGameFeedText, Plain(article.content));
  } else {
    UpdateTag(SplitTags(feed.tags));
    Show(ShareTime, false);
    // Field and avatar feeds put the author's text into WriteText in the detail windows, while the
    // other kinds use ShareGameFeedText. Each branch sets its own choice of ShareUserText as well.
    if (Is(feed.type, Ref_GameFeed::FIELD) || Is(feed.type, Ref_GameFeed::AVATAR)) {
      Text(WriteText, Plain(article.content));
      Show(WriteText, true);
      Show(WriteTextObj, true);
      Show(ShareUserText, false);
    } else {
      Show(ShareUserText, true);
      Show(ShareGameFeedText, true);
      Text(ShareGameFeedText, Plain(article.content));
    }
  }
  // The number in the feed is cast unchecked. A value that matches no enumerator falls to the
  // default, and the row keeps the texts set above without a card.
  switch (static_cast<Ref_GameFeed>(feed.type)) {
    case Ref_GameFeed::LEVELUP: UpdateGameFeed_LevelUp_Orvik(feed); break;
    case Ref_GameFeed::ZONEOPEN: UpdateGameFeed_ZoneOpen_Orvik(feed); break;
    case Ref_GameFeed::UPGRADE: UpdateGameFeed_Upgrade_Orvik(feed); break;
    case Ref_GameFeed::CRAFT: UpdateGameFeed_Craft_Orvik(feed); break;
    case Ref_GameFeed::DYE: UpdateGameFeed_Dye_Orvik(feed); break;
    case Ref_GameFeed::REQUEST: UpdateGameFeed_Request_Orvik(feed); break;
    case Ref_GameFeed::MARKET: UpdateGameFeed_Market_Orvik(feed); break;
    case Ref_GameFeed::ACHIEVEMENT: UpdateGameFeed_Achieve_Orvik(feed); break;
    case Ref_GameFeed::AVATAR: UpdateGameFeed_Avatar_Orvik(feed); break;
    case Ref_GameFeed::FIELD: UpdateGameFeed_Field_Orvik(feed, Str(article.imageUrl), WindowType); break;
    case Ref_GameFeed::FOOD: UpdateGameFeed_Food_Orvik(feed, Str(article.authorId)); break;
    case Ref_GameFeed::LUCKYBOX: UpdateGameFeed_LuckBox_Orvik(feed); break;
    case Ref_GameFeed::CHATCHANNEL: UpdateGameFeed_Square_Orvik(feed, Str(article.authorId)); break;
    case Ref_GameFeed::BOX: UpdateGameFeed_Box_Orvik(feed); break;
    default: break;  // shares, fortunes and unknown kinds have no card
  }
}

// Labels are reused along with the row, so all are hidden first and only those that receive a tag
// come back. With seven tags at most five are written, and BtnTag comes on because 7 > 5.
void QmUILayoutTimelineArticleSlot::UpdateTag(const std::vector<std::string>& tags) {
  for (auto& label : Tag) Show(label, false);
  for (size_t i = 0; i < tags.size() && i < static_cast<size_t>(kTags) && i < Tag.size(); ++i) {
    std::string tag = tags[i];
    // A colour tag in front ("[c]" and a bracketed six-digit colour) keeps the "#" after it.
    const bool coloured = tag.find("[c]") != std::string::npos && tag.find('[', 3) == 3 && tag.find(']', 3) == 10;
    // "[c][ff8800]sea" has its second opening bracket at 3 and the closing one at 10, so the sign
    // goes in at 11 and gives "[c][ff8800]#sea". An uncoloured "sea" simply becomes "#sea".
    tag.insert(coloured ? 11 : 0, "#");
    Text(Tag[i], tag);
    Show(Tag[i], true);
  }
  Show(BtnTag, tags.size() > static_cast<size_t>(kTags));
}

// The id alone does not tell what it belongs to, so farms and zones pass an icon data type along.
// Every other type is treated as an item and gets the clipping rect instead.
void QmUILayoutTimelineArticleSlot::SetOpenContent(QmUIItemIcon* icon, Ref_OpenContentType type, int32_t id) {
  if (!icon) return;
  if (type == Ref_OpenContentType::FARM)
    icon->SetItem(id, Ref_IconDataType::FARM, nullptr);
  else if (type == Ref_OpenContentType::ZONEOPEN)
    icon->SetItem(id, Ref_IconDataType::ZONE, nullptr);
  else
    icon->SetItem(id, ClippingRect.Get());
}

// A missing value returns before anything is touched, whereas a value that cannot be read or holds
// no entries clears the list and hides the group.
void QmUILayoutTimelineArticleSlot::UpdateOpenContent(const std::optional<std::string>& Value) {
  if (!Value) return;
  auto open = QmGameFeedPayload::OpenContent(Value);
  ContentInfoList.clear();
  if (open && open->ContentInfoList)
    for (const auto& c : *open->ContentInfoList)
      if (c) ContentInfoList.push_back({c->ID, static_cast<Ref_OpenContentType>(c->Type)});
  if (ContentInfoList.empty()) {
    Show(OpenContentObj, false);
    return;
  }
  Show(OpenContentObj, true);
  // The list keeps every non-null entry even though only the existing icons are filled, so its
  // size can still decide the "more" object: five entries switch it on, exactly three do not.
  for (size_t i = 0; i < ContentInfoList.size() && i < ContentIcon.size(); ++i)
    SetOpenContent(ContentIcon[i].Get(), ContentInfoList[i].Type, ContentInfoList[i].ID);
  Show(OpenContentMoreObj, ContentInfoList.size() > static_cast<size_t>(kCards));
}

// value1 is the reached level as text and appears both in the card and in the title; value2
// carries the contents that came with it.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_LevelUp_Orvik(const GameFeed& feed) {
  Show(LevelUpObj, true);
  Text(LevelUpLevel, Str(feed.value1));
  SetTitleText(feed.type, Str(feed.value1));
  UpdateOpenContent(feed.value2);
}

// value1 is the zone id as text. The icon gets the id even when the zone table has no such row;
// the title is then formatted with an empty name.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_ZoneOpen_Orvik(const GameFeed& feed) {
  Show(LeftItemIconObj, true);
  const int32_t zoneId = ToInt(feed.value1);
  if (UILeftItemIcon) UILeftItemIcon->SetItem(zoneId, Ref_IconDataType::ZONE, nullptr);
  const DBC_ZoneList* zone = DBC_ZoneList::GetData(zoneId, false);
  SetTitleText(feed.type, zone ? zone->Name() : std::string());
  UpdateOpenContent(feed.value2);
}

// The level shown is the item's grade from the item table, not a number from the feed, so an
// unknown item leaves it blank.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Upgrade_Orvik(const GameFeed& feed) {
  Show(LeftItemIconObj, true);
  Show(UpgradeLevelObj, true);
  const int32_t itemId = ToInt(feed.value1);
  if (UILeftItemIcon) UILeftItemIcon->SetItem(itemId, ClippingRect.Get());
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  Text(UpgradeLevel, item ? std::to_string(item->Grade()) : std::string());
  SetTitleText(feed.type, item ? item->Name() : std::string());
  UpdateOpenContent(feed.value2);
}

void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Craft_Orvik(const GameFeed& feed) {
  Show(LeftItemIconObj, true);
  const int32_t itemId = ToInt(feed.value1);
  if (UILeftItemIcon) UILeftItemIcon->SetItem(itemId, ClippingRect.Get());
  SetTitleText(feed.type, ItemName(itemId));
  UpdateOpenContent(feed.value2);
}

// value1 is the dyed item and value2 holds its two skin colours and the dye's colour id. The title
// names the colour, not the item.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Dye_Orvik(const GameFeed& feed) {
  Show(LeftItemIconObj, true);
  auto dye = QmGameFeedPayload::DyeColor(feed.value2);
  const int32_t itemId = ToInt(feed.value1);
  if (!dye) return;
  if (UILeftItemIcon) UILeftItemIcon->SetItem(itemId, dye->SkinColorAId, dye->SkinColorBId, nullptr);
  const DBC_ColorListData* colour = DBC_ColorListData::GetData(dye->ColorId, false);
  if (!colour) return;
  if (m_CustomColor) m_CustomColor->SetCustomColor(colour, false);
  // m_CustomColor receives the colour in either case. The single-tint icon is shown only for a
  // colour without custom entries, since one tint could not represent several.
  const bool plain = colour->CustomColorsCnt() == 0;
  Show(DyeColorIcon, plain);
  if (DyeColorIcon) DyeColorIcon->SetColor(QmUtil::GetColorById(dye->ColorId, 0));
  SetTitleText(feed.type, colour->Name());
}

void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Request_Orvik(const GameFeed& feed) {
  Show(RequestObj, true);
  Show(RequestGroupPrice, true);
  auto request = QmGameFeedPayload::Request(feed.value2);
  if (!request) return;
  CDUser* user = ClientData::MyUser();
  // This is the viewer's own stock, not the author's, so the same request reads differently for
  // each player: holding 3 of 10 wanted gives "3/10". Without a user it counts as 0. The number is
  // taken when the row is filled and does not follow later changes to the stock.
  const int32_t held = user ? user->GetItemCurrentCount(request->ItemID, true, false, false) : 0;
  Text(RequestStatus, rt::Format("{0}/{1}", {held, request->ItemCount}));
  Text(RequestGold, rt::Format("{0:#,0}", {request->ItemPrictValue}));
  if (RequestItemIcon) RequestItemIcon->SetItem(request->ItemID, 0, 0, ClippingRect.Get());
  SetTitleText(feed.type, ItemName(request->ItemID));
}

// Everything about the offer comes from value2, including the skin colours, so the icon shows the
// item as it is dyed. A price of 12500 reads "12,500" and a count of 3 reads "x3".
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Market_Orvik(const GameFeed& feed) {
  Show(MarketObj, true);
  Show(MarketPriceObj, true);
  auto market = QmGameFeedPayload::Market(feed.value2);
  if (!market) return;
  if (MarketItemIcon) MarketItemIcon->SetItem(market->ItemID, market->SkinColorAId, market->SkinColorBId, ClippingRect.Get());
  Text(MarketItemPrice, rt::Format("{0:#,0}", {market->ItemPrictValue}));
  Text(MarketItemCount, rt::Format("x{0}", {market->ItemCount}));
  SetTitleText(feed.type, ItemName(market->ItemID));
}

void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Achieve_Orvik(const GameFeed& feed) {
  Show(AchieveMedalObj, true);
  const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(ToInt(feed.value1), false);
  // An unknown achievement sets an empty sprite name, which replaces the icon a reused row may
  // still carry.
  if (AchieveIcon) AchieveIcon->SetSpriteName(row ? std::string(row->IconId()) : std::string());
  SetTitleText(feed.type, row ? row->TitleName() : std::string());
}

// value2 holds the author's look as JSON. The title, which takes no argument for this kind, is set
// before the checks, so it stands even when the look is missing or cannot be parsed.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Avatar_Orvik(const GameFeed& feed) {
  Show(AvatarWidgetObj, true);
  Show(AvatarNoneObj, false);
  SetTitleText(feed.type, "");
  if (!feed.value2 || feed.value2->empty()) return;
  auto avatar = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*feed.value2);
  IQmUIObjectHandler* handler = IQmUIObjectHandler::Of(AvatarObjectHandler.Get());
  if (!avatar || !handler) return;
  auto look = std::make_shared<CDPreviewChar>();
  look->SetByDB(&*avatar);
  // The clipping rect and the start animation are handed over first, so both are in place when
  // InitCustomObject is given the look.
  handler->SetClippingRectFirst(ClippingRect.Get());
  handler->SettingStartAnimInfo("stand01");
  handler->InitCustomObject(look);
  // Has to follow InitCustomObject: the pause looks up the character the handler holds and does
  // nothing while there is none.
  SetAvatarStill(true);
}

// Freezes the avatar or lets it run again. Nothing happens when the handler is not a
// QmObjectHandler or holds no character, so it may be called for rows that show no avatar.
void QmUILayoutTimelineArticleSlot::SetAvatarStill(bool still) {
  auto* view = dynamic_cast<QmObjectHandler*>(AvatarObjectHandler.Get());
  QmObjectChar* body = view ? view->CharObj() : nullptr;
  if (!body) return;
  if (still) {
    if (QmSkelAnimControl* control = body->GetSkelAnimControl()) control->SetPause(true);
    return;
  }
  // A row being let go may be inactive already, where the control would only note the wish.
  rt::GameObject* go = body->GetGameObject();
  for (QmSpine::SkeletonAnimation* skeleton : go->GetComponentsInChildren<QmSpine::SkeletonAnimation>(true))
    skeleton->SetTimeScale(1);
}

// The two detail windows use the full picture and its loader, the lists use the thumbnail. The two
// groups are switched in opposite ways so that a reused row never shows both.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Field_Orvik(const GameFeed& feed, const std::string& imageUrl,
                                                              eQmWindowType windowType) {
  SetTitleText(feed.type, "");
  if (imageUrl.empty()) return;
  const bool detail = windowType == eQmWindowType::TimeLine_HashTagResult || windowType == eQmWindowType::TimeLine_post;
  QmUIUrlImageLoader* loader = detail ? FieldImageLoader.Get() : FieldThumbImageLoader.Get();
  Show(FieldCaptureObj, detail);
  Show(FieldThumbCaptureObj, !detail);
  // Set before the load is requested, so that a picture which is ready at once still gets the row
  // laid out again. The lambda holds a plain this pointer and is valid only as long as the row
  // lives.
  if (loader) loader->OnReAlign = [this] { SlotItemReAlign(); };
  QmUtil::SetTimelineFieldImage(imageUrl, loader, nullptr, !detail, true);
}

void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Food_Orvik(const GameFeed& feed, const std::string& authorId) {
  if (UILeftItemIcon) UILeftItemIcon->SetItem(ToInt(feed.value1), ClippingRect.Get());
  SetTitleText(feed.type, ItemName(ToInt(feed.value1)));
  // The visit button is left out on the viewer's own article, where there is nobody else to visit.
  Show(VisitObj, !QmSlotPhoto::IsOwnPlayer(authorId));
}

// value1 names the box for the title and value2 lists the goods drawn from it. A payload without
// ids counts as an empty list and hides the contents group.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_LuckBox_Orvik(const GameFeed& feed) {
  Show(LuckboxObj, true);
  if (const DBC_LuckyBoxInfo* box = DBC_LuckyBoxInfo::GetData(ToInt(feed.value1), false))
    SetTitleText(feed.type, box->LBName());
  if (!feed.value2) return;
  auto payload = QmGameFeedPayload::LuckBox(feed.value2);
  if (!payload) return;
  const std::vector<int32_t> ids = payload->LBGoodsIDs.value_or(std::vector<int32_t>{});
  if (ids.empty()) {
    Show(OpenContentObj, false);
    return;
  }
  Show(OpenContentObj, true);
  ContentInfoList.clear();
  for (size_t i = 0; i < ids.size() && i < static_cast<size_t>(kCards); ++i) {
    const DBC_LBGoods* goods = DBC_LBGoods::GetData(ids[i], false);
    // Goods without a table row are skipped, but i still counts them, so the goods after them keep
    // the icon of their own position.
    if (!goods) continue;
    if (i < LBResultICon.size() && LBResultICon[i]) LBResultICon[i]->SetItem(goods->ItemId(), ClippingRect.Get());
    ContentInfoList.push_back({goods->ItemId(), Ref_OpenContentType::ITEM});
    // The box's own icon follows the capsule grade of the first goods in the list; the others do
    // not affect it.
    if (i == 0 && LuckBoxIcon)
      if (const DBC_LBCapsuleType* grade = DBC_LBCapsuleType::GetData(static_cast<int32_t>(goods->LBItemGrade), false))
        QmUtil::SetSpriteInfo(LuckBoxIcon.Get(), Type_AtlasType::LUCKYBOXATLAS, std::string(grade->SmallIcon()));
  }
  // Counted from the ids, because ContentInfoList stops at three here and its size could never
  // show that there are more.
  Show(OpenContentMoreObj, ids.size() > static_cast<size_t>(kCards));
}

// The title takes its argument from the feed's own text in value2, not from a table. The button
// beside it is hidden on the viewer's own article.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Square_Orvik(const GameFeed& feed, const std::string& authorId) {
  Show(SquareTitleChannel, true);
  Show(SquareItem, true);
  Show(SquareBtnObj, !QmSlotPhoto::IsOwnPlayer(authorId));
  Text(SquareChannelNum, Plain(feed.value1));
  SetTitleText(feed.type, Plain(feed.value2));
}

// Reuses the lucky box widgets, but the box is an ordinary item here: its icon and name come from
// the item table, and its contents are rewards of mixed kinds instead of goods ids.
void QmUILayoutTimelineArticleSlot::UpdateGameFeed_Box_Orvik(const GameFeed& feed) {
  Show(LuckboxObj, true);
  if (Str(feed.value1).empty()) return;
  const int32_t boxId = ToInt(feed.value1);
  if (const DBC_ItemData* item = DBC_ItemData::GetData(boxId, false)) {
    if (LuckBoxIcon) QmUtil::SetSpriteInfo(LuckBoxIcon.Get(), Type_AtlasType::ICONATLAS, std::string(item->IconId()));
    SetTitleText(feed.type, item->Name());
  }
  if (!feed.value2) return;
  auto payload = QmGameFeedPayload::Box(feed.value2);
  if (!payload) return;
  const auto rewards = payload->GivenRewards.value_or(std::vector<std::shared_ptr<Reward>>{});
  if (rewards.empty()) {
    Show(OpenContentObj, false);
    return;
  }
  Show(OpenContentObj, true);
  ContentInfoList.clear();
  // Friendship rewards have their own counter, apart from the position i. For an item, a
  // friendship reward and another item, the items go to icons 0 and 2 and the friendship reward to
  // BoxGFObj[0].
  size_t friendship = 0;
  for (size_t i = 0; i < rewards.size() && i < static_cast<size_t>(kCards); ++i) {
    const Reward* r = rewards[i].get();
    if (!r) continue;
    if (r->rewardType == kRewardTypeFriendship) {
      // Object, value and icon are separate arrays, so each one is checked against its own size
      // before use.
      if (friendship < BoxGFObj.size()) {
        Show(BoxGFObj[friendship], true);
        if (friendship < BoxGFValue.size()) Text(BoxGFValue[friendship], std::to_string(r->gfValue));
        if (const DBC_NpcData* npc = DBC_NpcData::GetData(r->gfNpcId, false))
          if (friendship < BoxGFIcon.size() && BoxGFIcon[friendship])
            QmUtil::SetSpriteInfo(BoxGFIcon[friendship].Get(), npc->AtlasType, std::string(npc->NpcIcon()));
        ++friendship;
      }
    } else if (i < LBResultICon.size() && LBResultICon[i]) {
      LBResultICon[i]->SetItem(r->itemId, ClippingRect.Get());
    }
    ContentInfoList.push_back({r->itemId, Ref_OpenContentType::ITEM});
  }
  // The full reward count decides this, since the loop above looks at no more than three of them.
  Show(OpenContentMoreObj, rewards.size() > static_cast<size_t>(kCards));
}

// The banner borrows the picture widget and loader of the field feed. Outside the single-post
// window the widget is switched on but no picture is requested. The test reads the member
// m_WindowType, not an argument, so the member has to be set before UpdateGameFeed runs.
void QmUILayoutTimelineArticleSlot::UpdateAdminBanner(const std::string& ImageUrl) {
  Show(FieldCaptureObj, true);
  Show(GameFeedLineDot, true);
  if (m_WindowType != eQmWindowType::TimeLine_post || !FieldImageLoader) return;
  FieldImageLoader->OnReAlign = [this] { SlotItemReAlign(); };
  QmUtil::SetTimelineFieldImage(ImageUrl, FieldImageLoader.Get(), nullptr, false, true);
}

// Called back by the picture loaders. It marks the row's rect as dirty, settles the placeholder
// and updates the row's info before the list is refreshed, so the new layout works from the row's
// current state.
void QmUILayoutTimelineArticleSlot::SlotItemReAlign() {
  if (QmUILayoutItem* item = OwnerItem()) item->SetIsDirtyViewRect(true);
  const bool post = m_WindowType == eQmWindowType::TimeLine_post;
  QmUIUrlImageLoader* loader = post ? FieldImageLoader.Get() : FieldThumbImageLoader.Get();
  // The placeholder stands in at each stage that can lack a picture: no loader, a loader without a
  // texture widget, or a widget without a texture.
  const bool missing = !loader || !loader->m_UITexture || !loader->m_UITexture->mainTexture();
  QmUtil::SetActive(post ? FieldNoneCaptureWidget.Get() : FieldThumbNoneCaptureObj.Get(), missing);
  EventExecuteUpdateInfo();
  // The picture changed the row's height: the list holding it lays out again.
  if (auto* list = dynamic_cast<QmUILayoutScrollView*>(mLayoutSystem())) list->RefreshScrollView(true, false);
}
