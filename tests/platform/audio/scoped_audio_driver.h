// Chooses SDL's audio driver for one test, through the variable SDL reads when it starts its
// audio, and gives the old choice back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const std::string& driver) {
        if (const char* old = std::getenv(NAME)) {
            saved_ = old;
        }
        setenv(NAME, driver.c_str(), 1);
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;
    ~ScopedAudioDriver() {
        if (saved_) {
            setenv(NAME, saved_->c_str(), 1);
        } else {
            unsetenv(NAME);
        }
    }

  private:
    static constexpr const char* NAME = "SDL_AUDIODRIVER";
    std::optional<std::string> saved_;
};

}  // namespace testing_support
