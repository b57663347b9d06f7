/*
 * Runs the player's market stall window with its sell tab and its purchase tab. The state lives in
 * CDMarket; the window turns it into row records and then lays those out, so a change must rebuild
 * the records before the layout. OnShowBefore connects to the model's signals, OnShowAfter picks
 * the tab and either draws at once or requests the own sales, and OnHideAfter drops the rows when
 * the market mode has ended. A search matches names locally, sends the found ids, and lists the
 * summaries that CDMarket later holds. A sale push changes CDMarket first and the window second,
 * if there is one.
 */
#include "ui/windows/market/qm_ui_window_market.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <algorithm>
#include <utility>

#include "context/trade/cd_market_window_asks.h"
#include "context/field/qm_field_world.h"
#include "context/hud/cd_hud_display.h"
#include "context/trade/cd_market.h"
#include "foundation/ui_services/qm_util_modes.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "network/messages/market_messages.h"
#include "network/messages/shared_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_market.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_market_product_slot.h"
#include "ui/slots/economy/qm_ui_layout_market_slot.h"
#include "ui/slots/common/qm_slot_record.h"
#include "ui/windows/market/qm_ui_window_market_search.h"
#include "ui/windows/market/qm_ui_window_market_sell.h"
#include "ui/windows/market/qm_ui_window_market_stalls.h"
#include "ui_base/framework/qm_borrowed_context.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowMarket, QmUIWindow, RT_FIELD(m_SellTabRoot), RT_FIELD(m_PurchaseTabRoot), RT_FIELD(MarketSellLayoutScrollView), RT_FIELD(MarketPurchaseLayoutScrollView),
          RT_FIELD(m_SearchInput), RT_FIELD(m_SearchLabel), RT_FIELD(m_CommisionRateMessageLabel),
          RT_FIELD(m_KeywordAlign))
QM_UI_WINDOW_REGISTER(WindowMarketMain, Market_Main, QmUIWindowMarket)

#define QM_UI_MARKET_METHODS(X) X(OnToggle_MarketTab) X(OnButton_SearchProduct) X(OnButton_ShowKeywordWidget) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIMarketMessages, QM_UI_MARKET_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_MARKET_METHODS)

namespace {

using SellRow = QmUILayoutMarketSlot::MarketSlotData;
using ProductRow = QmUILayoutMarketProductSlot::ProductSlotData;

// A missing scroll view or a layout without a result gives an empty list, so callers assign the
// return value unchecked and the former items are dropped in each case.
QmUIWindowMarket::Items LayOut(QmUILayoutScrollView* layout, const QmUIWindowMarket::Records& rows) {
  if (!layout) return {};
  std::optional<QmUIWindowMarket::Items> items = layout->AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  return items ? std::move(*items) : QmUIWindowMarket::Items{};
}

// A text that cannot be found becomes an empty string, so labels can take the result directly.
std::string GameString(Ref_GameString id, QmStringArgs args = {}) { return QmString::Get(id, std::move(args)).value_or(""); }

// The object manager is tested first; while there is none, the answer is that no friend's home is
// being visited.
bool IsFriendHome() {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  return world.HasObjectManager() && world.IsFriendHome();
}

// Removes the plain space character and no other white space: "Iron Sword" becomes "IronSword".
std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

}  // namespace

QmUIWindowMarket::QmUIWindowMarket() {
  RT_MESSAGE_METHODS(QmUIMarketMessages, QM_UI_MARKET_METHODS);
  // The search's empty result reaches the market the window manager holds.
  noSalesFound_ = CDMarketWindowAsks::Get().OnNoSalesFound().Connect([this](int32_t itemId) {
    // This connection is made in the constructor and not with ListenWhileShown, so the count also
    // drops to 0 while the search window covers this one. The comparison makes an instance that
    // the manager does not hold ignore the signal.
    if (Existing() == this) SetCountSearchSlotByItemId(itemId, 0);
  });
}

// The manager is asked before the getter is used, so a caller that just wants to refresh gets null
// instead of a window it did not mean to open.
QmUIWindowMarket* QmUIWindowMarket::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Market_Main) ? QmUIMode::WindowMarketMain() : nullptr;
}

