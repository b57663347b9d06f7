#pragma once
// The platform service's Android permission class: native code that checks or requests runtime
// permissions and answers later. Each call is answered on a later frame by sending the message
// "onReceiveMessage" to the receiver: the scene object whose name the client set with
// SetReceiverName, found when the answer is sent. The argument is a std::string, the text
// [{"txNo":<id>},{"result":<bool>},{"permissions":[<the names asked>]}]. The desktop has no
// runtime permissions: unless a responder says otherwise, every permission is granted. A call
// whose text is not a JSON list of names is answered false. Every call is recorded.
// Call from the main thread, with an engine running; without one the answer is lost (logged).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sdk/activity.h"

namespace rt::sdk {

enum class PermissionMethod { Check, Request };

struct PermissionCall {
  PermissionMethod method = PermissionMethod::Check;
  Activity activity;
  std::string jsonText;                  // as passed
  std::vector<std::string> permissions;  // read from jsonText; empty when it is not a name list
  int64_t id = 0;
  std::optional<bool> answer;            // the result sent back; none: never answered
};

class PermissionHelper {
 public:
  static constexpr const char* kAnswerMessage = "onReceiveMessage";

  // The name of the object that receives the answers (none until set; Reset keeps it).
  static void SetReceiverName(std::string name);
  static std::string ReceiverName();

  // Decides the result of a call; none leaves it unanswered, as native code that never calls
  // back would. Asked during the call.
  using Responder = std::function<std::optional<bool>(const PermissionCall& call)>;

  static void CheckPermissions(Activity activity, std::string_view jsonText, int64_t id);
  static void RequestPermissions(Activity activity, std::string_view jsonText, int64_t id);

  // Whether the permission is granted now, answered at once (the platform's own self-check is
  // synchronous). Asks the responder with a Check call of that one name (recorded like the
  // others); an unanswered call counts as not granted.
  static bool IsGranted(Activity activity, std::string_view permission);

  // The answer's text for a result.
  static std::string AnswerText(int64_t id, bool result,
                                const std::vector<std::string>& permissions);

  // Tests. An empty responder grants everything.
  static void SetResponder(Responder responder);
  static std::vector<PermissionCall> Calls();
  static size_t PendingAnswerCount();
  // Forgets the calls, the answers not yet sent and the responder.
  static void Reset();
};

}  // namespace rt::sdk
