#pragma once
// The option window's switches for the field and the characters on it: the titles, the high-spec
// mode (the frame rate, the visiting avatars' wandering and the placed objects' lock) and the
// field icons.

#include <memory>

class IQmGameOptionField;

std::shared_ptr<IQmGameOptionField> MakeQmGameOptionField();