void QmUIWindowMarket::OnAwakeUI() {
  // The constant is a fraction and the text takes a percentage: a rate of 0.05 is handed over as
  // 5.
  if (m_CommisionRateMessageLabel)
    m_CommisionRateMessageLabel->SetText(GameString(Ref_GameString::Market_SellList_Commision,
                                                    {QmServerConstants::Get()->MARKET_COMMISION_RATE() * 100.0f}));
}

// The signals are connected here, ahead of OnShowAfter, so that the answer to a request sent there
// finds its listener.
void QmUIWindowMarket::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  CDMarket* market = CDMarket::Get();
  // Changed own sales go through the whole of ShowMarketWindow, which also makes the sell tab
  // current. Changed slots, just below, rebuild the rows and leave the current tab as it is.
  ListenWhileShown(market->OnMySalesChanged().Connect([this] { ShowMarketWindow(); }));
  ListenWhileShown(market->OnSlotsChanged().Connect([this] {
    SetMarketMyList();
    UpdateLayoutScrollView(false);
  }));
  ListenWhileShown(market->OnSearchListed().Connect([this] { ShowSearchAnswer(); }));
  ListenWhileShown(market->OnGoldCollected().Connect([this](int64_t gain, int64_t total) { PlayRewardGold(gain, total); }));
  ListenWhileShown(QmUIMarketKeywordHandler::OnSearchMarket().Connect(
      [this](const std::string& keyword) { SearchMarketItemByKeyword(keyword); }));
  // The rows' taps while the market shows them.
  ListenWhileShown(QmUILayoutMarketSlot::OnOwnSaleTapped().Connect([](const std::shared_ptr<UserMarketSale>& sale) {
    if (QmUIWindowMarketProductDetail* detail = QmUIMode::WindowMarketProductDetail())
      detail->ShowMarketProductDetailWindow(sale);
  }));
  // Remembers where the tapped row stands, because the gold arrives later through OnGoldCollected
  // and PlayRewardGold starts the fly-out from this point.
  ListenWhileShown(QmUILayoutMarketSlot::OnCollectFrom().Connect([this](rt::Vector3 at) { RewardGoldPosition = at; }));
  ListenWhileShown(QmUILayoutMarketSlot::OnSignUp().Connect([] {
    if (QmUIWindowMarketSelect* select = QmUIMode::WindowMarketSelect()) select->ShowMarketSelectWindow();
  }));
  // The minimum goes into the shared CDMarketSearch, from which the search window later sets its
  // toggles; the row's own count goes to the search window itself.
  ListenWhileShown(QmUILayoutMarketProductSlot::OnSearchCounts().Connect([](int32_t minCount, int32_t count) {
    CDMarketSearch::Get()->CurrentMinSearchCount = minCount;
    if (QmUIWindowMarketSearch* search = QmUIMode::WindowMarketSearch()) search->CurrentSearchCount = count;
  }));
}

void QmUIWindowMarket::OnShowAfter() {
  if (IsOpenGetItem) {
    // The where-to-get opening has laid out and searched already; its answer may have come
    // before the window listened.
    IsOpenGetItem = false;
    ShowSearchAnswer();
    return;
  }
  // The flag on the registration window says that the player came from there to search, so the
  // purchase tab's button is the one switched on.
  const QmUIWindowMarketReady* ready = QmUIWindowMarketReady::Existing();
  const bool fromSearch = ready && ready->IsMoveMarketSearch;
  SetMarketToggleButton(fromSearch ? eMarketTabType::ProductPurchase : eMarketTabType::ProductSell, true);
  CDMarket* market = CDMarket::Get();
  // Draws straight from CDMarket when an opening was already announced through IsOpenMarket or
  // when no own sales are held. Otherwise the own list is requested first and OnMySalesChanged
  // brings the window up to date.
  if (market->IsOpenMarket || market->GetOrvikMySales().empty()) {
    ShowMarketWindow();
    return;
  }
  QmRequest::Request("QmRequest._Get_Market_MyList", QmRequestMarket::_Get_Market_MyList());
}

