// The status manager's play start: the player filled from the login (or the stored local
// user), the login's parked pushes run, the options saved, the field's set-up and the main
// tutorial queued on the main task group, and the start-of-play screens on a group of their own.

#include "flow/qm_play_start.h"

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/home/cd_home.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/commerce/qm_trade_ports.h"
#include "context/user/cd_user.h"
#include "field/camera/camera_ctrl.h"
#include "field/tasks/qm_field_tasks.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_flow_start_of_play.h"
#include "flow/qm_game_status_host.h"
#include "flow/qm_start_up_chain.h"
#include "flow/qm_status_notices.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_game_string.h"
#include "gamedata/world/field_list.h"
#include "network/messages/login_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_game_server_message.h"
#include "network/qm_net_orvik_msg_post.h"
#include "network/qm_network.h"
#include "network/qm_request_etc_data.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_user_store.h"
#include "offline/qm_net_function_local.h"
#include "offline/qm_net_packet_process.h"
#include "runtime/engine/component.h"
#include "runtime/engine/log.h"
#include "runtime/engine/time.h"
#include "tutorial/qm_tutorial_manager.h"

using Quenmar::GameData::QmString;

void QmPlayStart::SetAllowGift(int type) {
  QmGlobalLocalDBMgr::Get().Option().SetAllowGiftFromServer(type);
}

// Consumes the login reply when there is one, else falls back to the stored local user. Each exit
// that follows a found login calls DropLoginData, so the same reply is not read again by a later
// play start. A false result makes _PlayingStart show its failure box and go to ReLogin.
bool QmPlayStart::SettingPlayerInfo() {
  IQmFlowRequests& requests = QmFlowPorts::Requests();
  QmFlowLoginData login = requests.LoginData();
  QmGlobalUserMgr* users = QmGlobalUserMgr::Get();
  if (!users) return false;
  // IsStartFromLogin is set before the reply is checked; _WaitMainTutorial reads it later to
  // decide whether to wait for the room tutorial.
  if (login.IsHaveLoginData) {
    IsStartFromLogin = true;
    if (QmNetwork::Kind != eQmNetworkKind::Orvik || !login.LoginRes_Orvik) {
      requests.DropLoginData();
      return false;
    }
    // The reference points into the reply held by the local login copy, so it is used up before
    // the function returns.
    const Login2Res& res = *login.LoginRes_Orvik;
    if (res.gmAdminCode) QmServerConstants::CopyFromLogin(res.gmAdminCode.get());
    if (!res.userInfo) {
      requests.DropLoginData();
      return false;
    }
    users->Data()->MyData->SetByDB(*res.userInfo, res.userFieldData.get(), nullptr);
    // The limit times go in after SetByDB, because they are written to the Achievement object of
    // the player that was just filled. An absent or empty list leaves that object as it is.
    if (res.periodicAchievements && !res.periodicAchievements->empty() && users->Data()->MyData->Achievement)
      users->Data()->MyData->Achievement->SetLimitTimes_Orvik(res.periodicAchievements);
    // The network core's user id comes from the sign-in only, never from this reply (the server
    // answers for the session's player whatever id the reply carries).
    if (res.userInfo->profile && res.userInfo->profile->playerId &&
        *res.userInfo->profile->playerId != QmNetwork::Get()->UserID())
      rt::Debug::Log("QmGlobalGameStatusMgr: the login reply's player id differs from the sign-in's");
    users->SettingContext();
    requests.DropLoginData();
    return true;
  }
  // Without a login reply the local path is open just to kind None, which then turns into Client.
  // A live kind that has no reply therefore fails here and does not slip into local play.
  if (QmNetwork::Kind != eQmNetworkKind::None) return false;
  IsStartFromLogin = false;
  QmNetwork::Kind = eQmNetworkKind::Client;
  if (!SettingLocalPlayerInfo(*users)) return false;
  users->SettingContext();
  return true;
}

