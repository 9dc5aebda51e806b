#pragma once

#include <sys/resource.h>

#include <csignal>

namespace testing_support {

// While it lives, every write to a regular file by this process, and by the programs it starts, fails
// as on a disk with no room left: the file-size limit is 0 bytes, and its signal is ignored, so that a
// write fails (EFBIG) instead of ending the program. Pipes, sockets and the terminal are not files, so
// what a program prints still arrives. Folders and empty files can still be made, as on a full disk.
class FullDisk {
  public:
    FullDisk() {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit full = previous_;
        full.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit previous_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

}  // namespace testing_support
