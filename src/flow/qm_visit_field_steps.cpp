#include "flow/qm_visit_field_steps.h"

#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/build/qm_task_setting_field.h"
#include "field/camera/camera_ctrl.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/tasks/qm_field_tasks.h"
#include "flow/qm_room_field_steps.h"
#include "foundation/task/qm_task.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request.h"
#include "requests/qm_request_room.h"
#include "runtime/engine/application.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/social/qm_ui_window_friend_room_top.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_activity.h"

namespace {

std::shared_ptr<QmTask_Base> Step(const char* name, rt::Routine routine, int childAmount = 0) {
  return std::make_shared<QmTask_Enumerator>(QmNamedRoutine{name, std::move(routine)}, 100, childAmount);
}

void RunBehindLoading(const char* name, rt::Routine step) {
  using Option = QmUIGlobalCommon::eQmLoadingOption;
  if (QmUIGlobalCommon* common = QmUIGlobalCommon::Get()) {
    common->Loading(QmUIGlobalCommon::eQmSceneType::None, Option::MainLoadingWindow | Option::Tip_Random, {},
                    {Step(name, std::move(step), 10000)});
  } else if (QmTask* task = QmTask::Get()) {
    task->AddTaskAtNext(Step(name, std::move(step), 10000));
  }
}

rt::Routine FriendPets() {
  QmPetManager* pets = QmPetManager::Get();
  if (!pets) co_return;
  rt::Routine run = pets->initFriendHome();
  co_await run;
}

// Once the field stands: the hearts still to take and the foods still to eat get their balloons.
rt::Routine VisitBalloons(std::shared_ptr<CDField> field) {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
    QmHomeBalloons(*panel).SettingFieldObjectBalloon(field.get(), true, false);
  co_return;
}

// A visit asked with the guest-book flag ends in the visited player's book, its write window open.
rt::Routine OpenVisitedGuestBook() {
  std::shared_ptr<ClientData> data = ClientData::Current();
  std::shared_ptr<CDFriendHome> home = data ? data->FriendData : nullptr;
  if (home && home->Profile)
    QmOpenGuestBookAfterVisit(home->Profile->UserID().value_or(""), home->Profile->NickName().value_or(""));
  co_return;
}

rt::Routine LoadingUserVisit(std::shared_ptr<const VisitToOtherHomeRes> res, std::shared_ptr<CDField> field,
                             int32_t option, bool openGuestBook) {
  QmUIMode::Init(eQmUIMode::Friend_home);
  // The visit bar's context: who is visited, whether a friend, and the hearts and foods already
  // taken today, which the balloons and the heart and food requests ask before they offer or send.
  // The bar fills it as it arrives; without the window manager the context is filled alone.
  if (QmUIWindowFriendRoomTop* bar = QmUIWindowFriendRoomTop::Get())
    bar->UserVisit(*res);
  else if (CDVisitInfo* visit = CDVisitInfo::Get())
    visit->SetByVisit(*res, rt::Application::Platform() == rt::RuntimePlatform::IPhonePlayer);
  if (QmUIPanelFieldBalloon* balloons = QmUIPanelFieldBalloon::Get()) balloons->CloseBalloonAll(QmBalloonKind::FRIENDHEART);
  QmRequest::ClearRequestUniqueKey(0);
  QmRequest::ClearDisplayResultInfo();
  ObjectManager* registry = ObjectManager::instance();
  if (registry) {
    registry->SetCurFieldType(FieldType::FriendHome);
    registry->ResetField();
  }
  if (QmTask* task = QmTask::Get()) {
    std::vector<std::shared_ptr<QmTask_Base>> steps = {
        std::make_shared<QmTask_SettingFieldEnviroment>(field, false, option),
        std::make_shared<QmTask_SettingField>(field, option, std::nullopt, false),
        std::make_shared<QmTask_SetLastViewmode>(),
        std::make_shared<QmTask_SettingFriendSummonNPC>(field),
        Step("QmPetManager.initFriendHome", FriendPets()),
        Step("QmRequest._Loading_UserVisit_Balloons", VisitBalloons(field)),
    };
    if (openGuestBook) steps.push_back(Step("QmRequest._Loading_UserVisit_GuestBook", OpenVisitedGuestBook()));
    task->AddTaskAtNextList(steps);
  }
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->init();
  co_await rt::NextFrame{};
}

rt::Routine HomeEnd() {
  QmRequestRoom::Room_CameraInit();
  // The friend's heart and food balloons go with her objects; the own eaten-up foods get theirs.
  CDUser* user = ClientData::MyUser();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get())
    QmHomeBalloons(*panel).SettingFieldObjectBalloon(field.get(), false, false);
  co_return;
}

rt::Routine LoadingGoHome() {
  CDUser* user = ClientData::MyUser();
  if (user && user->Home) user->Home->SettingCurrentField();
  std::shared_ptr<CDField> field = user && user->Home ? user->Home->CurrentField() : nullptr;
  // The host's summoned NPCs stay in the host's home; the own home's recent writers come back.
  if (IQmFieldTaskNpcs& npcs = FieldTaskNpcsSeam().Get(); npcs.HasNpcManager()) npcs.DespawnSummonNPC_Friend_All();
  if (field) QmRoomFieldSteps().CheckLastAvatars();
  if (field) QmRoomFieldSteps().RebuildField(field, FieldType::Dovrel, &HomeEnd);
  co_await rt::NextFrame{};
}

}  // namespace

void QmVisitFieldSteps::LoadVisitedHome(const VisitToOtherHomeRes& res, const std::shared_ptr<CDField>& field,
                                        int32_t fieldOption, bool openGuestBook) {
  if (!field) return;
  RunBehindLoading("QmRequest._Loading_UserVisit_Orvik",
                   LoadingUserVisit(std::make_shared<const VisitToOtherHomeRes>(res), field, fieldOption, openGuestBook));
}

void QmVisitFieldSteps::GoHome() { RunBehindLoading("QmRequest._Loading_GoHome", LoadingGoHome()); }
