/*
 * Drives the buying side of the shop's set and season-off tabs. Opening a window stores the chosen
 * set, fills the labels and a shared context object, builds the rows, and shows the window last,
 * so the first frame already has its data. A purchase checks the balance, asks for confirmation
 * when the price is cash, then records analytics and sends the request. Replies come back through
 * the CDShopUpdates signals, which rebuild the set's rows or name what was bought. Widget
 * references are tested before use, because a template may leave some of them unbound.
 */
#include "ui/windows/shop/qm_ui_window_shop_sets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_shop_window_asks.h"
#include "context/shop/cd_shop.h"
#include "context/shop/cd_shop_updates.h"
#include "context/user/cd_user.h"
#include "context/shop/qm_util_shop_pay.h"
#include "context/util/qm_util_price.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/season_shop_set_item.h"
#include "gamedata/pets_shops/shop_set_item.h"
#include "gamedata/tables/price_reward_type.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shop_messages.h"
#include "network/qm_time_system.h"
#include "requests/qm_request.h"
#include "requests/qm_request_shop_stock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_shop_set.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_kit_util_hooks.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"
#include "ui/slots/economy/qm_ui_layout_season_off_slots.h"
#include "ui/slots/economy/qm_ui_layout_shop_set_buy_slots.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowShopSetBuyInfo, QmUIWindow, RT_FIELD(ShopSetItemLayout), RT_FIELD(m_UrlLoader),
          RT_FIELD(m_SaleIconSprite), RT_FIELD(m_SaleValueLabel), RT_FIELD(m_TagIconSprite), RT_FIELD(m_TagIconNameLabel),
          RT_FIELD(m_PriceTypeIconSprite), RT_FIELD(m_PriceValueLabel), RT_FIELD(m_SaleLineSprite),
          RT_FIELD(m_SalePriceValueLabel), RT_FIELD(m_PriceAlign), RT_FIELD(m_BuyAllButton))
QM_UI_WINDOW_REGISTER(WindowShopSetBuyInfo, Shop_SetItem_Purchase, QmUIWindowShopSetBuyInfo)
RT_RECORD(QmUIWindowShopSetPreview, QmUIWindow, RT_FIELD(m_UrlLoader), RT_FIELD(Widget))
QM_UI_WINDOW_REGISTER(WindowShopSetPreview, Shop_SetItem_Preview, QmUIWindowShopSetPreview)
// The timeline's capture preview is the same window over its own template.
QM_UI_MODE_DEFINE_GETTER(WindowTimelineCapturePreview, Timeline_Capture_preview, QmUIWindowShopSetPreview)
RT_RECORD(QmUIWindowShopSeasonOffInfo, QmUIWindow, RT_FIELD(ShopSeasonOffItemLayout), RT_FIELD(m_IconSprite),
          RT_FIELD(m_SelectAllToggle))
QM_UI_WINDOW_REGISTER(WindowShopSeasonOffInfo, Shop_SeasonItem_Purchase, QmUIWindowShopSeasonOffInfo)

#define QM_UI_SHOP_SET_BUY_METHODS(X) X(OnButton_SetItemBuy) X(OnButton_ShowPreviewWindow) X(OnButton_Close)
#define QM_UI_SHOP_SET_PREVIEW_METHODS(X) X(OnButton_Close)
#define QM_UI_SHOP_SEASON_METHODS(X) X(OnToggleSelectAll) X(OnButton_BuySelectItems) X(OnButton_Close)
#define QM_UI_SHOP_SETS_MESSAGES(X) \
  X(OnButton_SetItemBuy) X(OnButton_ShowPreviewWindow) X(OnButton_Close) X(OnToggleSelectAll) X(OnButton_BuySelectItems)
RT_MESSAGE_NAMES(QmUIShopSetsMessages, QM_UI_SHOP_SETS_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SHOP_SETS_MESSAGES)