// Finds or creates the local user, refreshes it, stores it again if the refresh changed it, and
// fills MyData from the result. It needs a real user id on the network object; SettingPlayerInfo
// calls SettingContext afterwards.
bool QmPlayStart::SettingLocalPlayerInfo(QmGlobalUserMgr& users) {
  constexpr int32_t kLocalStarTree = 3000;
  QmNetwork* network = QmNetwork::Get();
  const std::string userId = network ? network->UserID() : std::string();
  // "QmNetwork.NoUser" is treated like an empty id, so no local user gets registered under that
  // placeholder.
  if (userId.empty() || userId == "QmNetwork.NoUser" || !users.Data() || !users.Data()->MyData) return false;
  QmGlobalLocalDBMgr& files = QmGlobalLocalDBMgr::Get();
  // The config is loaded once at most, before the store is searched, so that a repeated start
  // keeps the users already in memory.
  if (!files.IsLoadedConfig()) files.LoadConfig();
  QmLocalUserStore& store = files.LocalUsers();
  QmNetFunction::SetLocalUserStore(&store);
  // The older commands' handlers stand ready behind the dispatcher (a second call adds none).
  if (network) QmNetPacketProcess::Register(*network);
  std::shared_ptr<QmDBUser> user;
  if (const QmDBUser* stored = store.Find(userId)) {
    // The refresh below works on a clone, so the store's own entry changes only through Store.
    user = stored->Clone();
  } else {
    user = std::make_shared<QmDBUser>(true, userId, kLocalStarTree);
    // A new user has no chosen name yet, so the user id serves as nickname. It is registered at
    // once and so exists in the store even when the refresh reports no change.
    user->Profile->NickName = userId;
    store.Register(userId, *user);
  }
  if (user->UpdateUserInfo(eQmDBUpdate::All, true)) {
    // The modified marks are cleared before storing, so the stored copy does not carry them into
    // the next start.
    user->ClearModifiedInfo();
    store.Store(userId, *user);
  }
  users.Data()->MyData->SetByDB(*user);
  return true;
}

