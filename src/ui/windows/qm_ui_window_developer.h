#pragma once
// The developers' windows: the console (text lines in a scrolling list and the build numbers)
// and the log window (the foundation's debug log, live while shown). Their behaviour is only in
// development builds; a release build keeps them as bare windows. The lists are made when the
// window wakes from the rows its template holds (the console's "ListPanel/List" labels, the log's
// "Log/Row" template row).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/ui/framework/qm_ui_window.h"

class QmUIListView;
class QmUIListViewItem;
class QmUIConsoleSlot;
class QmUILayoutScrollView;
class QmUILayoutMain;
namespace rt::ui {
class UILabel;
}

class QmUIWindowCheatConsole : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCheatConsole);
  QmUIWindowCheatConsole();

  rt::Ref<rt::ui::UILabel> m_BuildLabel;
  rt::Ref<rt::ui::UILabel> m_RevisionLabel;
  std::vector<std::string> m_ConsoleList;
  // The blocked-word list's size (the flow's word manager); none: 0.
  static inline std::function<size_t()> NGWordCount;
  // The player's own character objects rebuilt when the console hides (the character handlers).
  static inline std::function<void()> InitMyCharObjects;

  void AddConsole(const std::string& text) { m_ConsoleList.push_back(text); }
  void UpdateScrollView();
  void OnItemConsolelotIndexChanged(QmUIListViewItem* item);
  void CheckNGWord();
  void Input_Cheat() {}
  void RequestCheatCommand(const std::string&) {}
  QmUIListView* ListView() const { return m_ConsoleUIListView; }
  const std::vector<QmUIConsoleSlot*>& Slots() const { return m_ConslotSlots; }

 protected:
  void OnAwakeUI() override;
  void OnHideBefore() override;

 private:
  QmUIListView* m_ConsoleUIListView = nullptr;
  std::vector<QmUIConsoleSlot*> m_ConslotSlots;
};

class QmUIWindowConsoleLog : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowConsoleLog);
  // One shown line.
  struct LogData;

  void AddLog(int32_t debugType, const std::string& text);
  void UpdateLayoutScrollLog(const std::vector<std::string>& lines);
  size_t RowCount() const { return ItemDatas.size(); }
  QmUILayoutScrollView* Layout() const { return LogSlotLayout; }

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  QmUILayoutScrollView* LogSlotLayout = nullptr;
  std::shared_ptr<QmUILayoutMain> mainLayouGroup;
  std::vector<std::shared_ptr<LogData>> ItemDatas;
};
