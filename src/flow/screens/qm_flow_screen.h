#pragma once
// The flow's screens until the game's login, loading and home menu windows land: one UI root
// kept across scenes that shows the login screen while signing in, the loading screen (progress
// of the running chain, its tip; over the common UI's loading window when that is up) from the
// version check to the play start,
// and the home menu window in play, its buttons named by the patched "sp_home_texts" bundle
// when it was downloaded.

#include <memory>
#include <string>
#include <vector>

#include "flow/qm_game_status.h"
#include "runtime/engine/component.h"

namespace rt::ui {
class UIAtlas;
class UILabel;
class UISprite;
class UIPanel;
}  // namespace rt::ui

class QmFlowScreen : public rt::Component {
 public:
  enum class Page { None, Login, Loading, Home };
  // Makes the screen (once); none without an engine.
  static QmFlowScreen* Make();
  static void ResetForTests();
  Page CurrentPage() const { return page_; }
  // The button names of the home menu, as shown.
  const std::vector<std::string>& MenuNames() const { return menuNames_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Show(Page page);
  std::vector<std::string> LoadMenuNames() const;

  static inline QmFlowScreen* m_Instance = nullptr;
  Page page_ = Page::None;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIPanel* loginPanel_ = nullptr;
  rt::ui::UIPanel* loadingPanel_ = nullptr;
  rt::ui::UIPanel* homePanel_ = nullptr;
  rt::ui::UILabel* loginState_ = nullptr;
  rt::ui::UILabel* loadingTitle_ = nullptr;
  rt::ui::UILabel* loadingTip_ = nullptr;
  rt::ui::UISprite* loadingBar_ = nullptr;
  rt::ui::UISprite* loadingBack_ = nullptr;
  rt::ui::UILabel* homeTitle_ = nullptr;
  std::vector<rt::ui::UILabel*> menuLabels_;
  std::vector<std::string> menuNames_;
};
