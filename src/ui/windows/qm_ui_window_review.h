#pragma once
// Three small system windows: the store-review request (one to five stars: five go to the
// store page, fewer to the support contact page, both through the one open-URL gate), the
// credits with the game-data version, and the permission explanation pop-up.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISlider;
class UISprite;
class UILabel;
}  // namespace rt::ui
class QmObjectHandler;

class QmUIWindowReview : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowReview);
  static constexpr const char* REVIEW_PREF_NAME = "Player_Review_Count";
  static constexpr int REVIEW_PAGE_VIEW_COUNT = 5;
  static constexpr float REVIEW_FIVE_STAR_LIMIT = 0.9f;
  static constexpr int REVIEW_RATE_FINISHED = -100;
  static constexpr int REVIEW_RATE_REJECT = -1;
  // Deployment settings: the store's app page (without an info desk) and the support form.
  static inline std::string StoreAppDetailsUrl = "https://store.quenmar.example/apps/details?id=com.quenmar.client";
  static inline std::string SupportContactUrl = "https://support.quenmar.example/contact";

  QmUIWindowReview();

  rt::Ref<rt::ui::UISlider> starScrollBar;
  std::vector<rt::Ref<rt::ui::UISprite>> starSprites;
  // The NPC beside the question.
  rt::Ref<QmObjectHandler> ObjectHandler;
  static constexpr int32_t REVIEW_NPC_ID = 3;
  static constexpr const char* REVIEW_NPC_ANIM = "happy01";

  static void OpenReview();
  // The handler shows that NPC, started on the animation when one is named.
  static void SetNpcObject(QmObjectHandler* handler, int32_t NpcId, const std::string& NpcAnim);
  // Counted at every play start; true when the prompt is due (queued by the play start).
  static bool CountPlayStart();
  // The fill of star i (0 to 4) for a slider value.
  static float StarFill(float sliderValue, int star);
  void CloseReviewWindow();
  void OnHorizontalBar();
  void OnClickReviewSend();
  void OnClickReviewLater() { CloseReviewWindow(); }
  void OnClickReviewNever();

 protected:
  void OnAwakeUI() override { Init(); }
  void OnShowAfter() override;

 private:
  void Init();
  float SliderValue() const;
};

class QmUIWindowCredits : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowCredits);
  rt::Ref<rt::ui::UILabel> Text_DataVersion;
  void SettingLabel();

 protected:
  void OnShowAfter() override { SettingLabel(); }
};

class QmUIWindowPermissionPopup : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPermissionPopup);
  QmUIWindowPermissionPopup();
  void OnButton_Ok() { CloseWindow(); }
};

// The status machine's data version (the server's game data), shown in the credits.
rt::Seam<std::function<std::string()>>& UICreditsDataVersionSeam();
