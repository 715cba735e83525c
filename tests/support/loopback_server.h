// An HTTP server on this machine, whose answers the test gives one at a time.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace pelora {

class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(server, generic, size) == 0 && listen(server, 4) == 0 &&
                getsockname(server, generic, &size) == 0);
    const timeval patience{.tv_sec = 30};
    setsockopt(server, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  }
  LoopbackServer(const LoopbackServer&) = delete;
  ~LoopbackServer() { close(server); }

  /// Reads the next request up to `requestEnd`, answers it, and gives it back.
  std::string Answer(std::string_view head, std::string_view body = {},
                     std::string_view requestEnd = "\r\n\r\n") const {
    const int client = accept(server, nullptr, nullptr);
    std::string request;
    for (char byte = 0; !request.ends_with(requestEnd) && read(client, &byte, 1) == 1;) request += byte;
    const std::string reply = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n\r\n{}", head, body);
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
    return request;
  }

  std::string url;

 private:
  int server = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace pelora
