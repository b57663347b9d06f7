/*
 * Hands named routines to the main task group, supplies a component for routines that run outside
 * it, and keeps the static state the request routines share. The two seams start with receivers
 * that do nothing, so a login or nickname answer can be handed over before a real receiver is
 * registered. InitValue resets counters, locks and the harvest stage but leaves the display
 * results and in-flight keys, which have their own clear methods. ResetForTests empties those as
 * well and drops the fallback host.
 */
#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"

#include <algorithm>

#include "context/timer/cd_timer.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/account_messages.h"
#include "runtime/engine/game_object.h"
#include "assets/qm_reset_stage.h"
#include "requests/qm_request_social_frame.h"

namespace {

class NoLoginPromotions final : public IQmLoginPromotions {
 public:
  void PopupPromotions(const Login2Res&) override {}
  void LuckyBoxes(const Login2Res&) override {}
};

// Has no behaviour of its own; it exists so that a routine has a component to run on.
struct QmRequestHost : rt::Component {};
rt::Ref<QmRequestHost> g_host;

}  // namespace

bool QmRequest::Request(std::string name, rt::Routine routine, bool allowSameName,
                        std::string_view addName, int myAmount, int childAmount) {
  return QmTask::Get()->Request(QmNamedRoutine{std::move(name), std::move(routine)},
                                allowSameName, addName, myAmount, childAmount);
}

rt::Component* QmRequest::DirectHost() {
  if (rt::Component* host = GameFlowSeam().Get().RoutineHost()) return host;
  // The fallback host is made on first need and then reused; after ResetForTests has dropped it,
  // the next call makes another.
  if (!g_host) {
    rt::GameObject* go = rt::GameObject::Create("QmRequest");
    rt::Object::DontDestroyOnLoad(go);
    g_host = go->AddComponent<QmRequestHost>();
  }
  return g_host.Get();
}

rt::Seam<IQmLoginPromotions>& LoginPromotionsSeam() {
  static rt::Seam<IQmLoginPromotions> seam("IQmLoginPromotions", "promotions and commerce requests", [] {
    return std::shared_ptr<IQmLoginPromotions>(std::make_shared<NoLoginPromotions>());
  });
  return seam;
}
RT_SEAM_AT_START(LoginPromotionsSeam);

rt::Seam<QmNicknameChanged>& NicknameChangedSeam() {
  static rt::Seam<QmNicknameChanged> seam("QmNicknameChanged", "windows",
                                          [] { return std::make_shared<QmNicknameChanged>([](const ChangeNicknameRes&) {}); });
  return seam;
}
RT_SEAM_AT_START(NicknameChangedSeam);

// A second record under the same key replaces the first.
void QmRequest::AddDisplayResultInfo(int64_t uniqueKey, QmDisplayResultInfo info) {
  DisplayResultInfoDic[uniqueKey] = std::move(info);
}

// The pointer leads into the map itself: adding other keys leaves it valid, but
// ClearDisplayResultInfo makes it dangle, so read it at once.
const QmDisplayResultInfo* QmRequest::PlayDisplayResultIno(int64_t uniqueKey) {
  auto found = DisplayResultInfoDic.find(uniqueKey);
  return found == DisplayResultInfoDic.end() ? nullptr : &found->second;
}

void QmRequest::ClearDisplayResultInfo() { DisplayResultInfoDic.clear(); }

bool QmRequest::IsHaveRequestUniqueKey(int64_t uniqueKey) {
  return std::find(RequestHeartNFoodUniqueKeyList.begin(), RequestHeartNFoodUniqueKeyList.end(),
                   uniqueKey) != RequestHeartNFoodUniqueKeyList.end();
}

// Works as a guard against double sends: adding 42 gives true, adding it again gives false until
// ClearRequestUniqueKey(42) runs.
bool QmRequest::AddRequestUniqueKey(int64_t uniqueKey) {
  if (IsHaveRequestUniqueKey(uniqueKey)) return false;
  RequestHeartNFoodUniqueKeyList.push_back(uniqueKey);
  return true;
}

void QmRequest::ClearRequestUniqueKey(int64_t uniqueKey) {
  auto& list = RequestHeartNFoodUniqueKeyList;
  // Zero stands for every key: with 5 and 9 listed, clearing 5 leaves 9, while clearing 0 leaves
  // nothing.
  if (uniqueKey == 0) {
    list.clear();
    return;
  }
  list.erase(std::remove(list.begin(), list.end(), uniqueKey), list.end());
}

RT_ENUM_NAMES(eFarmingHarvestState, QM_FARMING_SESSION_STATE_MEMBERS)
RT_ENUM_NAMES(eFarmingSelectState, QM_FARMING_SESSION_STATE_MEMBERS)
RT_ENUM_NAMES(eUseAmpouleState, QM_FARMING_SESSION_STATE_MEMBERS)

void QmRequest::InitValue() {
  Heart_Or_Food_Req_Count = 0;
  User_Visit_Lock = false;
  Harvest_Heart_Lock = false;
  HarvestEntityListSet = false;
  // The selection and ampoule sessions are not part of the session reset.
  FarmingHarvestState = eFarmingHarvestState::None;
  FailedLoginsInARow = 0;
  SocialRequestState().Reset();
}

CDDailyResetTimer& QmRequest::DailyResetTimer() {
  // Lives for the process: the timer registry may still point at it during shutdown.
  static CDDailyResetTimer* timer = new CDDailyResetTimer();
  return *timer;
}

void QmRequest::ResetForTests() {
  DisplayResultInfoDic.clear();
  RequestHeartNFoodUniqueKeyList.clear();
  InitValue();
  addInventoryEditMode_ = false;
  IsGoCreateUser = false;
  IsHaveLoginData = false;
  LoginRes_Orvik.reset();
  IsWaitExtraData = false;
  msCreateUserSuccess = false;
  PendingAccountCreate = nullptr;
  // The object is reached through the ref, so it has to be destroyed before the ref is reset.
  if (g_host) rt::Object::DestroyImmediate(g_host->GetGameObject());
  g_host.Reset();
}
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequest::ResetForTests", &QmRequest::ResetForTests)
