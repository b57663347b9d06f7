#pragma once
// One text-input popup for four jobs (window type SubRoom_Popup_Room_Name_Edit): renaming a room,
// a pet or an avatar preset, and naming a new preset bought from the dress room. Each show
// operation sets the texts, the price line and the two button actions; the confirm action
// checks the name, may ask for confirmation or payment, and queues the matching request.

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/base/seam.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIButton;
class UIInput;
}  // namespace rt::ui
namespace Quenmar::GameData {
enum class Ref_PriceType : int32_t;
}
class QmMsgBox;
enum class QmMsgBoxAnswer : int32_t;


class QmUIWindowRoomNameEdit : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowRoomNameEdit);
  using _OnMsg = std::function<void()>;
  QmUIWindowRoomNameEdit();
  ~QmUIWindowRoomNameEdit() override;

  // Message ids.
  static constexpr int32_t kCash_Pay_Ask = 7010;
  static constexpr int32_t kBuyRoom_ChangeName_Failed_Blank = 7309;
  static constexpr int32_t kBuyRoom_ChangeName_Modify_Ask = 7310;
  static constexpr int32_t kPet_FreeNameChangeConfirm = 7323;
  static constexpr int32_t kPet_NameChangeConfirm = 7324;
  static constexpr int32_t kMax = 7445;  // no message

  rt::Ref<rt::ui::UIInput> m_Input;
  rt::Ref<rt::ui::UIButton> m_ChangeButton;
  int64_t m_UniqueKey = 0;
  std::string m_Name;
  bool m_IsFree = false;
  _OnMsg OnClose, OnChange;
  bool IsEnableButtonByChangeInput = false;

  void ShowSetRoomName(int64_t uniqueKey, const std::string& name);
  void ShowSetPetName(int64_t uniqueKey, bool isFree, const std::string& name);
  void ShowSetAvatarName(int64_t uniqueKey, const std::string& name);
  void ShowSetAddAvatar(const std::string& name);

  void OnClick_Close();
  void OnClick_Change();
  void OnChange_Input();
  // A name that is not empty and not all spaces passes; otherwise message stringID (none for
  // kMax), whose OK closes the window.
  bool ConfirmName(const std::string& name, int32_t stringID);
  bool CheckAllSpace(const std::string&) const;
  void OnMsgBoxResult(QmMsgBox& box, QmMsgBoxAnswer answer);

  std::string Value() const;
  static QmUIWindowRoomNameEdit* Current();

 protected:
  void OnShowAfter() override;

 private:
  void Open(int64_t key, const std::string& name, _OnMsg close, _OnMsg change, bool liveCheck);
  void CloseAsking();
  void CloseNow();
  void ChangeRoomName();
  void ChangeAvatarName();
  void ChangePetName();
  void ChangeAddAvatar();
};
