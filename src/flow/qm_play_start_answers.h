#pragma once
// The play start's services (qm_flow_play_start.h): the local notifications and the request
// layer's NPC-shop flag, and the messenger's friends at the character set-up.

#include <memory>

class IQmPlayStartServices;
class IQmPublisherFriends;

std::shared_ptr<IQmPlayStartServices> MakeQmPlayStartServices();
std::shared_ptr<IQmPublisherFriends> MakeQmPublisherFriends();