#if QM_DEVELOPMENT_BUILD
// The user id is set before the loading run starts, because SettingLocalPlayerInfo later reads it
// back from the network object to pick the stored user.
void QmPlayStart::BeginLocalPlay(const std::string& userId) {
  QmGlobalLocalDBMgr::Get().AttachToEngine();
  QmFlowWindows::Make();
  if (QmNetwork* network = QmNetwork::Get()) network->SetUserID(userId);
  // The home scene, loaded after the game data, starts the play itself (QmStartRoom).
  std::vector<std::shared_ptr<QmTask_Base>> steps;
  steps.push_back(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_InitGameStep", host_.StartUp()._InitGameStep()}, 200, 1000));
  QmFlowLoading::Get().Run(eQmSceneType::MainRoom,
                           static_cast<int32_t>(eQmLoadingOption::LoadLevel) |
                               static_cast<int32_t>(eQmLoadingOption::MainLoadingWindow) |
                               static_cast<int32_t>(eQmLoadingOption::Tip_Priority),
                           std::move(steps));
}
#endif

// Fills the player first, since everything after it reads that player. The field steps are then
// queued and the screens' group started, but neither is awaited: this routine ends while they
// still run, and IsPlayingStartEndTask tells when the main group has got through.
rt::Routine QmPlayStart::_PlayingStart() {
  if (!SettingPlayerInfo()) {
    QmString::MsgBoxOk("PlayerInfo Failed !!", [this](QmMsgBox&, QmMsgBoxAnswer) {
      host_.SetCurrentStatus(eQmGameStatus::ReLogin);
    });
    // Nothing has been queued at this point, so the box's callback alone decides what comes next.
    co_return;
  }
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    QmGameServerMessage* pushes = QmGameServerMessage::Get();
    if (pushes && QmFlowPorts::Requests().LoginData().IsWaitExtraData) {
      // Waits frame by frame until no login push is outstanding, for about three seconds at most.
      // Unscaled time keeps the limit real when the game's time scale is changed. With frames of
      // 0.5 s the sum is 3.0 after six passes, which still waits, and 3.5 on the seventh, which
      // gives up.
      float elapsed = 0;
      while (true) {
        const auto missing = pushes->MissingLoginPushes();
        if (missing.empty()) break;
        elapsed += rt::Time::UnscaledDeltaTime();
        if (elapsed > 3.0f) {
          std::string reason = "Login Extra Data Recv Failed !!";
          for (const auto& name : missing) reason += "\n" + name;
          // Giving up is reported with the names of the outstanding pushes, one to a line, and the
          // play start goes on without them.
          QmUtil::Fabric_Exception("Login Extra Data Recv Failed !!", reason, 2);
          break;
        }
        co_await rt::NextFrame{};
      }
      // Cleared after success and after the time limit alike, so a later start does not wait for
      // the same pushes again.
      QmFlowPorts::Requests().SetWaitExtraData(false);
    }
    // The parked pushes run after SettingPlayerInfo, so they meet a player that is already filled.
    if (pushes) pushes->ExecuteParkedLoginPushes();
    QmNetOrvikMsg_Post::LoadUnreadMessage();
  }
  // Started beside this routine and not awaited. Its requests may still be under way when the
  // field is queued; _WaitMainTutorial is where their results are waited for.
  host_.RoutineHost().StartRoutine(_SettingMyCharacter());
  CDUser* user = ClientData::MyUser();
  auto& option = QmGlobalLocalDBMgr::Get().Option();
  if (user && user->Profile) {
    option.LastUserID = user->Profile->UserID().value_or("");
    SetAllowGift(user->Profile->PresentAllowType());
  }
  // Any kind but Client counts as a server session, and the value is written out by SaveOption on
  // the next line together with the user id and the gift setting.
  option.IsLastServerNetwork = QmNetwork::Kind != eQmNetworkKind::Client;
  QmGlobalLocalDBMgr::Get().SaveOption();
  FlowFieldSceneSeam()->SetWanderingLock(IQmFlowFieldScene::kWanderingLock_LowSpec, !option.High_Spec_ON());
  PlayStartServicesSeam()->SetPushAlarm();
  QmTask* task = QmTask::Get();
  // The id stays 0 when the player has no home or no field. Otherwise a home without a current
  // field takes the first of its list, so that the field steps below have one to build.
  int32_t fieldId = 0;
  if (user && user->Home) {
    auto fields = user->Home->GetFieldList();
    if (!user->Home->CurrentField() && !fields.empty()) user->Home->SetCurrentField(fields.front());
    if (auto field = user->Home->CurrentField()) fieldId = field->Field_ID;
  }
  if (user && user->Profile) {
    using Quenmar::GameData::DBC_FieldList;
    // Id 0 skips the table, and an id without a row gives a null pointer; in both cases the
    // position text is made with an empty field name.
    const DBC_FieldList* row = fieldId ? DBC_FieldList::GetData(fieldId, false) : nullptr;
    const std::string fieldName = row ? std::string(row->Name()) : std::string();
    user->SetCurrentPosName(QmString::Get(Quenmar::GameData::Ref_GameString::Room_Name,
                                          {user->Profile->NickName().value_or(""), fieldName}));
  }
  QmFlowStartOfPlay::BeginRoomMode();
  // The field's scenery and zone skins come first; the field build then finds its template shown.
  if (std::shared_ptr<CDField> current = user && user->Home ? user->Home->CurrentField() : nullptr)
    task->AddTaskAtNext(std::make_shared<QmTask_SettingFieldEnviroment>(current, false, 0));
  // The id is captured by value because the task runs after this routine's locals are gone.
  task->AddTaskAtNext(std::make_shared<QmTask_ExecuteFunc>(
      QmTask::DEFAULT_TASK_AMOUNT, "QmTask_SettingField",
      std::vector<QmTask_Base::Void_Func>{[fieldId] { QmFlowPorts::SetupField(fieldId); }}));
  // Queued behind the field set-up, because _MainTutorialStart initialises the camera from the
  // built field.
  task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
      QmNamedRoutine{"_MainTutorialStart", _MainTutorialStart()}, QmTask::DEFAULT_TASK_AMOUNT));
  // The own home's pets, the NPC manager and the friend-visit manager follow the field set-up.
  IQmPlayStartField& field = PlayStartFieldSeam().Get();
  // An empty optional means there is nothing to run, so no task is queued for it; the friend
  // visits below follow the same rule.
  if (std::optional<rt::Routine> pets = field.InitMyPets())
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(QmNamedRoutine{"initDovrel", std::move(*pets)}, 100));
  if (field.HasNPCManager()) task->AddTaskAtNext(std::make_shared<QmTask_NPCManagerInit>(QmTask::DEFAULT_TASK_AMOUNT));
  if (std::optional<rt::Routine> visits = field.SpawnFriendVisitManager())
    task->AddTaskAtNext(std::make_shared<QmTask_Enumerator>(
        QmNamedRoutine{"SpawnFriendVisitManager", std::move(*visits)}, 100));
  QmFlowStartOfPlay::RequestProgressData();
  // Reset before the closing task is queued. A true left from an earlier play would let
  // _WaitMainTutorial pass before this play's field steps have run.
  IsPlayingStartEndTask = false;
  // Added at the end, behind the steps above, so the flag turns true after them.
  task->AddTaskAtLast(std::make_shared<QmTask_ExecuteFunc>(
      0, "_PlayingStartEndTask",
      std::vector<QmTask_Base::Void_Func>{[this] { IsPlayingStartEndTask = true; }}));
  // The start-of-play screens: a group of its own that waits for the main group's end.
  static rt::Ref<QmTaskGroup> group;
  // The static reference and DontDestroyOnLoad keep one group across scene changes and later
  // plays, so it is made again only when the reference is empty.
  if (!group) {
    group = QmTaskGroup::MakeTaskGroup("PlayingStartGroup", nullptr, false);
    if (group) rt::Object::DontDestroyOnLoad(group->GetGameObject());
  }
  if (group && group->Begin("PlayingStart")) {
    // The wait routine is handed to Steps so that the screens are held back until the tutorial and
    // the login data are done. If Begin refuses, neither the steps nor the notice bar are set up
    // here.
    for (auto& step : QmFlowStartOfPlay::Steps(_WaitMainTutorial())) group->AddTaskAtLast(std::move(step));
    group->Play("PlayingStart");
    QmStatusNotices& notices = host_.Notices();
    if (!notices.m_InitNoticeBar && QmNetwork::Kind == eQmNetworkKind::Orvik) notices.SettingNoticeBarProcess(true);
  }
  if (CDUser* me = ClientData::MyUser(); me && me->Avatar) {
    // The preset cache of the look windows starts afresh with each play.
    [](auto& avatar) {
      // The check happens at compile time: the call is built in only if the avatar's type has this
      // method. The generic lambda is needed for that, since the test must depend on a template
      // parameter.
      if constexpr (requires { avatar.ClearAvartDic(); }) avatar.ClearAvartDic();
    }(*me->Avatar);
  }
}

