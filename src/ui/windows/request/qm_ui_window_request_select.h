#pragma once
// Choosing the item of a new own request (window type Request_Select, UI mode Request_Select):
// a text search over the requestable items with a result list, and a row of up to six recent
// search keywords (the server's etc data live, the device's keyword file offline). A result
// opens the registration window; after an item's get-shortcut the window searches that item
// and opens its registration at once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class QmUILayoutScrollView;
class QmUIMarketKeywordHandler;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UIInput;
class UILabel;
}  // namespace rt::ui

// Whether an item name matches a search text, compared code unit by code unit with case kept:
// two or more characters match anywhere, also in the name with its spaces removed; one
// character matches at the name's start, or where it first occurs after a space and before a
// non-space (never as the last character).
bool QmRequestSelectNameMatches(const std::u16string& name, const std::u16string& text);

class QmUIWindowRequestSelect : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRequestSelect);
  QmUIWindowRequestSelect();
  static QmUIWindowRequestSelect* Existing();
  // The item choice for a new own request.
  static void Open();
  // The registration window for an item.
  static void ReadyOpen(const Quenmar::GameData::DBC_ItemData* item);

  rt::Ref<QmUILayoutScrollView> RequestSelectLayoutScrollView;
  rt::Ref<rt::ui::UIInput> m_SearchInput;
  rt::Ref<rt::ui::UILabel> m_SearchLabel;
  std::vector<rt::Ref<QmUIMarketKeywordHandler>> m_KeywordList;
  std::vector<std::shared_ptr<QmUILayoutItem::DrawData>> ItemDatas;
  std::string CurrentSearchValue;

  void ShowRequestSelectWindow();
  void OnButton_SearchProduct();
  void SearchRequestItemByKeyword(const std::string& keyword);
  void OnButton_ShowKeywordWidget();
  void OnButton_Close();
  // The recent keywords of the network kind in use, newest first.
  static std::vector<std::string> RecentKeywords();

 protected:
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnShowActionFinish() override { EventExecuteUpdateInfo(); }
  void OnHideAfter() override;

 private:
  void UpdateLayoutScrollView(bool IsShowKeyword);
  void SettingKeywordList(bool IsShowKeyword);
  void RememberKeyword(const std::string& keyword);
};
