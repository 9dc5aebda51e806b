#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace standin {

// A whole-request deadline for every connection to the server's port. The server library times out
// single reads only, so a client that trickles a byte every few seconds holds a worker for as long as
// it likes, and a few hundred such clients starve everyone else. The watch looks at the process's
// connections to the port a few times a second and shuts down any that has gone longer than the
// deadline without a request answered: since it was opened, or since its last answer. A request being
// handled (a fault's delay, a password hash waiting its turn) is never cut.
class ConnectionWatch {
  public:
    ConnectionWatch(int port, std::chrono::milliseconds deadline);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // A handler for a request from the client's port begins, and ends.
    void Began(int peerPort);
    void Ended(int peerPort);

  private:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int peerPort = 0;
        Clock::time_point since;
    };
    struct Peer {
        int handling = 0;
        Clock::time_point answered;
    };

    void Watch();
    void Look(Clock::time_point now);

    int port_;
    std::chrono::milliseconds deadline_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    // By the socket's inode, which stays its own while the descriptor's number may be reused.
    std::map<ino_t, Connection> connections_;
    std::map<int, Peer> peers_;
    std::thread thread_;
};

}  // namespace standin
