#include "reliability/giving_up_operator.h"

#include <stdexcept>
#include <string>
#include <variant>

#include "platform/cp866.h"

namespace reliability_tests {
namespace {

using platform::headless::ScriptItem;

std::vector<ScriptItem> parsed(std::string_view script) {
    auto items = platform::headless::parseKeyScript(script);
    if (auto* error = std::get_if<platform::headless::KeyScriptError>(&items)) {
        throw std::invalid_argument(error->message);
    }
    return std::get<std::vector<ScriptItem>>(std::move(items));
}

std::string rowText(const platform::TextScreen& screen, int row) {
    std::string bytes;
    for (int column = 1; column <= platform::TextScreen::COLUMNS; ++column) {
        bytes += static_cast<char>(screen.cellAt(row, column).character);
    }
    return platform::cp866ToUtf8(bytes);
}

bool holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The keys that give up the question on the row: No to a question, Q where it leaves (the
// chooser of specimens too), Esc and the default elsewhere; at the menu Q and yes to quitting.
std::string_view givingUpAnswer(const std::string& prompt) {
    if (holds(prompt, "Введите нужную операцию")) {
        return "q{Enter}";
    }
    if (holds(prompt, "Все правильно")) {
        return "y";  // No would ask for it all again
    }
    if (holds(prompt, "[Y/N]")) {
        return "n";
    }
    if (holds(prompt, "Q - выход") || holds(prompt, "Номер образца")) {
        return "q{Enter}";
    }
    return "{Esc}{Enter}";
}

}  // namespace

GivingUpOperator::GivingUpOperator(std::string_view script, const platform::TextScreen& screen,
                                   const testing_support::FaultyFiles& files, int failingStep,
                                   std::function<void(const platform::TextScreen&)> watch)
    : script_(parsed(script)),
      screen_(screen),
      files_(files),
      failingStep_(failingStep),
      watch_(std::move(watch)) {}

bool GivingUpOperator::givingUp() const {
    return (failingStep_ > 0 && files_.stepsTaken() >= failingStep_) || script_.keysLeft() == 0;
}

void GivingUpOperator::lookAtScreen() {
    for (int row = 1; row <= platform::TextScreen::ROWS; ++row) {
        const std::string text = rowText(screen_, row);
        if (holds(text, "НЕ ЗАПИСАН") || holds(text, "НЕ ПРОЧИТАН") || holds(text, "НЕ УДАЛЕН")) {
            sawFileMessage_ = true;
        }
    }
}

platform::Key GivingUpOperator::readKey() {
    lookAtScreen();
    if (watch_) {
        watch_(screen_);
    }
    if (!givingUp()) {
        return script_.readKey();
    }
    if (pending_.empty()) {
        if (++givingUpKeys_ > GIVING_UP_KEYS) {
            throw platform::headless::KeyScriptEnded{};
        }
        // A long prompt goes on to the row of the cursor.
        const int row = screen_.cursorRow();
        const std::string prompt =
            (row > 1 ? rowText(screen_, row - 1) : "") + rowText(screen_, row);
        repeats_ = prompt == lastPrompt_ ? repeats_ + 1 : 0;
        lastPrompt_ = prompt;
        // What is asked for again and again refuses its default: a number in most bounds, or
        // a short label or name.
        std::string_view answer = givingUpAnswer(prompt);
        if (repeats_ > 1) {
            answer = holds(prompt, "По умолчанию =") ? "1{Enter}" : "T100{Enter}";
        }
        for (const ScriptItem& item : parsed(answer)) {
            pending_.insert(pending_.begin(), item.key);
        }
    }
    platform::Key key = pending_.back();
    pending_.pop_back();
    return key;
}

std::optional<platform::Key> GivingUpOperator::pollKey() {
    return givingUp() ? std::nullopt : script_.pollKey();
}

void GivingUpOperator::waitForKey() {
    if (!givingUp()) {
        script_.waitForKey();
    }
}

}  // namespace reliability_tests
