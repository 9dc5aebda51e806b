/*
 * Runs a background thread that scans the process's own descriptors for sockets on one port and
 * shuts down those that have gone past the deadline without an answer. Request handlers report
 * through Began and Ended, and a scan matches those reports to sockets by the client's port
 * number. One mutex guards both maps and the stop flag, and a scan holds it throughout, so
 * handlers wait while one is under way.
 */
#include "ConnectionWatch.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <set>

namespace standin {

namespace {

constexpr std::chrono::milliseconds kLookEvery{250};

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

}  // namespace

// The thread starts here, so thread_ must stay the last member declared: the mutex, maps and flag
// it uses are constructed before it.
ConnectionWatch::ConnectionWatch(int port, std::chrono::milliseconds deadline)
    : port_(port), deadline_(deadline), thread_([this] { Watch(); }) {}

ConnectionWatch::~ConnectionWatch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

void ConnectionWatch::Began(int peerPort) {
    std::lock_guard lock(mutex_);
    ++peers_[peerPort].handling;
}

void ConnectionWatch::Ended(int peerPort) {
    std::lock_guard lock(mutex_);
    Peer& peer = peers_[peerPort];
    if (peer.handling > 0) --peer.handling;
    peer.answered = Clock::now();
}

void ConnectionWatch::Watch() {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex between scans, which is when Began and Ended get in, and ends
    // early once stopping_ is set.
    while (!stop_.wait_for(lock, kLookEvery, [this] { return stopping_; }))
        Look(Clock::now());
}

// Runs with the mutex held; the server library hands its handlers no socket, so the connections are
// found among the process's descriptors: sockets whose own port is the server's and that have a peer.
void ConnectionWatch::Look(Clock::time_point now) {
    std::set<ino_t> open;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failure)) {
        int fd = -1;
        if (std::sscanf(entry.path().filename().c_str(), "%d", &fd) != 1) continue;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        sockaddr_storage local{}, peer{};
        socklen_t localLength = sizeof local, peerLength = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            PortOf(local) != port_ || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
            continue;
        open.insert(info.st_ino);
        // try_emplace keeps the first time noted for a socket already known; a new one counts from
        // the scan that met it.
        const auto [at, added] = connections_.try_emplace(info.st_ino, Connection{PortOf(peer), now});
        const Connection& connection = at->second;
        const auto known = peers_.find(connection.peerPort);
        if (known != peers_.end() && known->second.handling > 0) continue;
        Clock::time_point since = connection.since;
        // The later moment counts: first seen at 0 s and answered at 20 s, a 30 s deadline runs
        // out at 50 s.
        if (known != peers_.end() && known->second.answered > since) since = known->second.answered;
        if (now - since <= deadline_) continue;
        // The same socket still, not a new one given the number just now.
        struct stat again {};
        // Shut down, not closed: the descriptor still belongs to the server library, which has to
        // close it itself.
        if (::fstat(fd, &again) == 0 && again.st_ino == info.st_ino) ::shutdown(fd, SHUT_RDWR);
    }
    std::erase_if(connections_, [&open](const auto& entry) { return !open.count(entry.first); });
    std::set<int> peerPorts;
    for (const auto& [inode, connection] : connections_)
        peerPorts.insert(connection.peerPort);
    // A peer still being handled stays even without a socket, so that its Ended finds the count.
    std::erase_if(peers_, [&](const auto& entry) {
        return entry.second.handling == 0 && !peerPorts.count(entry.first);
    });
}

}  // namespace standin