// The current tab is set before the layout call, because UpdateLayoutScrollView decides by it
// which list to draw. Clearing IsOpenMarket uses up the announced opening, so the next showing
// judges anew.
void QmUIWindowMarket::ShowMarketWindow() {
  CDMarket* market = CDMarket::Get();
  market->IsOpenMarket = false;
  m_CurrentTabType = eMarketTabType::ProductSell;
  SetMarketMyList();
  UpdateLayoutScrollView(false);
  market->SetSearchInfo(eSearchInfoState::SearchReady);
  SetContext(QmBorrowedContext(market));
  market->CheckChangeAnimObject(nullptr);
  EventExecuteUpdateInfo();
  QmUIMode::Begin(eQmUIMode::Market, QmUIMode::useWindowTask);
}

// Opens the purchase tab with a search for one item already under way. IsOpenGetItem must be set
// before the mode begins, so that OnShowAfter takes its short path and does not switch back to the
// sell tab. The item's name goes in after UpdateLayoutScrollView, which empties the input; set
// earlier, the name would be lost and the search would find an empty field.
void QmUIWindowMarket::ShowMarketWindowByGetItem(const DBC_ItemData& item) {
  CDMarket::Get()->IsOpenMarket = false;
  IsOpenGetItem = true;
  m_CurrentTabType = eMarketTabType::ProductPurchase;
  SetMarketMyList();
  SetMarketToggleButton(eMarketTabType::ProductPurchase, true);
  UpdateLayoutScrollView(false);
  SetContext(QmBorrowedContext(CDMarket::Get()));
  EventExecuteUpdateInfo();
  QmUIMode::Begin(eQmUIMode::Market, QmUIMode::useWindowTask);
  CDMarket::Get()->SetSearchSummaries({});  // an earlier search's answer is not this one's
  if (m_SearchInput) m_SearchInput->SetValue(std::string(item.Name()));
  OnButton_SearchProduct();
}

// Builds the records without drawing them; the caller lays them out. The order is free slots, own
// sales, then the slot still to be bought: 2 free slots, 3 sales and a possible extra slot give 6
// rows. The list is cleared first, so repeated calls do not pile up rows.
void QmUIWindowMarket::SetMarketMyList() {
  const CDMarket* market = CDMarket::Get();
  ProductItemDatas.clear();
  for (int32_t i = 0; i < market->GetEmptyMyMarketSlot(); ++i)
    ProductItemDatas.push_back(std::make_shared<SellRow>(eMarketSlotState::SignUp));
  for (const auto& sale : market->GetOrvikMySales())
    if (sale) ProductItemDatas.push_back(std::make_shared<SellRow>(sale));
  if (market->IsPossibleAddSlot) ProductItemDatas.push_back(std::make_shared<SellRow>(eMarketSlotState::AddSlot));
}

void QmUIWindowMarket::LayOutSellList() { ProductItems = LayOut(MarketSellLayoutScrollView.Get(), ProductItemDatas); }

// Lays out the current tab. On the purchase tab this is a full reset of the search: text, state
// and found rows go, so whoever wants to show results must fill them in afterwards. IsShowKeyword
// matters on that tab alone, since the sell tab hides the keyword widget whatever is passed.
void QmUIWindowMarket::UpdateLayoutScrollView(bool IsShowKeyword) {
  CDMarket* market = CDMarket::Get();
  if (m_CurrentTabType == eMarketTabType::ProductPurchase) {
    // The hint shows through the input's label while its value is empty.
    if (m_SearchInput) m_SearchInput->SetValue("");
    if (m_SearchLabel) m_SearchLabel->SetText(GameString(Ref_GameString::Market_BuyList_Keyword));
    market->SetSearchInfo(eSearchInfoState::SearchReady);
    SearchItemDatas.clear();
    SettingPurchaseScrollView();
    SettingKeywordList(IsShowKeyword);
    return;
  }
  LayOutSellList();
  market->SetIsShowKeywordWidget(false);
}

