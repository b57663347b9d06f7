#pragma once
// The request board's offline requests: filling, giving up and collecting a request by its kind
// and local key, sent as the older commands through the local sender (which answers every one
// with a failure code, so each ends and holds nothing). Main thread only.

#include <cstdint>
#include <string>

#include "runtime/engine/routine.h"

enum class eRequestType : int32_t;

class QmRequestBoardLocal {
 public:
  // friendUserId: the requester of a friend's request (empty for an NPC request).
  static rt::Routine _Accept_Request(eRequestType kind, int64_t uniqueKey, std::string friendUserId);
  static rt::Routine _GiveUp_Request(eRequestType kind, int64_t uniqueKey);
  static rt::Routine _Receive_Request(eRequestType kind, int64_t uniqueKey);
};