namespace {

constexpr int32_t kSetTab = static_cast<int32_t>(Type_ShopTapType::SET);
constexpr int32_t kSeasonOffTab = static_cast<int32_t>(Type_ShopTapType::SEASONOFF);
// Sprite name shown when the season atlas is absent or has no sprite under the banner's name.
constexpr const char* kNoBanner = "dummyBanner";

// Lets the Existing() lookups answer null without calling the mode getter, so asking about a
// window doesn't touch the getter until the manager reports that it has one.
bool Made(eQmWindowType type) {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return false;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(type);
}

// Null when no user is present or the user has no profile. Both buy methods treat null like a
// failed payment check and show the not-enough box. The user keeps ownership of the pointer.
CDProfile* Profile() {
  CDUser* user = ClientData::MyUser();
  return user ? user->Profile.get() : nullptr;
}

// Gives an empty name when the table has no row. Both buy methods look the row up first and stop
// without it, so their confirm box gets a name from a real row.
std::string PriceName(Ref_PriceType type) {
  const DBC_PriceType* row = DBC_PriceType::GetData(type, false);
  return row ? row->Name() : std::string();
}

// Takes the member by reference so that the pointer is dropped in each case, whether the box was
// still open, already closed or null.
void CloseOpenBox(std::shared_ptr<QmMsgBox>& box) {
  if (box && !box->IsClosed()) box->Dismiss();
  box.reset();
}

// A box that is closed but still held counts as not open. m_TimeOver depends on this: its answer
// handler doesn't reset the member, yet a later check can still put up a new box.
bool Open(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

// ---- the set buy window

QmUIWindowShopSetBuyInfo::QmUIWindowShopSetBuyInfo() {
  RT_MESSAGE_METHODS(QmUIShopSetsMessages, QM_UI_SHOP_SET_BUY_METHODS);
}

void QmUIWindowShopSetBuyInfo::OnAwakeUI() {
  // A slot's limit shows or hides the buy-all button, shown or not.
  m_LimitedBuy = QmUIShopSlotInfo::OnLimitedBuy().Connect([this](bool isLimit) {
    // The flag is applied as it comes: true shows the button and false hides it. It replaces
    // whatever the last row rebuild decided, until the next rebuild or signal.
    if (m_BuyAllButton) m_BuyAllButton->SetActive(isLimit);
  });
}

void QmUIWindowShopSetBuyInfo::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(CDShopUpdates::OnItemBought().Connect([this](int32_t itemId) { OnItemBought(itemId); }));
}

void QmUIWindowShopSetBuyInfo::OnItemBought(int32_t itemId) {
  // Id 0 stands for the whole set and asks whether any of its items is limited; another id asks
  // only about that item. When the answer is no, the rows and the button stay as they are.
  if (!(itemId == 0 ? IsSUpdateLayoutScroll() : IsUpdateLayoutScroll(itemId))) return;
  // Rebuilding comes before the warning, so the rows behind the message box already reflect the
  // purchase.
  SetBuyItem_UpdateLayoutScroll();
  ShowLimitedPopup(itemId);
}

QmUIWindowShopSetBuyInfo* QmUIWindowShopSetBuyInfo::Existing() {
  return Made(eQmWindowType::Shop_SetItem_Purchase) ? QmUIMode::WindowShopSetBuyInfo() : nullptr;
}

// Opens the window for one set. An unknown id returns before anything changes, so a set already on
// display stays intact.
void QmUIWindowShopSetBuyInfo::OpenSetBuyInfo(int32_t shopSetId) {
  std::shared_ptr<UserShopSetInfo> set = CDShop::Get()->GetSetInfoByShopSetId(shopSetId);
  if (!set) return;
  // Must be set before the rows are built, since SetBuyItem_UpdateLayoutScroll returns at once
  // without it. The shared pointer also keeps the set's data alive while the window refers to it.
  ShopSetInfo = set;
  const auto tag = static_cast<Ref_IconTagType>(set->iconTag);
  QmUtil::SetShopTagInfo(tag, m_TagIconSprite.Get(), m_TagIconNameLabel.Get(), set->saleRate, m_SaleIconSprite.Get(),
                         m_SaleValueLabel.Get());
  QmUtil::SetShopPriceInfo(tag, static_cast<Ref_PriceType>(set->buyPriceType), set->saleRate, m_PriceValueLabel.Get(),
                           m_PriceTypeIconSprite.Get(), m_PriceAlign ? m_PriceAlign->GetGameObject() : nullptr,
                           m_SalePriceValueLabel.Get(), set->buyPriceValue, m_SaleLineSprite.Get(), nullptr);
  // Aligning has to follow the price texts, because the position of the icon and labels depends on
  // how wide the new texts are.
  if (m_PriceAlign) m_PriceAlign->ReAlign();
  // The picture goes through the one image-URL gate of the profile loader.
  if (m_UrlLoader) QmUtil::SetProfileImage(set->iconResName.value_or(""), m_UrlLoader.Get(), nullptr, false, true, nullptr, true);
  // The context object is filled before it is attached, so labels bound to it read this set's
  // values and not those of the set opened before.
  CDShopSetBuy::Get()->SetBuyInfo(*set);
  SetContext(QmBorrowedContext(CDShopSetBuy::Get()));
  SetBuyItem_UpdateLayoutScroll();
  QmUIWindow::ShowWindow(this);
}

// Rebuilds the rows and the buy-all button from the current set; used both on opening and after a
// limited item is bought. Bonus items are listed first, and an item without a table row is treated
// as a buy item.
void QmUIWindowShopSetBuyInfo::SetBuyItem_UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = ShopSetItemLayout.Get();
  if (!layout || !ShopSetInfo) return;
  const auto* items = CDShop::Get()->GetSetGoodsByShopSetId(ShopSetInfo->shopSetId);
  if (!items) return;
  std::vector<std::shared_ptr<UserShopSetItem>> bonus, buy;
  for (const auto& item : *items) {
    if (!item) continue;
    const DBC_ShopSetItem* row = DBC_ShopSetItem::GetData(item->shopSetItemIndex, false);
    (row && row->IsBonusItem() ? bonus : buy).push_back(item);
  }
  const CDUser* user = ClientData::MyUser();
  // Starts false without a user, which hides the buy-all button. One item whose amount no longer
  // fits the user's limit is enough to hide it: with three items of which two still fit, the whole
  // set can't be bought.
  bool everyItemTakable = user != nullptr;
  for (const auto& item : *items)
    if (item && user && !user->IsEnoughLimitCount(item->itemId, item->itemValue)) everyItemTakable = false;
  if (m_BuyAllButton) m_BuyAllButton->SetActive(everyItemTakable);
  // Rows may only be added between the begin and end calls. The kept list is emptied in the same
  // pass so that it matches the rows in the scroll view.
  layout->BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  LayoutItemDatas.clear();
  for (const auto& item : bonus)
    LayoutItemDatas.push_back(
        layout->AddItem(&typeid(QmUILayoutShopSetBonusSlot), std::make_shared<QmUILayoutShopSetBonusSlot::ItemSlotData>(item)));
  // A buy row asks this window whether the set is still on sale.
  rt::Ref<QmUIWindowShopSetBuyInfo> self(this);
  for (const auto& item : buy) {
    auto row = std::make_shared<QmUILayoutShopSetBuySlot::ItemSlotData>(item);
    // The row may outlive the window, so the reference is tested first. With the window gone the
    // answer is true, and the row isn't held back by a check that has nobody to show its box.
    row->isSetOnSale = [self] { return !self || self->IsAvailableSetGoods(); };
    LayoutItemDatas.push_back(layout->AddItem(&typeid(QmUILayoutShopSetBuySlot), std::move(row)));
  }
  layout->EndLayoutScroll();
  layout->RefreshScrollView(true, false);
}

