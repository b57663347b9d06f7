#pragma once
// The analytics service's personalised offers: fetched once a login, shown one window at a
// time near the end of the start of play. The controller places each offer's window
// ("ZozazPlayOffer_" + layout, with its "OfferImage") under itself; the window records the
// open, interact and dismiss events and carries out the offer's link through the game's link
// gate or the strict in-game link parser.
//
// Nothing waits for ever: an offer whose window never closes is given up after
// kOfferWaitSeconds, and the latest and by-id shows always call back (0 when nothing was
// shown). Offer texts are parsed without throwing; one that does not read changes nothing.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/task/qm_task_base.h"
#include "runtime/base/members_decl.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/routine.h"
#include "runtime/sdk/offer_client.h"

namespace rt {
class Texture2D;
class Transform;
}
namespace rt::ui {
class UIToggle;
}

// Where the offer controller is placed so its windows draw with the UI: the window manager's
// HUD camera (none: the scene's root).
using QmOfferControllerParent = std::function<rt::Transform*()>;
rt::Seam<QmOfferControllerParent>& OfferControllerParentSeam();

// Message statuses of the offer events.
enum class eOfferMessageStatus : int32_t { Impress = 0, Open = 1, Dismiss = 2, Interact = 3 };

class TPPersonalizedOfferController : public rt::Component {
 public:
  bool destroyExistingOfferWindow = true;
  std::string windowNamePrefix = "ZozazPlayOffer";

  int CheckExistingOfferWindow();
  // The window's PlaceOffer answer; -1 when no window could be made.
  int ShowOffer(const rt::sdk::PersonalizedOffer& offer, const std::string& player_id, const std::string& language,
                std::shared_ptr<rt::Texture2D> image, const std::string& layout);
};

// The window's buttons and toggle name these messages in its template.
#define QM_ZOZAZ_OFFER_METHODS(X) X(GoToOfferEvent) X(CloseOfferEvent) X(CheckAndCloseOfferEvent)
#define QM_ZOZAZ_OFFER_MESSAGES(X) QM_ZOZAZ_OFFER_METHODS(X) X(CheckDoNotShowToday)
RT_MESSAGE_NAMES(ZozazPlayOfferMessages, QM_ZOZAZ_OFFER_MESSAGES)

class ZozazPlayOffer : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(ZozazPlayOffer);
  ZozazPlayOffer();

  // The do-not-show-today toggle of the template (may be none).
  rt::Ref<rt::ui::UIToggle> DoNotShowToday;
  std::optional<rt::sdk::PersonalizedOffer> thisOffer;
  std::string thisPlayerUUID;
  std::string thisLanguage;
  bool is_dont_show_today_checked = false;

  int PlaceOffer(const rt::sdk::PersonalizedOffer& offer, const std::string& player_id, const std::string& language);
  void GoToOfferEvent();
  void CloseOfferEvent();
  void CheckAndCloseOfferEvent();
  void CheckDoNotShowToday(bool toggleValue);
  virtual void OnGoToOfferEvent();
  virtual void OnCloseOfferEvent();
};

// The offer operations of the analytics manager.
class ZozazPlayOffers {
 public:
  static constexpr const char* kLanguage = "jp";
  static constexpr float kOfferWaitSeconds = 120.0f;
  static constexpr const char* kControllerName = "TPPersonalizedOfferController";

  static inline int lastOfferSuccess = 0;
  static inline bool closeCalledFlag = false;

  static bool CheckPersonalizedOfferController();
  static TPPersonalizedOfferController* Controller();
  static void GetOfferAsync(std::function<void(int)> callback);
  static rt::Routine ShowAllOfferCoroutine();
  static void ShowLatestOffer(std::function<void(int)> callback);
  static void ShowOfferById(int32_t offerId, std::function<void(int)> callback);
  static void CloseOfferWindow() { closeCalledFlag = true; }
  // The service's show of one offer: its image, the controller's window, the answer.
  static rt::Routine ShowOfferRoutine(int32_t offerId, std::function<void(int)> answer);
  static void Reset();
};

class QmTask_ZozazGetOffer : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_ZozazGetOffer"; }
};

class QmTask_ZozazShowAllOffer : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_ZozazShowAllOffer"; }
};

class QmTask_ZozazShowLatestOffer : public QmTask_Base {
 public:
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_ZozazShowLatestOffer"; }
};

class QmTask_ZozazShowOfferById : public QmTask_Base {
 public:
  explicit QmTask_ZozazShowOfferById(int32_t offerId) : offerId(offerId) {}
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_ZozazShowOfferById"; }
  int32_t offerId = 0;
};
