#include "ui/windows/farming_pets_expeditions/qm_pet_taming_ports.h"

#include <string>
#include <utility>

#include "context/client_data.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "field/objects/qm_field_taming.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/pets_shops/user_emotion.h"
#include "network/messages/chat_messages.h"
#include "requests/qm_request_pet_care.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_space_world.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_action.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_taming.h"

namespace {

bool IsShown(eQmWindowType type) {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  return mgr && mgr->IsShowWindow(type);
}

QmUIWindowPetAction* ShownPetAction() {
  return IsShown(eQmWindowType::Pet_Action) ? QmUIMode::WindowPetAction() : nullptr;
}

// The catch game's chat: the lines of the space it was sent in, as that space's member record
// names the sender; lines of a sender no space knows are dropped.
class TamingSpaceWindows final : public IQmSpaceWindows {
 public:
  explicit TamingSpaceWindows(std::shared_ptr<IQmSpaceWindows> below)
      : below_(below ? std::move(below) : std::make_shared<QmSpaceChatLog>()) {}

  bool IsPetCatchShown() const override { return ShownPetAction() != nullptr || below_->IsPetCatchShown(); }
  void AddPetCatchLine(const QmSpaceChatLine& line) override {
    QmUIWindowPetAction* w = ShownPetAction();
    if (!w) return below_->AddPetCatchLine(line);
    using Kind = QmSpaceChatLine::Kind;
    switch (line.kind) {
      case Kind::Message:
      case Kind::History: {
        Message2Csm message;
        message.messageId = line.messageId;
        message.senderId = line.senderId;
        message.message = line.text;
        const bool history = line.kind == Kind::History;
        if (QmSquareMgr* square = QmSquareMgr::Get())
          if (auto sender = square->GetChannelPlayer(line.senderId))
            return w->AddChatMessage_New(message, *sender, history);
        if (QmGuildMgr* guild = QmGuildMgr::Get())
          if (auto sender = guild->GetChannelPlayer(line.senderId))
            return w->AddChatMessage_New(message, *sender, history);
        return;
      }
      case Kind::Emotion: {
        Emotion2Csm emotion;
        emotion.messageId = line.messageId;
        emotion.senderId = line.senderId;
        emotion.emotionId = std::to_string(line.emotionId);
        emotion.targetPlayerId = line.targetPlayerId;
        w->AddChatMessage_New(emotion, Quenmar::GameData::DBC_UserEmotion::GetData(line.emotionId, false), line.nickname);
        return;
      }
      case Kind::Notice: w->AddChatMessage(line.text); return;
    }
  }

  void ClearChatList(FieldType space) override { below_->ClearChatList(space); }
  void AddChatLine(FieldType space, const QmSpaceChatLine& line) override { below_->AddChatLine(space, line); }
  void SetChatNotice(FieldType space, const std::string& notice) override { below_->SetChatNotice(space, notice); }
  void ShowNotice(const std::string& text) override { below_->ShowNotice(text); }
  std::vector<std::string> ShownFocusMenuPlayers() const override { return below_->ShownFocusMenuPlayers(); }
  void CloseFocusMenus() override { below_->CloseFocusMenus(); }

 private:
  std::shared_ptr<IQmSpaceWindows> below_;
};

}  // namespace

std::shared_ptr<IQmSpaceWindows> MakePetTamingSpaceWindows(std::shared_ptr<IQmSpaceWindows> previous) {
  return std::make_shared<TamingSpaceWindows>(std::move(previous));
}

void InstallPetTamingCutScene() {
  TamingCutSceneSeam().Install(QmTamingCutScene([](const std::string& cutSceneName) {
    if (QmUIWindowPetTamBg* scene = QmUIMode::WindowPetTamBg()) scene->SetCutScene(cutSceneName);
  }));
}
