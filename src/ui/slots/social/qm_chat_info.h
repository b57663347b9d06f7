#pragma once
// One line of a chat list (plaza, guild square, pet action window), as the chat windows prepare
// it: the text carries the window's colour codes, the player-written parts already escaped.

#include <string>

#include "requests/qm_request_chat.h"

struct ChatInfo {
  std::string messageId;
  std::string senderId;
  std::string message;
  std::string NickName;
  std::string serverIp;
  SendMessageType MsgType = SendMessageType::Message;
};
