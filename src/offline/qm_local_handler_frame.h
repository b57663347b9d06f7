#pragma once
// The frame every local command handler shares: the acting user is the session's user (never
// the id a message names); the command runs on a refreshed copy of it, and only a command that
// succeeded stores the copy, so a failed command leaves the stored user as it was.
//
// A command answers its reply's own result (0 success) when the reply has a Result field, and a
// result code (SUCCESS or the failure) when it has none; a failure of the second kind answers a
// bare reply with that code. Internal to the offline mode.

#include <memory>
#include <string>
#include <type_traits>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_user.h"
#include "offline/qm_net_function_local.h"

class QmNetwork;

// The session's user id (empty without a network).
std::string QmLocalActingUserId();
// A refreshed copy of the acting user with its home, profile and inventory, or none.
std::shared_ptr<QmDBUser> QmLocalActingUser();

// The inventory change log the running command fills (installed by the frame).
inline const QmPacketInventoryModifiedInfo& QmLocalInventoryLog(const QmDBUser& user) {
  static const QmPacketInventoryModifiedInfo kNone;
  return user.Inventory && user.Inventory->ModifiedInfo ? *user.Inventory->ModifiedInfo : kNone;
}

template <class TRes, class TCommand>
QmCmdResult QmRunLocalCommand(TCommand&& command) {
  using Quenmar::GameData::Ref_CmdResult;
  std::shared_ptr<QmDBUser> user = QmLocalActingUser();
  if (!user) return QmCmdResult(Ref_CmdResult::DB_USER_FIND_FAILED);
  user->Inventory->ModifiedInfo = std::make_shared<QmPacketInventoryModifiedInfo>();
  TRes response;
  bool succeeded = false;
  if constexpr (requires { response.Result; }) {
    response.Result = static_cast<decltype(response.Result)>(command(*user, response));
    succeeded = static_cast<int32_t>(response.Result) == 0;
  } else {
    const Ref_CmdResult code = command(*user, response);
    if (code != Ref_CmdResult::SUCCESS) return QmCmdResult(code);
    succeeded = true;
  }
  if (succeeded) QmNetFunction::SaveUserInfo(*user, true);
  return QmCmdResult(response);
}

// The handler groups beside the room handlers; each answers false when a name was taken.
bool QmRegisterFarmHandlers(QmNetwork& network);
bool QmRegisterLifeHandlers(QmNetwork& network);
bool QmRegisterProgressHandlers(QmNetwork& network);
