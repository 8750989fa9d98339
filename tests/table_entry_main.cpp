// A second game's high-score step in a process of its own, for the tests of games sharing a table.
// Reads the table of the current folder, says "ready", waits for a line on its input, then
// enters `count` results of `score`, `score` + `step`, ... under `name` and exits 0, or 1 with
// the error on stderr.
// With --asking-name, it instead says "ready" with the name dialog open for a result of
// `score`, `name` typed into it, and waits there as the game does, until the session ends.
#include "dialogs/enter_name.h"
#include "dialogs/hscores.h"
#include "platform/session_end.h"
#include "table/library_error.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

int asking_name(long long score, const QString& name)
{
    THighscores table(nullptr);
    Highscores = &table;
    Tname_enter dialog(nullptr);
    name_enter = &dialog;
    dialog.name_field()->setText(name);
    table.expect_result(score, [] { return name_enter->name(); });
    end_session_with([] { return Highscores->save_before_ending(); });
    QTimer::singleShot(0, [] { std::cout << "ready" << std::endl; });
    dialog.ShowModal();
    table.enter_expected_result();
    session_finished();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool dialog = argc == 4 && std::strcmp(argv[1], "--asking-name") == 0;
    if (argc != 5 && !dialog) {
        std::fprintf(stderr, "usage: orbalo_table_entry score step count name | --asking-name score name\n");
        return 2;
    }
    QApplication app(argc, argv);
    try {
        if (dialog) return asking_name(std::atoll(argv[2]), QString::fromLocal8Bit(argv[3]));
        const long long score = std::atoll(argv[1]);
        const long long step = std::atoll(argv[2]);
        const int count = std::atoi(argv[3]);
        const QString name = QString::fromLocal8Bit(argv[4]);
        THighscores table(nullptr);
        std::cout << "ready" << std::endl;
        std::string go;
        std::getline(std::cin, go);
        for (int i = 0; i < count; ++i) table.enter_result(score + step * i, name);
    } catch (const LibraryError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