// Spawns the character, then starts the data requests that _WaitMainTutorial waits for. On a live
// connection the old friend information is cleared before the fetch, so that an earlier session's
// answer is not taken for the new one.
rt::Routine QmPlayStart::_SettingMyCharacter() {
  if (QmGlobalUserMgr* users = QmGlobalUserMgr::Get()) users->SpawnMyCharacter();
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    IQmPublisherFriends& friends = PublisherFriendsSeam().Get();
    friends.ClearPublisherFriendInfo();
    if (std::optional<rt::Routine> fetch = friends.FetchPublisherFriendInfo())
      host_.RoutineHost().StartRoutine(std::move(*fetch));
    host_.RoutineHost().StartRoutine(QmRequestEtcData::_RequestEtcData_Login());
  } else {
    TradeRequestsSeam().Get().GetShopNpcGoodsList(false, false, false);
    // The local kind sends no etc-data request, so the flag is set by hand; otherwise
    // _WaitMainTutorial would wait on it for ever.
    QmRequestEtcData::IsRequestEtcData_Login = true;
  }
  co_await rt::NextFrame{};
}

// Runs as a task of the main group. The status becomes PlayingTutorial before the tutorial manager
// is asked, and InitTutorial runs only if Init returns true.
rt::Routine QmPlayStart::_MainTutorialStart() {
  // The field is built: the camera takes its zoom limits and scroll rectangle.
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->init();
  QmNGWordMgr::Get().init();
  if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetFrame();
  host_.SetCurrentStatus(eQmGameStatus::PlayingTutorial);
  if (QmTutorialManager* tutorial = QmTutorialManager::GET(); tutorial && tutorial->Init()) tutorial->InitTutorial();
  co_return;
}

// Holds the start-of-play screens in two stages. After a login it waits until no room tutorial is
// pending, room mode is on and the main group has ended; a local start skips that. Both kinds then
// wait for the shop list, the etc-data and the friend information. There is no time limit, so each
// of these flags must turn true in the end.
rt::Routine QmPlayStart::_WaitMainTutorial() {
  if (IsStartFromLogin) {
    while (QmFlowStartOfPlay::IsMainRoomTutorialPending() || !QmFlowStartOfPlay::IsRoomMode() ||
           !IsPlayingStartEndTask)
      co_await rt::NextFrame{};
  }
  // The NPC shop goods list asked for, the login's etc-data loaded, the publisher's friend
  // information answered (a wait whose neighbour is not there does not hold).
  while (!PlayStartServicesSeam()->IsShopNpcGoodsListRequested() || !QmRequestEtcData::IsRequestEtcData_Login ||
         !PublisherFriendsSeam()->IsPublisherFriendInfoDone())
    co_await rt::NextFrame{};
}
