#pragma once
// What the quest list windows share beside their rewards: the tables' links and the one-step
// follow-ups of a completion.

#include <functional>
#include <memory>
#include <string>

class QmTask_Base;

// A table link: "http..." leaves through the browser gate (https on the allowed hosts), anything
// else through the strict in-game link parser. False when it did not run.
bool QmQuestRunLink(const std::string& link);
// A one-step routine of a follow-up list: shows its window and finishes on the next frame.
std::shared_ptr<QmTask_Base> QmQuestShowStep(const char* name, std::function<void()> show);
