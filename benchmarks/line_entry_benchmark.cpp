// One key typed at a line entry, with the screen updated, and the start of the program to its
// title screen and first menu question in the headless front end.
#include <benchmark/benchmark.h>

#include <optional>

#include "benchmark_platform.h"
#include "platform/keyboard.h"
#include "shell/line_entry.h"
#include "shell/title_screen.h"

namespace {

// Types `count` letters and then Enter, over and over.
class TypingKeyboard : public platform::Keyboard {
  public:
    explicit TypingKeyboard(int count) : count_(count) {}
    platform::Key readKey() override {
        if (typed_ == count_) {
            typed_ = 0;
            return platform::Key::character(platform::KEY_ENTER);
        }
        ++typed_;
        return platform::Key::character('7');
    }
    std::optional<platform::Key> pollKey() override { return readKey(); }
    void waitForKey() override {}

  private:
    int count_;
    int typed_ = 0;
};

void BM_KeyAtLineEntry(benchmark::State& state) {
    constexpr int KEYS_PER_LINE = 60;
    TypingKeyboard keyboard(KEYS_PER_LINE);
    benchmark_support::BenchmarkPlatform headless(keyboard, "/nonexistent");
    for (auto _ : state) {
        benchmark::DoNotOptimize(shell::readLine(headless.platform));
    }
    state.SetItemsProcessed(state.iterations() * (KEYS_PER_LINE + 1));
}
BENCHMARK(BM_KeyAtLineEntry);

void BM_TitleScreen(benchmark::State& state) {
    TypingKeyboard keyboard(0);
    for (auto _ : state) {
        benchmark_support::BenchmarkPlatform headless(keyboard, "/nonexistent");
        shell::showTitleScreen(headless.platform);
        benchmark::DoNotOptimize(headless.screen.cellAt(4, 20));
    }
}
BENCHMARK(BM_TitleScreen);

}  // namespace
