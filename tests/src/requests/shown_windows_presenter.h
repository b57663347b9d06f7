#pragma once
// A headless presenter on which windows of the listed types exist and show, each a token that is
// only compared: the requests' opens and closes by type are recorded in order.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"

class ShownWindowsPresenter : public QmHeadlessUiPresenter {
 public:
  explicit ShownWindowsPresenter(std::set<eQmWindowType> shown) {
    for (eQmWindowType type : shown) tokens_[type] = 0;
  }
  std::vector<eQmWindowType> closed, opened;

  bool IsHaveWindow(eQmWindowType type) override { return tokens_.count(type) != 0; }
  rt::Component* GetWindow(eQmWindowType type) override {
    auto it = tokens_.find(type);
    return it == tokens_.end() ? nullptr : reinterpret_cast<rt::Component*>(&it->second);
  }
  bool IsShowWindow(const rt::Component* window) override { return TypeOf(window) != eQmWindowType::None; }
  void CloseWindow(rt::Component* window) override { closed.push_back(TypeOf(window)); }
  void ShowWindow(rt::Component* window) override { opened.push_back(TypeOf(window)); }

 private:
  eQmWindowType TypeOf(const rt::Component* window) const {
    for (const auto& [type, token] : tokens_)
      if (reinterpret_cast<const rt::Component*>(&token) == window) return type;
    return eQmWindowType::None;
  }
  std::map<eQmWindowType, int> tokens_;
};