// Not a plain query: a false answer also puts up the time-over box, unless one is open already. A
// missing set counts as ended too.
bool QmUIWindowShopSetBuyInfo::IsAvailableSetGoods() {
  // The end second itself is outside the period. With an endDate of 1000 the set is on sale at 999
  // and over at 1000.
  if (ShopSetInfo && ShopSetInfo->endDate > QmTimeSystem::UtcNow().ToUnixTimeSeconds()) return true;
  if (!Open(m_TimeOver))
    m_TimeOver = QmString::MsgBox(Ref_MessageBox::Shop_Set_Timeover, [](QmMsgBox&, QmMsgBoxAnswer answer) {
      if (answer != QmMsgBoxAnswer::OkYes) return;
      // The shop reopens on the tab it shows now.
      CDShopWindowAsks::Get().SaveCurrentTab();
      QmRequest::Request("QmRequest._Update_Get_SetGoods", QmRequestShopStock::_Update_Get_SetGoods());
    });
  return false;
}

// Tells whether buying this item can change the rows, which holds for limited items only. An id
// without a table row gives false.
bool QmUIWindowShopSetBuyInfo::IsUpdateLayoutScroll(int32_t itemId) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  return item && item->IsLimit();
}

bool QmUIWindowShopSetBuyInfo::IsSUpdateLayoutScroll() const {
  if (!ShopSetInfo) return false;
  const auto* items = CDShop::Get()->GetSetGoodsByShopSetId(ShopSetInfo->shopSetId);
  if (!items) return false;
  return std::any_of(items->begin(), items->end(), [](const auto& item) { return item && IsUpdateLayoutScroll(item->itemId); });
}

