#pragma once
// A tiny HTTP server on 127.0.0.1 (ephemeral port) for the HTTP transport tests: answers each
// path with a scripted status and body and records every request it receives.

#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpLoopbackServer {
 public:
  struct Recorded {
    std::string method, target, body;
    std::map<std::string, std::string> headers;  // names in lower case
  };
  struct Answer {
    int status = 200;
    std::string body;
  };

  HttpLoopbackServer() : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { Serve(); });
  }
  ~HttpLoopbackServer() {
    stopping_ = true;
    boost::system::error_code ec;
    {  // wake the blocking accept
      boost::asio::io_context io;
      boost::asio::ip::tcp::socket socket(io);
      socket.connect({boost::asio::ip::make_address("127.0.0.1"), port_}, ec);
    }
    thread_.join();
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void Script(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> guard(lock_);
    answers_[path] = std::move(answer);
  }
  std::vector<Recorded> Requests() const {
    std::lock_guard<std::mutex> guard(lock_);
    return requests_;
  }

 private:
  void Serve() {
    namespace http = boost::beast::http;
    while (!stopping_) {
      boost::system::error_code ec;
      boost::asio::ip::tcp::socket socket(io_);
      acceptor_.accept(socket, ec);
      if (ec || stopping_) continue;
      boost::beast::flat_buffer buffer;
      http::request<http::string_body> request;
      http::read(socket, buffer, request, ec);
      if (ec) continue;
      Recorded recorded;
      recorded.method = std::string(request.method_string());
      recorded.target = std::string(request.target());
      recorded.body = request.body();
      for (const auto& field : request) {
        std::string name(field.name_string());
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        recorded.headers[name] = std::string(field.value());
      }
      Answer answer{404, "no such path"};
      {
        std::lock_guard<std::mutex> guard(lock_);
        std::string path = recorded.target.substr(0, recorded.target.find('?'));
        auto it = answers_.find(path);
        if (it != answers_.end()) answer = it->second;
        requests_.push_back(std::move(recorded));
      }
      http::response<http::string_body> response(static_cast<http::status>(answer.status), 11);
      response.set(http::field::content_type, "application/json");
      response.keep_alive(false);
      response.body() = answer.body;
      response.prepare_payload();
      http::write(socket, response, ec);
      socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
    }
  }

  boost::asio::io_context io_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned short port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex lock_;
  std::map<std::string, Answer> answers_;
  std::vector<Recorded> requests_;
  std::thread thread_;
};
