#pragma once
// The nickname change window's answers: the dress room offers it after a character edit
// (dress_room/qm_dress_room_neighbours.h), and it takes the change's reply
// (requests/qm_request.h's QmNicknameChanged).

#include <functional>
#include <memory>

class IQmDressRoomNeighbours;
struct ChangeNicknameRes;

std::shared_ptr<IQmDressRoomNeighbours> MakeQmSocialDressRoomNeighbours();
std::function<void(const ChangeNicknameRes&)> MakeQmNicknameChanged();
