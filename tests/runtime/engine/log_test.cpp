#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "runtime/engine/log.h"

using rt::LogType;

TEST(Log, ListenersReceiveEveryTypeUntilTheyEnd) {
  rt::Debug::SetEcho(false);
  std::vector<std::pair<std::string, LogType>> got;
  {
    rt::Debug::LogListener listener([&](const std::string& c, const std::string&, LogType t) {
      got.emplace_back(c, t);
    });
    rt::Debug::Log("a");
    rt::Debug::LogWarning("b");
    rt::Debug::LogError("c");
    rt::Debug::LogAssertion("d");
    rt::Debug::LogException("e");
  }
  rt::Debug::Log("after");
  rt::Debug::SetEcho(true);
  std::vector<std::pair<std::string, LogType>> want = {
      {"a", LogType::Log}, {"b", LogType::Warning}, {"c", LogType::Error},
      {"d", LogType::Assert}, {"e", LogType::Exception}};
  EXPECT_EQ(got, want);
}

TEST(Log, OtherThreadsMayLogWhileListenersComeAndGo) {
  rt::Debug::SetEcho(false);
  std::atomic<int> count{0};
  rt::Debug::LogListener listener([&](const std::string&, const std::string&, LogType) { ++count; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) rt::Debug::Log("x");
    });
  for (int i = 0; i < 50; ++i) rt::Debug::LogListener passing([](auto&, auto&, LogType) {});
  for (auto& th : threads) th.join();
  rt::Debug::SetEcho(true);
  EXPECT_EQ(count.load(), 800);
}