// The id isn't used: the whole set is checked, since buying one item may matter to any row holding
// it. The test asks whether each item's amount would still fit, and the return after the first
// miss keeps it to one box.
void QmUIWindowShopSetBuyInfo::ShowLimitedPopup(int32_t) {
  if (!ShopSetInfo) return;
  const auto* items = CDShop::Get()->GetSetGoodsByShopSetId(ShopSetInfo->shopSetId);
  const CDUser* user = ClientData::MyUser();
  if (!items || !user) return;
  for (const auto& item : *items)
    if (item && !user->IsEnoughLimitCount(item->itemId, item->itemValue)) {
      QmString::MsgBox(Ref_MessageBox::Item_Get_Failed_Limit);
      return;
    }
}

// The price the shop's slots show (a sale of 100 % or more makes it 0, never negative).
int64_t QmUIWindowShopSetBuyInfo::SetPrice(const UserShopSetInfo& set) {
  return QmUtil::GetPriceValue64(set.buyPriceValue, set.saleRate);
}

// The checks run from cheap to visible: a chosen set still on sale, a known price type, then the
// balance. Each failure ends the purchase before any request is built.
void QmUIWindowShopSetBuyInfo::OnButton_SetItemBuy() {
  if (!ShopSetInfo || !IsAvailableSetGoods()) return;
  const auto priceType = static_cast<Ref_PriceType>(ShopSetInfo->buyPriceType);
  if (!DBC_PriceType::GetData(priceType, false)) return;
  const int64_t price = SetPrice(*ShopSetInfo);
  CDProfile* profile = Profile();
  if (!profile || !profile->PaymentPrice(priceType, price, true)) {
    QmUtil::ShowNotEnoughValueMsgBox(priceType);
    return;
  }
  const int32_t setId = ShopSetInfo->shopSetId;
  // The price shown is the price reported; the server charges the set's price.
  auto buy = [self = rt::Ref<QmUIWindowShopSetBuyInfo>(this), setId, price] {
    // Cash purchases reach this point only after the player answers the box. By then the window
    // may be gone, another set may be open or the sale may have ended, so everything is checked
    // again against the set id captured at the press.
    if (!self || !self->ShopSetInfo || self->ShopSetInfo->shopSetId != setId || !self->IsAvailableSetGoods()) return;
    ZozazPlayManager::TPShopBuyInfo info;
    info.shopTabId = kSetTab;
    info.setId = setId;
    info.isSelectAll = true;
    info.totalPrice = price;
    // The analytics entry lists the index of each item in the set, while the request itself
    // carries only the set id.
    std::vector<int32_t> indexes;
    if (const auto* items = CDShop::Get()->GetSetGoodsByShopSetId(setId))
      for (const auto& item : *items)
        if (item) indexes.push_back(item->shopSetItemIndex);
    info.setItemIndexList = indexes;
    if (ZozazPlayManager* analytics = ZozazPlayManager::Instance()) analytics->AddZozazDictionary(info);
    QmRequest::Request("QmRequest._Set_Item_Buying", QmRequestShopStock::_Set_Item_Buying(setId));
  };
  // Only a cash price is confirmed first; the game's own currencies go ahead at once.
  if (priceType != Ref_PriceType::CASH) {
    buy();
    return;
  }
  // A second press while the confirm box is up does nothing, so one box can't lead to two
  // purchases.
  if (Open(m_PayAsk)) return;
  m_PayAsk = QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [self = rt::Ref<QmUIWindowShopSetBuyInfo>(this), buy](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The member is released whatever the answer was, so the next press can ask again. Only
        // OkYes goes on to buy.
        if (self) self->m_PayAsk.reset();
        if (answer == QmMsgBoxAnswer::OkYes) buy();
      },
      {price, PriceName(priceType)});
}

