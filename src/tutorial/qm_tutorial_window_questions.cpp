#include "tutorial/qm_tutorial_window_questions.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/ui/controls/ui_slider.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"

namespace {

QmUIWindowCraftingMake* MadeCraftingMake() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::Craft_Ready) ? QmUIMode::WindowCraftingMake() : nullptr;
}

}  // namespace

// The tutorial's lock of the make window's count slider, for a window already made.
QmTutorialCraftSliderActive MakeQmTutorialCraftSliderActive() {
  return [](bool active) {
    QmUIWindowCraftingMake* w = MadeCraftingMake();
    rt::ui::UISlider* slider = w ? w->m_CountSlider.Get() : nullptr;
    if (auto* collider = slider ? slider->GetGameObject()->GetComponent<rt::Collider>() : nullptr)
      collider->SetEnabled(active);
  };
}

// The window tutorials of the own-book write window start only for a new entry.
QmTutorialGuestBookWriteMode MakeQmTutorialGuestBookWriteMode() {
  return [] {
    QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
    if (!manager || !manager->IsHaveWindow(eQmWindowType::Guestbook_user_write)) return false;
    const QmUIWindowGuestBookWrite* write = QmUIMode::WindowGuestBookWrite();
    return write && write->EditType == GuestBookEditType::WRITE;
  };
}
