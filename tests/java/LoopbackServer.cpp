#include "LoopbackServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

std::string readTarget(int client) {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

}  // namespace

LoopbackServer::LoopbackServer(Responder responder)
    : responder_(std::move(responder)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 8) == 0 &&
                getsockname(socket_, generic, &size) == 0);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string LoopbackServer::ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::vector<std::string> LoopbackServer::targets(const std::string& prefix) {
    const std::lock_guard lock(targetsLock_);
    std::vector<std::string> found = targets_;
    std::erase_if(found, [&](const std::string& target) { return !target.starts_with(prefix); });
    return found;
}

void LoopbackServer::serve() {
    std::vector<int> waiting;
    for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
        const std::string target = readTarget(client);
        {
            const std::lock_guard lock(targetsLock_);
            targets_.push_back(target);
        }
        const std::string response = responder_(target);
        if (response.empty()) {
            waiting.push_back(client);
        } else {
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    for (int client : waiting) close(client);
}

}  // namespace testing_support
