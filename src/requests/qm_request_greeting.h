#pragma once
// The player's relations kept on the server beside the home: the NPCs' affinity experience and
// the three heart and three food greetings the home shows its visitors. A greeting window opens
// only on the server's word; after a refused request the texts stay in the context but count as
// neither set nor fetched. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct GetGFInfosRes;
struct GetGreetingsRes;
struct SetGreetingRes;
struct SetGreetingsRes;

// The guide book rebuilds its data and list after the affinity values came in (the window
// waits to be built; the fallback does nothing).
using QmGuideBookRefresh = std::function<void()>;
rt::Seam<QmGuideBookRefresh>& GuideBookRefreshSeam();

class QmRequestGreeting {
 public:
  static rt::Routine _GetNPCGFinfo();
  static rt::Routine _Greeting_SetRandomMessage();
  static rt::Routine _Greeting_GetMessage();
  // type: the friend-script kind (1 hearts, 2 foods); index 1 to 3.
  static rt::Routine _Greeting_SetMessage(int32_t type, int32_t index, std::string message);

  static eCommonResponse OnResGetNPCGFinfo_Orvik(Ref_CmdResult code, GetGFInfosRes& res);
  static eCommonResponse Res_Greeting_SetRandomMessage(Ref_CmdResult code, SetGreetingsRes& res);
  static eCommonResponse Res_Greeting_GetMessage(Ref_CmdResult code, GetGreetingsRes& res);
  // The edit popup, when it exists, keeps the edited text and closes.
  static eCommonResponse Res_Greeting_SetMessage(Ref_CmdResult code, int32_t type, int32_t index,
                                                 const std::string& message);
};
