#pragma once

namespace platform {

struct DateTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The local date and time of the machine.
class SystemClock : public Clock {
  public:
    DateTime now() const override;
};

// Always the same moment, for tests and for reproducible files.
class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime moment) : moment_(moment) {}
    DateTime now() const override { return moment_; }

  private:
    DateTime moment_;
};

}  // namespace platform
