#pragma once
// The end of a taming attempt. The catch-success window (Pet_Taming_Success) shows the pet the
// server gave the player to keep, take along or send away: the pet on a stage, its name and
// grade, the pet house with one storage row per free place and the house's fill. The catch-fail
// window (Pet_Taming_Fail) shows the food the pet ran off with.

#include <cstdint>
#include <memory>

#include "runtime/engine/object.h"
#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDPet;
class QmObjectHandler;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
namespace rt {
class Transform;
}
namespace rt::ui {
class UISprite;
}

// The pet tooltip's action sets.
enum class eQmPetTooltipType : int32_t { Tooltip_Send = 10, Tooltip_House = 14, Tooltip_PetCatch = 26 };

class QmUIWindowPetCatchSuccess : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetCatchSuccess);
  QmUIWindowPetCatchSuccess();
  ~QmUIWindowPetCatchSuccess() override;

  rt::Ref<QmUILayoutScrollView> m_petLayoutScroll;
  rt::Ref<QmObjectHandler> m_petObjHandler;
  rt::Ref<QmUIChildWidgetAlign> m_buttonsAlign;

  // Opens for the pet house's temporary pet; nothing opens without one.
  void ShowPetCatch();
  void UpdateScrollView();
  // Every row of the pet takes the new record and redraws.
  void UpdatePetInfo(const std::shared_ptr<CDPet>& pet);
  void UpdateSlotExpend();
  void UpdateButtons();
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);

  void OnButton_ExpandPetInven();
  void OnButton_Together();
  void OnButton_SendCenter();
  void OnButton_TempPetInfo();

 protected:
  void OnAwakeUI() override;
  // A changed pet's row redraws (CDPetCare) while the window shows.
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  // A caught pet (CDPetTaming), heard from when the window is made.
  rt::ScopedConnection m_petCaught;
};

class QmUIWindowPetCatchFail : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetCatchFail);
  QmUIWindowPetCatchFail();
  ~QmUIWindowPetCatchFail() override;

  rt::Ref<QmObjectHandler> m_petObjHandler;  // template only
  rt::Ref<rt::ui::UISprite> m_foodSprite;

  void ShowPetCatchFail(int32_t foodItemId);
  // The attempt is over: the window closes and the taming scene ends.
  void OnButton_Close();
};
