#pragma once
// The older command messages of the development server that the test scene carries (nothing
// sends them): the sign-in and the account creation, and their answers.

#include <cstdint>
#include <memory>
#include <string>

#include "network/local/qm_local_mode.h"
#include "runtime/base/members_decl.h"

struct QmDBUser;

struct Req_Login {
  RT_DESCRIBED(Req_Login);
  static constexpr const char* kPath = "session/login";
  std::string gameVer;
  std::string os;
  std::string osVer;
  std::string deviceToken;
};

struct Req_CreateUser {
  RT_DESCRIBED(Req_CreateUser);
  static constexpr const char* kPath = "session/create";
  std::string nickName;
  int32_t characterId = 0;
  int32_t eyeColorId = 0;
  int32_t hairSkinId = 0;
  int32_t hairColorId = 0;
  int32_t clothSkinId = 0;
  int32_t bodyColorId = 0;
  int32_t faceSkinId = 0;
  int32_t starTree = 0;
};

// Both answer with the whole local user aggregate.
struct Res_Login : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_Login);
  std::shared_ptr<QmDBUser> dbUser;
};

struct Res_CreateUser : Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_CreateUser);
  std::shared_ptr<QmDBUser> dbUser;
};
