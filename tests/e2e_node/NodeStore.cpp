#include "NodeStore.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace e2e_node {

NodeStore::NodeStore() {
    process_ = std::make_unique<e2e::Subprocess>(std::vector<std::string>{
        "/usr/bin/env", "node", std::string(E2E_NODE_DIR) + "/lrs.js", folder_.path().string()});
    if (!process_->started() || !process_->WaitForOutput(" on ", std::chrono::seconds(60))) return;
    std::smatch match;
    const std::string& said = process_->output();
    if (std::regex_search(said, match, std::regex("listening (\\d+) on"))) port_ = std::stoi(match[1]);
}

NodeStore::~NodeStore() {
    if (process_) process_->Stop();
}

std::string NodeStore::endpoint() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/xAPI";
}

std::string NodeStore::errors() {
    return process_ ? process_->output() : std::string();
}

std::vector<std::string> NodeStore::ListeningAddresses(int port) {
    std::vector<std::string> addresses;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const auto colon = local.find(':');
            if (state != "0A" || colon == std::string::npos) continue;  // 0A: listening
            if (std::stoi(local.substr(colon + 1), nullptr, 16) != port) continue;
            const std::string hex = local.substr(0, colon);
            char text[INET6_ADDRSTRLEN] = {};
            if (hex.size() == 8) {
                in_addr address{};
                address.s_addr = static_cast<in_addr_t>(std::stoul(hex, nullptr, 16));
                inet_ntop(AF_INET, &address, text, sizeof text);
            } else {
                in6_addr address{};
                for (int word = 0; word < 4; ++word) {
                    const auto value =
                        static_cast<std::uint32_t>(std::stoul(hex.substr(word * 8, 8), nullptr, 16));
                    std::memcpy(&address.s6_addr[word * 4], &value, 4);
                }
                inet_ntop(AF_INET6, &address, text, sizeof text);
            }
            addresses.emplace_back(text);
        }
    }
    return addresses;
}

NodeLms::NodeLms(const std::string& storeEndpoint, const std::string& allowedOrigin) {
    std::vector<std::string> argv = {"/usr/bin/env", "node", std::string(E2E_NODE_DIR) + "/lms.js",
                                     storeEndpoint};
    if (!allowedOrigin.empty()) argv.push_back(allowedOrigin);
    process_ = std::make_unique<e2e::Subprocess>(argv);
    if (!process_->started() || !process_->WaitForOutput("\n", std::chrono::seconds(30))) return;
    std::smatch match;
    const std::string& said = process_->output();
    if (std::regex_search(said, match, std::regex("lms (\\d+)"))) port_ = std::stoi(match[1]);
}

NodeLms::~NodeLms() {
    if (process_) process_->Stop();
}

e2e::ProcessResult RunNodeScript(const std::string& script, const std::vector<std::string>& arguments,
                                 std::chrono::seconds timeout) {
    std::vector<std::string> argv = {"/usr/bin/env", "node", std::string(E2E_NODE_DIR) + "/" + script};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return e2e::Subprocess::Run(argv, {}, {}, timeout);
}

int ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(socket);
    return port;
}

}  // namespace e2e_node
