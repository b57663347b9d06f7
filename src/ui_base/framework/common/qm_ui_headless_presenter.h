#pragma once
// The presenter of a run that nobody watches (a headless client): boxes are answered as the
// headless presenter answers them (one log line each, then OK, or what a test queued), and
// everything else (holds, windows, modes, the loading screen) reaches the window framework as
// in a window, so such a run goes where a played one goes. The client's wiring installs it in
// place of the framework presenter for a headless run.

#include <memory>

#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"

class QmUIHeadlessPresenter final : public QmHeadlessUiPresenter {
 public:
  QmUIHeadlessPresenter();

  void SetPacketWaitShown(bool shown) override;
  void SetInputLocked(bool locked) override;
  void SetPacketWaitPlatformShown(bool shown) override { framework_.SetPacketWaitPlatformShown(shown); }
  void OnHoldRaised() override { framework_.OnHoldRaised(); }

  void MakeWindow(eQmWindowType type) override { framework_.MakeWindow(type); }
  rt::Component* GetWindow(eQmWindowType type) override { return framework_.GetWindow(type); }
  bool IsHaveWindow(eQmWindowType type) override { return framework_.IsHaveWindow(type); }
  std::vector<eQmWindowType> GetWindowTypeList(eQmWindowGroup group) override {
    return framework_.GetWindowTypeList(group);
  }
  void ShowWindow(rt::Component* window) override { framework_.ShowWindow(window); }
  void CloseWindow(rt::Component* window) override { framework_.CloseWindow(window); }
  bool IsShowWindow(const rt::Component* window) override { return framework_.IsShowWindow(window); }
  float WidgetShowActionTotalDuration(const rt::Component* window) override {
    return framework_.WidgetShowActionTotalDuration(window);
  }
  float WidgetHideActionTotalDuration(const rt::Component* window) override {
    return framework_.WidgetHideActionTotalDuration(window);
  }
  int64_t UICompleteBatchingNumber() override { return framework_.UICompleteBatchingNumber(); }
  bool UIModeBegin(eQmUIMode mode, int32_t option) override { return framework_.UIModeBegin(mode, option); }
  eQmUIMode UIModeCurrent() override { return framework_.UIModeCurrent(); }
  std::vector<eQmUIMode> UIModeArray() override { return framework_.UIModeArray(); }
  void UIModeEnd(eQmUIMode mode, int32_t option) override { framework_.UIModeEnd(mode, option); }
  bool HasPacketWaitWindow() override { return framework_.HasPacketWaitWindow(); }
  void Loading(int32_t sceneType, int32_t loadingOption) override { framework_.Loading(sceneType, loadingOption); }
  void DestroySplash() override { framework_.DestroySplash(); }
  std::string WindowTypeName(eQmWindowType type) override { return framework_.WindowTypeName(type); }
  eQmWindowType WindowTypeValue(const std::string& name) override { return framework_.WindowTypeValue(name); }
  std::string WindowGroupName(eQmWindowGroup group) override { return framework_.WindowGroupName(group); }
  std::string UIModeName(eQmUIMode mode) override { return framework_.UIModeName(mode); }

 private:
  QmUIFrameworkPresenter framework_;
};
