/*
 * Runs one search tab: text from the input box or from a recent keyword button goes through
 * OnSubmit to ShowSearchProductWindow, which filters the item table, fills the scroll list and
 * sets the search state in CDGuidebookMain. Only a search with hits stores its keyword through
 * BookKeywordLocalInfo, after which the buttons are relabelled. Emptying the box or turning the
 * tab on returns it to SearchReady with the recent keywords shown. The active component is held in
 * a static reference that Awake and init set and that OnDestroy or the UI reset drops.
 */
#include "ui/windows/guidebook/qm_collection_search_manager.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_util_content.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_search_item_slot.h"
#include "ui/windows/guidebook/book_keyword_local_info.h"

using Quenmar::GameData::DBC_ItemData;
using SearchState = CDGuidebookMain::eSearchInfoState;

RT_ROOT_RECORD(QmCollectionSearchManager, RT_FIELD(InputBox_itemsearch), RT_FIELD(Btn_search), RT_FIELD(ParentRect),
               RT_FIELD(SearchLayoutScrollView), RT_FIELD(m_KeywordList), RT_FIELD(m_KeywordAlign))
RT_COMPONENT(QmCollectionSearchManager)

#define QM_COLLECTION_SEARCH_METHODS(X) X(init) X(OnSubmit) X(OnChangeSearchInput) X(ResetInput) X(ReAlign)
RT_MESSAGE_NAMES(QmCollectionSearchMessages, QM_COLLECTION_SEARCH_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_COLLECTION_SEARCH_METHODS)

namespace {

constexpr float kReAlignDelay = 0.02f;

// A function-local static is built on its first use, so it does not depend on the initialisation
// order of other files.
rt::Ref<QmCollectionSearchManager>& Instance() {
  static rt::Ref<QmCollectionSearchManager> instance;
  return instance;
}

}  // namespace

// The static outlives a reset, so it is emptied here; Get then returns null until Awake or init
// registers a component again.
RT_GLOBAL_RESET(kQmResetStageUi, "QmCollectionSearchManager", [] { Instance() = nullptr; })

QmCollectionSearchManager::QmCollectionSearchManager() {
  RT_MESSAGE_METHODS(QmCollectionSearchMessages, QM_COLLECTION_SEARCH_METHODS);
}

QmCollectionSearchManager* QmCollectionSearchManager::Get() { return Instance().Get(); }

void QmCollectionSearchManager::Awake() {
  Instance() = rt::Ref<QmCollectionSearchManager>(this);
  // The name must equal the string that SettingKeywordList passes to Invoke, since the delayed
  // call is looked up by it.
  RegisterInvokable("ReAlign", [this] { ReAlign(); });
  m_KeywordSearch = QmUIMarketKeywordHandler::OnSearchBook().Connect(
      [this](const std::string& keyword) { SearchItemByKeyword(keyword); });
}

void QmCollectionSearchManager::OnDestroy() {
  // Clears the reference only if it still points here, so destroying an old tab leaves a newer one
  // registered.
  if (Instance().Get() == this) Instance() = nullptr;
}

void QmCollectionSearchManager::init() {
  Instance() = rt::Ref<QmCollectionSearchManager>(this);
  if (CDUser* me = ClientData::MyUser()) me->SetGuideBookNewIconShow(false);
  CDGuidebookMain::Get()->SetSearchInfo(SearchState::SearchReady);
  if (rt::ui::UIInput* input = InputBox_itemsearch.Get()) input->SetValue("");
  ClearResults();
  SettingKeywordList(true);
}

// Turning the tab off only hides the keyword widget. The text and results stay until it is turned
// on again, when init clears them.
void QmCollectionSearchManager::OnToggleChange(const rt::ui::UIToggle* toggle) {
  if (!toggle) return;
  if (toggle->value()) init();
  else CDGuidebookMain::Get()->SetIsShowKeywordWidget(false);
}

void QmCollectionSearchManager::OnSubmit() {
  if (rt::ui::UIInput* input = InputBox_itemsearch.Get()) ShowSearchProductWindow(input->value());
}

// Reacts only once the box is empty. While text is being typed the former results stay, because a
// search starts from OnSubmit and not from typing.
void QmCollectionSearchManager::OnChangeInput(const rt::ui::UIInput* input) {
  if (!input || !input->value().empty()) return;
  ClearResults();
  CDGuidebookMain::Get()->SetSearchInfo(SearchState::SearchReady);
  SettingKeywordList(true);
}

void QmCollectionSearchManager::OnChangeSearchInput() { OnChangeInput(InputBox_itemsearch.Get()); }

