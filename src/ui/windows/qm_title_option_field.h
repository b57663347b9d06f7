#pragma once
// The option window's field switches as the characters alone answer them: the titles' switch.

#include <memory>

class IQmGameOptionField;

std::shared_ptr<IQmGameOptionField> MakeQmTitleOptionField();
