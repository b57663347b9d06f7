#pragma once
// The guide book's search tab: part of an item name finds the shown book items, sorted by their
// sort index; a search that finds something keeps its keyword among the ten recent ones on the
// device, which are offered as buttons while no results are shown.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "ui_base/kit/qm_ui_layout.h"

namespace rt::ui {
class UIButton;
class UIInput;
class UIPanel;
class UIToggle;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
}
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
class QmUIMarketKeywordHandler;

class QmCollectionSearchManager : public rt::Component {
 public:
  RT_DESCRIBED(QmCollectionSearchManager);
  QmCollectionSearchManager();

  rt::Ref<rt::ui::UIInput> InputBox_itemsearch;
  rt::Ref<rt::ui::UIButton> Btn_search;
  rt::Ref<rt::ui::UIPanel> ParentRect;
  rt::Ref<QmUILayoutScrollView> SearchLayoutScrollView;
  std::vector<rt::Ref<QmUIMarketKeywordHandler>> m_KeywordList;
  rt::Ref<QmUIChildWidgetAlign> m_KeywordAlign;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> SearchItemDatas;
  int32_t ItemId = 0;
  std::string CurrentSearchValue;

  // The registered instance; none before one was made.
  static QmCollectionSearchManager* Get();

  void init();
  void OnToggleChange(const rt::ui::UIToggle* toggle);
  void OnSubmit();
  void OnChangeInput(const rt::ui::UIInput* input);
  // The input's change list: the input is this tab's own.
  void OnChangeSearchInput();
  void SearchItemByKeyword(const std::string& keyword);
  void ResetInput();
  void ReAlign();
  void SettingKeywordList(bool isShow);
  void ShowSearchProductWindow(const std::string& text);
  void SaveCurrentKeyWord();

  // The shown book items whose name (in the current language) contains the text, by sort index.
  static std::vector<const Quenmar::GameData::DBC_ItemData*> FindBookItems(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // A recent keyword's button, heard for the tab's whole life.
  rt::ScopedConnection m_KeywordSearch;
  void ClearResults();
};
