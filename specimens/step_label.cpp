#include "specimens/step_label.h"

#include "platform/cp866_literal.h"
#include "platform/dos_names.h"
#include "shell/prompts.h"
#include "shell/screen_rows.h"
#include "shell/yes_no_question.h"
#include "specimens/file_outcome.h"
#include "specimens/number_value.h"

namespace specimens {

using platform::DosColour;

namespace {

// "question [Y/N] ? ( По умолчанию - Y )" at column 5; true for Y.
bool confirm(platform::Platform& platform, std::string_view question) {
    static constexpr shell::YesNoLayout STEP_QUESTION = {
        .column = 5, .keys = " [Y/N] ", .closing = "? "};
    return shell::askYesNo(platform, question, STEP_QUESTION, shell::YesNoDefault::Yes);
}

}  // namespace

std::string_view stepKind(std::string_view label) {
    return label.substr(0, 1);
}

std::string_view stepWithoutKind(std::string_view label) {
    // The length test comes first because substr(1) on an empty view would throw; a lone kind
    // letter has nothing after it either.
    return label.size() > 1 ? label.substr(1, STEP_LABEL_WIDTH - 1) : std::string_view();
}

float cleaningParameter(std::string_view label) {
    std::string field(label);
    if (field.size() < STEP_LABEL_WIDTH) {
        // Padding on the right puts the digits where the field has them: M5 becomes "M5" and two
        // blanks, whose last three characters start with the 5. Unpadded, a label shorter than
        // three characters would also make the subtraction below wrap.
        field.resize(STEP_LABEL_WIDTH, ' ');
    }
    return singleValue(std::string_view(field).substr(field.size() - 3));
}

void enterStepLabel(platform::Platform& platform, std::string& label) {
    platform::TextScreen& screen = platform.screen;
    for (;;) {
        shell::enterText(platform, "Параметр чистки "_cp866, label, 4);
        label = platform::upperAscii(label);
        if (label.size() < 2 || label.size() > STEP_LABEL_WIDTH) {
            // The message says 5; 4 characters are what the label's field in the file holds.
            shell::printOwnLine(screen, 5,
                                "Число знаков не должно быть меньше 2 и больще 5 "_cp866);
            continue;
        }
        if (label.find('\t') != std::string::npos) {
            // A tab has no width of its own: the label's field of the file, the tab-separated
            // exports and the interpretation file cannot keep it as typed.
            shell::printOwnLine(screen, 5, "ТАБУЛЯЦИЯ В ПАРАМЕТРЕ ЧИСТКИ НЕДОПУСТИМА !!!"_cp866);
            continue;
        }
        if (stepKind(label) == "T" || stepKind(label) == "M") {
            return;
        }
        if (label == "NRM" || label == "ARN") {
            if (confirm(platform, "Вас устраивает параметр"_cp866)) {
                return;
            }
            continue;
        }
        shell::printOwnLine(
            screen, 5,
            "Необходимо указать вид чистки (Температура,Магнитное поле) пример:T650,M100 "_cp866);
        if (!confirm(platform, "Вы хотите изменить параметр"_cp866)) {
            return;
        }
    }
}

}  // namespace specimens