// Switches the buttons and the tab roots and nothing else; the current tab type and the rows are
// left to the caller. Handlers on inactive objects are included, so a hidden button is also
// brought to the right state.
void QmUIWindowMarket::SetMarketToggleButton(eMarketTabType MarketTabType, bool instants) {
  for (QmUIMarketTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUIMarketTabHandler>(true)) {
    rt::ui::UIToggle* toggle = handler->GetGameObject()->GetComponent<rt::ui::UIToggle>();
    // The tween setting is borrowed for this one Set and put back, so later taps animate as the
    // toggle was set up to.
    if (!toggle) continue;
    // Switched without their change lists: the caller lays the tab out once.
    const bool instant = toggle->instantTween;
    toggle->instantTween = instants;
    toggle->Set(handler->m_TabType == MarketTabType, false);
    toggle->instantTween = instant;
  }
  if (m_SellTabRoot) m_SellTabRoot->SetActive(MarketTabType == eMarketTabType::ProductSell);
  if (m_PurchaseTabRoot) m_PurchaseTabRoot->SetActive(MarketTabType == eMarketTabType::ProductPurchase);
  RealignKeywords();
}

// A toggle that reports going off is ignored; otherwise the tab being left could select itself
// again.
void QmUIWindowMarket::OnToggle_MarketTab() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  if (!toggle || !toggle->value()) return;
  if (auto* handler = toggle->GetGameObject()->GetComponent<QmUIMarketTabHandler>())
    UpdateRequestSelectTabByType(handler->m_TabType);
}

// Tapping the tab that is already current must do nothing, because laying out the purchase tab
// again would wipe the typed text and the results. Changes before the window is fully shown are
// ignored too.
void QmUIWindowMarket::UpdateRequestSelectTabByType(eMarketTabType tabType) {
  if (CurUIState() != UIState::Show || tabType == m_CurrentTabType) return;
  m_CurrentTabType = tabType;
  SetMarketToggleButton(tabType, false);
  UpdateLayoutScrollView(true);
}

// Inactive buttons are included on purpose: SettingKeywordList switches unused ones off and has to
// find them again when the list grows.
std::vector<QmUIMarketKeywordHandler*> QmUIWindowMarket::KeywordButtons() const {
  if (!m_KeywordAlign) return {};
  return m_KeywordAlign->GetGameObject()->GetComponentsInChildren<QmUIMarketKeywordHandler>(true);
}

void QmUIWindowMarket::RealignKeywords() {
  if (m_KeywordAlign) m_KeywordAlign->ReAlign();
}

// Keywords fill the buttons from the first on. With 3 keywords and 5 buttons, the last 2 are
// switched off; with 7 keywords, the last 2 words find no button. The align runs at the end, once
// it is settled which buttons are active.
void QmUIWindowMarket::SettingKeywordList(bool IsShow) {
  CDMarket* market = CDMarket::Get();
  const std::vector<std::string> keywords = market->MarketKeywordList.value_or(std::vector<std::string>{});
  market->SetIsShowKeywordWidget(IsShow && !keywords.empty());
  const std::vector<QmUIMarketKeywordHandler*> buttons = KeywordButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool used = i < keywords.size();
    buttons[i]->GetGameObject()->SetActive(used);
    if (used && buttons[i]->KeywordLabel) buttons[i]->KeywordLabel->SetText(keywords[i]);
  }
  RealignKeywords();
}

// The word is put into the input first because the search reads its text from there, so a tapped
// keyword acts just like a typed one.
void QmUIWindowMarket::SearchMarketItemByKeyword(const std::string& keyword) {
  if (m_SearchInput) m_SearchInput->SetValue(keyword);
  OnButton_SearchProduct();
}

void QmUIWindowMarket::OnButton_ShowKeywordWidget() { UpdateLayoutScrollView(true); }

