#pragma once
// The window framework's side of the UI seam: message boxes asked for below the framework open
// as real boxes of the common UI (and their answers close the seam's box), holds drive the input
// lock panel and the wait windows, and the window, mode and loading calls reach the window
// manager, the mode stack and the loading screen. The client's wiring installs it (QmWireUi);
// a program or test with nobody to answer boxes installs a headless presenter after it.

#include <memory>

#include "foundation/ui_services/qm_ui_services.h"

class QmUIFrameworkPresenter : public IQmUiPresenter {
 public:
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override;
  void SetPacketWaitShown(bool shown) override;
  void SetInputLocked(bool locked) override;
  void SetPacketWaitPlatformShown(bool shown) override;
  void OnHoldRaised() override;

  void MakeWindow(eQmWindowType type) override;
  rt::Component* GetWindow(eQmWindowType type) override;
  bool IsHaveWindow(eQmWindowType type) override;
  std::vector<eQmWindowType> GetWindowTypeList(eQmWindowGroup group) override;
  void ShowWindow(rt::Component* window) override;
  void CloseWindow(rt::Component* window) override;
  bool IsShowWindow(const rt::Component* window) override;
  float WidgetShowActionTotalDuration(const rt::Component* window) override;
  float WidgetHideActionTotalDuration(const rt::Component* window) override;
  int64_t UICompleteBatchingNumber() override;
  bool UIModeBegin(eQmUIMode mode, int32_t option) override;
  eQmUIMode UIModeCurrent() override;
  std::vector<eQmUIMode> UIModeArray() override;
  void UIModeEnd(eQmUIMode mode, int32_t option) override;
  bool HasPacketWaitWindow() override;
  void Loading(int32_t sceneType, int32_t loadingOption) override;
  void DestroySplash() override;
  std::string WindowTypeName(eQmWindowType type) override;
  eQmWindowType WindowTypeValue(const std::string& name) override;
  std::string WindowGroupName(eQmWindowGroup group) override;
  std::string UIModeName(eQmUIMode mode) override;
};
