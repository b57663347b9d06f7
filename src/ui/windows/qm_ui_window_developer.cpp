#include "src/ui/windows/qm_ui_window_developer.h"

#include <filesystem>

#include "runtime/base/members.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/widgets/ui_label.h"
#include "src/foundation/debug/qm_debug.h"
#include "src/foundation/util/qm_util_resources.h"
#include "src/network/qm_build_version.h"
#include "src/ui/kit/qm_ui_layout.h"
#include "src/ui/kit/qm_ui_layout_scroll_view.h"
#include "src/ui/kit/qm_ui_list_view.h"
#include "src/ui/kit/qm_ui_small_widgets.h"

RT_RECORD(QmUIWindowCheatConsole, QmUIWindow, RT_FIELD(m_BuildLabel), RT_FIELD(m_RevisionLabel))
RT_COMPONENT(QmUIWindowCheatConsole)
RT_RECORD(QmUIWindowConsoleLog, QmUIWindow)
RT_COMPONENT(QmUIWindowConsoleLog)

// ---- The console ----

QmUIWindowCheatConsole::QmUIWindowCheatConsole() {
#if QM_DEVELOPMENT_BUILD
  RegisterMessage("CheckNGWord", [this](const std::any&) {
    CheckNGWord();
    UpdateScrollView();
  });
#endif
}

void QmUIWindowCheatConsole::OnAwakeUI() {
#if QM_DEVELOPMENT_BUILD
  rt::GameObject* list = GetGameObject()->FindChild("ListPanel/List");
  if (list) {
    // Its rows are the template's labels under the list, in child order.
    for (int i = 0; i < list->GetTransform()->ChildCount(); ++i) {
      rt::Transform* child = list->GetTransform()->GetChild(i);
      auto* slot = child->GetGameObject()->AddComponent<QmUIConsoleSlot>();
      slot->m_ConsoleLabel = rt::Ref<rt::ui::UILabel>(child->GetGameObject()->GetComponent<rt::ui::UILabel>());
      m_ConslotSlots.push_back(slot);
    }
    m_ConsoleUIListView = list->AddComponent<QmUIListView>();
    m_ConsoleUIListView->movement = QmUIListView::Movement::Vertical;
    m_ConsoleUIListView->onListViewItemChanged = [this](QmUIListViewItem* item) { OnItemConsolelotIndexChanged(item); };
  }
  for (auto [label, text] : {std::pair{m_BuildLabel.Get(), "Build Version : {0}"},
                             std::pair{m_RevisionLabel.Get(), "Last Revision : {0}"}}) {
    if (!label) continue;
    label->GetGameObject()->SetActive(true);
    const std::string_view value =
        label == m_BuildLabel.Get() ? Quenmar::Network::QmBuildVersion::BuildVersion()
                                    : Quenmar::Network::QmBuildVersion::RevisionNumber();
    label->SetText(rt::Format(text, {std::string(value)}));
  }
#endif
}

void QmUIWindowCheatConsole::UpdateScrollView() {
  if (!m_ConsoleUIListView) return;
  m_ConsoleUIListView->SetRealItemCount(static_cast<int>(m_ConsoleList.size()));
  m_ConsoleUIListView->SetDragAmount(0, 1, false);
}

void QmUIWindowCheatConsole::OnItemConsolelotIndexChanged(QmUIListViewItem* item) {
  if (!item || m_ConslotSlots.empty()) return;
  const int real = item->realIndex();
  const int index = item->listIndex();
  if (index < 0 || index >= static_cast<int>(m_ConslotSlots.size())) return;
  QmUIConsoleSlot* slot = m_ConslotSlots[static_cast<size_t>(index)];
  if (real >= 0 && real < static_cast<int>(m_ConsoleList.size())) {
    slot->SetConsoleSlot(m_ConsoleList[static_cast<size_t>(real)]);
  } else {
    slot->EmptySlot();
  }
}

