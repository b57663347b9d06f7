#pragma once
// A program of the build run as a child process for a test: its standard input written line by
// line, its standard output read line by line with bounded waits. Killed if still running when
// the test ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class ToolProcess {
 public:
  // `withStderr`: the program's stderr joins its stdout, line by line as written.
  bool Start(const std::string& program, const std::vector<std::string>& args,
             bool withStderr = false) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      if (withStderr) dup2(out[1], STDERR_FILENO);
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

  // Sends the program a signal (SIGINT, SIGTERM, ...); false once it has ended.
  bool Signal(int number) { return pid_ > 0 && !exited_ && kill(pid_, number) == 0; }

  void WriteLine(const std::string& line) {
    std::string text = line + "\n";
    ASSERT_EQ(write(stdin_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }

  // The next output line, waiting at most `limit`; none on time-out or end of output.
  std::optional<std::string> ReadLine(std::chrono::milliseconds limit = std::chrono::seconds(5)) {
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

  // The exit status once the program has ended by itself (bounded wait); the output lines read
  // on the way go to `lines` when given.
  std::optional<int> WaitExit(std::chrono::milliseconds limit = std::chrono::seconds(5),
                              std::vector<std::string>* lines = nullptr) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        while (std::optional<std::string> rest = ReadLine(std::chrono::milliseconds(100))) {
          if (lines) lines->push_back(*rest);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      // Reading to the end of output is the wait: the program closes it when it ends.
      std::optional<std::string> line = ReadLine(std::chrono::milliseconds(100));
      if (line && lines) lines->push_back(*line);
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
