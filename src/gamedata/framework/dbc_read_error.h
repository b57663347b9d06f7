#pragma once
// Why a table read failed: the statement was refused, or a row could not be read.

#include <cstdint>
#include <string>

namespace Quenmar::GameData {

struct DBC_ReadError {
  std::string table;    // the row class, "DBC_CmdResult"
  int64_t row = 0;      // the failing row in table order, from 1; 0 when the statement failed
  std::string column;   // the failing column; empty when the statement failed
  std::string message;  // what was wrong
};

}  // namespace Quenmar::GameData
