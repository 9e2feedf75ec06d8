#pragma once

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
    int socket_;
    int port_ = 0;
    std::vector<std::string> targets_;
    std::mutex targetsLock_;
    std::thread thread_;
};

}  // namespace testing_support
