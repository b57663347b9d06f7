#pragma once
// The base of every table row.

#include <string>

namespace Quenmar::GameData {

class DBC_Base {
 public:
  virtual ~DBC_Base() = default;
  virtual std::string ToString() const = 0;
};

}  // namespace Quenmar::GameData
