#pragma once
// The reward windows' character cheers as soon as the window shows and again every five seconds.

#include <gtest/gtest.h>

#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "engine_harness.h"

// `body` has just been shown cheering; the harness runs at 60 frames a second.
inline void ExpectCheersAtOnceAndEveryFiveSeconds(QmObjectHandler& character, const QmObjectChar& body,
                                                  testing_support::EngineHarness& h) {
  EXPECT_EQ(body.StartAniState, "happy01") << "at once";
  character.SettingStartAnimInfo("stand01");
  h.Step(4 * 60);
  EXPECT_EQ(body.StartAniState, "stand01") << "not before five seconds";
  h.Step(60 + 10);
  EXPECT_EQ(body.StartAniState, "happy01") << "again after five seconds";
}
