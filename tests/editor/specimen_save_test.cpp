// The end of the editor: a new number checked before it is taken, and saves that fail, with
// the files on disk as they were and the edits still in memory.
#include <gtest/gtest.h>

#include "editor/editor_session.h"
#include "platform/dos_names.h"
#include "support/faulty_files.h"

namespace {

using editor_tests::EditorSession;
using platform::FileError;

// After the header commands: R, 0 at the line table.
const std::string LEAVE = "r{Enter}";

// Starts with a line end, so a blank row stands between the typed answer and the message; the
// message for a number that is too long has none, and the expected screen text depends on that.
const char* const NOT_FILE_NAME =
    "\n         НЕДОПУСТИМЫЙ НОМЕР ОБРАЗЦА !!!\n"
    "    В номере нельзя пробел, точку и знаки \\ / : * ? \" < > | + = ; , [ ]\n"
    "    и нельзя имена устройств CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9\n";

// Each number runs in a fresh session and meets one rule: ABCDEFGHI has nine characters, one over
// the limit of 8; A.B holds a point; ..\12C holds points and a backslash; prn is a device name in
// small letters; 12c differs from the existing 12C only in case.
TEST(NewNumber, NumbersThatCannotNameTheFileAreAskedAgain) {
    struct Case {
        const char* number;
        const char* said;
    };
    const Case cases[] = {
        {"ABCDEFGHI", "    Число знаков в имени файла не может быть больше 8\n"},
        {"A.B", NOT_FILE_NAME},
        {"..\\12C", NOT_FILE_NAME},
        {"prn", NOT_FILE_NAME},
        // The save would write over the file of specimen 12C.
        {"12c", "\n         ТАКОЙ НОМЕР УЖЕ СУЩЕСТВУЕТ !!!\n"},
    };
    for (const Case& c : cases) {
        EditorSession editor;
        editor.files.emplace_back("12C.pmd", "other\r\nspecimen\r\nkept\r\n");
        // The refused number, then Enter: the number stays 12A and nothing is to be saved.
        EXPECT_TRUE(editor.edit("yn" + std::string(c.number) + "{Enter}{Enter}" + LEAVE))
            << c.number;
        const std::string asked = "    Новый номер образца ( По умолчанию - 12A )";
        // The pieces must follow one another without a gap: the question, a blank and the number
        // echoed as typed, the refusal, then the question again with nothing after it, because the
        // second answer is a bare Enter.
        EXPECT_NE(editor.screen().find(asked + " " + c.number + "\n" + c.said + asked + "\n"),
                  std::string::npos)
            << c.number;
        EXPECT_EQ(editor.state.specimen.header.name, "12A") << c.number;
        EXPECT_EQ(editor.screen().find("Записать"), std::string::npos) << c.number;
        EXPECT_EQ(editor.namesOnDisk(), (std::vector<std::string>{"12A.pmd", "12C.pmd"}));
        EXPECT_EQ(editor.file("12C.pmd"), "other\r\nspecimen\r\nkept\r\n");
    }
}

// The limit from its permitted side: ABCDEFGH has exactly 8 characters. The second session shows
// that the check for an existing file makes an exception for the specimen's own file.
TEST(NewNumber, EightCharactersAndTheOwnNumberAreTaken) {
    EditorSession editor;
    EXPECT_TRUE(editor.edit("ynABCDEFGH{Enter}" + LEAVE + "y"));
    EXPECT_EQ(editor.namesOnDisk(), std::vector<std::string>{"ABCDEFGH.pmd"});
    // The first line is the remark, SITE 1 and its line end, 6 + 2 = 8 bytes, so offset 8 is the
    // start of the header line. The 12 characters taken are the 8 of the number, two blanks and
    // "a=", which shows that a full-length number still leaves the header's columns in place.
    EXPECT_EQ(editor.file("ABCDEFGH.pmd").substr(8, 12), "ABCDEFGH  a=");

    // Its own number again, even after another one: the file is written again, not refused.
    EditorSession back;
    // 12B is given up before the save, so no 12B.pmd may appear; 12a in small letters still counts
    // as the specimen's own number, and the file keeps the name 12A.pmd.
    EXPECT_TRUE(back.edit("yn12B{Enter}n12a{Enter}" + LEAVE + "y"));
    EXPECT_EQ(back.namesOnDisk(), std::vector<std::string>{"12A.pmd"});
}

// A change under the file's lock through `files`, whose action `failing` fails when `fails`.
FileError changeFailing(platform::Files& files, std::string_view path, platform::WhenAbsent absent,
                        const platform::FileChanger& changer, platform::FileChange::Action failing,
                        bool fails) {
    // Set inside the callback and read after it, because a changer can hand back only a FileChange
    // and not an error.
    FileError failed = FileError::None;
    FileError error = files.change(path, absent, [&](const auto& now) {
        // The real changer runs first, since the action it wants is known only from its answer;
        // any action other than `failing` goes through to the service unaltered.
        platform::FileChange wanted = changer(now);
        if (fails && wanted.action == failing) {
            failed = FileError::WriteFailed;
            // The empty change takes the place of the refused one, so the service never gets to
            // see the action that is meant to fail.
            return platform::FileChange{};
        }
        return wanted;
    });
    // The staged failure takes precedence over whatever the service returned for the empty change.
    return failed != FileError::None ? failed : error;
}

// Removes files as the session's service does, except those named: their removal fails,
// whether alone or after a change of the file.
class RefusedRemoval : public testing_support::FaultyFiles {
  public:
    // `inner` is held by reference and must outlive this object; the session's own service does so
    // in the tests.
    RefusedRemoval(platform::Files& inner, std::vector<std::string> refused)
        : FaultyFiles(inner), inner_(inner), refused_(std::move(refused)) {}
    FileError remove(std::string_view path) override {
        return refused(path) ? FileError::WriteFailed : inner_.remove(path);
    }
    FileError change(std::string_view path, platform::WhenAbsent absent,
                     const platform::FileChanger& changer) override {
        // Only a Remove is refused here. A Write to a listed path still passes, which the case
        // "both files" needs: 12B.pmd has to be written before its removal can fail.
        return changeFailing(inner_, path, absent, changer, platform::FileChange::Action::Remove,
                             refused(path));
    }

