#pragma once
// The local path of the request routines: off the live path, a live request that has an older
// command is sent as that command through the local sender. The sender never runs a command
// (every local request ends a frame later with a failure code), so the routine's wait always
// ends and its live handler never runs; the local handler takes the connection-loss codes
// silently and leaves every other code to the default result handling.

#include <memory>

#include "runtime/engine/routine.h"

struct Req_Orvik;
struct Req_Base;

// The older command of a live request, or none when the request has no local form.
std::shared_ptr<Req_Base> QmMakeLocalCommand(const Req_Orvik& live);

// In the local network kind: the older command handed to the local sender, with the wait that
// ends with it; no wait (already done) for a request without a local form or in any other kind.
rt::RoutineHandle QmSendLocalCommand(const Req_Orvik& live);
