#pragma once
// A presenter on which the windows in `shown` exist and show, each a token that is only
// compared; a close by type hides the window and is recorded in `closed`. Boxes stay headless.

#include <map>
#include <set>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"

struct QmTokenScreen : QmHeadlessUiPresenter {
  std::set<eQmWindowType> shown;
  std::vector<eQmWindowType> closed;

  bool IsHaveWindow(eQmWindowType type) override { return shown.count(type) != 0; }
  rt::Component* GetWindow(eQmWindowType type) override {
    return shown.count(type) ? reinterpret_cast<rt::Component*>(&tokens_[type]) : nullptr;
  }
  bool IsShowWindow(const rt::Component* window) override { return TypeOf(window) != eQmWindowType::None; }
  void CloseWindow(rt::Component* window) override {
    const eQmWindowType type = TypeOf(window);
    closed.push_back(type);
    shown.erase(type);
  }

 protected:
  eQmWindowType TypeOf(const rt::Component* window) const {
    for (const auto& [type, token] : tokens_)
      if (reinterpret_cast<const rt::Component*>(&token) == window && shown.count(type)) return type;
    return eQmWindowType::None;
  }

 private:
  std::map<eQmWindowType, int> tokens_;
};