  private:
    // Compares the whole path, drive included, without regard to case, so the names are listed as
    // C:\12A.pmd and not as 12A.pmd.
    bool refused(std::string_view path) const {
        for (const std::string& name : refused_) {
            if (platform::sameIgnoringCase(path, name)) {
                return true;
            }
        }
        return false;
    }

    platform::Files& inner_;
    std::vector<std::string> refused_;
};

TEST(SpecimenSave, AFailedSaveLeavesTheFilesAndKeepsTheEditsForAnotherTry) {
    struct Case {
        const char* what;
        std::string keys;
        // None in the last two cases lets the writing succeed, so that the removal alone is what
        // fails.
        FileError writeFailure;
        std::vector<std::string> refusedRemovals;
        std::string said;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"rewrite",
         "ymquarry{Enter}",
         FileError::WriteFailed,
         {},
         "         ФАЙЛ C:\\12A.pmd НЕ ЗАПИСАН !!!\n"
         "         ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН\n",
         {"12A.pmd"}},
        {"new file",
         "yn12B{Enter}",
         FileError::WriteFailed,
         {},
         "         ФАЙЛ C:\\12B.pmd НЕ ЗАПИСАН !!!\n"
         "         ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН\n",
         {"12A.pmd"}},
        // The old file cannot be removed: the new one is taken back.
        {"old file",
         "yn12B{Enter}",
         FileError::None,
         {"C:\\12A.pmd"},
         "         ФАЙЛ C:\\12B.pmd НЕ ЗАПИСАН !!!\n"
         "         СТАРЫЙ ФАЙЛ C:\\12A.pmd НЕ УДАЛЯЕТСЯ И ОСТАЛСЯ КАК БЫЛ\n",
         {"12A.pmd"}},
        // Neither can be removed: both stay, and the operator is told so.
        {"both files",
         "yn12B{Enter}",
         FileError::None,
         {"C:\\12A.pmd", "C:\\12B.pmd"},
         "         ФАЙЛ C:\\12A.pmd НЕ УДАЛЕН !!!\n"
         "         ОБРАЗЕЦ ЗАПИСАН В ФАЙЛ C:\\12B.pmd, СТАРЫЙ ОСТАЛСЯ\n",
         {"12A.pmd", "12B.pmd"}},
    };
    for (const Case& c : cases) {
        EditorSession editor;
        // Declared outside the lambda because the lambda returns a reference to the object; it has
        // to live for as long as the editor uses the service.
        std::unique_ptr<RefusedRemoval> files;
        editor.fileService = [&](testing_support::HeadlessSession& s) -> platform::Files& {
            // Set on the session's own service, to which the wrapper passes its calls, so write
            // failures and refused removals can be combined case by case.
            s.files.writeFailure = c.writeFailure;
            files = std::make_unique<RefusedRemoval>(s.files, c.refusedRemovals);
            return *files;
        };
        // Y fails and the question comes again; N leaves the editor.
        EXPECT_TRUE(editor.edit(c.keys + LEAVE + "yn")) << c.what;
        const std::string asked = "     Записать [Y/N] ? ( По умолчанию - Y )\n";
        // The message stands between two save questions: the failure is told once and the editor
        // asks again instead of ending.
        EXPECT_NE(editor.screen().find(asked + c.said + asked), std::string::npos) << c.what;
        EXPECT_EQ(editor.session->sound.beeps, 1) << c.what;
        EXPECT_EQ(editor.namesOnDisk(), c.files) << c.what;
        // Holds in all four cases: whatever happens to the new file, the old one keeps its bytes,
        // even where 12B.pmd stays beside it.
        EXPECT_EQ(editor.file("12A.pmd"), editor_tests::specimen12A()) << c.what;
    }
}