void QmCollectionSearchManager::SearchItemByKeyword(const std::string& keyword) {
  rt::ui::UIInput* input = InputBox_itemsearch.Get();
  if (!input) return;
  // The keyword goes into the box first because OnSubmit reads its text from there; the box then
  // also shows what was searched.
  input->SetValue(keyword);
  OnSubmit();
}

void QmCollectionSearchManager::ResetInput() { init(); }

void QmCollectionSearchManager::ReAlign() {
  if (QmUIChildWidgetAlign* align = m_KeywordAlign.Get()) align->ReAlign();
}

// isShow decides only whether the widget is visible; the buttons are relabelled either way. With 3
// stored keywords and 10 buttons, buttons 0 to 2 are active and 3 to 9 are switched off. An empty
// record keeps the widget hidden even when isShow is true.
void QmCollectionSearchManager::SettingKeywordList(bool isShow) {
  const std::vector<std::string> none;
  const auto& stored = BookKeywordLocalInfo::BookKeywordLocal().CurrentKeywordList;
  const std::vector<std::string>& keywords = stored ? *stored : none;
  CDGuidebookMain::Get()->SetIsShowKeywordWidget(isShow && !keywords.empty());
  for (size_t i = 0; i < m_KeywordList.size(); ++i) {
    QmUIMarketKeywordHandler* button = m_KeywordList[i].Get();
    if (!button) continue;
    const bool used = i < keywords.size();
    button->GetGameObject()->SetActive(used);
    if (used && button->KeywordLabel) button->KeywordLabel->SetText(keywords[i]);
  }
  // The alignment runs a moment later, after the loop has switched the buttons on and off.
  Invoke("ReAlign", kReAlignDelay);
}

std::vector<const DBC_ItemData*> QmCollectionSearchManager::FindBookItems(const std::string& text) {
  std::vector<const DBC_ItemData*> found;
  // find("") matches at position 0 of every name, so empty text is turned away here instead of
  // listing the whole book.
  const DBC_ItemData::List* all = text.empty() ? nullptr : DBC_ItemData::GetAll();
  if (!all) return found;
  // A byte search of UTF-8 finds exactly the code-point substrings.
  for (const DBC_ItemData* item : *all)
    if (item && item->BookIsShow() && QmUtil::IsDBCShow(item->IsShow(), item->IsTestData()) &&
        item->Name().find(text) != std::string::npos)
      found.push_back(item);
  // Items with equal sort indexes keep their table order, so the same search lists them the same
  // way each time.
  std::stable_sort(found.begin(), found.end(),
                   [](const DBC_ItemData* a, const DBC_ItemData* b) { return a->SortIndex() < b->SortIndex(); });
  return found;
}

void QmCollectionSearchManager::ShowSearchProductWindow(const std::string& text) {
  if (text.empty()) return;
  CurrentSearchValue = text;
  const std::vector<const DBC_ItemData*> found = FindBookItems(text);
  // Old rows go before the outcome is known, so a failed search leaves an empty list.
  ClearResults();
  if (found.empty()) {
    CDGuidebookMain::Get()->SetSearchInfo(SearchState::SearchFail);
  } else {
    for (const DBC_ItemData* item : found)
      SearchItemDatas.push_back(std::make_shared<QmUILayoutSearchItemSlot::ItemData>(item->ItemId(), item->Name(), ParentRect.Get()));
    if (QmUILayoutScrollView* list = SearchLayoutScrollView.Get()) {
      list->AutolayoutItemPrefabNum = 0;
      list->AutoSettingLayout(false, static_cast<int>(SearchItemDatas.size()), &SearchItemDatas);
      list->RefreshScrollView(true, false);
    }
    CDGuidebookMain::Get()->SetSearchInfo(SearchState::SearchSuccess);
    SaveCurrentKeyWord();
  }
  // Comes after the save so the hidden buttons already carry the new keyword.
  SettingKeywordList(false);
}

void QmCollectionSearchManager::SaveCurrentKeyWord() {
  // The file is written only when AddKeyword returns true.
  if (!CurrentSearchValue.empty() && BookKeywordLocalInfo::BookKeywordLocal().AddKeyword(CurrentSearchValue))
    BookKeywordLocalInfo::SaveBookKeywordLocalInfo();
  ReAlign();
}

void QmCollectionSearchManager::ClearResults() {
  SearchItemDatas.clear();
  if (QmUILayoutScrollView* list = SearchLayoutScrollView.Get()) list->ClearLayout(false);
}