// Compares UTF-16 units, with case respected. Two or more units match anywhere in the name, or in
// the name without its spaces: "nSw" is not in "Iron Sword" but is in "IronSword". The second try
// is needed because the typed text has already lost its spaces.
bool QmUIWindowMarket::IsMatchName(const std::u16string& name, const std::u16string& search) {
  // Text made of spaces alone arrives here empty; it must match nothing, not the whole catalogue.
  if (search.empty()) return false;
  if (search.size() >= 2) {
    if (name.find(search) != std::u16string::npos) return true;
    std::u16string compact = name;
    compact.erase(std::remove(compact.begin(), compact.end(), u' '), compact.end());
    return compact.find(search) != std::u16string::npos;
  }
  // One character: only where it begins the name or a later word (its first occurrence only).
  const size_t p = name.find(search);
  // Worked through for "Iron Sword": "I" stands at 0 and matches, "S" stands at 5 after a space
  // and before "w" and matches, "r" stands at 1 after "I" and does not.
  if (p == std::u16string::npos) return false;
  if (p == 0) return true;
  // Keeps the look at the next character inside the name. It also means that a one-letter last
  // word is not matched: "B" in "Potion B" fails here.
  if (p + 1 >= name.size()) return false;
  return name[p - 1] == u' ' && name[p + 1] != u' ';
}

// The limit is applied while walking the product list, before the sort. With a limit of 2 and
// matches whose sort indexes are 9, 5 and 1, the first two are kept and returned as 5, 9; the
// third is not reached. Equal indexes keep the list's order, and a limit of 0 or less gives no
// ids.
std::vector<int32_t> QmUIWindowMarket::FindProductItems(const std::string& searchValue, int32_t limit) {
  const std::u16string search = rt::ToUtf16(searchValue);
  std::vector<const DBC_ItemData*> matches;
  for (const DBC_ItemData* row : QmNetGameData::Get()->GetProductItemDataList()) {
    if (static_cast<int32_t>(matches.size()) >= limit) break;
    if (row && IsMatchName(rt::ToUtf16(std::string(row->Name())), search)) matches.push_back(row);
  }
  std::stable_sort(matches.begin(), matches.end(),
                   [](const DBC_ItemData* a, const DBC_ItemData* b) { return a->SortIndex() < b->SortIndex(); });
  std::vector<int32_t> ids;
  for (const DBC_ItemData* row : matches) ids.push_back(row->ItemId());
  return ids;
}

void QmUIWindowMarket::OnButton_SearchProduct() {
  if (!m_SearchInput) return;
  const int32_t limit = QmServerConstants::Get()->MARKET_ITEM_LIMIT();
  CurrentSearchValue = m_SearchInput->value();
  // An empty field brings the hint back and leaves earlier results standing.
  if (CurrentSearchValue.empty()) {
    if (m_SearchLabel) m_SearchLabel->SetText(GameString(Ref_GameString::Market_BuyList_Keyword));
    return;
  }
  CurrentSearchValue = WithoutSpaces(CurrentSearchValue);
  CDMarket* market = CDMarket::Get();
  std::vector<int32_t> ids = FindProductItems(CurrentSearchValue, limit);
  // With no local match no request is sent; the failed state and an empty list are shown at once.
  if (ids.empty()) {
    market->SetSearchInfo(eSearchInfoState::SearchFail);
    SearchItemDatas.clear();
    SettingPurchaseScrollView();
    return;
  }
  market->SetIsShowKeywordWidget(false);
  QmRequest::Request("QmRequest._Market_Product_List", QmRequestMarket::_Market_Product_List(std::move(ids), CurrentSearchValue));
}

// Fills the records only and skips null summaries; SettingPurchaseScrollView has to follow before
// the rows are seen.
void QmUIWindowMarket::SetMarketSearchList(const std::vector<std::shared_ptr<SaleSummaryInfo>>& summarys) {
  SearchItemDatas.clear();
  for (const auto& summary : summarys)
    if (summary) SearchItemDatas.push_back(std::make_shared<ProductRow>(summary->itemId, summary->saleCount));
  RealignKeywords();
}

void QmUIWindowMarket::ShowSearchAnswer() {
  SetMarketSearchList(CDMarket::Get()->SearchSummaries);
  SettingPurchaseScrollView();
}

void QmUIWindowMarket::SettingPurchaseScrollView() {
  SearchItems = LayOut(MarketPurchaseLayoutScrollView.Get(), SearchItemDatas);
}

