#pragma once
// A development server's address and request paths, with an empty request of each kind, carried
// for a test scene; nothing reads them and nothing is sent.

#include <string>

#include "offline/qm_local_messages.h"
#include "runtime/engine/component.h"

class QmTestServer : public rt::Component {
 public:
  RT_DESCRIBED(QmTestServer);
  std::string Url;
  std::string AddUrlLogin;
  Req_Login ReqLogin;
  std::string AddUrlCreateUser;
  Req_CreateUser ReqCreateUser;
};
