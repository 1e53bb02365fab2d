// Random keys through the whole program, weighted toward what its screens take, on drives
// with specimens: no crash, every key asked for again within a bound, nothing outside the
// drive folders touched, and every specimen file still readable. Each quit starts the program
// again until the keys run out. Other seeds: --gtest_random_seed=N.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <variant>

#include "menu/main_menu.h"
#include "platform/cp866.h"
#include "reliability/fenced_drives.h"
#include "specimens/pmd_file.h"
#include "support/headless_session.h"

namespace {

using platform::headless::ScriptKeyboard;
using reliability_tests::FencedDrives;

// Also the stride between seed ranges: the test runs seeds base to base + RUNS - 1.
constexpr int RUNS = 10;
constexpr int KEYS_PER_RUN = 5000;
// Longer than any screen takes between two keys, even under the sanitizers.
constexpr std::chrono::seconds KEY_BOUND{20};

// A group is picked by its weight, then one of its entries evenly, so a longer list makes each
// entry rarer, not the group more frequent.
struct WeightedKeys {
    int weight;
    std::vector<std::string_view> keys;
};

// The weights add up to 100, so each reads as a percentage: {Enter} comes 20 times in 100, while a
// digit such as 5 shares its group's 15 with eleven others and comes about 1.25 times.
const std::vector<WeightedKeys> KEYS = {
    {20, {"{Enter}"}},
    {15, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-"}},
    {15, {"m", "z", "s", "e", "d", "c", "?", "f", "q", "M", "Z", "S",
          "E", "D", "C", "F", "Q", "n", "l", "r", "p", "b", "a"}},
    {10, {"y", "n", "Y", "N"}},
    {8, {"{Esc}"}},
    {8, {"{Up}", "{Down}", "{Left}", "{Right}"}},
    {5, {"{PgUp}", "{PgDn}"}},
    {5, {"T100", "T650", "NRM", "AF20", "12A", "1A", "5C", "12B"}},
    {14, {"{Backspace}", "{F1}", "{Home}", "{Del}", "{Tab}", " ",    ",",    "E",   "+",
          "*",           "\\",   "/",      ":",     "..",    "..\\", "C:",   "D:",  "A:",
          "CON",         "\"",   "Я",      "ж",     "{{}",   "\x01", "\x1b", "\x7f"}},
};

// `keys` counts the entries picked, and an entry such as T100 adds several characters. The same
// seed gives the same script with one standard library; another may implement
// discrete_distribution differently.
std::string randomScript(std::uint32_t seed, int keys) {
    std::vector<int> weights;
    for (const WeightedKeys& group : KEYS) {
        weights.push_back(group.weight);
    }
    std::mt19937 random(seed);
    std::discrete_distribution<std::size_t> pickGroup(weights.begin(), weights.end());
    std::string script;
    for (int i = 0; i < keys; ++i) {
        const auto& group = KEYS[pickGroup(random)].keys;
        script += group[random() % group.size()];
    }
    return script;
}

// Aborts the tests when the program has not asked for a key within the bound: a hang.
class Watchdog {
  public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { watch(); }) {}
    // done_ is set under the mutex so that the watching thread can't miss it between testing it
    // and going to sleep. The join must come before the members that thread uses are destroyed.
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // Called from the program's thread without the mutex, which is why last_ is atomic.
    void pet() { last_ = Clock::now().time_since_epoch().count(); }

  private:
    using Clock = std::chrono::steady_clock;
    void watch() {
        std::unique_lock lock(mutex_);
        // wait_for gives false on each 100 ms timeout with done_ unset, so the bound is tested
        // about ten times a second, and true as soon as the destructor sets done_.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
            if (Clock::now() - Clock::time_point(Clock::duration(last_.load())) > KEY_BOUND) {
                std::fprintf(stderr, "no key asked for within the bound: %s\n", what_.c_str());
                // A hung call can't be made to return from this thread, so the whole process ends;
                // the message above names the seed to run again.
                std::abort();
            }
        }
    }

    std::string what_;
    std::atomic<Clock::rep> last_{Clock::now().time_since_epoch().count()};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Must stay the last member: watch() starts while the constructor runs and uses all those
    // above, which are initialized in order of declaration.
    std::thread thread_;
};

