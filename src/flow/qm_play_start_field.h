#pragma once
// The start of play's field steps: the own home's pets, the NPC manager's set-up and the
// guest-book visitors.

#include <memory>

class IQmPlayStartField;

std::shared_ptr<IQmPlayStartField> MakeQmPlayStartField();
