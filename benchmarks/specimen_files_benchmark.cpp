// The specimen files on the host's disk: the sorted list of a folder of 20,000 PMD files, the
// reading and the whole rewrite of a PMD file of 10,000 lines, and a measured line added under
// the file's lock.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "benchmark_platform.h"
#include "platform/headless/script_keyboard.h"
#include "platform/host_file_lock.h"
#include "shell/program_state.h"
#include "specimens/pmd_file.h"
#include "specimens/specimen_list.h"

namespace {

std::filesystem::path freshFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "jr4lab-benchmark-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

// A fresh folder as drive C:, removed at the end, with a platform on it.
class DriveFixture {
  public:
    DriveFixture() {
        state.workDrive = "C:";
        state.workPath = "\\";
    }
    DriveFixture(const DriveFixture&) = delete;
    DriveFixture& operator=(const DriveFixture&) = delete;
    ~DriveFixture() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = freshFolder();
    platform::headless::ScriptKeyboard keyboard{{}};
    benchmark_support::BenchmarkPlatform services{keyboard, folder.string()};
    platform::Platform& platform = services.platform;
    shell::ProgramState state;
};

void BM_BuildSpecimenListOf20000Files(benchmark::State& run) {
    DriveFixture fixture;
    std::vector<int> numbers(20000);
    for (int i = 0; i < 20000; ++i) {
        numbers[static_cast<std::size_t>(i)] = i;
    }
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(1));
    for (int n : numbers) {
        std::ofstream(fixture.folder / ("S" + std::to_string(n) + ".pmd"));
    }
    for (auto _ : run) {
        specimens::buildSpecimenList(fixture.platform, fixture.state, "pmd");
        benchmark::DoNotOptimize(fixture.state.specimenList.data());
    }
    if (fixture.state.specimenCount != 20000) {
        run.SkipWithError("not every file was listed");
    }
}
BENCHMARK(BM_BuildSpecimenListOf20000Files)->Unit(benchmark::kMillisecond);

// A specimen of 10,000 measured lines, written once.
void writeLongSpecimen(DriveFixture& fixture) {
    fixture.state.specimen.header = {"LONG", "SITE 7, 1997", 123.4f, -45.6f, 300, 12, 8.0e-6f};
    specimens::MeasurementLine line{"T650",  1.234e-5f, -2.5e-6f, 9.87e-7f, 1.27e-2f, 123.45f,
                                    -12.35f, 351.2f,    48.7f,    4.2f,     "comment"};
    fixture.state.specimen.lines.assign(10000, line);
    specimens::rewritePmdFile(fixture.platform, fixture.state);
}

// Argument 0: blank or unreadable values read as 0; 1: every value checked, as the chooser
// reads a file.
void BM_ReadPmdFileOf10000Lines(benchmark::State& run) {
    DriveFixture fixture;
    writeLongSpecimen(fixture);
    const auto check =
        run.range(0) == 0 ? specimens::ValueCheck::ReadAsZero : specimens::ValueCheck::Refuse;
    for (auto _ : run) {
        bool ok = specimens::readPmdFile(fixture.platform, fixture.state, "LONG", check).ok;
        benchmark::DoNotOptimize(ok);
    }
    if (fixture.state.specimen.lineCount() != 10000) {
        run.SkipWithError("the file was not read whole");
    }
}
BENCHMARK(BM_ReadPmdFileOf10000Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Formed, written to a temporary file, flushed to the disk and renamed over the old one.
void BM_RewritePmdFileOf10000Lines(benchmark::State& run) {
    DriveFixture fixture;
    writeLongSpecimen(fixture);
    for (auto _ : run) {
        bool ok = specimens::rewritePmdFile(fixture.platform, fixture.state).ok;
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_RewritePmdFileOf10000Lines)->Unit(benchmark::kMillisecond);

// What the lock adds to each append, as the file service takes it: the whole file's lock, the
// look at the name to see that it still leads to the locked file, and letting the lock go.
void BM_LockOfAnAppend(benchmark::State& run) {
    DriveFixture fixture;
    const std::string path = (fixture.folder / "F.pmd").string();
    std::ofstream(path) << "line\r\n";
    const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    for (auto _ : run) {
        const platform::FileError locked =
            platform::lockWholeFile(fd, std::chrono::milliseconds(0));
        struct stat named {};
        benchmark::DoNotOptimize(lstat(path.c_str(), &named));
        struct flock release {};
        release.l_type = F_UNLCK;
        fcntl(fd, F_OFD_SETLK, &release);
        if (locked != platform::FileError::None) {
            run.SkipWithError("the lock was not had");
        }
    }
    close(fd);
}
BENCHMARK(BM_LockOfAnAppend);

// A measured line added to the end of a specimen's file under its lock, flushed to the disk.
void BM_AppendPmdLine(benchmark::State& run) {
    DriveFixture fixture;
    fixture.state.specimen.header = {"GROWN", "SITE 7, 1997", 0, 0, 0, 0, 8.0e-6f};
    specimens::writePmdHeader(fixture.platform, fixture.state, "GROWN");
    fixture.state.specimen.lines.push_back({"T650", 1.234e-5f, -2.5e-6f, 9.87e-7f, 1.27e-2f,
                                            123.45f, -12.35f, 351.2f, 48.7f, 4.2f, ""});
    for (auto _ : run) {
        bool ok = specimens::appendPmdLine(fixture.platform, fixture.state, "GROWN").ok;
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_AppendPmdLine)->Unit(benchmark::kMicrosecond);

}  // namespace
