/*
 * Searches the product list by name, shows the matches and passes a picked item on to the
 * registration window. Typed text, a recent keyword and an item handed over by the request board
 * all go through OnButton_SearchProduct, which reads the text from the input field. It fills
 * ItemDatas, and UpdateLayoutScrollView then refreshes the keyword buttons and the result list
 * from it. Searches that find something are remembered, in one of two stores depending on the
 * network kind.
 */
#include "ui/windows/request/qm_ui_window_request_select.h"

#include <optional>
#include <algorithm>

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

#include "context/trade/cd_request_board_asks.h"
#include "context/trade/cd_market.h"
#include "context/trade/cd_request_windows.h"
#include "context/commerce/qm_trade_local_files.h"
#include "context/commerce/qm_trade_ports.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/ref_game_string.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "runtime/base/members.h"
#include "runtime/base/utf16.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_request_select_item_slot.h"
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"
#include "ui/windows/request/qm_ui_window_request_ready.h"

RT_RECORD(QmUIWindowRequestSelect, QmUIWindow, RT_FIELD(RequestSelectLayoutScrollView), RT_FIELD(m_SearchInput),
          RT_FIELD(m_SearchLabel), RT_FIELD(m_KeywordList))
QM_UI_WINDOW_REGISTER(WindowRequestSelect, Request_Select, QmUIWindowRequestSelect)

using namespace Quenmar::GameData;

#define QM_UI_REQUEST_SELECT_METHODS(X) X(OnButton_SearchProduct) X(OnButton_ShowKeywordWidget) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIRequestSelectMessages, QM_UI_REQUEST_SELECT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_REQUEST_SELECT_METHODS)

namespace {

// Decides which keyword store is used. RecentKeywords and RememberKeyword both ask it, so reading
// and writing stay on the same store.
bool IsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
std::string Prompt() { return QmString::Get(Ref_GameString::Market_BuyList_Keyword).value_or(std::string()); }

}  // namespace

bool QmRequestSelectNameMatches(const std::u16string& name, const std::u16string& text) {
  if (text.empty()) return false;
  if (text.size() >= 2) {
    // The name is tried as it stands first, then without spaces: "dsw" is found in "red sword"
    // only through "redsword".
    if (name.find(text) != std::u16string::npos) return true;
    std::u16string compact = name;
    std::erase(compact, u' ');
    return compact.find(text) != std::u16string::npos;
  }
  // Only the first occurrence is looked at. For "s", "big sword" matches, but "mask sword" does
  // not, because its first "s" lies inside a word.
  const size_t at = name.find(text[0]);
  if (at == std::u16string::npos) return false;
  if (at == 0) return true;
  // Position 0 has already returned, so at - 1 is valid here; the length test must come before
  // name[at + 1] is read.
  return at + 1 < name.size() && name[at - 1] == u' ' && name[at + 1] != u' ';
}

QmUIWindowRequestSelect::QmUIWindowRequestSelect() {
  RT_MESSAGE_METHODS(QmUIRequestSelectMessages, QM_UI_REQUEST_SELECT_METHODS);
}

QmUIWindowRequestSelect* QmUIWindowRequestSelect::Existing() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Request_Select) ? QmUIMode::WindowRequestSelect() : nullptr;
}

void QmUIWindowRequestSelect::ReadyOpen(const Quenmar::GameData::DBC_ItemData* item) {
  if (QmUIWindowRequestReady* ready = QmUIMode::WindowRequestReady()) ready->ShowRequestReadyWindow(item);
}

void QmUIWindowRequestSelect::Open() {
  if (QmUIWindowRequestSelect* select = QmUIMode::WindowRequestSelect()) select->ShowRequestSelectWindow();
}

// A list that was never set counts as empty, so callers need not tell the two apart.
std::vector<std::string> QmUIWindowRequestSelect::RecentKeywords() {
  if (IsLive()) return CDRequestSelect::Get()->RequestKeywordList.value_or(std::vector<std::string>{});
  return KeywordLocalInfo::Request().CurrentKeywordList.value_or(std::vector<std::string>{});
}

// Clears the field, the results and the search state before the UI mode begins, so nothing of an
// earlier search is shown. The results must be emptied before UpdateLayoutScrollView, which draws
// from them.
void QmUIWindowRequestSelect::ShowRequestSelectWindow() {
  if (m_SearchInput) m_SearchInput->SetValue("");
  if (m_SearchLabel) m_SearchLabel->SetText(Prompt());
  ItemDatas.clear();
  UpdateLayoutScrollView(true);
  CDRequestSelect* select = CDRequestSelect::Get();
  select->SetSearchInfo(eSearchInfoState::SearchReady);
  // The context points at the shared CDRequestSelect without owning it, so releasing the context
  // does not delete it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), select));
  QmUIMode::Begin(eQmUIMode::Request_Select, QmUIMode::useWindowTask);
  EventExecuteUpdateInfo();
}

void QmUIWindowRequestSelect::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  ListenWhileShown(QmUIMarketKeywordHandler::OnSearchRequest().Connect(
      [this](const std::string& keyword) { SearchRequestItemByKeyword(keyword); }));
  // A picked item opens its registration while the choice shows.
  ListenWhileShown(QmUILayoutRequestSelectItemSlot::OnPickItem().Connect(
      [](const Quenmar::GameData::DBC_ItemData* item) { ReadyOpen(item); }));
  ListenWhileShown(QmUILayoutSearchItemSlot::OnRequestPick().Connect(
      [](const Quenmar::GameData::DBC_ItemData* item) { ReadyOpen(item); }));
}

