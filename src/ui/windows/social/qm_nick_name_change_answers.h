#pragma once
// The nickname change window's answer to the change's reply (requests/qm_request.h's
// QmNicknameChanged); the dress room's offer of it is answered in ui/windows/qm_item_info_answers.h.

#include <functional>

struct ChangeNicknameRes;

std::function<void(const ChangeNicknameRes&)> MakeQmNicknameChanged();