void QmUIWindowShopSetBuyInfo::OnButton_ShowPreviewWindow() {
  if (!ShopSetInfo) return;
  if (QmUIWindowShopSetPreview* preview = QmUIMode::WindowShopSetPreview())
    preview->SetPreviewWindow(ShopSetInfo->previewResName.value_or(""));
}

void QmUIWindowShopSetBuyInfo::CloseShopSetBuyInfoWindow() {
  if (IsShowWindow()) CloseWindow();
}

// Closes both boxes with the window, so that neither a payment question nor the time-over notice
// stays on screen for a set no longer displayed.
void QmUIWindowShopSetBuyInfo::OnHideBefore() {
  CloseOpenBox(m_PayAsk);
  CloseOpenBox(m_TimeOver);
}

void QmUIWindowShopSetBuyInfo::OnHideAfter() {
  // While the main shop mode still exists the rows are kept; they are dropped only once that mode
  // is gone too. The list and the scroll view are cleared together so they stay in step.
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Main})) return;
  LayoutItemDatas.clear();
  if (QmUILayoutScrollView* layout = ShopSetItemLayout.Get()) layout->ClearLayout(false);
}

// ---- the set preview

QmUIWindowShopSetPreview::QmUIWindowShopSetPreview() {
  RT_MESSAGE_METHODS(QmUIShopSetsMessages, QM_UI_SHOP_SET_PREVIEW_METHODS);
}

// Resets the position only; the zoom isn't changed. The depth of 1 matches the one OnMovePreview
// writes.
void QmUIWindowShopSetPreview::Centre() {
  if (Widget) Widget->GetTransform()->SetLocalPosition({0, 0, 1});
}

void QmUIWindowShopSetPreview::SetPreviewWindow(const std::string& previewResName) {
  Centre();
  if (m_UrlLoader) QmUtil::SetProfileImage(previewResName, m_UrlLoader.Get(), nullptr, false, true, nullptr, true);
  QmUIWindow::ShowWindow(this);
}

// Shows a ready texture instead of one fetched by name. Without a usable texture the widget keeps
// its picture and size, but is still centred and shown.
void QmUIWindowShopSetPreview::SetFieldImage(const std::shared_ptr<rt::Texture2D>& texture) {
  if (Widget && texture && texture->Width() > 0) {
    // Keeps the width and derives the height from the texture's proportions: a widget 600 wide
    // with a 1024 x 512 texture becomes 300 high. The division is done in float because 600 / 1024
    // in integers would be 0. The width test above keeps the divisor from being zero.
    Widget->SetHeight(static_cast<int>(static_cast<float>(Widget->width()) / static_cast<float>(texture->Width()) *
                                       static_cast<float>(texture->Height())));
    Widget->SetMainTexture(texture);
  }
  Centre();
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowShopSetPreview::OnMovePreview(float dx, float dy) {
  if (!Widget) return;
  rt::Transform* t = Widget->GetTransform();
  // The range grows with the whole part of the picture's scale.
  const float factor = std::trunc(t->LocalScale().x);
  // At a scale of 2.7 the factor is 2, so with the default 500 the picture may move 1000 units
  // either way. From x = 950, a drag of 80 stops at 1000. The x scale serves both axes, as zooming
  // changes them by the same amount.
  const float rangeX = MOVE_RANGE_X_VALUE * factor, rangeY = MOVE_RANGE_Y_VALUE * factor;
  const rt::Vector3 p = t->LocalPosition();
  t->SetLocalPosition({std::clamp(p.x + dx, -rangeX, rangeX), std::clamp(p.y + dy, -rangeY, rangeY), 1});
}

// The amount is added, not multiplied, and each axis is held within the limits: 4.8 plus 0.5 gives
// 5 by default. The position stays as it was; the next drag applies the range of the new scale.
void QmUIWindowShopSetPreview::OnScalePreview(float delta) {
  if (!Widget) return;
  rt::Transform* t = Widget->GetTransform();
  const rt::Vector3 s = t->LocalScale();
  t->SetLocalScale({std::clamp(s.x + delta, SCALE_MIN_VALUE, SCALE_MAX_VALUE),
                    std::clamp(s.y + delta, SCALE_MIN_VALUE, SCALE_MAX_VALUE), 1});
}

void QmUIWindowShopSetPreview::CloseShopSetPreviewWindow() {
  if (IsShowWindow()) CloseWindow();
}

void QmUIWindowShopSetPreview::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The preview controls' drags and zooms move this picture while it shows.
  ListenWhileShown(QmUIShopSetPreviewCtrl::OnAnyDrag().Connect([this](rt::Vector2 d) { OnMovePreview(d.x, d.y); }));
  ListenWhileShown(QmUIShopSetPreviewCtrl::OnAnyZoom().Connect([this](float amount) { OnScalePreview(amount); }));
}

