#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// An HTTP server on this machine that answers as a test tells it to.
class LoopbackServer {
public:
    // From a request's target to the whole response. An empty one leaves the client waiting.
    using Responder = std::function<std::string(const std::string& target)>;

    explicit LoopbackServer(Responder responder);
    ~LoopbackServer();

    static std::string ok(const std::string& body);

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // The targets of the requests so far that start with the prefix.
    std::vector<std::string> targets(const std::string& prefix);

private:
    void serve();

    Responder responder_;
    int socket_ = -1;
    int port_ = 0;
    std::vector<std::string> targets_;
    std::mutex targetsLock_;
    std::thread thread_;
};

// An HTTP server on this machine that answers every request one byte at a time, for as long as the client listens.
// Each byte comes well within any read time-out, so only a bound on the whole exchange ends it.
class TricklingServer {
public:
    // With the head at once, only the body trickles.
    TricklingServer(std::chrono::milliseconds interval, bool headAtOnce);
    ~TricklingServer();

    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int accepted() const { return accepted_; }
    // Those whose clients have not closed them yet.
    int openConnections() const { return open_; }

private:
    void serve();

    std::chrono::milliseconds interval_;
    bool headAtOnce_;
    int socket_ = -1;
    int port_ = 0;
    std::atomic<int> accepted_ = 0;
    std::atomic<int> open_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace testing_support
