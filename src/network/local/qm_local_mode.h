#pragma once
// What the request engine needs of the offline mode: its request and response bases and the
// result its handlers give. The offline mode's own tables and handlers live with that mode; the
// engine only carries these types through the local path.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/tables/ref_cmd_result.h"
#include "network/json/json_date_time.h"
#include "network/messages/catalogue_pattern.h"

// The base of every local request.
struct Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_Base);
  virtual ~Req_Base() = default;
  virtual std::string_view Url() const { return {}; }
  proto::String userId;
};

// The base of every local response: the server time it was made at and its result code.
struct Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_Base);
  virtual ~Res_Base() = default;
  rt::DateTime utcNow;
  int32_t retCode = 0;
};

// What a local handler answers: a code, the response text and the code's sub-parameters.
struct QmCmdResult {
  QmCmdResult() = default;
  QmCmdResult(Quenmar::GameData::Ref_CmdResult code, std::vector<std::string> subParams = {})
      : m_cmdResult(code), m_subParams(std::move(subParams)) {}
  Quenmar::GameData::Ref_CmdResult m_cmdResult = Quenmar::GameData::Ref_CmdResult::SUCCESS;
  std::string m_datajsonString;
  std::vector<std::string> m_subParams;
};
