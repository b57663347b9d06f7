// The loopback server as a program: started from the build's tools folder, driven through its
// standard input, read through its standard output.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/ov_json.h"
#include "platform/ov_session_connection.h"
#include "platform/ov_www.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/timers.h"
#include "session_test_support.h"
#include "temp_dir.h"

namespace {

using namespace std::chrono_literals;

class ToolProcess {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(in[1]);
      close(out[0]);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(program.c_str()));
      for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    stdin_ = in[1];
    stdout_ = out[0];
    return true;
  }

  ~ToolProcess() {
    if (stdin_ >= 0) close(stdin_);
    if (stdout_ >= 0) close(stdout_);
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void WriteLine(const std::string& line) {
    std::string text = line + "\n";
    ASSERT_EQ(write(stdin_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // The next output line, waiting at most `limit`; none on time-out or end of output.
  std::optional<std::string> ReadLine(std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
      size_t end = buffer_.find('\n');
      if (end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        return line;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd fd{stdout_, POLLIN, 0};
      if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char chunk[4096];
      ssize_t n = read(stdout_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

  // The exit status once the program has ended by itself (bounded wait).
  std::optional<int> WaitExit(std::chrono::milliseconds limit = 5s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      // Reading to the end of output is the wait: the program closes it when it ends.
      if (!ReadLine(std::chrono::milliseconds(100))) continue;
    }
    return std::nullopt;
  }

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  bool exited_ = false;
  std::string buffer_;
};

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
  ASSERT_TRUE(main.PumpUntil([&] { return calls == 1; }));
  EXPECT_EQ(got.code(), 406);
  EXPECT_EQ(got.description(), "gone");
  ASSERT_TRUE(content);
  EXPECT_EQ(*content->Find("a")->AsInt64(), 1);
  std::optional<std::string> frame = tool.ReadLine();
  ASSERT_TRUE(frame);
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

  struct TrustReset {
    ~TrustReset() { OVWWW::SetCaFile(""); }
  } reset;
  OVWWW::SetCaFile(pem);
  std::string url = "https://127.0.0.1:" + port + "/x";
  EXPECT_EQ(OVHttpRequest::GetResponse(url), std::nullopt);  // 404 until a line scripts it
  EXPECT_EQ(tool.ReadLine(), "http GET /x");

  tool.WriteLine("http GET /x not-a-status");  // refused, on the error output only
  tool.WriteLine(R"(http GET /x?query-ignored 200 {"changed":true})");
  EXPECT_EQ(tool.ReadLine(), "route GET /x 200");
  EXPECT_EQ(OVHttpRequest::GetResponse(url + "?a=1"), R"({"changed":true})");
  EXPECT_EQ(tool.ReadLine(), "http GET /x?a=1");

  // The session is served over TLS as well.
  TestMainThread main;
  rt::ManualTimers timers;
  OVSessionOptions options;
  options.caFile = pem;
  OVSessionConnection connection(main, timers, options);
  ASSERT_TRUE(connection.Open("wss://127.0.0.1:" + port + "/session"));
  connection.Close();

  tool.WriteLine("quit");
  EXPECT_EQ(tool.WaitExit(), 0);
}

}  // namespace
