/*
 * Tells lost-session results from all others by comparing with three fixed codes.
 */
#include "requests/qm_connection_loss.h"

using Quenmar::GameData::Ref_CmdResult;

bool IsConnectionLossCode(Ref_CmdResult code) {
  return code == Ref_CmdResult::SERVER_TIMEOUT || code == Ref_CmdResult::CONNECT_ERROR ||
         code == Ref_CmdResult::SERVER_CONNECT_FAILED;
}
