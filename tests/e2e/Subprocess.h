#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace e2e {

struct ProcessResult {
    int exitCode = -1;  // -1: it did not end in time and was killed
    std::string out;
    std::string err;
};

// A program started with pipes on its standard streams.
class Subprocess {
  public:
    // Starts `argv` (argv[0] is the program's path) with `extraEnvironment` ("NAME=value") added, each in
    // place of a variable of the same name.
    explicit Subprocess(const std::vector<std::string>& argv,
                        const std::vector<std::string>& extraEnvironment = {});
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes the input, closes standard input, and collects the output until the program ends.
    ProcessResult Finish(const std::string& input, std::chrono::seconds timeout);
    // Waits until the program's standard output holds `text` (true), or it ends or the time runs out.
    bool WaitForOutput(const std::string& text, std::chrono::seconds timeout);
    // What the program has written to standard output so far (as far as a wait has read it).
    const std::string& output() const { return outText_; }
    // Asks the program to end (SIGTERM) and waits for it.
    void Stop();
    // Ends the program at once (SIGKILL), as a crash or a power cut would, and waits for it.
    void Kill();

    static ProcessResult Run(const std::vector<std::string>& argv, const std::string& input = {},
                             const std::vector<std::string>& extraEnvironment = {},
                             std::chrono::seconds timeout = std::chrono::seconds(60));

  private:
    // Reads what the program wrote, waiting up to `milliseconds`; false once both streams closed.
    bool ReadSome(int milliseconds);

    int pid_ = -1;
    std::string outText_;
    std::string errText_;
    bool outOpen_ = true;
    bool errOpen_ = true;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
};

}  // namespace e2e
