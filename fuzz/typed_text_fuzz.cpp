// The bytes are texts as the keyboard types them (a tab and the bytes from the blank up): a
// remark, a specimen number, and for each measured line a step label and a comment, parted by
// line feeds. The specimen is created (F), its lines added one by one (M) and the whole file
// rewritten (E) by the program's own writers; after each write the file must pass the
// chooser's check and give back every text as typed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "shell/line_entry.h"
#include "shell/program_state.h"
#include "specimens/pmd_file.h"
#include "specimens/specimen.h"
#include "specimens/specimen_name.h"
#include "specimens/step_label.h"
#include "support/fuzz_platform.h"

namespace {

// The texts of the input, each cut to the line entry's limit, its control bytes but the tab
// made typeable.
std::vector<std::string> typedTexts(std::string_view bytes) {
    std::vector<std::string> texts(1);
    for (char c : bytes) {
        if (c == '\n') {
            texts.emplace_back();
        } else if (texts.back().size() < shell::LINE_LIMIT) {
            const auto code = static_cast<unsigned char>(c);
            texts.back() += code >= 0x20 || c == '\t' ? c : static_cast<char>(code | 0x20);
        }
    }
    return texts;
}

// A label as the dialogue takes it (2 to 4 characters, no tab) and the number as F takes it
// (at most 8 characters, no tab), padded or cut to what is tried.
std::string fieldText(std::string text, std::size_t shortest, std::size_t longest) {
    for (char& c : text) {
        if (c == '\t') {
            c = 'T';
        }
    }
    text.resize(std::max(shortest, std::min(text.size(), longest)), 'M');
    return text;
}

void expectAsTyped(fuzzing::FuzzPlatform& fuzz, shell::ProgramState& state,
                   const specimens::Specimen& typed) {
    shell::ProgramState reader = state;
    if (!specimens::readPmdFile(fuzz.platform, reader, typed.header.name,
                                specimens::ValueCheck::Refuse)
             .ok) {
        std::abort();
    }
    const specimens::Specimen& back = reader.specimen;
    if (back.header.remark != typed.header.remark || back.lines.size() != typed.lines.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < back.lines.size(); ++i) {
        std::string label = typed.lines[i].stepLabel;
        label.resize(specimens::STEP_LABEL_WIDTH, ' ');  // the label's field, as read back
        if (back.lines[i].stepLabel != label || back.lines[i].comment != typed.lines[i].comment) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzPlatform fuzz({});
    fuzz.restart({});
    const std::vector<std::string> texts =
        typedTexts(std::string_view(reinterpret_cast<const char*>(data), size));
    shell::ProgramState state;
    state.workDrive = "C:";
    state.workPath = "\\DATA\\";
    specimens::SpecimenHeader& header = state.specimen.header;
    header.remark = texts[0];
    // A number that F refuses as a file name never reaches a file.
    const std::string number = fieldText(texts.size() > 1 ? texts[1] : "", 1, 8);
    header.name = specimens::isPlainFileName(number) ? number : "F";
    fuzz.files.remove(specimens::pmdFileName(state, header.name));  // from the input before
    if (!specimens::writePmdHeader(fuzz.platform, state, header.name).ok) {
        std::abort();
    }
    specimens::Specimen typed = state.specimen;
    expectAsTyped(fuzz, state, typed);
    for (std::size_t i = 2; i + 1 < texts.size(); i += 2) {
        specimens::MeasurementLine line{
            fieldText(texts[i], 2, 4), 1.5e-6f, 0, 0, 0.2f, 0, 0, 0, 0, 1, texts[i + 1]};
        state.specimen.lines.push_back(line);
        typed.lines.push_back(line);
        if (!specimens::appendPmdLine(fuzz.platform, state, header.name).ok) {
            std::abort();
        }
        expectAsTyped(fuzz, state, typed);
    }
    if (!specimens::rewritePmdFile(fuzz.platform, state).ok) {
        std::abort();
    }
    expectAsTyped(fuzz, state, typed);
    return 0;
}
