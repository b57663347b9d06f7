/*
 * Keeps window state in public fields, so a test sets locks, durations and the batch count
 * directly and reads back what was made, shown or loaded. A window is made when its type is first
 * requested and found by type afterwards; showing and closing only flip a flag on its component.
 * Mode requests push onto a stack that nothing here pops.
 */
#pragma once
// A presenter standing in for the window framework: windows are components on scene objects,
// made on request, shown and hidden at once; a mode stack; a batch counter the test moves.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/engine/game_object.h"

class FakeWindow : public rt::Component {
 public:
  bool shown = false;
  // While set, CloseWindow returns with the window still shown.
  bool closeLocked = false;
  float showSeconds = 0;
  float hideSeconds = 0;
};

class FakeWindowPresenter : public QmHeadlessUiPresenter {
 public:
  // Types 1..n exist; groups map to type lists.
  std::map<eQmWindowGroup, std::vector<eQmWindowType>> groups;
  // References, not owners: once a window's object is destroyed its entry reads as null, and the
  // next request makes a new one.
  std::map<eQmWindowType, rt::Ref<FakeWindow>> windows;
  // In order of making; a window made again after its destruction is listed twice.
  std::vector<eQmWindowType> made;
  std::vector<eQmUIMode> modes;  // top last
  int64_t completedBatches = 0;
  bool hasPacketWaitWindow = true;
  std::vector<std::pair<int32_t, int32_t>> loadings;
  std::map<std::string, eQmWindowType> typeNames{{"Inventory", static_cast<eQmWindowType>(3)},
                                                 {"Shop", static_cast<eQmWindowType>(4)}};

  FakeWindow* Window(eQmWindowType type) {
    auto it = windows.find(type);
    return it == windows.end() ? nullptr : it->second.Get();
  }
  void MakeWindow(eQmWindowType type) override {
    // A living window is kept, so repeated requests add nothing to `made`.
    if (Window(type)) return;
    made.push_back(type);
    rt::GameObject* go = rt::GameObject::Create("Window" + std::to_string(static_cast<int>(type)));
    windows[type] = go->AddComponent<FakeWindow>();
  }
  rt::Component* GetWindow(eQmWindowType type) override {
    MakeWindow(type);
    return Window(type);
  }
  bool IsHaveWindow(eQmWindowType type) override { return Window(type) != nullptr; }
  std::vector<eQmWindowType> GetWindowTypeList(eQmWindowGroup group) override {
    // An unknown group gets an empty list, which stays in the map.
    return groups[group];
  }
  // The casts here and below are unchecked: the component has to be a FakeWindow, as GetWindow
  // returns.
  void ShowWindow(rt::Component* w) override { static_cast<FakeWindow*>(w)->shown = true; }
  void CloseWindow(rt::Component* w) override {
    auto* fw = static_cast<FakeWindow*>(w);
    if (!fw->closeLocked) fw->shown = false;
  }
  bool IsShowWindow(const rt::Component* w) override {
    return static_cast<const FakeWindow*>(w)->shown;
  }
  float WidgetShowActionTotalDuration(const rt::Component* w) override {
    return static_cast<const FakeWindow*>(w)->showSeconds;
  }
  float WidgetHideActionTotalDuration(const rt::Component* w) override {
    return static_cast<const FakeWindow*>(w)->hideSeconds;
  }
  int64_t UICompleteBatchingNumber() override { return completedBatches; }
  bool UIModeBegin(eQmUIMode mode, int32_t) override {
    if (mode == eQmUIMode::None) return false;
    // Only the top is compared: A, A leaves one entry, but A, B, A leaves three.
    if (modes.empty() || modes.back() != mode) modes.push_back(mode);
    return true;
  }
  eQmUIMode UIModeCurrent() override { return modes.empty() ? eQmUIMode::None : modes.back(); }
  bool HasPacketWaitWindow() override { return hasPacketWaitWindow; }
  void Loading(int32_t sceneType, int32_t option) override { loadings.push_back({sceneType, option}); }
  std::string WindowTypeName(eQmWindowType type) override {
    for (const auto& [name, t] : typeNames)
      if (t == type) return name;
    // Type 3 gives "Inventory", while an unlisted type 7 gives "W7". WindowTypeValue does not read
    // that form back and returns None.
    return "W" + std::to_string(static_cast<int>(type));
  }
  eQmWindowType WindowTypeValue(const std::string& name) override {
    auto it = typeNames.find(name);
    return it == typeNames.end() ? eQmWindowType::None : it->second;
  }
  std::string UIModeName(eQmUIMode mode) override {
    return mode == eQmUIMode::Craft_Result ? "Craft_Result"
           : mode == eQmUIMode::Review_Main ? "Review_Main"
                                            : std::to_string(static_cast<int>(mode));
  }
};