// Another program appends a line to the file after the editor read it, right before the save.
class AppendedMeanwhile : public testing_support::FaultyFiles {
  public:
    explicit AppendedMeanwhile(platform::Files& inner) : FaultyFiles(inner), inner_(inner) {}
    FileError change(std::string_view path, platform::WhenAbsent absent,
                     const platform::FileChanger& changer) override {
        // The append comes inside `change`, before the call is passed on, so the changer is handed
        // contents that differ from what the editor read. Each call appends again; the single
        // extra line expected in 12A.pmd therefore allows for one change of that file only.
        const std::string line = "T600  measured elsewhere";
        inner_.append(path, std::span(&line, 1));
        return inner_.change(path, absent, changer);
    }

  private:
    platform::Files& inner_;
};

TEST(SpecimenSave, AFileChangedByAnotherProgramIsNotWrittenOverAndTheEditsStay) {
    struct Case {
        const char* keys;
        const char* remark;
        const char* name;
    };
    // A rewrite in place and a rename both have to notice the foreign line. The remark is typed in
    // small letters and kept in capitals; the rename leaves it as SITE 1.
    const Case cases[] = {{"ymquarry{Enter}", "QUARRY", "12A"}, {"yn12B{Enter}", "SITE 1", "12B"}};
    for (const auto& [keys, remark, name] : cases) {
        EditorSession editor;
        std::unique_ptr<AppendedMeanwhile> files;
        editor.fileService = [&](testing_support::HeadlessSession& s) -> platform::Files& {
            files = std::make_unique<AppendedMeanwhile>(s.files);
            return *files;
        };
        EXPECT_TRUE(editor.edit(std::string(keys) + LEAVE + "yn")) << keys;
        const std::string asked = "     Записать [Y/N] ? ( По умолчанию - Y )\n";
        // The message names 12A.pmd in the rename too, since the file that changed is the old one
        // and not the 12B.pmd about to be made.
        EXPECT_NE(editor.screen().find(
                      asked +
                      "         ФАЙЛ C:\\12A.pmd ИЗМЕНЕН ДРУГОЙ ПРОГРАММОЙ: НЕ ЗАПИСАН !!!\n"
                      "         ПРАВКА ОСТАЛАСЬ В ПАМЯТИ; ВЫБЕРИТЕ ОБРАЗЕЦ ЗАНОВО\n" +
                      asked),
                  std::string::npos)
            << keys << editor.screen();
        EXPECT_EQ(editor.session->sound.beeps, 1) << keys;
        // After the refused rename no 12B.pmd may be left behind.
        EXPECT_EQ(editor.namesOnDisk(), std::vector<std::string>{"12A.pmd"}) << keys;
        EXPECT_EQ(editor.file("12A.pmd"),
                  editor_tests::specimen12A() + "T600  measured elsewhere\r\n")
            << keys;
        EXPECT_EQ(editor.state.specimen.header.remark, remark) << keys;
        EXPECT_EQ(editor.state.specimen.header.name, name) << keys;
    }
}