// The keys of a script, each call telling the watchdog that the program is asking for keys.
class WatchedKeyboard : public platform::Keyboard {
  public:
    WatchedKeyboard(ScriptKeyboard& keys, Watchdog& watchdog) : keys_(keys), watchdog_(watchdog) {}
    // The time is noted before the key is fetched, so even the request that finds the script at
    // its end counts as a sign of life.
    platform::Key readKey() override {
        watchdog_.pet();
        return keys_.readKey();
    }
    std::optional<platform::Key> pollKey() override {
        watchdog_.pet();
        return keys_.pollKey();
    }
    void waitForKey() override {
        watchdog_.pet();
        keys_.waitForKey();
    }

  private:
    ScriptKeyboard& keys_;
    Watchdog& watchdog_;
};

// std::get throws if the parser returned its other alternative, so a malformed script stops the
// test instead of running as something else.
ScriptKeyboard keyboardFor(const std::string& script) {
    return ScriptKeyboard(std::get<std::vector<platform::headless::ScriptItem>>(
        platform::headless::parseKeyScript(script)));
}

// Whether the program reads the file as a specimen, by its DOS name.
bool readsAsSpecimen(const FencedDrives& drives, const std::filesystem::path& file,
                     platform::Platform& platform) {
    shell::ProgramState state;
    // A path relative to C's folder that begins with ".." lies outside it, and is then taken to be
    // on D.
    const char letter =
        file.lexically_relative(drives.drive('C')).string().starts_with("..") ? 'D' : 'C';
    const auto folder = file.parent_path().lexically_relative(drives.drive(letter));
    auto path = platform::utf8ToCp866(folder == "." ? "" : folder.string());
    auto stem = platform::utf8ToCp866(file.stem().string());
    if (!path || !stem) {
        return false;
    }
    std::replace(path->begin(), path->end(), '/', '\\');
    state.workDrive = std::string(1, letter) + ":";
    // SUB/12A.pmd on C becomes drive "C:", path "\SUB\" and number "12A"; a file at the top of the
    // drive gets the path "\".
    state.workPath = path->empty() ? "\\" : "\\" + *path + "\\";
    return specimens::readPmdFile(platform, state, *stem).ok;
}

TEST(MonkeyKeys, TheProgramTakesAnyKeysAndHarmsNothing) {
    // With --gtest_random_seed=3 the seeds are 30 to 39, so neighbouring values share no script.
    const auto base = static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed)) * RUNS;
    long keysSent = 0;
    for (std::uint32_t seed = base; seed < base + RUNS; ++seed) {
        testing_support::HeadlessSession session("");
        FencedDrives drives;
        const auto outside = drives.outside();
        ScriptKeyboard script = keyboardFor(randomScript(seed, KEYS_PER_RUN));
        // Lives to the end of the round, so the file checks after the last key fall under the same
        // bound.
        Watchdog watchdog("seed " + std::to_string(seed));
        WatchedKeyboard keys(script, watchdog);
        platform::Platform platform{session.screen,         session.graphics,      keys,
                                    session.speaker,        session.clock,         drives.files(),
                                    session.platform.ports, session.platform.bench};
        // The script normally runs out inside the program, which KeyScriptEnded unwinds; any other
        // exception is left to fail the test.
        try {
            while (script.keysLeft() > 0) {
                menu::runMainMenu(platform);
            }
        } catch (const platform::headless::KeyScriptEnded&) {
        }
        keysSent += KEYS_PER_RUN;
        EXPECT_EQ(drives.outside(), outside) << "seed " << seed;
        for (const auto& file : drives.driveFiles()) {
            const std::string name = file.filename().string();
            // A name with a leading dot would be a hidden leftover of an unfinished write.
            EXPECT_FALSE(name.starts_with(".")) << "seed " << seed << ": " << file;
            std::string extension = file.extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
            if (extension == ".pmd") {
                EXPECT_TRUE(readsAsSpecimen(drives, file, platform))
                    << "seed " << seed << ": " << file;
            }
        }
    }
    RecordProperty("keysSent", static_cast<int>(keysSent));
}

}  // namespace
