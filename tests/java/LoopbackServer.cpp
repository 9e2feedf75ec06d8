/*
 * Runs two small HTTP servers for tests, each on one thread that its constructor starts and its
 * destructor joins. Both listen on a loopback port that the system picks and read a request's head
 * before they answer. One hands the target to the test's function and sends back what that
 * returns, a client at a time. The other ignores the target and feeds its open connections a byte
 * per round. Tests look on from another thread, so the targets sit behind a lock and the counts
 * are atomic.
 */
#include "LoopbackServer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Reads up to the blank line that ends the head and takes what stands between the first two
// spaces: "GET /a?b=1 HTTP/1.1" gives "/a?b=1". A client that closes without sending gives an
// empty target, as npos + 1 wraps to 0.
std::string readTarget(int client) {
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

// Listens on a free port of the loopback address, which it answers.
int listenOnLoopback(int& port) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, so bind picks a free one, and getsockname writes it back into the
    // same address.
    EXPECT_TRUE(bind(listening, generic, size) == 0 && listen(listening, 8) == 0 &&
                getsockname(listening, generic, &size) == 0);
    port = ntohs(address.sin_port);
    return listening;
}

// A client that has closed its end makes the socket readable, with nothing to read.
bool hasClosed(int client) {
    pollfd watched{client, POLLIN, 0};
    char byte;
    return poll(&watched, 1, 0) == 1 && recv(client, &byte, 1, MSG_DONTWAIT) <= 0;
}

}  // namespace

LoopbackServer::LoopbackServer(Responder responder) : responder_(std::move(responder)) {
    socket_ = listenOnLoopback(port_);
    thread_ = std::thread(&LoopbackServer::serve, this);
}

// The shutdown wakes the thread from accept, which then fails and ends the loop. The join also
// waits for a responder that is still running, so a test that blocks one must release it first.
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
        // Called on the server's thread and outside the lock, so targets() already lists this
        // request while its responder still waits.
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

TricklingServer::TricklingServer(std::chrono::milliseconds interval, bool headAtOnce)
    : interval_(interval), headAtOnce_(headAtOnce) {
    socket_ = listenOnLoopback(port_);
    thread_ = std::thread(&TricklingServer::serve, this);
}

TricklingServer::~TricklingServer() {
    stopping_ = true;
    thread_.join();
    close(socket_);
}

void TricklingServer::serve() {
    // Promises far more than ever arrives: at 50 ms a byte, the body would take over 80 minutes.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n";
    struct Client {
        int socket;
        std::size_t sent;
    };
    std::vector<Client> clients;
    while (!stopping_) {
        pollfd listening{socket_, POLLIN, 0};
        // The wait for a new client also paces the bytes.
        if (poll(&listening, 1, static_cast<int>(interval_.count())) == 1) {
            const int client = accept(socket_, nullptr, nullptr);
            readTarget(client);
            if (headAtOnce_) send(client, head.data(), head.size(), MSG_NOSIGNAL);
            clients.push_back({client, headAtOnce_ ? head.size() : 0});
            ++accepted_;
        }
        std::erase_if(clients, [&head](Client& client) {
            const char byte = client.sent < head.size() ? head[client.sent] : '1';
            // The close is looked for first, since a send to a client that has just gone can still
            // succeed.
            if (hasClosed(client.socket) || send(client.socket, &byte, 1, MSG_NOSIGNAL) != 1) {
                close(client.socket);
                return true;
            }
            ++client.sent;
            return false;
        });
        open_ = static_cast<int>(clients.size());
    }
    for (const Client& client : clients) close(client.socket);
}

}  // namespace testing_support
