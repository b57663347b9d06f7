/*
 * Hands out the one shared ask through the context singleton.
 */
#include "context/condition/cd_open_condition_ask.h"

#include "context/context_singleton.h"

CDOpenConditionAsk* CDOpenConditionAsk::Get() { return QmContextSingleton<CDOpenConditionAsk>::Get(); }