void QmUIWindowShopSetPreview::OnHideAfter() {
  // Covers the texture fetched through the loader. One passed to SetFieldImage goes straight to
  // the widget and doesn't pass through here.
  if (m_UrlLoader) m_UrlLoader->ReleaseLoadedTexture();
}

// ---- the season-off window

QmUIWindowShopSeasonOffInfo::QmUIWindowShopSeasonOffInfo() {
  RT_MESSAGE_METHODS(QmUIShopSetsMessages, QM_UI_SHOP_SEASON_METHODS);
  // Connected in the constructor and not per showing, so a reply that arrives after the window was
  // hidden still gets its success message.
  m_ItemsBought = CDShopUpdates::OnSeasonItemsBought().Connect(
      [this](const std::vector<int32_t>& bought) { MsgBuySelectItem(bought); });
}

QmUIWindowShopSeasonOffInfo* QmUIWindowShopSeasonOffInfo::Existing() {
  return Made(eQmWindowType::Shop_SeasonItem_Purchase) ? QmUIMode::WindowShopSeasonOffInfo() : nullptr;
}

// Starts a season set from a clean state: no ticked items, select-all off and totals at zero, all
// reset before the window shows. A null set leaves the current one in place.
void QmUIWindowShopSeasonOffInfo::ShowSeasonOffInfo(const std::shared_ptr<SeasonOffShopInfo>& set) {
  if (!set) return;
  m_Set = set;
  SeasonSetId = set->SeasonSetId();
  SaleRate = set->SaleRate();
  SelectItemIdxList.clear();
  IsSelectAll = false;
  if (m_SelectAllToggle) m_SelectAllToggle->Set(false, false);
  if (rt::ui::UISprite* banner = m_IconSprite.Get()) {
    const Type_SetItemType kind = set->SetItemType();
    const std::string name = set->BannerResName();
    // Banners of these two kinds are looked up in the season shop atlas, with the fallback name if
    // the atlas or the sprite is missing. Other kinds keep the sprite's present atlas and use the
    // name unchecked.
    if (kind == Type_SetItemType::AVATAR || kind == Type_SetItemType::FUNITURE) {
      rt::ui::UIAtlas* atlas = UtilWidgetKitSeam()->FindAtlas(Type_AtlasType::SEASONSHOP);
      if (atlas) banner->SetAtlas(atlas);
      banner->SetSpriteName(atlas && atlas->GetSprite(name) ? name : kNoBanner);
    } else {
      banner->SetSpriteName(name);
    }
  }
  LayoutItemDatas.clear();
  if (QmUILayoutScrollView* layout = ShopSeasonOffItemLayout.Get()) {
    layout->ClearLayout(false);
    QmUILayoutScrollView::Records rows;
    const QmNetGameData* data = QmNetGameData::Get();
    // Without game data, or with an unknown set id, the list stays empty and the window opens with
    // no rows.
    if (auto items = data ? data->GetSeasonShopItemById(SeasonSetId) : std::nullopt)
      for (const DBC_SeasonShopSetItem* item : *items)
        if (item) rows.push_back(std::make_shared<QmUILayoutShopSeasonOffItemSlot::ItemSlotData>(item, SaleRate));
    auto laid = layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
    if (laid) LayoutItemDatas = std::move(*laid);
  }
  CDShopSeasonOffInfo* info = CDShopSeasonOffInfo::Get();
  info->SetSeasonOffInfo(set->Name(), set->Desc(), SaleRate);
  // Count and totals must agree with the selection emptied above, because UpdateSeasonOffBuyInfo
  // later adjusts them one item at a time.
  info->InitSeasonOffBuyInfo(0, 0, 0);
  SetContext(QmBorrowedContext(info));
  QmUIWindow::ShowWindow(this);
}

