#include <gtest/gtest.h>

#include "shell/main_menu.h"
#include "support/headless_session.h"

namespace {

using testing_support::HeadlessSession;

TEST(TitleAndMenu, TitleScreenAndFirstMenuPass) {
    HeadlessSession session("");
    EXPECT_FALSE(session.runProgram());
    EXPECT_EQ(session.row(4),
              "                   И З М Е Р Е Н И Е   О Б Р А З Ц О В   Н А   JR-4");
    EXPECT_EQ(session.colours(4).substr(19), std::string(41, 'd') + std::string(7, '3'));
    EXPECT_EQ(session.rows(5, 14),
              "\n"
              "                        Measure    - Измерение образца после чистки\n"
              "                        Directory  - Изменение директория\n"
              "                        Zidjerveld - Диаграмма Зийдервельда\n"
              "                        Stereo     - Cтереограмма\n"
              "                        Edit       - Редактирование образца\n"
              "                        Config.    - Конфигурация\n"
              "                        File       - Создание файлов\n"
              "                        ?          - Информация\n"
              "                        Q          - ВЫХОД");
    EXPECT_EQ(session.colours(6).substr(24, 11), "a999999" "6666");
    EXPECT_EQ(session.rows(15, 19),
              "\n"
              "    M-измерение, Z-диагр., S-стереогр., E-редактор, D-директорий,\n"
              "    C-конфигурация, ?-информация,  F-создание файлов, Q-выход\n"
              "\n"
              "    Введите нужную операцию - первую выделенную букву ( По умолчанию - M )");
    EXPECT_FALSE(session.screen.cursorVisible());
}

}  // namespace
