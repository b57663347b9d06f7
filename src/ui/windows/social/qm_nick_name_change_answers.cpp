#include "ui/windows/social/qm_nick_name_change_answers.h"

#include "network/messages/account_messages.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/social/qm_ui_window_nick_name_change.h"

namespace {

// The dress room offers the nickname change after a character edit; its other neighbours
// belong to other families and keep the fallback's answers here.
class SocialDressRoomNeighbours final : public QmDressRoomNoNeighbours {
 public:
  void OpenNickNameChange() override {
    if (QmUIWindowNickNameChange* w = QmUIWindowNickNameChange::Get()) QmUIWindow::ShowWindow(w);
  }
};

}  // namespace

std::shared_ptr<IQmDressRoomNeighbours> MakeQmSocialDressRoomNeighbours() {
  return std::make_shared<SocialDressRoomNeighbours>();
}

std::function<void(const ChangeNicknameRes&)> MakeQmNicknameChanged() {
  return [](const ChangeNicknameRes& res) {
    if (QmUIWindowNickNameChange* w = QmUIWindowNickNameChange::Get()) w->OnResChangeNickname_Orvik(res);
  };
}
