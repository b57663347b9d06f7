#pragma once
// The game status manager's answers to the UI and the windows: the asset-bundle stage and the
// clean-up flags (ui_base/shared/qm_ui_game_status.h), the credits' data version
// (ui/windows/qm_ui_window_review.h), the photo select's memory kind
// (ui/windows/photo/qm_ui_window_popup_photo_select.h) and the quest window's reconnect
// (ui/windows/quest/qm_quest_window_steps.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IQmUIGameStatus;

std::shared_ptr<IQmUIGameStatus> MakeQmStatusUiGameStatus();
std::function<std::string()> MakeQmCreditsDataVersion();
std::function<int32_t()> MakeQmPhotoMemoryKind();
std::function<void()> MakeQmQuestReconnect();
