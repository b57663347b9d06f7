#pragma once
// The wake-up controls that friend, friend-add and guild member rows show for a long-absent
// messenger friend while the wake-up promotion runs, and their button.

#include <string>

namespace rt {
class Component;
class GameObject;
}  // namespace rt

struct QmWakeUpWidgets {
  rt::GameObject* visitLately = nullptr;
  rt::GameObject* icon = nullptr;
  rt::GameObject* button = nullptr;
  rt::GameObject* disabled = nullptr;
  rt::Component* todayMessage = nullptr;  // none on rows without one
};

namespace QmWakeUpControls {

inline constexpr int kFriend_Wakeup_Failed = 7238;

// Whether the promotion runs (the server's switch).
bool IsPromotion();
// applies: the promotion runs for a messenger friend who has been away. Then the away mark shows
// while a wake-up may be sent, the waiting icon while it may not, the button (or its disabled
// form, when the friend takes no messages) while it may; today's message only while it may not.
// Otherwise the three wake-up widgets hide and today's message shows; the away mark is left.
void Show(const QmWakeUpWidgets& w, bool applies, bool canWakeUp, bool allowMsg);
// The button: nothing without a messenger id; the refusal with the nickname when the friend
// takes no messages; else the messenger's wake-up hook.
void WakeUp(const std::string& playerId, const std::string& uuid, const std::string& nickname, bool allowMsg);

}  // namespace QmWakeUpControls
