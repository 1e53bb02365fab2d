// The creation screen: numbers, orientation, the header stored, the files written,
// duplicates, and the numbers that are refused before any file is touched.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cp866.h"
#include "platform/cp866_literal.h"
#include "specimens/new_specimen.h"
#include "specimens/pmd_file.h"
#include "specimens/specimen_list.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

// Yes to both files, then the number.
const std::string BOTH_FILES = "{Enter}{Enter}";

// Forms the keys from the remark to the volume, in the order the screen asks. An empty string
// gives a bare Enter, which accepts the value offered. The confirmation that follows is left to
// the caller.
std::string orientation(const char* azimuth, const char* angle, const char* bedding,
                        const char* dip, const char* correction, const char* volume) {
    std::string keys = "{Enter}";  // the remark stays
    for (const char* value : {azimuth, angle, bedding, dip, correction, volume}) {
        keys += std::string(value) + "{Enter}";
    }
    return keys;
}

// Each call of create() replaces the session, and with it the drive, so a number used in one run
// is free in the next unless it is listed in files. The program state is not replaced: remark,
// orientation and folder carry over into the next run unless the test resets them.
class NewSpecimenTest : public ::testing::Test {
  protected:
    // The creation screen with the keys given, as the menu starts it; true when it ended.
    bool create(const std::string& keys) {
        session = std::make_unique<HeadlessSession>(keys);
        // The files must be on the drive before the run, because the list of specimens is read at
        // its start.
        for (const auto& [name, bytes] : files) {
            session->driveC.put(name, bytes);
        }
        return session->run([&](platform::Platform& p) {
            specimens::refreshSpecimenList(p, state);
            specimens::createSpecimenFiles(p, state);
        });
    }
    std::vector<std::string> namesOnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(session->driveC.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator promises no order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The rows are searched as one text joined by line ends, so the text sought may span several
    // rows and a leading "\n" ties it to the start of a row.
    bool screenHas(std::string_view text) const {
        return session->rows(1, 25).find(text) != std::string::npos;
    }

    // Kept after the run, so that a test can look at the screen, the colours, the beeps and the
    // drive it left behind.
    std::unique_ptr<HeadlessSession> session;
    shell::ProgramState state = [] {
        shell::ProgramState s;
        s.workDrive = "C:";
        s.workPath = "\\";
        return s;
    }();
    // File names and their bytes, put on the drive by each create(); a test fills this before
    // calling it.
    std::vector<std::pair<std::string, std::string>> files;
};

TEST_F(NewSpecimenTest, TheEnteredOrientationBecomesTheStoredHeader) {
    struct Case {
        std::string keys;
        float a, b, s, d, v;
    };
    // The stored azimuth is the entered one plus the correction, 100 + 10 = 110, and may pass 360
    // or fall below 0, as 365 and -5 show. The angle changes sign. The bedding azimuth loses 90
    // and gains the correction: 200 - 90 + 10 = 120; where it would be negative a full turn is
    // added, 0 - 90 + 360 + 10 = 280, yet 380 is left as it is. The volume goes from cm3 to m3.
    const Case cases[] = {
        {orientation("100", "30", "200", "40", "10", "8"), 110, -30, 120, 40, 8.0e-6f},
        {orientation("0", "0", "300", "0", "170", "8"), 170, 0, 380, 0, 8.0e-6f},  // one wrap
        {orientation("355", "0", "0", "0", "10", "12.5"), 365, 0, 280, 0, 12.5e-6f},
        {orientation("5", "-180", "0", "-180", "-10", "100"), -5, 180, 260, -180, 100.0e-6f},
        // No at the confirmation, then Enter everywhere: the correction is added once.
        {orientation("100", "30", "200", "40", "10", "8") + "n" +
             orientation("", "", "", "", "", ""),
         110, -30, 120, 40, 8.0e-6f},
        // Values outside their bounds are asked again.
        {"{Enter}361{Enter}0{Enter}181{Enter}30{Enter}-1{Enter}200{Enter}40{Enter}10{Enter}"
         "0.5{Enter}1{Enter}",
         10, -30, 120, 40, 1.0e-6f},
    };
    for (const Case& c : cases) {
        // A fresh state for each row, or the values of the row before would be offered as defaults
        // and a question answered by Enter alone would depend on the order of the rows.
        state = {};
        state.workDrive = "C:";
        state.workPath = "\\";
        // After the orientation, the first Enter confirms it, the second declines a duplicate, and
        // q leaves at the question for the next number.
        EXPECT_TRUE(create(BOTH_FILES + "12A{Enter}" + c.keys + "{Enter}{Enter}q{Enter}"))
            << c.keys;
        const specimens::SpecimenHeader& h = state.specimen.header;
        EXPECT_FLOAT_EQ(h.a, c.a) << c.keys;
        EXPECT_FLOAT_EQ(h.b, c.b) << c.keys;
        EXPECT_FLOAT_EQ(h.s, c.s) << c.keys;
        EXPECT_FLOAT_EQ(h.d, c.d) << c.keys;
        EXPECT_FLOAT_EQ(h.v, c.v) << c.keys;
        // Leaving by q clears the name but keeps the orientation of the last specimen, which the
        // checks above read.
        EXPECT_EQ(h.name, "") << c.keys;
        EXPECT_EQ(state.menuKey, "F") << c.keys;
    }
    // The session is still that of the last row, where the refused values were asked again: 0 + 10
    // gives a= 10.0 and the volume is 1 cm3. The empty first line is the remark, left blank.
    EXPECT_EQ(session->driveC.bytes("12A.pmd"),
              "\r\n"
              "12A       a= 10.0   b= -30.0  s=120.0   d= 40.0   v= 1.0E-6m3  12-22-2026 09:30\r\n"
              "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n");
    // This file gives the volume in cm3 as entered, not in m3 as the PMD header does.
    EXPECT_EQ(session->driveC.bytes("12A.kly"),
              "12A         Volume=   1.00   \r\n"
              " N   Parametr(grad.C)  Sasc(ed.CI)  Range  Comment.\r\n"
              "---------------------------------------------------\r\n");
}

TEST_F(NewSpecimenTest, TheWholeScreenWithTwoDuplicates) {
    // Each {Snap} is taken when the program next asks for a key.
    HeadlessSession first(
        BOTH_FILES + "12a{Enter}карьер 1{Enter}" +
            "100{Enter}30{Enter}200{Enter}40{Enter}10{Enter}8{Enter}{Snap}{Enter}" +
            "y12b{Enter}y12c{Enter}{Snap}",
        true);
    first.run([&](platform::Platform& p) {
        specimens::refreshSpecimenList(p, state);
        specimens::createSpecimenFiles(p, state);
    });
    // Stops the test here if a picture is missing, since the checks below index both.
    ASSERT_EQ(first.snaps.size(), 2u);
    EXPECT_EQ(first.snaps[0],
              "\n"
              "       ФАЙЛОВ ТИПА (.pmd) В УКАЗАННОМ ДИРЕКТОРИИ НЕ ОБНАРУЖЕНО\n"
              "              ИЛИ УКАЗАННЫЙ ДИРЕКТОРИЙ ОТСУТСТВУЕТ\n"
              "             С О З Д А Н И Е    Ф А Й Л О В   PMD   И   KLY\n"
              "\n"
              "\n"
              "При вводе элементов залегания создавать файл PMD? [Y/N]( По умолчанию - Y )\n"
              "\n"
              "При вводе элементов залегания создавать файл KLY? [Y/N]( По умолчанию - Y )\n"
              "     Введите номер нового образца [Q - выход] ( По умолчанию -  ) 12a\n"
              "    Введите какое-нибуть описание своих образцов ( место отбора, год )\n"
              "    ( По умолчанию -  ) карьер 1\n"
              "    Азимут обр.          [°] ( По умолчанию =  0 ) 100\n"
              "    Угол обр.            [°] ( По умолчанию =  0 ) 30\n"
              "    Азимут толщи         [°] ( По умолчанию =  0 ) 200\n"
              "    Угол толщи           [°] ( По умолчанию =  0 ) 40\n"
              "    Магнитная поправка   [°] ( По умолчанию =  0 ) 10\n"
              "    Объем          [см.куб.] ( По умолчанию =  8 ) 8\n"
              "\n"
              "    Все правильно [Y/N] ? ( По умолчанию - Y )\n"
              "\n\n\n\n");
    // After the second duplicate: a clear screen, the list, the duplicate question.
    EXPECT_EQ(first.snaps[1].substr(0, first.snaps[1].find("\n\n\n\n")),
              "\n"
              "                   С П И С О К    Ф А Й Л О В   (.pmd)\n"
              "C:\\  1.12A      2.12B         3.12C\n"
              "\n"
              "     Создать дубль [Y/N] ? ( По умолчанию - N )");
    // Both duplicates must repeat the remark and orientation of the first specimen. The number was
    // typed as 12a and is expected in capitals.
    for (const char* name : {"12A", "12B", "12C"}) {
        std::string pmd = first.driveC.bytes(std::string(name) + ".pmd");
        EXPECT_EQ(pmd.substr(0, pmd.find("\r\n")), "карьер 1"_cp866) << name;
        // Twelve characters: three of the number, seven blanks and "a=".
        EXPECT_EQ(pmd.substr(pmd.find("\r\n") + 2, 12), std::string(name) + "       a=") << name;
        // The duplicates hold 110.0 as well: a correction added again for each copy would give
        // 120.0 and 130.0.
        EXPECT_NE(pmd.find("a=110.0   b= -30.0  s=120.0   d= 40.0   v= 8.0E-6m3"),
                  std::string::npos)
            << name;
        EXPECT_TRUE(first.driveC.has(std::string(name) + ".kly")) << name;
    }
}

TEST_F(NewSpecimenTest, ARemarkInSmallCyrillicLettersReadsBackAtTheChooser) {
    // "там" in code page 866 is E2 A0 AC, valid UTF-8 (U+282C) by chance.
    // The orientation's six defaults, "Все правильно", the next number's question, then Q.
    std::string keys = BOTH_FILES + "12A{Enter}там{Enter}";
    for (int i = 0; i < 8; ++i) {
        keys += "{Enter}";
    }
    ASSERT_TRUE(create(keys + "q{Enter}"));
    EXPECT_EQ(session->driveC.bytes("12A.pmd").substr(0, 5), "там\r\n"_cp866);
    // Reads the file back into the same state, so the remark checked below comes from the disk and
    // not from what was typed.
    const specimens::FileOutcome read =
        specimens::readPmdFile(session->platform, state, "12A", specimens::ValueCheck::Refuse);
    EXPECT_TRUE(read.ok) << platform::cp866ToUtf8(read.reason);
    EXPECT_EQ(state.specimen.header.remark, "там"_cp866);
}

TEST_F(NewSpecimenTest, TheHeadingAndTheQuestionsInTheirColours) {
    // With no keys the run stops at the first question, which is enough: the heading and that
    // question are already drawn. The result of the run is therefore not checked.
    create("");
    // One character stands for the colour of one column. The first 43 columns are the indent and
    // the two spaced words; then come "   PMD", "   И" and "   KLY" with their leading blanks.
    EXPECT_EQ(session->colours(4), std::string(43, 'a') +
                                       "dddddd"
                                       "aaaa"
                                       "dddddd");
    // The question takes 50 columns with its closing blank, "[Y/N]" the next five, "( " two, the
    // words about the default 15, the default letter one and " )" the last two.
    EXPECT_EQ(session->colours(7), std::string(50, '6') +
                                       "aaaaa"
                                       "66" +
                                       std::string(15, 'd') + "e66");
}

TEST_F(NewSpecimenTest, NumbersThatAreTooLongOrTakenAreAskedAgain) {
    files = {{"12A.pmd", "r\r\nh\r\nt\r\n"}};
    // An empty number is asked again. The nine letters are refused yet offered as the next
    // default, and 12a is compared in capitals with the file on the drive and found taken.
    EXPECT_TRUE(create(BOTH_FILES + "{Enter}ABCDEFGHI{Enter}12a{Enter}q{Enter}"));
    EXPECT_TRUE(
        screenHas("     Введите номер нового образца [Q - выход] ( По умолчанию -  )\n"
                  "     Введите номер нового образца [Q - выход] ( По умолчанию -  ) "
                  "ABCDEFGHI\n"
                  "    Число знаков в имени файла не может быть больше 8\n"
                  "     Введите номер нового образца [Q - выход] ( По умолчанию - ABCDEFGHI ) "
                  "12a\n"
                  "\n"
                  "         ТАКОЙ НОМЕР УЖЕ СУЩЕСТВУЕТ !!!\n"
                  "     Введите номер нового образца [Q - выход] ( По умолчанию - 12A ) q"));
    // A refused duplicate must leave the existing file byte for byte as it was.
    EXPECT_EQ(session->driveC.bytes("12A.pmd"), "r\r\nh\r\nt\r\n");

    // Eight characters are taken; Enter with the number just made finds it taken.
    EXPECT_TRUE(create(BOTH_FILES + "ABCDEFGH{Enter}" + orientation("", "", "", "", "", "") +
                       "{Enter}{Enter}{Enter}q{Enter}"));
    EXPECT_TRUE(session->driveC.has("ABCDEFGH.pmd"));
    // The third Enter after the orientation accepts the offered ABCDEFGH, whose file was made a
    // moment before.
    EXPECT_TRUE(
        screenHas("( По умолчанию - ABCDEFGH )\n\n         ТАКОЙ НОМЕР УЖЕ СУЩЕСТВУЕТ !!!"));
}

TEST_F(NewSpecimenTest, NumbersThatCannotNameAFileAreRefusedBeforeAnyFileIsTouched) {
    files = {{"KEEP.kly", "kept"}};
    // Covers path parts, wildcards, blanks, a tab and device names. The small "prn" shows that
    // device names are matched whatever their case.
    for (const char* number : {"A.B", "..\\X", "A\\B", "A/B", "C:", "A*", "A?", "CON", "prn",
                               "LPT1", "COM9", "AUX", "NUL", "   ", "A B", "A{Tab}B", "A<B"}) {
        EXPECT_TRUE(create(BOTH_FILES + number + "{Enter}q{Enter}")) << number;
        EXPECT_TRUE(
            screenHas("\n\n         НЕДОПУСТИМЫЙ НОМЕР ОБРАЗЦА !!!\n"
                      "    В номере нельзя пробел, точку и знаки \\ / : * ? \" < > | + = ; , [ ]\n"
                      "    и нельзя имена устройств CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9\n"
                      "     Введите номер нового образца"))
            << number;
        // The drive still holds just the file put there, so the refusal came before anything was
        // created, in this folder or under a changed name.
        EXPECT_EQ(namesOnDisk(), std::vector<std::string>{"KEEP.kly"}) << number;
    }
}

TEST_F(NewSpecimenTest, WithoutPmdFilesAKlyFileOfAnExistingNumberIsReplaced) {
    files = {{"12A.kly", "old"}};
    // Set beforehand so that the bare Enter at the remark has something to keep; it must appear in
    // the new file.
    state.specimen.header.remark = "NEW";
    // The n answers the PMD question without an Enter; the Enter after it accepts the KLY file.
    EXPECT_TRUE(create("n{Enter}12A{Enter}" + orientation("", "", "", "", "", "") +
                       "{Enter}{Enter}q{Enter}"));
    EXPECT_EQ(state.createPmd, 0);
    const std::string kly = session->driveC.bytes("12A.kly");
    // The old contents are gone and the volume is the default of 8 cm3. With no PMD file asked
    // for, a KLY file alone does not make the number count as taken.
    EXPECT_EQ(kly.substr(0, kly.find("\r\n")), "12A         Volume=   8.00   NEW");
    EXPECT_EQ(namesOnDisk(), std::vector<std::string>{"12A.kly"});
}

TEST_F(NewSpecimenTest, AFailedWriteIsShownAndTheNumberAskedAgain) {
    // Built by hand, not through create(), because the failure has to be set between making the
    // session and running it. The keys end at the confirmation, so the screen stays at the number
    // question.
    session = std::make_unique<HeadlessSession>(BOTH_FILES + "12A{Enter}" +
                                                orientation("", "", "", "", "", "") + "{Enter}");
    session->files.writeFailure = platform::FileError::WriteFailed;
    session->run([&](platform::Platform& p) { specimens::createSpecimenFiles(p, state); });
    // The message is read relative to the cursor, which rests on the new question: the two rows
    // above it hold the file's name and the reason.
    const int prompt = session->screen.cursorRow();
    EXPECT_EQ(session->rows(prompt - 2, prompt),
              "         ФАЙЛ C:\\12A.pmd НЕ ЗАПИСАН !!!\n"
              "         ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН\n"
              "     Введите номер нового образца [Q - выход] ( По умолчанию - 12A )");
    EXPECT_EQ(session->sound.beeps, 1);
    // Neither the PMD file nor the KLY file may remain, not even in part, or the number would be
    // half used.
    EXPECT_TRUE(namesOnDisk().empty());
}

TEST_F(NewSpecimenTest, AFolderThatCannotHoldFilesIsNamedBeforeAnyQuestion) {
    struct Case {
        const char* drive;
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"C:", "\\NOWHERE\\", "ДИРЕКТОРИЙ ОТСУТСТВУЕТ"},
        {"A:", "\\", "ДИСК A: НЕ ПОДКЛЮЧЕН"},
    };
    for (const Case& c : cases) {
        state.workDrive = c.drive;
        state.workPath = c.path;
        EXPECT_TRUE(create(BOTH_FILES)) << c.drive << c.path;
        const std::string folder = std::string(c.drive) + c.path;
        EXPECT_TRUE(screenHas("\n         ФАЙЛЫ В " + folder + " НЕ МОГУТ БЫТЬ ЗАПИСАНЫ !!!\n" +
                              "         " + c.reason + "\n"))
            << session->rows(1, 25);
        // Both questions about the files contain this word, so its absence shows that neither was
        // asked.
        EXPECT_FALSE(screenHas("создавать")) << folder;
        EXPECT_EQ(session->sound.beeps, 1) << folder;
        EXPECT_EQ(state.menuKey, "D") << folder;
    }
}

}  // namespace

