// The loopback server as a program: started from the build's tools folder, driven through its
// standard input, read through its standard output.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "build_paths.h"
#include "platform/ov_json.h"
#include "platform/ov_session_connection.h"
#include "platform/ov_www.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/timers.h"
#include "../src/platform/session_test_support.h"
#include "../src/tool_process.h"
#include "temp_dir.h"

namespace {

using namespace std::chrono_literals;

// Takes one child process through a whole conversation. The script file gives the answer to a
// request, the session client checks it, a line on standard input becomes a push, and quit ends
// the program. Later steps read output lines in the order earlier steps caused them, so the steps
// can't be reordered.
TEST(LoopbackTool, ScriptedAnswersPushesAndTheFrameLog) {
  testing_support::TempDir dir;
  std::string script = dir.File("script.json");
  ASSERT_TRUE(
      rt::WriteAllText(
          script,
          R"({"answers":{"test://scripted":{"status":406,"desc":"gone","content":{"a":1}}}})")
          .message.empty());
  ToolProcess tool;
  ASSERT_TRUE(
      tool.Start(std::string(QM_TOOLS_DIR) + "/loopback_platform_server", {"--script", script}));
  // The port is known only from this line, so nothing can connect before it has been read.
  std::optional<std::string> first = tool.ReadLine();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->rfind("listening 127.0.0.1:", 0), 0u) << *first;
  std::string port = first->substr(std::string("listening 127.0.0.1:").size());

  TestMainThread main;
  rt::ManualTimers timers;
  OVSessionOptions options;
  options.allowPlainWebSocket = true;
  OVSessionConnection connection(main, timers, options);
  std::vector<std::string> pushes;
  // Registered before Open, so that a push arriving right after the connection stands is still
  // recorded.
  connection.AddOnlinePushListener(
      [&](const std::string& uri, OVDictionaryPtr) { pushes.push_back(uri); });
  ASSERT_TRUE(connection.Open("ws://127.0.0.1:" + port + "/session"));

  int calls = 0;
  OVResult got;
  OVDictionaryPtr content;
  connection.Send(std::make_shared<OVSessionRequest>("test://scripted", MakeOVDictionary()),
                  [&](const OVResult& result, OVDictionaryPtr data) {
                    got = result;
                    content = data;
                    ++calls;
                  });
  // The reply is handled while the main thread is pumped; without the pump the callback's three
  // variables would stay unset.
  ASSERT_TRUE(main.PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(got.code(), 406);
  EXPECT_EQ(got.description(), "gone");
  ASSERT_TRUE(content);
  EXPECT_EQ(*content->Find("a")->AsInt64(), 1);
  std::optional<std::string> frame = tool.ReadLine();
  ASSERT_TRUE(frame);
  // Just the start is compared, because the text after txNo depends on the running number. This is
  // the second line read, after the listening line.
  EXPECT_EQ(frame->rfind("frame [\"test://scripted\",{\"txNo\":", 0), 0u) << *frame;

  tool.WriteLine(R"(push kick/KickUserGsm {"playerId":"p"})");
  ASSERT_TRUE(main.PumpUntil([&] { return pushes.size() == 1; }));
  EXPECT_EQ(pushes[0], "kick/KickUserGsm");

  connection.Close();
  tool.WriteLine("quit");
  EXPECT_EQ(tool.WaitExit(), 0);
}

TEST(LoopbackTool, TlsWritesTheCertificateAndHttpLinesChangeAnswers) {
  testing_support::TempDir dir;
  std::string pem = dir.File("loopback.pem");
  ToolProcess tool;
  ASSERT_TRUE(tool.Start(std::string(QM_TOOLS_DIR) + "/loopback_platform_server", {"--tls", pem}));
  std::optional<std::string> first = tool.ReadLine();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->rfind("listening 127.0.0.1:", 0), 0u) << *first;
  std::string port = first->substr(std::string("listening 127.0.0.1:").size());
  // The certificate is in place by the time the program says it listens.
  std::optional<std::string> certificate = rt::ReadAllText(pem);
  ASSERT_TRUE(certificate);
  EXPECT_EQ(certificate->rfind("-----BEGIN CERTIFICATE-----", 0), 0u);

  // SetCaFile is a static setting shared by the whole test process. A destructor resets it,
  // because a failing ASSERT returns from the middle of the test and would skip a plain call at
  // the end.
  struct TrustReset {
    ~TrustReset() { OVWWW::SetCaFile(""); }
  } reset;
  OVWWW::SetCaFile(pem);
  std::string url = "https://127.0.0.1:" + port + "/x";
  EXPECT_EQ(OVHttpRequest::GetResponse(url), std::nullopt);  // 404 until a line scripts it
  EXPECT_EQ(tool.ReadLine(), "http GET /x");

  // Had the refused line been reported on standard output, the next ReadLine would return that
  // report and not the route line.
  tool.WriteLine("http GET /x not-a-status");  // refused, on the error output only
  // The route is kept without its query: the reply line names /x, and the request with ?a=1 below
  // gets this answer. The request log still prints the query as sent.
  tool.WriteLine(R"(http GET /x?query-ignored 200 {"changed":true})");
  EXPECT_EQ(tool.ReadLine(), "route GET /x 200");
  EXPECT_EQ(OVHttpRequest::GetResponse(url + "?a=1"), R"({"changed":true})");
  EXPECT_EQ(tool.ReadLine(), "http GET /x?a=1");

  // The session is served over TLS as well.
  TestMainThread main;
  rt::ManualTimers timers;
  OVSessionOptions options;
  // The session takes its certificate from its own options, apart from the setting made for plain
  // HTTP requests above.
  options.caFile = pem;
  OVSessionConnection connection(main, timers, options);
  ASSERT_TRUE(connection.Open("wss://127.0.0.1:" + port + "/session"));
  connection.Close();

  tool.WriteLine("quit");
  EXPECT_EQ(tool.WaitExit(), 0);
}

}  // namespace
