#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string_view>

extern char** environ;

namespace e2e {

Subprocess::Subprocess(const std::vector<std::string>& argv,
                       const std::vector<std::string>& extraEnvironment) {
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // An extra variable takes the place of one of the same name.
    const auto overridden = [&extraEnvironment](std::string_view variable) {
        const std::string_view name = variable.substr(0, variable.find('='));
        for (const std::string& extra : extraEnvironment) {
            if (std::string_view(extra).substr(0, extra.find('=')) == name) return true;
        }
        return false;
    };
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        if (!overridden(*variable)) environment.emplace_back(*variable);
    }
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> env;
    for (std::string& variable : environment)
        env.push_back(variable.data());
    env.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
}

Subprocess::~Subprocess() {
    Stop();
    for (int fd : {in_, out_, err_}) {
        if (fd >= 0) ::close(fd);
    }
}

bool Subprocess::ReadSome(int milliseconds) {
    pollfd fds[2] = {{outOpen_ ? out_ : -1, POLLIN, 0}, {errOpen_ ? err_ : -1, POLLIN, 0}};
    ::poll(fds, 2, milliseconds);
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
        const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
        if (got > 0) {
            (i == 0 ? outText_ : errText_).append(buffer, static_cast<size_t>(got));
        } else {
            (i == 0 ? outOpen_ : errOpen_) = false;
        }
    }
    return outOpen_ || errOpen_;
}

ProcessResult Subprocess::Finish(const std::string& input, std::chrono::seconds timeout) {
    ProcessResult result;
    if (pid_ <= 0) return result;
    if (!input.empty()) (void)!::write(in_, input.data(), input.size());
    ::close(in_);
    in_ = -1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (ReadSome(100) && std::chrono::steady_clock::now() < deadline) {}
    const bool ended = !outOpen_ && !errOpen_;
    if (!ended) ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    result.exitCode = !ended ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = std::move(outText_);
    result.err = std::move(errText_);
    return result;
}

bool Subprocess::WaitForOutput(const std::string& text, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (outText_.find(text) == std::string::npos) {
        if (!ReadSome(100) || std::chrono::steady_clock::now() >= deadline)
            return outText_.find(text) != std::string::npos;
    }
    return true;
}

void Subprocess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

void Subprocess::Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

ProcessResult Subprocess::Run(const std::vector<std::string>& argv, const std::string& input,
                              const std::vector<std::string>& extraEnvironment,
                              std::chrono::seconds timeout) {
    Subprocess process(argv, extraEnvironment);
    return process.Finish(input, timeout);
}

}  // namespace e2e
