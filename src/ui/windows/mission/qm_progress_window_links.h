#pragma once
// What the achievement requests and the board rows ask of the progression windows,
// answered by the daily mission board, its result window and the achievement book. The wiring
// installs these.

#include <cstdint>
#include <functional>
#include <memory>

class IQmQuestReplyWindows;
class IQmBenefitWindows;

// The achievement book's replies (list, claim, worn title) and the guide book's collection items; the quest windows' replies keep the
// fallback until they land.
std::shared_ptr<IQmQuestReplyWindows> MakeQmAchievementReplies();
// The complete popup a claim opens.
std::function<void(int32_t)> MakeQmAchieveCompletePopup();
// The welcome event's claim reply (over the benefit answers installed before it: the post box,
// gift and M-point windows').
std::shared_ptr<IQmBenefitWindows> MakeQmWelcomeEventReplies(std::shared_ptr<IQmBenefitWindows> below);
// The monthly login bonus window for the monthly record's result, when there is one.
std::function<void()> MakeQmShowMonthLoginBonus();
