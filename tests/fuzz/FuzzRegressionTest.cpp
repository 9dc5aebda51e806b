// Every input kept under fuzz/regressions/TARGET once ended a program or upset a sanitizer; each goes
// through its target again, as the fuzzer would give it.

#include "FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::filesystem::path kRegressions = FUZZ_REGRESSIONS;

class FuzzRegression : public ::testing::TestWithParam<fuzzing::Target> {};

TEST_P(FuzzRegression, EveryKeptInputGoesThroughItsReader) {
    const std::filesystem::path folder = kRegressions / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        SCOPED_TRACE(entry.path().filename().string());
        GetParam().run(bytes);
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no inputs kept for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, ::testing::ValuesIn(fuzzing::kTargets),
                         [](const ::testing::TestParamInfo<fuzzing::Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
