#pragma once
// A headless presenter over windows made on a test stage: the listed types find those windows,
// and the shows, closes and questions by type reach them as the framework's presenter's would.

#include <map>
#include <utility>

#include "foundation/ui_services/qm_ui_services.h"
#include "ui_base/framework/qm_ui_window.h"

class StageWindowsPresenter : public QmHeadlessUiPresenter {
 public:
  explicit StageWindowsPresenter(std::map<eQmWindowType, QmUIWindow*> windows) : windows_(std::move(windows)) {}

  bool IsHaveWindow(eQmWindowType type) override { return windows_.count(type) != 0; }
  rt::Component* GetWindow(eQmWindowType type) override {
    auto it = windows_.find(type);
    return it == windows_.end() ? nullptr : it->second;
  }
  void ShowWindow(rt::Component* window) override { QmUIWindow::ShowWindow(dynamic_cast<QmUIWindow*>(window)); }
  void CloseWindow(rt::Component* window) override { QmUIWindow::CloseWindow(dynamic_cast<QmUIWindow*>(window)); }
  bool IsShowWindow(const rt::Component* window) override {
    const auto* w = dynamic_cast<const QmUIWindow*>(window);
    return w && w->IsShowWindow();
  }

 private:
  std::map<eQmWindowType, QmUIWindow*> windows_;
};
