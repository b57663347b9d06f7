#pragma once
// A check for catalogue classes: the class registered under name, filled through its own
// description with a value in every member, is written as JSON, read back on both reply paths
// (the platform tree mapped strictly, and the mapper's own text reader) and written again to
// the same text; a fresh instance writes its lists, maps, texts and records as null. Each
// catalogue group lists its classes in a test of its own:
//
//   TEST(LoginMessages, RoundTrip) { for (const char* n : {"Login2Req", ...}) ExpectRoundTrip(n); }

void ExpectRoundTrip(const char* name);

#include "runtime/base/members.h"

// The class registered under name, filled as ExpectRoundTrip fills it; none when unregistered.
rt::Boxed FilledInstance(const char* name);