void QmUIWindowRequestSelect::OnShowAfter() {
  // The board opened for a wanted item hands it over once.
  const std::optional<const Quenmar::GameData::DBC_ItemData*> wanted = CDRequestBoardAsks::Get().TakeWantedItem();
  // An empty optional means that no item was handed over. The pointer inside may itself be null,
  // which is why it is tested again before its name is read.
  if (!wanted) return;
  const Quenmar::GameData::DBC_ItemData* item = *wanted;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  // The limit check only holds back the registration window; the search for the item's name below
  // runs either way.
  if (!(mgr && mgr->IsCheckLimitOption(eQmWindowType::Request_Ready, true))) ReadyOpen(item);
  if (item && m_SearchInput) {
    m_SearchInput->SetValue(item->Name());
    OnButton_SearchProduct();
  }
}

void QmUIWindowRequestSelect::OnHideAfter() {
  if (RequestSelectLayoutScrollView) RequestSelectLayoutScrollView->ClearLayout(false);
}

// The keyword goes through the input field because the search takes its text from there, so the
// field also shows what was searched.
void QmUIWindowRequestSelect::SearchRequestItemByKeyword(const std::string& keyword) {
  if (m_SearchInput) m_SearchInput->SetValue(keyword);
  OnButton_SearchProduct();
}

void QmUIWindowRequestSelect::RememberKeyword(const std::string& keyword) {
  if (!IsLive()) {
    KeywordLocalInfo::AddRequestKeyword(keyword);
    return;
  }
  CDRequestSelect* select = CDRequestSelect::Get();
  // Nothing is sent when AddKeyword returns false. Otherwise the whole list goes out as one string
  // with a bar after each word, as in "sword|bow|".
  if (!select->AddKeyword(keyword)) return;
  std::string joined;
  for (const std::string& k : select->RequestKeywordList.value_or(std::vector<std::string>{})) joined += k + "|";
  const std::string userId = QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string();
  TradeRequestsSeam()->SetEtcData(eEtcDataType::RequestKeyword, userId, joined);
}

void QmUIWindowRequestSelect::OnButton_SearchProduct() {
  if (!m_SearchInput) return;
  // A negative limit is raised to 0 before the cast, since it would otherwise become a huge
  // unsigned number. A limit of 0 finds nothing and ends as a failed search.
  const size_t limit = static_cast<size_t>(std::max(0, QmServerConstants::Get()->MARKET_ITEM_LIMIT()));
  const std::string text = m_SearchInput->value();
  CurrentSearchValue = text;
  // Empty text stops here, before the results or the remembered keywords are touched.
  if (text.empty()) {
    m_SearchInput->SetValue(Prompt());
    return;
  }
  // Both sides are compared as UTF-16, so a letter such as "é" counts as one unit. In UTF-8 it has
  // two bytes and would miss the one-character rule.
  const std::u16string wanted = rt::ToUtf16(text);
  std::vector<const DBC_ItemData*> matches;
  for (const DBC_ItemData* item : QmNetGameData::Get()->GetProductItemDataList()) {
    // The limit cuts the list before the sort. With a limit of 2 and matches whose sort indexes
    // are 30, 20 and 10 in list order, the result is 20, 30.
    if (matches.size() >= limit) break;
    if (item && QmRequestSelectNameMatches(rt::ToUtf16(item->Name()), wanted)) matches.push_back(item);
  }
  CDRequestSelect* select = CDRequestSelect::Get();
  ItemDatas.clear();
  if (matches.empty()) {
    select->SetSearchInfo(eSearchInfoState::SearchFail);
  } else {
    // The keyword is stored before the layout update below, so the keyword buttons already include
    // it.
    RememberKeyword(text);
    // The stable sort leaves items with equal sort indexes in product list order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const DBC_ItemData* a, const DBC_ItemData* b) { return a->SortIndex() < b->SortIndex(); });
    select->SetIsShowKeywordWidget(false);
    select->SetSearchInfo(eSearchInfoState::SearchSuccess);
    for (const DBC_ItemData* item : matches)
      ItemDatas.push_back(std::make_shared<QmUILayoutSearchItemSlot::ItemData>(item->ItemId(), eSearchUIType::RequestSelect));
  }
  UpdateLayoutScrollView(false);
}

void QmUIWindowRequestSelect::UpdateLayoutScrollView(bool IsShowKeyword) {
  SettingKeywordList(IsShowKeyword);
  if (RequestSelectLayoutScrollView)
    RequestSelectLayoutScrollView->AutoSettingLayout(false, static_cast<int>(ItemDatas.size()), &ItemDatas);
}

// The keyword widget shows only when asked for and when there is a keyword. With three keywords
// and six buttons, the first three are filled and the rest switched off; keywords beyond the last
// button are not shown.
void QmUIWindowRequestSelect::SettingKeywordList(bool IsShowKeyword) {
  const std::vector<std::string> keywords = RecentKeywords();
  CDRequestSelect::Get()->SetIsShowKeywordWidget(IsShowKeyword && !keywords.empty());
  for (size_t i = 0; i < m_KeywordList.size(); ++i) {
    QmUIMarketKeywordHandler* button = m_KeywordList[i].Get();
    if (!button) continue;
    button->GetGameObject()->SetActive(i < keywords.size());
    if (i < keywords.size() && button->KeywordLabel) button->KeywordLabel->SetText(keywords[i]);
  }
  EventExecuteUpdateInfo();
}

void QmUIWindowRequestSelect::OnButton_ShowKeywordWidget() {
  // The results are dropped so that the list is empty while the keywords show.
  ItemDatas.clear();
  UpdateLayoutScrollView(true);
}

void QmUIWindowRequestSelect::OnButton_Close() {
  // Both modes are ended in one call, so closing the choice leaves the Request mode as well.
  QmUIMode::EndList(QmUIMode::useWindowTask, {eQmUIMode::Request_Select, eQmUIMode::Request});
}
