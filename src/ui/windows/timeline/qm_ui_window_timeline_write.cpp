/*
 * Composes a timeline post, either a free text or a game card with a line of text. A preparing
 * call shows the window, keeps the card's kind in GameFeed and its payload in Value1 and Value2,
 * and puts what is displayed into the CDTimelineWrite context and the icon widgets. Typing reaches
 * the context through OnChangeInput, and the write button builds the request from those same
 * fields. Sharing an article borrows the card setters to draw the original, then puts its own kind
 * and values back. Awaking and hiding reset this state through Init.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

#include <algorithm>
#include <charconv>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_char.h"
#include "context/character/cd_dress_room.h"
#include "context/hud/cd_hud_display.h"
#include "context/character/game_feed_avatar.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_timeline_write.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_look.h"
#include "foundation/neighbour_services.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/game_feed.h"
#include "gamedata/pets_shops/lb_capsule_type.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "gamedata/pets_shops/lucky_box_info.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ref_ui_string.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/zone_list.h"
#include "integration/qm_platform_mgr.h"
#include "network/json/qm_net_function.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_messages.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_write_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_timeline.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/social/qm_social_row_binding.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/windows/timeline/qm_composer_text.h"
#include "ui/windows/timeline/qm_timeline_write_ports.h"

RT_RECORD(QmUIWindowTimelineWrite, QmUIWindow, RT_FIELD(InputContent), RT_FIELD(InputGameFeedContent),
          RT_FIELD(laContent), RT_FIELD(laGameFeedContent), RT_FIELD(InputCollider), RT_FIELD(Toggleopenlevel),
          RT_FIELD(ScrollView), RT_FIELD(WidgetGameFeed), RT_FIELD(ItemSlotLeft), RT_FIELD(RequestItem),
          RT_FIELD(MarketItem), RT_FIELD(OpenContentIcon), RT_FIELD(LBResultICon), RT_FIELD(AvatarObjectHandler),
          RT_FIELD(FieldTexture), RT_FIELD(ImgCaptureRender), RT_FIELD(ShareUserPhoto),
          RT_FIELD(FieldThumbImageLoader), RT_FIELD(DyeColorIcon), RT_FIELD(m_CustomColor), RT_FIELD(FullSizeY))
QM_UI_WINDOW_REGISTER(WindowTimelineWrite, TimeLine_Write, QmUIWindowTimelineWrite)

using namespace Quenmar::GameData;

#define QM_UI_TIMELINE_WRITE_METHODS(X) X(OnClickWriteGameFeedArticle) X(OnClickClose) X(OnClickPreview)
// OnChangeInput is listed apart because it takes a label: it cannot be bound like the three plain
// click methods, and the constructor registers a handler for it by hand.
#define QM_UI_TIMELINE_WRITE_MESSAGES(X) QM_UI_TIMELINE_WRITE_METHODS(X) X(OnChangeInput)
RT_MESSAGE_NAMES(QmUITimelineWriteMessages, QM_UI_TIMELINE_WRITE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_WRITE_MESSAGES)

rt::Seam<IQmTimelineWriteNeighbours>& TimelineWriteNeighboursSeam() {
  // Until another implementation is supplied, the factory's QmNoTimelineWriteNeighbours object
  // answers the calls for the treasure box item and the capture previews.
  static rt::Seam<IQmTimelineWriteNeighbours> seam("IQmTimelineWriteNeighbours", "windows", [] {
    return std::shared_ptr<IQmTimelineWriteNeighbours>(std::make_shared<QmNoTimelineWriteNeighbours>());
  });
  return seam;
}
RT_SEAM_AT_START(TimelineWriteNeighboursSeam);

rt::Seam<QmUIForbiddenWordCheck>& UIForbiddenWordSeam() {
  // The default check returns false, which both write paths read as no forbidden word found.
  static rt::Seam<QmUIForbiddenWordCheck> seam("UIForbiddenWordCheck", "", [] {
    return std::make_shared<QmUIForbiddenWordCheck>([](const std::string&) { return false; });
  });
  return seam;
}
RT_SEAM_AT_START(UIForbiddenWordSeam);

namespace {

// How many rewards a card shows as icons or affinity slots; a longer list turns on the context's
// "more" flag.
constexpr int kCards = 3;
constexpr int32_t kRewardTypeFriendship = 6;  // an affinity reward
// The open level sent when the toggle is on; when it is off, or there is no toggle, 0 is sent.
constexpr int32_t kOpenLevelFriend = 2;
constexpr int kGameText_InputHint = 1041;
constexpr int kSummary_timeline_write = 15, kSummary_timeline_share = 18, kSummary_timeline_inviteToSquare = 19,
              kSummary_gameFeedBase = 22;

void RoomTopSubState(const char* state) { QmTimelineRoomTopSubState(state); }

bool Is(int32_t kind, Ref_GameFeed k) { return kind == static_cast<int32_t>(k); }
// The whole text must be a number that fits 64 bits, otherwise the result is 0. So "12" gives 12,
// while "12a", "+12", an empty text and an absent one give 0.
int64_t ToInt64(const std::optional<std::string>& t) {
  if (!t || t->empty()) return 0;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), v);
  return ec == std::errc() && end == t->data() + t->size() ? v : 0;
}
int32_t ToInt(const std::optional<std::string>& t) { return static_cast<int32_t>(ToInt64(t)); }
// Gives an empty name for id 0 and for an id without a table row, so callers need no check of
// their own.
std::string ItemName(int32_t id) {
  const DBC_ItemData* item = id != 0 ? DBC_ItemData::GetData(id, false) : nullptr;
  return item ? std::string(item->Name()) : std::string();
}
// The raw text of the kind's table row, with its placeholder still unfilled; empty when the kind
// has no row, as with kKindMax.
std::string FeedTemplate(int32_t kind) {
  const DBC_GameFeed* row = DBC_GameFeed::GetData(static_cast<Ref_GameFeed>(kind), false);
  return row ? std::string(row->Desc()) : std::string();
}
CDUser* Me() { return ClientData::MyUser(); }
// Takes either a game object or a component: an object is switched itself, a component through the
// object it sits on. An empty reference is ignored, so optional widgets need no test at the call.
template <class T>
void SetActive(const rt::Ref<T>& r, bool on) {
  if constexpr (std::is_same_v<T, rt::GameObject>) {
    if (r) r->SetActive(on);
  } else {
    if (r) r->GetGameObject()->SetActive(on);
  }
}

}  // namespace

QmUIWindowTimelineWrite::QmUIWindowTimelineWrite() {
  RT_MESSAGE_METHODS(QmUITimelineWriteMessages, QM_UI_TIMELINE_WRITE_METHODS);
  RegisterMessage(std::string(QmUITimelineWriteMessages::OnChangeInput), [this](const std::any&) {
    // The message carries no sender here, so the label is taken from the input that is current
    // while it is handled, and laContent serves when there is none.
    rt::ui::UIInput* input = rt::ui::UIInput::current;
    OnChangeInput(input ? input->label.Get() : laContent.Get());
  });
}

QmUIWindowTimelineWrite::~QmUIWindowTimelineWrite() = default;

IQmUIObjectHandler* QmUIWindowTimelineWrite::AvatarHandler() {
  // The character layer puts its handler on the named object when it is wired.
  if (!AvatarObjectHandler) AvatarObjectHandler = QmSocialRowBinding::FindObjectHandler(GetGameObject(), "AvatarObjectHandler");
  return IQmUIObjectHandler::Of(AvatarObjectHandler.Get());
}

CDTimelineWrite& QmUIWindowTimelineWrite::Context() const { return *CDTimelineWrite::Get(); }

// Keeps the looked-up row together with the id it belongs to, so changing mItemID is enough to get
// the new row on the next call. A missing row is not remembered as missing: it is looked up again
// each time.
const DBC_ItemData* QmUIWindowTimelineWrite::ItemData() {
  if (!itemData_ || itemDataId_ != mItemID) {
    itemData_ = mItemID != 0 ? DBC_ItemData::GetData(mItemID, false) : nullptr;
    itemDataId_ = mItemID;
  }
  return itemData_;
}

// The same caching as in ItemData, keyed by GameFeed, which changes for a while when a shared
// article is being drawn.
const DBC_GameFeed* QmUIWindowTimelineWrite::GameFeedData() {
  if (!gameFeedData_ || gameFeedDataKind_ != GameFeed) {
    gameFeedData_ = DBC_GameFeed::GetData(static_cast<Ref_GameFeed>(GameFeed), false);
    gameFeedDataKind_ = GameFeed;
  }
  return gameFeedData_;
}

// ---- Lifecycle ----

void QmUIWindowTimelineWrite::OnAwakeUI() {
  // The context outlives the window, so it is reset before it is bound and the widgets do not
  // start from an earlier post's values.
  Init();
  const int32_t limit = QmServerConstants::Get()->TIMELINE_BODY_TEXT_MAX();
  if (InputContent) InputContent->characterLimit = limit;
  if (InputGameFeedContent) InputGameFeedContent->characterLimit = limit;
  // The context is a singleton that outlives the window: borrowed, not owned.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimelineWrite::Get()));
}

void QmUIWindowTimelineWrite::OnShowAfter() {
  if (ScrollView) ScrollView->GetTransform()->SetLocalPosition({0, 0, 0});
  // Each opening starts with the toggle off, so the choice made for the last post is not carried
  // over to this one.
  if (Toggleopenlevel) Toggleopenlevel->Set(false, true);
  Context().OnShow();
  // The free text for user articles and shares, the card's own line otherwise.
  SetActive(InputContent, Context().IsWrite());
  SetActive(InputGameFeedContent, !Context().IsWrite());
  rt::ui::UIInput* input = Context().IsWrite() ? InputContent.Get() : InputGameFeedContent.Get();
  if (input) {
    // The hint goes into the label alone, after the value was emptied; the input's value stays
    // empty although text is visible.
    input->SetValue("");
    input->SetSelected(true);
    if (input->label) input->label->SetText(QmNeighbourServices::GameString(kGameText_InputHint));
  }
  // A successful write leaves the button locked, so showing the window again has to unlock it.
  bWriteEnable = true;
  // The top bar's state is changed for as long as the window is up; OnHideAfter sets it to
  // "Window_Show".
  RoomTopSubState("Hud_Top_Disable");
}

void QmUIWindowTimelineWrite::OnHideAfter() {
  // Init empties CapturePath, so whatever needs that path has to run before it.
  DeleteTempImage(false);
  Init();
  RoomTopSubState("Window_Show");
  // The question box opened by OnClickClose may still be up when the window goes away by another
  // route; it is dismissed here so it does not outlive the window it asks about.
  if (closeBox_) {
    closeBox_->Dismiss();
    closeBox_.reset();
  }
}

void QmUIWindowTimelineWrite::OnDestroyUI() { DeleteTempImage(true); }

// Brings the window and its context back to a blank post. It runs on awake, on hide and at the
// start of a user article. SetGameFeedWrite does not call it, so a card is built on the state left
// by one of those runs.
void QmUIWindowTimelineWrite::Init() {
  Context().Init();
  // kKindMax stands for no card, and the cached table rows are dropped together with the ids they
  // were found by.
  GameFeed = kKindMax;
  itemData_ = nullptr;
  gameFeedData_ = nullptr;
  mItemID = 0;
  ItemCount = 0;
  CapturePath.clear();
  ClearCardWidgets();
  if (laContent) laContent->SetText("");
  if (laGameFeedContent) laGameFeedContent->SetText("");
  if (FieldTexture) FieldTexture->SetMainTexture(nullptr);
  bWriteEnable = true;
  OpenContents.clear();
  Value1.reset();
  Value2.reset();
  ArticleShareAuthorId.clear();
  ArticleShareImageUrl.clear();
  if (ShareUserPhoto) ShareUserPhoto->ReleaseLoadedTexture();
  if (FieldThumbImageLoader) FieldThumbImageLoader->ReleaseLoadedTexture();
  // Both colour widgets start hidden; SetGameFeedWrite_Dye turns the icon on again when it finds
  // the colour's row.
  SetActive(m_CustomColor, false);
  SetActive(DyeColorIcon, false);
}

void QmUIWindowTimelineWrite::ClearCardWidgets() {
  for (const auto& icon : OpenContentIcon)
    if (icon) icon->EmptySlot();
  for (const rt::Ref<QmUIItemIcon>* icon : {&ItemSlotLeft, &RequestItem, &MarketItem})
    if (*icon) (*icon)->EmptySlot();
  // The result icons are also switched off, not just emptied: the lucky box and treasure box
  // setters switch on the ones they fill and leave the rest alone, so a shorter list would
  // otherwise leave empty frames behind.
  for (const auto& icon : LBResultICon) {
    if (!icon) continue;
    icon->EmptySlot();
    icon->GetGameObject()->SetActive(false);
  }
  if (IQmUIObjectHandler* handler = AvatarHandler()) handler->DespawnObject();
}

// ---- Preparing a card ----

void QmUIWindowTimelineWrite::SetWriteUserArticle() {
  // Init goes first because it resets the context too: after StartUserArticle it would wipe out
  // the mode just chosen.
  Init();
  Context().StartUserArticle();
  // The timeline's write button has nothing else to show it, as the guild's composer shows itself.
  ShowWindow();
}

// Common start of the card setters. The kind has to reach the context before ShowWindow, because
// OnShowAfter asks the context which of the two inputs to show. GameFeed is set here as well,
// since the description texts are looked up by it.
void QmUIWindowTimelineWrite::SetGameFeedWrite(int32_t kind) {
  GameFeed = kind;
  Context().StartGameFeed(kind);
  const bool share = Is(kind, Ref_GameFeed::SHARE);
  if (WidgetGameFeed) {
    // The scale is written for the other kinds too, because the widget keeps its transform: after
    // a share at 0.9 the next card must go back to 1.0.
    const float scale = share ? 0.9f : 1.0f;
    WidgetGameFeed->GetTransform()->SetLocalScale({scale, scale, scale});
  }
  SetActive(InputCollider, !share);
  ShowWindow();
}

// Puts the text into the sentence of the current GameFeed, so GameFeed must be set before the
// call. A kind without a sentence gives an empty description, whatever text is passed.
void QmUIWindowTimelineWrite::SetDescText(const std::string& text) {
  const std::string pattern = FeedTemplate(GameFeed);
  Context().SetDesc(pattern.empty() ? std::string() : rt::Format(pattern, {rt::FormatArg(text)}));
}

void QmUIWindowTimelineWrite::SetDescItem(int32_t itemId) { SetDescText(ItemName(itemId)); }

void QmUIWindowTimelineWrite::ShowItem(const rt::Ref<QmUIItemIcon>& icon, int32_t itemId, int32_t colorA, int32_t colorB) {
  if (icon) icon->SetItem(itemId, colorA, colorB, nullptr);
}

// Fills the icons from OpenContents by position and empties the rest. With four icons and two
// contents, icons 0 and 1 are set, 2 and 3 are emptied and the row count is 2. Contents beyond the
// last icon are not drawn but still count.
void QmUIWindowTimelineWrite::RefreshOpenContentIcons() {
  for (size_t i = 0; i < OpenContentIcon.size(); ++i) {
    QmUIItemIcon* icon = OpenContentIcon[i].Get();
    if (!icon) continue;
    if (i >= OpenContents.size()) {
      icon->EmptySlot();
      continue;
    }
    icon->SetItem(OpenContents[i].ID, OpenContents[i].Type, nullptr);
  }
  Context().SetContentsRow(static_cast<int32_t>(OpenContents.size()));
}

// With IsShareWrite false this starts a new card: it opens the window and stores the payload to
// send. With true it just draws the card of a shared article, whose OpenContents the caller has
// already filled. The other setters with this flag follow the same split.
void QmUIWindowTimelineWrite::SetGameFeedWrite_Levelup(int32_t level, bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::LEVELUP));
    Value1 = std::to_string(level);
    // This replaces nothing for a share: the opened contents are looked up for a card of one's
    // own, while a share takes them from the article.
    QmUtil::FindOpenContents(Ref_OpenType::USERLEVEL, OpenContents, level, Context().ZoneID(), true);
  }
  RefreshOpenContentIcons();
  Context().SetLevelUp(level);
  SetDescText(std::to_string(level));
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_ZoneOpen(int32_t zoneId, bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::ZONEOPEN));
    Value1 = std::to_string(zoneId);
  }
  RefreshOpenContentIcons();
  Context().SetIsItemSlot(true);
  Context().SetIsOpenContent(false);
  Context().SetZoneID(zoneId);
  const DBC_ZoneList* zone = DBC_ZoneList::GetData(zoneId, false);
  // An unknown zone leaves the slot as it is and gives the sentence an empty name.
  if (ItemSlotLeft && zone) ItemSlotLeft->SetItem(zone);
  SetDescText(zone ? std::string(zone->Name()) : std::string());
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Upgrade(int32_t itemId, const std::vector<ContentInfo>& contents,
                                                       bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::UPGRADE));
    Value1 = std::to_string(itemId);
  }
  // Set before ItemData is called below, which looks the row up by this member. The grade shown
  // falls back to 0 when the item has no row.
  mItemID = itemId;
  // A share passes an empty list, which must not replace the contents taken from the article.
  if (!IsShareWrite) OpenContents = contents;
  RefreshOpenContentIcons();
  Context().SetIsItemSlot(true);
  Context().SetIsOpenContent(true);
  Context().SetIsObjectLevel(true);
  const DBC_ItemData* item = ItemData();
  Context().SetUpGradeLv(item ? item->Grade() : 0);
  ShowItem(ItemSlotLeft, itemId);
  SetDescItem(itemId);
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Craft(int32_t itemId, const std::vector<ContentInfo>& contents,
                                                     bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::CRAFT));
    Value1 = std::to_string(itemId);
    OpenContents = contents;
  }
  mItemID = itemId;
  RefreshOpenContentIcons();
  Context().SetIsItemSlot(true);
  // The contents part appears just when something is listed, whereas the upgrade card turns it on
  // regardless.
  Context().SetIsOpenContent(!OpenContents.empty());
  ShowItem(ItemSlotLeft, itemId);
  SetDescItem(itemId);
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Dye(int32_t itemId, const GameFeed_DyeColor& color, bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::DYE));
    Value1 = std::to_string(itemId);
    // The colours travel as JSON in Value2; SetGameFeedWrite_Share reads the same structure back
    // from a shared dye card.
    Value2 = Quenmar::Network::QmNetFunction::ToJson(color);
  }
  mItemID = itemId;
  Context().SetIsItemSlot(true);
  ShowItem(ItemSlotLeft, itemId, color.SkinColorAId, color.SkinColorBId);
  const DBC_ColorListData* row = DBC_ColorListData::GetData(color.ColorId, false);
  // Without a colour row the item is still shown with its skin colours, but the sentence keeps its
  // placeholder unfilled and the colour widgets stay untouched.
  if (!row) {
    Context().SetDesc(FeedTemplate(GameFeed));
    return;
  }
  if (m_CustomColor) m_CustomColor->SetCustomColor(row, false);
  SetActive(DyeColorIcon, true);
  Context().SetDyeColorName(std::string(row->Name()));
  // The dye colour flag is set just for rows that have no custom colours; a row with one or more
  // turns it off.
  Context().SetIsDyeColor(row->CustomColorsCnt() == 0);
  if (DyeColorIcon) DyeColorIcon->SetColor(QmUtil::GetColorById(color.ColorId, 0));
  SetDescText(std::string(row->Name()));
}

// Draws one of the player's requests. It has no share form: a shared request is drawn from its
// payload in SetGameFeedWrite_Share, which uses ItemSlotLeft in place of RequestItem.
void QmUIWindowTimelineWrite::SetGameFeedWrite_Request(const CDRequestItem& request) {
  SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::REQUEST));
  Value1 = std::to_string(request.UniqueKey);
  Context().SetIsRequest(true);
  mItemID = request.ItemId();
  Context().SetItemName(ItemName(mItemID));
  Context().SetItemDesc(FeedTemplate(Context().GameFeed()));
  ShowItem(RequestItem, mItemID);
  Context().SetRequest_RewardValue(request.RewardValue());
  Context().SetRequest_Status(request.ItemCount());
  SetDescItem(mItemID);
}

// Draws a sale described by a server record, with the dress room item id as the key in Value1. The
// count is widened before it is multiplied: 3,000 items at 1,000,000 each make 3,000,000,000, more
// than the 2,147,483,647 a signed 32-bit number can hold.
void QmUIWindowTimelineWrite::SetGameFeedWrite_Market_Orvik(const UserMarketSale& sale) {
  SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::MARKET));
  Value1 = std::to_string(sale.dressroomItemId);
  GameFeed_Market market;
  market.ItemID = sale.itemId;
  market.ItemCount = sale.itemCount;
  // The whole total: a sale of many expensive items passes 32 bits.
  market.ItemPrictValue = static_cast<int64_t>(sale.itemCount) * sale.itemPrice;
  market.SkinColorAId = sale.skinColorIdA;
  market.SkinColorBId = sale.skinColorIdB;
  Value2 = Quenmar::Network::QmNetFunction::ToJson(market);
  Context().SetIsMarket(true);
  mItemID = sale.itemId;
  Context().SetItemName(ItemName(mItemID));
  Context().SetItemDesc(FeedTemplate(Context().GameFeed()));
  ShowItem(MarketItem, mItemID, sale.skinColorIdA, sale.skinColorIdB);
  Context().SetMarketItemPrice(market.ItemPrictValue);
  Context().SetMarketItemCount(sale.itemCount);
  SetDescItem(mItemID);
}

// The same card made from a market entry: the key is its UniqueKey, and the total comes ready from
// RewardAllValue, so nothing is multiplied here. Value2 and the displayed price use that same
// total.
void QmUIWindowTimelineWrite::SetGameFeedWrite_Market(const CDMarketItem& item) {
  SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::MARKET));
  Value1 = std::to_string(item.UniqueKey);
  GameFeed_Market market;
  market.ItemID = item.ItemId;
  market.ItemCount = item.ItemCount;
  market.ItemPrictValue = item.RewardAllValue();
  market.SkinColorAId = item.SkinColorIdA;
  market.SkinColorBId = item.SkinColorIdB;
  Value2 = Quenmar::Network::QmNetFunction::ToJson(market);
  Context().SetIsMarket(true);
  mItemID = item.ItemId;
  Context().SetItemName(ItemName(mItemID));
  Context().SetItemDesc(FeedTemplate(Context().GameFeed()));
  ShowItem(MarketItem, mItemID, item.SkinColorIdA, item.SkinColorIdB);
  Context().SetMarketItemPrice(item.RewardAllValue());
  Context().SetMarketItemCount(item.ItemCount);
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Achieve(int32_t achieveId, bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::ACHIEVEMENT));
    Value1 = std::to_string(achieveId);
  }
  Context().SetIsAchieve(true);
  const DBC_AchieveInfoTable* row = DBC_AchieveInfoTable::GetData(achieveId, false);
  // An unknown achievement leaves title, description and icon as they were, and the sentence below
  // is filled with an empty name.
  if (row) {
    Context().SetAchieveTitle(std::string(row->TitleName()));
    Context().SetAchieveDesc(std::string(row->AchieveDescription()));
    Context().SetAchieveIcon(std::string(row->IconId()));
  }
  // The context gets the sentence twice: here as it stands in the table, and below with the title
  // filled in.
  Context().SetAchieveFeedDesc(FeedTemplate(GameFeed));
  SetDescText(row ? std::string(row->TitleName()) : std::string());
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Avatar(const GameFeed_Avatar* avatar, bool IsShareWrite) {
  // Keeps the player's own avatar alive to the end of the method, because the avatar pointer is
  // redirected into it below.
  std::shared_ptr<GameFeed_Avatar> own;
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::AVATAR));
    if (CDUser* me = Me(); me && me->Char) own = me->Char->GetGameFeedAvatar();
    avatar = own.get();
    // Without an avatar there is no payload: Value2 becomes empty rather than keeping an earlier
    // card's value.
    Value2 = avatar ? std::optional<std::string>(Quenmar::Network::QmNetFunction::ToJson(*avatar)) : std::nullopt;
  }
  IQmUIObjectHandler* handler = AvatarHandler();
  // The character is drawn just when there is both an avatar and a handler; the sentence is set
  // either way.
  if (avatar && handler) {
    auto look = std::make_shared<CDPreviewChar>();
    look->SetByDB(avatar);
    handler->SettingStartAnimInfo("stand01");
    handler->InitCustomObject(look);
  }
  SetDescText("");
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Field(const std::string& filePath, int32_t width, int32_t height) {
  SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::FIELD));
  Context().SetIsField(true);
  // Textures of an earlier capture are destroyed before the coroutine that makes the new one is
  // started.
  DestroyCaptureTextures(true);
  SetDescText("");
  // The texture is made by a coroutine, so it may not exist yet when this method returns;
  // OnClickPreview does nothing until it does.
  QmTask::Get()->StartCoroutine(_MakeFieldCaptureTexture(filePath, width, height));
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Food(int32_t itemId, int32_t count, bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::FOOD));
    Value1 = std::to_string(itemId);
  }
  mItemID = itemId;
  // Kept in the window for the food card; a shared one passes 0, as the article is read for its
  // item id alone.
  ItemCount = count;
  ShowItem(ItemSlotLeft, itemId);
  SetDescItem(itemId);
}

// Fills the result icons from left to right with the goods that have a table row, and collects the
// same goods in OpenContents without the limit of three. For five ids whose second is unknown, the
// first, third and fourth take the icons and the fifth goes to OpenContents alone.
void QmUIWindowTimelineWrite::SetGameFeedWrite_LuckBox_Orvik(int32_t luckyBoxId, const std::vector<int32_t>& goodsIds,
                                                             bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::LUCKYBOX));
    Value1 = std::to_string(luckyBoxId);
    GameFeed_LuckBox payload;
    payload.LBGoodsIDs = goodsIds;
    Value2 = Quenmar::Network::QmNetFunction::ToJson(payload);
  }
  Context().SetIsLuckbox(true);
  Context().SetIsNewItemTag(false);
  OpenContents.clear();
  size_t shown = 0;
  for (int32_t id : goodsIds) {
    const DBC_LBGoods* goods = DBC_LBGoods::GetData(id, false);
    if (!goods) continue;
    if (shown < LBResultICon.size() && shown < static_cast<size_t>(kCards) && LBResultICon[shown]) {
      LBResultICon[shown]->GetGameObject()->SetActive(true);
      LBResultICon[shown]->SetItem(goods->ItemId(), nullptr);
      ++shown;
    }
    QmUtil::AddOpenContest(Ref_OpenContentType::ITEM, goods->ItemId(), OpenContents);
  }
  // The box picture is the capsule of the first listed goods' grade; if either table row is
  // missing, the icon stays as it was.
  if (!goodsIds.empty())
    if (const DBC_LBGoods* first = DBC_LBGoods::GetData(goodsIds.front(), false))
      if (const DBC_LBCapsuleType* capsule = DBC_LBCapsuleType::GetData(first->LBItemGrade, false)) {
        Context().SetLuckBoxIconName(std::string(capsule->SmallIcon()));
        Context().SetLuckBoxIconAtlas(std::string("LUCKYBOXATLAS"));
      }
  // Both flags count the ids passed in, including those without a table row, so five ids turn on
  // the "more" flag even if one of them could not be drawn.
  Context().SetIsOpenContent(!goodsIds.empty());
  Context().SetIsOpenContentMore(goodsIds.size() > static_cast<size_t>(kCards));
  if (const DBC_LuckyBoxInfo* box = DBC_LuckyBoxInfo::GetData(luckyBoxId, false)) SetDescText(std::string(box->LBName()));
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Square_Orvik(int64_t channel, bool IsShareWrite) {
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::CHATCHANNEL));
    Value1 = std::to_string(channel);
    std::shared_ptr<CDHudDisplay> hud = CDHudDisplay::Get();
    // The square's field name goes along as the second value; without a HUD display the card is
    // sent without it.
    Value2 = hud ? hud->SquareFieldName() : std::nullopt;
  }
  Context().SetIsSquare(true);
  Context().SetSquareChannelNum(channel);
  SetDescText(std::to_string(channel));
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Box(const std::vector<std::shared_ptr<Reward>>& rewards, bool IsShareWrite) {
  // The box item's id comes from the neighbours seam, and picks the icon, the sentence and Value1
  // alike.
  const int32_t boxItem = TimelineWriteNeighboursSeam()->TreasureBoxItemId();
  if (!IsShareWrite) {
    SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::BOX));
    Value1 = std::to_string(boxItem);
    GameFeed_Box payload;
    std::vector<proto::Obj<Reward>> list;
    for (const auto& r : rewards) list.emplace_back(r);
    payload.GivenRewards = list;
    Value2 = Quenmar::Network::QmNetFunction::ToJson(payload);
  }
  std::vector<std::optional<int32_t>> affinity;
  OpenContents.clear();
  // Unlike in the lucky box card, an icon's place is the reward's own position. With an item, an
  // affinity reward and an item, icons 0 and 2 are switched on, icon 1 stays off and the affinity
  // list reads none, value, none.
  for (size_t i = 0; i < rewards.size(); ++i) {
    const std::shared_ptr<Reward>& r = rewards[i];
    // A null reward is skipped and adds no entry to the affinity list, so later entries move up by
    // one.
    if (!r) continue;
    QmUtil::AddOpenContest(Ref_OpenContentType::ITEM, r->itemId, OpenContents);
    if (i >= static_cast<size_t>(kCards)) continue;
    const bool gf = r->rewardType == kRewardTypeFriendship;
    affinity.push_back(gf ? std::optional<int32_t>(r->gfValue) : std::nullopt);
    if (gf) continue;
    if (i < LBResultICon.size() && LBResultICon[i]) {
      LBResultICon[i]->GetGameObject()->SetActive(true);
      LBResultICon[i]->SetItem(r->itemId, nullptr);
    }
  }
  Context().SetBoxRewards(affinity);
  // The NPC faces of the affinity slots, in the order the slots were filled.
  PropertyString* icons[] = {&Context().BoxRewardGFNPCIcon1Property(), &Context().BoxRewardGFNPCIcon2Property(),
                             &Context().BoxRewardGFNPCIcon3Property()};
  // The faces are packed from the first property on: an affinity reward at position 1 alone fills
  // the first face. The loop looks at no more than three rewards, so slot stays inside the
  // three-element array.
  size_t slot = 0;
  for (size_t i = 0; i < rewards.size() && i < static_cast<size_t>(kCards); ++i) {
    if (!rewards[i] || rewards[i]->rewardType != kRewardTypeFriendship) continue;
    const DBC_NpcData* npc = DBC_NpcData::GetData(rewards[i]->gfNpcId, false);
    icons[slot++]->SetValue(npc ? std::optional<std::string>(std::string(npc->NpcIcon())) : std::nullopt);
  }
  Context().SetIsOpenContent(!rewards.empty());
  Context().SetIsOpenContentMore(rewards.size() > static_cast<size_t>(kCards));
  const DBC_ItemData* box = boxItem != 0 ? DBC_ItemData::GetData(boxItem, false) : nullptr;
  Context().SetLuckBoxIconName(box ? std::optional<std::string>(std::string(box->IconId())) : std::nullopt);
  Context().SetLuckBoxIconAtlas(std::string("ICONATLAS"));
  SetDescText(ItemName(boxItem));
}

void QmUIWindowTimelineWrite::SetGameFeedWrite_Share(const std::shared_ptr<Article>& article,
                                                     const std::shared_ptr<rt::Texture2D>&) {
  SetGameFeedWrite(static_cast<int32_t>(Ref_GameFeed::SHARE));
  // Without an article the window is already open as a share, but with nothing filled in.
  if (!article) return;
  const Article& a = *article;
  QmUtil::SetProfileImage(a.profileUrl.value_or(""), ShareUserPhoto.Get(), nullptr, true, true, nullptr, false);
  // Player-written texts are shown as typed, never as markup.
  Context().SetShareText(rt::ui::UIText::EscapeSymbols(a.content.value_or("")));
  // Escaping is needed for the text and the nickname; the level is a formatted number.
  Context().SetShareLevel(std::to_string(a.level));
  Context().SetShareNickName(rt::ui::UIText::EscapeSymbols(a.nickname.value_or("")));
  Context().SetShareTime(QmUtil::GetTimeToString(rt::DateTime::FromUnixTimeMilliseconds(a.regTime)));
  // What is sent is the shared article's id and no second value; the original card's own payload
  // is used for drawing.
  Value1 = a.articleId.value_or("");
  Value2.reset();
  ArticleShareAuthorId = a.authorId.value_or("");
  ArticleShareImageUrl = a.imageUrl.value_or("");
  const std::shared_ptr<::GameFeed>& feed = a.gameFeed;
  if (feed) {
    // GameFeed takes the original's kind for the time of drawing, so SetDescText finds that kind's
    // sentence. The setters are called with IsShareWrite true and so do not start a new card: the
    // context's kind stays the share.
    GameFeed = feed->type;
    const std::optional<std::string>& v1 = feed->value1;
    const std::optional<std::string>& v2 = feed->value2;
    // Reads the opened contents out of the second value. An absent or unreadable payload gives an
    // empty list, and null entries are left out.
    auto contentsOf = [&v2]() {
      std::vector<ContentInfo> list;
      if (auto open = QmGameFeedPayload::OpenContent(v2); open && open->ContentInfoList)
        for (const auto& c : *open->ContentInfoList)
          if (c) list.push_back({c->ID, static_cast<Ref_OpenContentType>(c->Type)});
      return list;
    };
    switch (static_cast<Ref_GameFeed>(feed->type)) {
      case Ref_GameFeed::LEVELUP:
        // Filled before the setter runs, because its share form reads OpenContents and does not
        // build it.
        OpenContents = contentsOf();
        SetGameFeedWrite_Levelup(ToInt(v1), true);
        break;
      case Ref_GameFeed::ZONEOPEN:
        OpenContents = contentsOf();
        SetGameFeedWrite_ZoneOpen(ToInt(v1), true);
        break;
      case Ref_GameFeed::UPGRADE:
        OpenContents = contentsOf();
        SetGameFeedWrite_Upgrade(ToInt(v1), {}, true);
        break;
      case Ref_GameFeed::CRAFT:
        OpenContents = contentsOf();
        SetGameFeedWrite_Craft(ToInt(v1), {}, true);
        break;
      case Ref_GameFeed::ACHIEVEMENT: SetGameFeedWrite_Achieve(ToInt(v1), true); break;
      case Ref_GameFeed::FOOD: SetGameFeedWrite_Food(ToInt(v1), 0, true); break;
      case Ref_GameFeed::CHATCHANNEL: SetGameFeedWrite_Square_Orvik(ToInt64(v1), true); break;
      case Ref_GameFeed::DYE:
        // An unreadable colour becomes a default GameFeed_DyeColor, so the item is still drawn.
        SetGameFeedWrite_Dye(ToInt(v1), QmGameFeedPayload::DyeColor(v2).value_or(GameFeed_DyeColor{}), true);
        break;
      case Ref_GameFeed::AVATAR:
        // Without a payload the avatar card is skipped altogether; with an unreadable one the
        // setter gets null and sets the sentence alone. The parsed avatar is a local that lives
        // through the call, so passing its address is valid.
        if (v2 && !v2->empty()) {
          auto avatar = Quenmar::Network::QmNetFunction::ToObject<GameFeed_Avatar>(*v2);
          SetGameFeedWrite_Avatar(avatar ? &*avatar : nullptr, true);
        }
        break;
      case Ref_GameFeed::LUCKYBOX: {
        std::vector<int32_t> ids;
        if (auto box = QmGameFeedPayload::LuckBox(v2); box && box->LBGoodsIDs) ids = *box->LBGoodsIDs;
        SetGameFeedWrite_LuckBox_Orvik(ToInt(v1), ids, true);
        break;
      }
      case Ref_GameFeed::BOX: {
        std::vector<std::shared_ptr<Reward>> rewards;
        if (auto box = QmGameFeedPayload::Box(v2); box && box->GivenRewards)
          for (const auto& r : *box->GivenRewards)
            if (r) rewards.push_back(r);
        SetGameFeedWrite_Box(rewards, true);
        // The list the setter collected is replaced by one entry for each reward, in order, before
        // the icons are refreshed. Null rewards were filtered out above, so each one can be read
        // directly.
        OpenContents.clear();
        for (const auto& r : rewards) OpenContents.push_back({r->itemId, Ref_OpenContentType::ITEM});
        RefreshOpenContentIcons();
        break;
      }
      case Ref_GameFeed::REQUEST:
        // The whole card comes from the payload, so an unreadable one leaves just the author part.
        // The first value, the request's key, is not needed for drawing.
        if (auto request = QmGameFeedPayload::Request(v2)) {
          mItemID = request->ItemID;
          Context().SetIsItemSlot(true);
          ShowItem(ItemSlotLeft, request->ItemID);
          Context().SetIsRequest(true);
          Context().SetRequest_RewardValue(request->ItemPrictValue);
          Context().SetRequest_Status(request->ItemCount);
          SetDescItem(request->ItemID);
        }
        break;
      case Ref_GameFeed::MARKET:
        if (auto market = QmGameFeedPayload::Market(v2)) {
          mItemID = market->ItemID;
          Context().SetIsMarket(true);
          ShowItem(MarketItem, market->ItemID, market->SkinColorAId, market->SkinColorBId);
          Context().SetItemName(ItemName(market->ItemID));
          Context().SetItemDesc(FeedTemplate(Context().GameFeed()));
          Context().SetMarketItemPrice(market->ItemPrictValue);
          Context().SetMarketItemCount(market->ItemCount);
          SetDescItem(market->ItemID);
        }
        break;
      case Ref_GameFeed::FIELD:
        Context().SetDesc(FeedTemplate(GameFeed));
        Context().SetIsField(true);
        // A shared field card has no captured texture of its own: the picture is loaded from the
        // article's image address.
        QmUtil::SetTimelineFieldImage(ArticleShareImageUrl, FieldThumbImageLoader.Get(), nullptr, true, true);
        break;
      default: break;  // SHARE and FORTUNE: only the author part
    }
    switch (static_cast<Ref_GameFeed>(feed->type)) {
      case Ref_GameFeed::LEVELUP:
      case Ref_GameFeed::ZONEOPEN:
      case Ref_GameFeed::UPGRADE:
      case Ref_GameFeed::CRAFT: RefreshOpenContentIcons(); break;
      default: break;
    }
  }
  // The share setters above must not touch the article's own values.
  Value1 = a.articleId.value_or("");
  Value2.reset();
  // Back to the share kind, which GetContent and OnClickPreview test to choose their source.
  GameFeed = static_cast<int32_t>(Ref_GameFeed::SHARE);
}

// ---- Text ----

std::string QmUIWindowTimelineWrite::TypedText(rt::ui::UILabel* label) const {
  return QmComposerText::Typed({InputContent.Get(), InputGameFeedContent.Get()}, label);
}

void QmUIWindowTimelineWrite::OnChangeInput(rt::ui::UILabel* label) {
  // A line break typed into the free text becomes a space, so "a" and "b" on two lines turn into
  // "a b". The value is written back just when a break was found: should that raise this message
  // again, the second pass finds none and the chain ends.
  if (InputContent) {
    std::string value = InputContent->value();
    if (value.find('\n') != std::string::npos) {
      std::replace(value.begin(), value.end(), '\n', ' ');
      InputContent->SetValue(value);
    }
  }
  Context().OnEdit(TypedText(label));
}

// A share is typed into the free text input, the other cards into the card's own. Text that cannot
// be sent becomes an empty string, so a card may go out without words, whereas WriteUserArticle
// stops there.
std::string QmUIWindowTimelineWrite::GetContent() const {
  return QmComposerText::Sendable(TypedText(Is(GameFeed, Ref_GameFeed::SHARE) ? laContent.Get() : laGameFeedContent.Get()))
      .value_or(std::string());
}

// ---- Write ----

void QmUIWindowTimelineWrite::OnClickWriteGameFeedArticle() {
  // A second press while a post is on its way is ignored. The lock is taken before anything else,
  // so each path below that gives up without sending must release it.
  if (!bWriteEnable) return;
  bWriteEnable = false;
  const int32_t openLevel = Toggleopenlevel && Toggleopenlevel->value() ? kOpenLevelFriend : 0;
  // IsWrite alone does not tell a user article, because a share uses the free text as well; a
  // share is also a game feed and so goes out as a card.
  if (!Context().IsWrite() || Context().IsGameFeed())
    WriteCard(openLevel);
  else
    WriteUserArticle(openLevel);
}

// Logs one number for each kind, counted from the base: kind 1 gives 22 + 1 = 23 and kind 16 gives
// 38. Kinds outside 1 to 16 are not logged. A share adds an entry with the original author's id,
// and a chat channel card one for the invitation.
void QmUIWindowTimelineWrite::ReportSummary(int32_t kind) {
  QmPlatformMgr* platform = QmPlatformMgr::Get();
  if (!platform || kind < 1 || kind > 16) return;
  platform->Write_SummaryLog(kSummary_gameFeedBase + kind, "");
  if (Is(kind, Ref_GameFeed::SHARE)) platform->Write_SummaryLog(kSummary_timeline_share, ArticleShareAuthorId);
  if (Is(kind, Ref_GameFeed::CHATCHANNEL)) platform->Write_SummaryLog(kSummary_timeline_inviteToSquare, "");
}

void QmUIWindowTimelineWrite::WriteCard(int32_t openLevel) {
  // The kind is read from the context, not from GameFeed, which is borrowed while a shared article
  // is drawn.
  const int32_t kind = Context().GameFeed();
  ReportSummary(kind);
  WriteGameFeedArticle article;
  // A missing user, profile or level leaves the matching fields at their defaults; the card is
  // still sent.
  if (CDUser* me = Me()) {
    if (me->Profile) {
      article.authorId = me->Profile->UserID().value_or("");
      article.nickname = me->Profile->NickName().value_or("");
    }
    if (me->LevelInfo) article.level = me->LevelInfo->UserLevel();
  }
  article.content = GetContent();
  article.openLevel = openLevel;
  article.type = kind;
  article.tag = GetTag();
  article.value1 = Value1.value_or("");
  article.value2 = GetGameFeedValue().value_or("");
  if (UIForbiddenWordSeam().Get()(article.content)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    // The text was refused and the window stays open, so the button must work again for a
    // corrected try.
    bWriteEnable = true;
    return;
  }
  // The article is moved into the coroutine, which goes on after this method and its locals are
  // gone.
  StartRoutine(WriteGameFeedReq(std::move(article)));
}

void QmUIWindowTimelineWrite::WriteUserArticle(int32_t openLevel) {
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_timeline_write, "");
  auto req = std::make_shared<WriteUserArticleReq>();
  if (CDUser* me = Me()) {
    if (me->Profile) req->nickname = me->Profile->NickName().value_or("");
    if (me->LevelInfo) req->level = me->LevelInfo->UserLevel();
  }
  const std::optional<std::string> content = QmComposerText::Sendable(TypedText(laContent.Get()));
  // Nothing sendable was typed: the button is released without a message, and the window stays
  // open.
  if (!content) {
    bWriteEnable = true;
    return;
  }
  req->content = *content;
  req->openLevel = openLevel;
  req->lang = std::string("ko");
  if (UIForbiddenWordSeam().Get()(*content)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    bWriteEnable = true;
    return;
  }
  // The window closes as soon as the request is handed over, without waiting for the reply; the
  // shared pointer keeps the request's data alive until then.
  QmTask::Get()->Request(QmNamedRoutine{"_Timeline_WriteUserArticle", QmRequestTimeline::_Timeline_WriteUserArticle(req)});
  CloseWindow();
}

// ---- Close and preview ----

void QmUIWindowTimelineWrite::OnClickClose() {
  QmComposerText::CloseOrAsk(this, closeBox_, Context().RemainText(), QmServerConstants::Get()->TIMELINE_BODY_TEXT_MAX());
}

// A share previews the original's picture by its address, even when a capture texture is around.
// Other cards show the captured texture, and without one the click does nothing.
void QmUIWindowTimelineWrite::OnClickPreview() {
  if (Is(GameFeed, Ref_GameFeed::SHARE)) {
    TimelineWriteNeighboursSeam()->ShowCapturePreviewUrl(ArticleShareImageUrl);
    return;
  }
  if (FieldCaptureTexture2d) TimelineWriteNeighboursSeam()->ShowCapturePreviewTexture(FieldCaptureTexture2d);
}

// Sets the named state on each sub state of the room's top bar. When the window manager or that
// bar does not exist the call has no effect, so the composer also works where there is no room
// bar.
void QmTimelineRoomTopSubState(const char* state) {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (!manager || !manager->IsHaveWindow(eQmWindowType::Room_Hud_Top)) return;
  QmUIWindow* top = manager->GetWindow(eQmWindowType::Room_Hud_Top);
  if (!top) return;
  for (QmUISubState* sub : top->SubStates())
    if (sub) sub->SetState(state, false);
}
