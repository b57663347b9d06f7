#pragma once
// Marketing-tracking milestones fanned out to every tracking provider the manager holds: each
// provider compares the milestone with its configured events and passes every match to its
// reporting hook. The only provider class keeps the base hook, which sends nothing.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/date_time.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/object.h"

#define QM_TRACKING_EVENT_TYPE_MEMBERS(X) X(Login, 0) X(LevelAchieve, 1) X(CombackUser, 2)
RT_ENUM(eTrackingEventType, int32_t, QM_TRACKING_EVENT_TYPE_MEMBERS);

// One configured tracking event (the template's form: these field names as keys).
struct TrackingEventInfo {
  RT_DESCRIBED(TrackingEventInfo);
  eTrackingEventType type = eTrackingEventType::Login;
  std::string name;
  int32_t nCondition = 0;
  std::string sCondition;
  float fCondition = 0;
  double dCondition = 0;
  bool bCondition = false;
};

class QmTrackingBase : public rt::Component {
 public:
  RT_DESCRIBED_VIRTUAL(QmTrackingBase);
  std::vector<TrackingEventInfo> eventList;

  virtual void SetUserId(const std::string&) {}
  virtual void SetUserName(const std::string&) {}
  virtual void UnsetUserId() {}
  virtual void Login(int32_t platformCode);
  virtual void LevelUp(int32_t level);
  virtual void ComebackUser(rt::DateTime lastLoginDate);
  virtual void TrackEvent(const TrackingEventInfo&, const std::map<std::string, std::any>*) {}
};

class QmTrackingFirebase : public QmTrackingBase {
 public:
  RT_DESCRIBED_VIRTUAL(QmTrackingFirebase);
};

class QmTrackingMgr : public rt::Component {
 public:
  RT_DESCRIBED(QmTrackingMgr);
  // The manager's template in the built-in resources: its providers and their events.
  static constexpr const char* kTemplatePath = "Prefabs/QmTrackingMgr";
  static QmTrackingMgr* Get();
  static bool IsInstancing();
  static void ResetForTests();

  std::vector<rt::Ref<QmTrackingBase>> trackingList;  // a provider gone reads as none

  void SetUserName(const std::string& userName);
  void SetUserId(const std::string& userId);
  void UnsetUserId();
  void Login(int32_t platformCode);
  void LevelUp(int32_t level);
  void LastLoginDate(int64_t lastLoginDateUnixMs);
  void LastLoginDate(rt::DateTime lastLoginDate);

  void OnApplicationQuit() override;
  void OnDestroy() override;
};

// The attribution-tracking facade: every operation does nothing.
class QmAppsFlyer {
 public:
  static void Init() {}
  static void TrackEvent_Login() {}
  static void SetCustomerUserId() {}
  static void TrackEvent_LevelUp(int32_t) {}
  static void TrackEvent_TutorialComplete() {}
};
