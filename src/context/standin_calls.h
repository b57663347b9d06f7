#pragma once
// The stand-ins of neighbouring contexts that are not built yet record the operations they were
// asked for ("CDHome.SetByDB" ...), so the order in which the player model drives its parts can
// be seen. The contexts that replace them do not record.

#include <string>
#include <string_view>
#include <vector>

class QmStandInCalls {
 public:
  static void Record(std::string_view call);
  static const std::vector<std::string>& Calls();
  static void Clear();
};
