#pragma once
// What obtains a guide-book NPC the player has not met (window type Book_NPC_Lock_Info): the
// NPC's locked picture, a title and one row per quest title or item name that unlocks it.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/guidebook/qm_ui_window_guide_book_main.h"

namespace rt::ui {
class UILabel;
class UISprite;
}  // namespace rt::ui

class QmUIWindowGuideBookLockInfo : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuideBookLockInfo);
  QmUIWindowGuideBookLockInfo();

  rt::Ref<rt::ui::UISprite> Sprite_Lock_NPC;
  rt::Ref<rt::ui::UILabel> Label_title;
  rt::Ref<QmUILayoutScrollView> NPCScrollView;
  QmUILayoutScrollView::Records ItemDatas;

  static QmUIWindowGuideBookLockInfo* Get();

  // values are quest ids for QUEST and item ids for ITEM; other kinds list nothing.
  void SetData(const std::string& spriteId, const std::vector<int32_t>& values, const std::string& title,
               GuideBookNPCGetType getType);
  // What an NPC row of the book asks for a locked NPC: its quests (open type 1) or items (2)
  // under their title; other open types open nothing. Returns whether the window was filled.
  bool OpenFor(const CDGuideBookData& page);
  void ResetIsClickSlot();
  void OnClickClose();

  void OnShowAfter() override;
  void ClearLayoutScrollView(bool withDrawItem) override;

  rt::ScopedConnection m_Asked;
};