TEST(SpecimenSave, TheEditsStayInMemoryWhenTheSaveFails) {
    EditorSession editor;
    editor.fileService = [](testing_support::HeadlessSession& s) -> platform::Files& {
        s.files.writeFailure = FileError::WriteFailed;
        return s.files;
    };
    EXPECT_TRUE(editor.edit("yn12B{Enter}mquarry{Enter}" + LEAVE + "n"));
    EXPECT_EQ(editor.state.specimen.header.name, "12B");
    EXPECT_EQ(editor.state.specimen.header.remark, "QUARRY");
    EXPECT_EQ(editor.namesOnDisk(), std::vector<std::string>{"12A.pmd"});
}

// Passes every call on, except the first replacement of the interpretation file, which fails.
class RefusedInterpretationWrite : public testing_support::FaultyFiles {
  public:
    explicit RefusedInterpretationWrite(platform::Files& inner)
        : FaultyFiles(inner), inner_(inner) {}
    FileError replace(std::string_view path, std::span<const std::string> lines) override {
        // The path is tested first, so other files do not use up the refusal. The counter goes
        // from 1 to 0 on the first match, which fails; the next match finds 0 and passes.
        if (path.ends_with("interpretations.csv") && refusals_-- > 0) {
            return FileError::WriteFailed;
        }
        return inner_.replace(path, lines);
    }
    FileError change(std::string_view path, platform::WhenAbsent absent,
                     const platform::FileChanger& changer) override {
        // The refusal is spent when the arguments are evaluated, before the changer has run, so a
        // first change of the interpretation file that wanted something other than a Write would
        // use it up without failing.
        return changeFailing(inner_, path, absent, changer, platform::FileChange::Action::Write,
                             path.ends_with("interpretations.csv") && refusals_-- > 0);
    }

  private:
    platform::Files& inner_;
    // Shared by `replace` and `change`: one refusal in total, whichever of the two is called
    // first.
    int refusals_ = 1;
};

TEST(SpecimenSave, KeptFitsFollowARenamedSpecimenEvenAfterAFailedWrite) {
    const std::string header =
        "specimen,component,kind,coordinates,first_step,last_step,excluded_steps,dec,inc,mad,"
        "dang,n,time\r\n";
    // A fit of another specimen, which has to come through the rename unaltered.
    const std::string other = "7C,ChRM,plane,bedding,T100,T300,,1,2,3,,3,2026-12-20T10:00\r\n";
    EditorSession editor;
    editor.files.emplace_back(
        "interpretations.csv",
        header + "12A,ChRM,line,bedding,NRM,T200,,4,5,6,7,3,2026-12-20T10:00\r\n" + other);
    std::unique_ptr<RefusedInterpretationWrite> files;
    editor.fileService = [&](testing_support::HeadlessSession& s) -> platform::Files& {
        files = std::make_unique<RefusedInterpretationWrite>(s.files);
        return *files;
    };
    // The first Y writes 12B but not its fits; the second carries them over.
    EXPECT_TRUE(editor.edit("yn12B{Enter}" + LEAVE + "yy"));
    const std::string asked = "     Записать [Y/N] ? ( По умолчанию - Y )\n";
    EXPECT_NE(editor.screen().find(asked +
                                   "         ФАЙЛ C:\\interpretations.csv НЕ ЗАПИСАН !!!\n"
                                   "         ДИСК ЗАЩИЩЕН ОТ ЗАПИСИ ИЛИ ПЕРЕПОЛНЕН\n" +
                                   asked),
              std::string::npos);
    EXPECT_EQ(editor.namesOnDisk(), (std::vector<std::string>{"12B.pmd", "interpretations.csv"}));
    // Only the specimen's name changes in the fit; its steps, values and time stay. The renamed
    // row now stands after that of 7C, although it came before it.
    EXPECT_EQ(editor.file("interpretations.csv"),
              header + other + "12B,ChRM,line,bedding,NRM,T200,,4,5,6,7,3,2026-12-20T10:00\r\n");
}

}  // namespace
