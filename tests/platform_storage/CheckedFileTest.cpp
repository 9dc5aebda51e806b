/*
 * Tests reads that are bound by a size limit and a rule for symbolic links, and DataFiles writes
 * that meet links, FIFOs or sudden kills. A table pairs each kind of directory entry with the
 * outcome under both link rules; a parameterised test builds the entry in SetUp and then reads it
 * once under each rule. The write tests stand apart from the table, and the last one forks
 * children, kills them during overwrites and runs the clean-up a start would do. Calls that might
 * block on a FIFO are made under an alarm.
 */
#include "platform/storage/CheckedFile.h"
#include "platform/storage/DataFiles.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace platform;
using testing_support::TemporaryFolder;

namespace {

constexpr std::uint64_t kLimit = 1024;

// Sets the length with ftruncate and writes no data, so on file systems with sparse files a 2 GiB
// file takes almost no disk space. A failing ASSERT returns from this function only: the failure
// is recorded, but the caller goes on.
void SparseFile(const std::filesystem::path& path, off_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// What may stand under a file's name, and what the reader makes of it, links refused and followed.
struct Standing {
    const char* name;
    std::function<void(const TemporaryFolder& folder, const std::filesystem::path& file)> make;
    std::optional<FileProblem> refused;   // none: read, and gives "content"
    std::optional<FileProblem> followed;  // the same with links followed
    // Compared only in the pass that refuses links; empty where that read succeeds.
    const char* message;                  // a fragment of the refusal's message
};

// The limit is inclusive: 1024 bytes pass and 1025 do not. With links refused, a link is reported
// as a link whatever it points at. With links followed, its target decides: a regular file is
// read, a huge one is too large, a dangling link is missing, and a FIFO or device is not regular.
const Standing kStandings[] = {
    {"ARegularFile", [](const auto&, const auto& file) { std::ofstream(file) << "content"; }, std::nullopt,
     std::nullopt, ""},
    {"AFileAtTheLimit",
     [](const auto&, const auto& file) { std::ofstream(file) << std::string(kLimit, 'x'); }, std::nullopt,
     std::nullopt, ""},
    {"AFileOneByteOver",
     [](const auto&, const auto& file) { std::ofstream(file) << std::string(kLimit + 1, 'x'); },
     FileProblem::TooLarge, FileProblem::TooLarge,
     "holds 1025 bytes, more than the 1 KiB such a file may hold"},
    {"ATwoGibibyteFile", [](const auto&, const auto& file) { SparseFile(file, off_t{2} << 30); },
     FileProblem::TooLarge, FileProblem::TooLarge, "holds 2147483648 bytes"},
    {"Nothing", [](const auto&, const auto&) {}, FileProblem::Missing, FileProblem::Missing,
     "does not exist"},
    {"AFolder", [](const auto&, const auto& file) { std::filesystem::create_directory(file); },
     FileProblem::NotRegular, FileProblem::NotRegular, "is a folder, not a regular file"},
    {"AFifo", [](const auto&, const auto& file) { ::mkfifo(file.c_str(), 0600); }, FileProblem::NotRegular,
     FileProblem::NotRegular, "is a FIFO, not a regular file"},
    {"ALinkToARegularFile",
     [](const auto& folder, const auto& file) {
         folder.Write("target", "content");
         std::filesystem::create_symlink(folder / "target", file);
     },
     FileProblem::NotRegular, std::nullopt, "is a symbolic link, not a regular file"},
    {"ALinkToAFifo",
     [](const auto& folder, const auto& file) {
         ::mkfifo((folder / "fifo").c_str(), 0600);
         std::filesystem::create_symlink(folder / "fifo", file);
     },
     FileProblem::NotRegular, FileProblem::NotRegular, "is a symbolic link, not a regular file"},
    {"ALinkToDevZero",
     [](const auto&, const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
     FileProblem::NotRegular, FileProblem::NotRegular, "is a symbolic link, not a regular file"},
    {"ALinkToAHugeFile",
     [](const auto& folder, const auto& file) {
         SparseFile(folder / "huge", off_t{2} << 30);
         std::filesystem::create_symlink(folder / "huge", file);
     },
     FileProblem::NotRegular, FileProblem::TooLarge, "is a symbolic link, not a regular file"},
    {"ADanglingLink",
     [](const auto& folder, const auto& file) { std::filesystem::create_symlink(folder / "gone", file); },
     FileProblem::NotRegular, FileProblem::Missing, "is a symbolic link, not a regular file"},
};

class CheckedFileRead : public ::testing::TestWithParam<Standing> {
  protected:
    // GoogleTest builds a new fixture for each table entry, so every entry starts in an empty
    // folder. Until make has run, file is only a path with nothing under it.
    void SetUp() override { GetParam().make(folder, file); }

    // Fails the test instead of hanging it, should the reader ever open a FIFO and wait on it.
    static Result<std::string, FileError> ReadWithin(const std::filesystem::path& path, SymbolicLinks links) {
        ::alarm(10);
        // SIGALRM keeps its default action, which ends the whole test process after ten seconds.
        // The alarm has to be cancelled after the read, or it would strike a later test.
        auto content = CheckedFile::Read(path, kLimit, links);
        ::alarm(0);
        return content;
    }

    TemporaryFolder folder;
    // Has to stay below folder, since members are initialised in the order of their declaration
    // and this one uses folder.
    std::filesystem::path file = folder / "file";
};

TEST_P(CheckedFileRead, ReadsOnlyARegularFileWithinItsLimit) {
    const Standing& standing = GetParam();
    for (const auto& [links, expected] : {std::pair{SymbolicLinks::Refuse, standing.refused},
                                          std::pair{SymbolicLinks::Follow, standing.followed}}) {
        const auto content = ReadWithin(file, links);
        const char* how = links == SymbolicLinks::Refuse ? "links refused" : "links followed";
        if (!expected) {
            ASSERT_TRUE(content) << how << ": " << content.error().message();
            // Either text is right: the entry at the limit holds 1024 times x, the other readable
            // ones hold "content".
            EXPECT_TRUE(*content == "content" || *content == std::string(kLimit, 'x')) << how;
            continue;
        }
        ASSERT_FALSE(content) << how;
        EXPECT_EQ(content.error().problem(), *expected) << how << ": " << content.error().message();
        if (links == SymbolicLinks::Refuse) {
            // The path is that of the entry itself, so a refused link is named and not its target.
            // The space after it rules out a longer path that merely begins the same way.
            EXPECT_NE(content.error().message().find(file.string() + " "), std::string::npos)
                << content.error().message();
            EXPECT_NE(content.error().message().find(standing.message), std::string::npos)
                << content.error().message();
        }
    }
}

// Names each case after its table entry instead of its index. GoogleTest needs these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(UnderTheName, CheckedFileRead, ::testing::ValuesIn(kStandings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckedFileTest, AFileThatGrowsPastItsLimitWhileOpenIsRefused) {
    TemporaryFolder folder;
    folder.Write("file", "small");
    auto opened = CheckedFile::Open(folder / "file", kLimit);
    ASSERT_TRUE(opened);
    // The file held 5 bytes when it was opened and now holds 4096, so a size taken at opening is
    // out of date. ReadAll has to apply the limit to what it really reads.
    folder.Write("file", std::string(kLimit * 4, 'x'));
    const auto content = opened->ReadAll();
    ASSERT_FALSE(content);
    EXPECT_EQ(content.error().problem(), FileProblem::TooLarge);
}

TEST(DataFilesWrites, ALinkOrFifoUnderTheNameIsNeitherFollowedNorWaitedOn) {
    TemporaryFolder folder;
    // The link's target lives in a second folder, so a write that went through the link would show
    // up there.
    TemporaryFolder elsewhere;
    elsewhere.Write("target", "keep");
    std::filesystem::create_symlink(elsewhere / "target", folder / "linked");
    ::mkfifo((folder / "fifo").c_str(), 0600);
    const DataFiles files(folder.path());
    ::alarm(10);
    EXPECT_FALSE(files.Append("linked", "more"));
    // Opening a FIFO for writing normally waits until someone opens it for reading, and nobody
    // does here. The call must fail on its own before the alarm goes off.
    EXPECT_FALSE(files.Append("fifo", "more"));
    ::alarm(0);
    EXPECT_EQ(elsewhere.Read("target"), "keep");
    // Overwrite replaces the name itself; what the link pointed at stays as it was.
    ASSERT_TRUE(files.Overwrite("linked", "new"));
    EXPECT_EQ(elsewhere.Read("target"), "keep");
    EXPECT_EQ(files.ReadAll("linked", kLimit), "new");
}

TEST(DataFilesWrites, SetAsideMovesALinkItselfAndLeavesWhatItPointsAt) {
    TemporaryFolder folder;
    TemporaryFolder elsewhere;
    elsewhere.Write("target", "keep");
    std::filesystem::create_symlink(elsewhere / "target", folder / "credentials.key");
    const DataFiles files(folder.path());
    EXPECT_EQ(files.SetAside("credentials.key"), "credentials.key.unreadable");
    // is_symlink looks at the entry without following it, so this proves that the link itself was
    // moved.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "credentials.key.unreadable"));
    EXPECT_EQ(elsewhere.Read("target"), "keep");
}

// The leftovers of real kills in the middle of overwrites: after a start has finished or removed them,
// no temporary file is left and every file holds one whole version.
TEST(DataFilesInterruptedWrites, KillsMidWriteLeaveNothingHalfDoneAfterTheNextStart) {
    TemporaryFolder folder;
    const DataFiles files(folder.path());
    const std::string first(256 << 10, 'a');
    const std::string second(256 << 10, 'b');
    // Tells a complete leftover from one cut short: only content equal to one of the two full
    // versions counts as whole.
    const auto whole = [&](std::string_view, std::string_view content) {
        return content == first || content == second;
    };
    const auto every = [](std::string_view) {
        return true;
    };
    // Twenty rounds over four names give each file five rounds of kills. The pause before the kill
    // grows from 1 ms in round 0 to 14.3 ms in round 19, so that kills fall at different points of
    // a write.
    for (int round = 0; round < 20; ++round) {
        const std::string name = "file-" + std::to_string(round % 4);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into GoogleTest and run the
            // remaining tests a second time. SIGKILL cannot be caught, so no clean-up runs in the
            // child, and the parent waits for its end before looking at the folder.
            for (int i = 0;; ++i)
                (void)files.Overwrite(name, i % 2 == 0 ? second : first);
        }
        ::usleep(static_cast<useconds_t>(1000 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // As if the kill had come before the file was first renamed into place.
        if (round % 5 == 0) (void)files.Remove(name);
        const auto leftovers = files.FinishInterruptedWrites(every, whole, 1 << 20);
        ASSERT_TRUE(leftovers);
        // Goes through what is there instead of expecting a given file: after a removal, or a kill
        // before the first whole version, the name may rightly be absent.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string file = entry.path().filename().string();
            EXPECT_EQ(file.find(".tmp-"), std::string::npos) << "round " << round << ": " << file;
            // The limit of 1 MiB is four times the size of either version, so it cannot be the
            // cause of a failed read.
            const auto content = files.ReadAll(file, 1 << 20);
            ASSERT_TRUE(content) << file;
            EXPECT_TRUE(*content == first || *content == second) << "round " << round << ": " << file;
        }
    }
}

}  // namespace