// Handles one row's tick: updates the selection, then the totals, then the select-all state.
void QmUIWindowShopSeasonOffInfo::OnToggleSeasonOffItem(bool selected, int32_t setItemIndex, int32_t fullPrice,
                                                         int32_t currentPrice) {
  if (selected) {
    SelectItemIdxList.push_back(setItemIndex);
  } else {
    // Removes each occurrence of the index, so an unticked item can't remain in the selection.
    SelectItemIdxList.erase(std::remove(SelectItemIdxList.begin(), SelectItemIdxList.end(), setItemIndex),
                            SelectItemIdxList.end());
  }
  CDShopSeasonOffInfo::Get()->UpdateSeasonOffBuyInfo(selected, fullPrice, currentPrice);
  // An empty list doesn't count as all selected. The loop reads IsToggle from the row records, so
  // a row has to store its new state before it signals. With three rows, ticking the third turns
  // select-all on, and unticking any of them turns it off again.
  bool every = !LayoutItemDatas.empty();
  for (const auto& item : LayoutItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutShopSeasonOffItemSlot::ItemSlotData>() : nullptr;
    if (data && !data->IsToggle) every = false;
  }
  // The select-all toggle follows the rows (and the purchase's all-flag with it).
  if (IsSelectAll != every) {
    IsSelectAll = every;
    if (m_SelectAllToggle) m_SelectAllToggle->Set(every, false);
  }
}

// Rebuilds the selection and totals from nothing, so rows ticked earlier aren't counted twice. Two
// rows with full prices 1000 and 500 and current prices 800 and 400 give a count of 2, 1500 in
// full and 1200 to pay.
void QmUIWindowShopSeasonOffInfo::OnToggleSelectAll() {
  IsSelectAll = !IsSelectAll;
  if (m_SelectAllToggle) m_SelectAllToggle->Set(IsSelectAll, false);
  SelectItemIdxList.clear();
  int64_t full = 0, current = 0;
  for (const auto& item : LayoutItemDatas) {
    auto data = item ? item->GetDrawData<QmUILayoutShopSeasonOffItemSlot::ItemSlotData>() : nullptr;
    if (!data) continue;
    // The record is marked for each row, drawn or not, so a row scrolled into view later can take
    // its state from it.
    data->IsToggle = IsSelectAll;
    if (!IsSelectAll || !data->m_SeasonShopSetItem) continue;
    SelectItemIdxList.push_back(data->m_SeasonShopSetItem->SetItemIndex());
    // An item without table data adds nothing to the full price, though its current price is still
    // counted below.
    full += data->m_ItemData ? data->m_ItemData->BuyPriceValue() : 0;
    current += data->CurrentPrice;
  }
  // The records are already up to date here; this pass passes the state on to the rows that exist
  // as widgets.
  if (QmUILayoutScrollView* layout = ShopSeasonOffItemLayout.Get())
    for (QmUILayoutShopSeasonOffItemSlot* row : layout->FindDrawItems<QmUILayoutShopSeasonOffItemSlot>(true, false))
      row->OnToggleSelectAll(IsSelectAll);
  if (IsSelectAll)
    CDShopSeasonOffInfo::Get()->InitSeasonOffBuyInfo(static_cast<int32_t>(SelectItemIdxList.size()), full, current);
  else
    CDShopSeasonOffInfo::Get()->InitSeasonOffBuyInfo(0, 0, 0);
}

