// A second game's high-score step in a process of its own, for the tests of two games in one folder.
// Reads the table of the current folder, says "ready", waits for a line on its input, then
// enters `count` results of `score`, `score` + `step`, ... under `name` and exits 0, or 1 with
// the error on stderr.
#include "dialogs/hscores.h"
#include "table/library_error.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: orbalo_table_entry score step count name\n");
        return 2;
    }
    QApplication app(argc, argv);
    const long long score = std::atoll(argv[1]);
    const long long step = std::atoll(argv[2]);
    const int count = std::atoi(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);
    try {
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