// Changes the count in two places: in the records, so that a later drawing keeps it, and in the
// slots drawn now, so that it is seen at once. Slots whose record is of another type or item are
// left alone.
void QmUIWindowMarket::SetCountSearchSlotByItemId(int32_t ItemId, int32_t Count) {
  QmUILayoutScrollView* layout = MarketPurchaseLayoutScrollView.Get();
  if (!layout || SearchItemDatas.empty()) return;
  for (const auto& record : SearchItemDatas)
    if (auto* row = dynamic_cast<ProductRow*>(record.get()); row && row->ItemId == ItemId) row->SearchCount = Count;
  for (QmUILayoutMarketProductSlot* slot : layout->FindDrawItems<QmUILayoutMarketProductSlot>(true, true))
    if (auto row = QmSlotRecord::Exact<ProductRow>(*slot); row && row->ItemId == ItemId) slot->UpdateSearchCount(Count);
}

void QmUIWindowMarket::UpdateByMarketPush(const std::string& saleid, const std::string& buyerid,
                                          const std::string& buyer_nickName, const std::string& buyer_profileUrl) {
  QmMarketApplySalePush(saleid, buyerid, buyer_nickName, buyer_profileUrl);
}

// Marks one of the own sales as bought. A sale id that is not in the own list ends the call with
// nothing changed. The sale is shared by pointer, so writing to it changes the entry in CDMarket's
// list as well, and this happens even without a window.
void QmMarketApplySalePush(const std::string& saleId, const std::string& buyerId, const std::string& nickName,
                           const std::string& profileUrl) {
  CDMarket* market = CDMarket::Get();
  std::shared_ptr<UserMarketSale> sold;
  for (const auto& sale : market->GetOrvikMySales())
    if (sale && sale->saleId.value_or("") == saleId) sold = sale;
  if (!sold) return;
  sold->state = 2;
  sold->buyerId = buyerId;
  market->AddSellerInfo(buyerId, nickName, profileUrl);
  // A visited home shows the friend's stall: the own list waits for the next showing.
  if (IsFriendHome()) return;
  if (QmUIWindowMarket* window = QmUIWindowMarket::Existing()) {
    // Lays out the sell list directly and not through UpdateLayoutScrollView, which on the
    // purchase tab would erase a search the player is in the middle of.
    window->SetMarketMyList();
    window->LayOutSellList();
  }
  market->CheckChangeAnimObject(nullptr);
}

// SettingBegin and SettingEnd must stay paired, so the end call also runs when there is no fly-out
// manager and nothing is played.
void QmUIWindowMarket::PlayRewardGold(int64_t value, int64_t total) {
  QmUIPanelResultObjMgr* flyouts = QmUIPanelResultObjMgr::Get();
  CDHudDisplay::SettingBegin(Ref_RewardType::GOLD);
  if (flyouts) {
    int32_t index = 0;
    flyouts->AddPrice(Ref_PriceType::GOLD, value, total, index, false, RewardGoldPosition);
  }
  CDHudDisplay::SettingEnd();
}

// The records are cleared along with the drawn items whatever withDrawData says, so the next
// showing has to build them again.
void QmUIWindowMarket::ClearLayoutScrollView(bool withDrawData) {
  if (MarketSellLayoutScrollView) MarketSellLayoutScrollView->ClearLayout(withDrawData);
  if (MarketPurchaseLayoutScrollView) MarketPurchaseLayoutScrollView->ClearLayout(withDrawData);
  ProductItemDatas.clear();
  ProductItems.clear();
  SearchItemDatas.clear();
  SearchItems.clear();
}

// Ends the whole mode rather than closing this window alone; OnHideAfter can then tell a real
// close from being covered.
void QmUIWindowMarket::OnButton_Close() { QmUIMode::End(eQmUIMode::Market, QmUIMode::useWindowTask); }

void QmUIWindowMarket::OnHideAfter() {
  // Covered by the select, sell or search windows of the mode: the lists stay.
  if (QmUtil::IsExistModeNow({eQmUIMode::Market})) return;
  ClearLayoutScrollView(false);
}