void QmUIWindowShopSeasonOffInfo::OnButton_BuySelectItems() {
  if (SelectItemIdxList.empty()) {
    QmString::MsgBox(Ref_MessageBox::SeasonShop_CheckBox_Failed);
    return;
  }
  if (!DBC_PriceType::GetData(Ref_PriceType::CASH, false)) return;
  // The total the player is shown and confirms is the total sent.
  const int64_t price = CDShopSeasonOffInfo::Get()->CurrentPrice();
  CDProfile* profile = Profile();
  if (!profile || !profile->PaymentPrice(Ref_PriceType::CASH, price, true)) {
    // The tab is kept before the not-enough box opens, so the request is in place whatever the
    // player does in that box.
    CDShopWindowAsks::Get().KeepTab();
    QmUtil::ShowNotEnoughValueMsgBox(Ref_PriceType::CASH);
    return;
  }
  if (Open(m_PayAsk)) return;
  m_PayAsk = QmString::MsgBox(
      Ref_MessageBox::Cash_Pay_Ask,
      [self = rt::Ref<QmUIWindowShopSeasonOffInfo>(this), selection = SelectItemIdxList, price, seasonId = SeasonSetId,
       all = IsSelectAll](QmMsgBox&, QmMsgBoxAnswer answer) {
        // The selection, price, set id and all-flag were copied when the box opened, so later
        // ticks don't alter what was confirmed. The request uses only these copies and doesn't
        // need the window to exist.
        if (self) self->m_PayAsk.reset();
        if (answer != QmMsgBoxAnswer::OkYes) return;
        ZozazPlayManager::TPShopBuyInfo info;
        info.shopTabId = kSeasonOffTab;
        info.setId = seasonId;
        info.isSelectAll = all;
        info.setItemIndexList = selection;
        info.totalPrice = price;
        if (ZozazPlayManager* analytics = ZozazPlayManager::Instance()) analytics->AddZozazDictionary(info);
        QmRequest::Request("QmRequest._BuySeasonShopItems",
                           QmRequestShopStock::_BuySeasonShopItems(selection, price, seasonId, all));
      },
      {price, PriceName(Ref_PriceType::CASH)});
}

// One bought index, such as {42}, is looked up in the current season set to get that item's name.
// Several, none, or an index not found there leave the set's name, which is empty if no set was
// opened yet.
void QmUIWindowShopSeasonOffInfo::MsgBuySelectItem(const std::vector<int32_t>& bought) {
  std::string name = m_Set ? m_Set->Name() : std::string();
  if (bought.size() == 1) {
    const QmNetGameData* data = QmNetGameData::Get();
    if (auto items = data ? data->GetSeasonShopItemById(SeasonSetId) : std::nullopt)
      for (const DBC_SeasonShopSetItem* item : *items)
        if (item && item->SetItemIndex() == bought.front())
          if (const DBC_ItemData* row = DBC_ItemData::GetData(item->ItemId(), false)) name = row->Name();
  }
  QmString::MsgBox(Ref_MessageBox::Shop_Buy_Inven_Success, {}, {name});
}

void QmUIWindowShopSeasonOffInfo::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The set items toggled in its list.
  ListenWhileShown(QmUILayoutShopSeasonOffItemSlot::OnItemToggled().Connect(
      [this](bool selected, int32_t index, int32_t fullPrice, int32_t currentPrice) {
        OnToggleSeasonOffItem(selected, index, fullPrice, currentPrice);
      }));
}

void QmUIWindowShopSeasonOffInfo::OnHideBefore() { CloseOpenBox(m_PayAsk); }

// The set and its id are left in place, so MsgBuySelectItem can still find a name when the reply
// comes after hiding.
void QmUIWindowShopSeasonOffInfo::OnHideAfter() {
  if (QmUtil::IsExistModeNow({eQmUIMode::Shop_Main})) return;
  LayoutItemDatas.clear();
  SelectItemIdxList.clear();
  if (QmUILayoutScrollView* layout = ShopSeasonOffItemLayout.Get()) layout->ClearLayout(false);
}
