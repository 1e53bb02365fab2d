// A pseudo-terminal for the front end to take: the test types on the master side and reads
// what the front end wrote there.
#pragma once

#include <string>
#include <string_view>

namespace terminal_test {

class PseudoTerminal {
  public:
    PseudoTerminal(int columns = 80, int rows = 25);
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The terminal side, for the front end.
    int fd() const { return slave_; }
    void type(std::string_view bytes);
    void resize(int columns, int rows);
    // What was written and not read yet: everything until nothing more comes for a moment,
    // or, given `until`, up to where that appears (waiting a few seconds at most).
    std::string output(std::string_view until = {});
    // The terminal's local modes (ECHO, ICANON, ...).
    unsigned localModes() const;

  private:
    int master_ = -1;
    int slave_ = -1;
};

}  // namespace terminal_test