// The stored azimuths hold the correction; the next specimen, made by Enter through every
// question, must get the same header, not the correction added again.
TEST_F(NewSpecimenTest, TheNextSpecimenOfTheBedGetsTheSameHeader) {
    // Everything after the three characters of the number. A correction added twice would show
    // here as a=120.0 and s=130.0.
    const std::string header =
        "       a=110.0   b= -30.0  s=120.0   d= 40.0   v= 8.0E-6m3  12-22-2026 09:30\r\n";
    struct Case {
        const char* what;
        std::string keys;
        int failingStep;  // the disk step of the first write that fails, 0 for none
    };
    const std::string typed = "12A{Enter}" + orientation("100", "30", "200", "40", "10", "8");
    // The second row has one Enter fewer: after a failed write no duplicate is offered, and the
    // number is asked straight away.
    const Case cases[] = {
        {"after a specimen",
         typed + "{Enter}{Enter}12B{Enter}" + orientation("", "", "", "", "", ""), 0},
        {"after a failed write", typed + "{Enter}12B{Enter}" + orientation("", "", "", "", "", ""),
         1},
    };
    for (const Case& c : cases) {
        state = {};
        state.workDrive = "C:";
        state.workPath = "\\";
        session = std::make_unique<HeadlessSession>(BOTH_FILES + c.keys + "{Enter}{Enter}q{Enter}");
        // Set before the run, so in the second row it is the writing of 12A that fails and 12B is
        // written as usual.
        session->files.failStep(c.failingStep);
        EXPECT_TRUE(session->run([&](platform::Platform& p) {
            specimens::refreshSpecimenList(p, state);
            specimens::createSpecimenFiles(p, state);
        })) << c.what;
        EXPECT_EQ(
            session->driveC.bytes("12B.pmd"),
            "\r\n12B" + header +
                "PAL   Xc (Am2)  Yc (Am2)  Zc (Am2)  MAG(A/m)   Dg    Ig    Ds    Is   a95 \r\n")
            << c.what;
        // After the failed write there is no 12A file to compare.
        if (c.failingStep == 0) {
            // Skips the two bytes of the empty remark line, then compares 80 bytes: three of the
            // number and 77 of the header.
            EXPECT_EQ(session->driveC.bytes("12A.pmd").substr(2, 80), "12A" + header.substr(0, 77))
                << c.what;
        }
    }
}