void QmUIWindowCheatConsole::CheckNGWord() {
  std::error_code ignored;
  const bool exists = std::filesystem::exists(QmUtil::pathForDocumentsFile("NGwords.txt"), ignored);
  const size_t count = NGWordCount ? NGWordCount() : 0;
  AddConsole(std::string(exists ? "NGWord file is Exist. Count : " : "NGWord file is null. Count : ") +
             std::to_string(count));
}

void QmUIWindowCheatConsole::OnHideBefore() {
#if QM_DEVELOPMENT_BUILD
  if (InitMyCharObjects) InitMyCharObjects();
#endif
}

// ---- The log ----

struct QmUIWindowConsoleLog::LogData : QmUILayoutItem::DrawData {
  explicit LogData(std::string t) : text(std::move(t)) {}
  std::string text;
};

// One row of the log: its label shows the row's line.
class QmUILayoutLogSlot : public rt::Cloneable<QmUILayoutLogSlot, QmUILayoutDrawItem> {
 public:
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override {
    QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
    auto data = GetDrawData<QmUIWindowConsoleLog::LogData>();
    if (auto* label = GetGameObject()->GetComponentInChildren<rt::ui::UILabel>(true); label && data)
      label->SetText(data->text);
    return eQmLayoutSpawnResult::None;
  }
};

void QmUIWindowConsoleLog::OnAwakeUI() {
#if QM_DEVELOPMENT_BUILD
  rt::GameObject* log = GetGameObject()->FindChild("Log");
  rt::GameObject* row = log ? log->FindChild("Row") : nullptr;
  if (!log || !row) return;
  auto* slot = row->AddComponent<QmUILayoutLogSlot>();
  LogSlotLayout = log->AddComponent<QmUILayoutScrollView>();
  LogSlotLayout->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  LogSlotLayout->InitBasePrefab(true);
#endif
}

void QmUIWindowConsoleLog::OnShowAfter() {
  QmUIWindow::OnShowAfter();
#if QM_DEVELOPMENT_BUILD
  std::vector<std::string> lines;
  for (const auto& [key, text] : QmDebug::LogDict()) lines.push_back(text);
  UpdateLayoutScrollLog(lines);
  rt::Ref<QmUIWindowConsoleLog> self(this);
  QmDebug::SetOnAddConsoleLog([self](eQmDebug type, const std::string& text) {
    if (self) self->AddLog(static_cast<int32_t>(type), text);
  });
#endif
}

void QmUIWindowConsoleLog::AddLog(int32_t, const std::string& text) {
  if (!IsShowWindow() || !LogSlotLayout || !mainLayouGroup) return;
  auto data = std::make_shared<LogData>(text);
  ItemDatas.push_back(data);
  LogSlotLayout->AttachItem(mainLayouGroup, &typeid(QmUILayoutLogSlot), data, -1);
  LogSlotLayout->RefreshScrollView(true, false);
}

void QmUIWindowConsoleLog::UpdateLayoutScrollLog(const std::vector<std::string>& lines) {
  if (!LogSlotLayout) return;
  ItemDatas.clear();
  for (const std::string& line : lines) ItemDatas.push_back(std::make_shared<LogData>(line));
  mainLayouGroup = LogSlotLayout->BeginLayoutScroll(eQmLayoutDir::Vertical, true, nullptr);
  std::shared_ptr<QmUILayoutItem> last;
  for (const auto& data : ItemDatas) last = LogSlotLayout->AddItem(&typeid(QmUILayoutLogSlot), data, -1);
  LogSlotLayout->EndLayoutScroll();
  LogSlotLayout->RefreshScrollView(true, false);
  if (last) LogSlotLayout->FocusLayoutRect(last, eQmLayoutAlign::Bottom, 0);
}

void QmUIWindowConsoleLog::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  ItemDatas.clear();
  if (LogSlotLayout) LogSlotLayout->ClearLayout(false);
  mainLayouGroup.reset();
}
