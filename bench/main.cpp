// Orbalo's benchmarks: one table of what the game costs, each row beside the floor it is judged against.
#include "rows.h"

#include "app/title.h"
#include "platform/application.h"
#include "fixtures/working_directory.h"

#include <QFile>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace {

std::string cpu_model()
{
    QFile cpuinfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuinfo.open(QIODevice::ReadOnly)) return "unknown";
    for (const QByteArray& line : cpuinfo.readAll().split('\n'))
        if (line.startsWith("model name")) return line.mid(line.indexOf(':') + 1).trimmed().toStdString();
    return "unknown";
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    Application app(argc, argv);
    app.set_title(game_title());
    // The pictures and the table in a fresh current directory, which the processes started
    // by the benchmarks inherit as well.
    WorkingDirectory directory;

    benchmark::AddCustomContext("cpu_model", cpu_model());
    benchmark::AddCustomContext("qt", qVersion());
    benchmark::AddCustomContext("qpa_platform", qgetenv("QT_QPA_PLATFORM").toStdString());

    register_board_benchmarks();
    register_route_benchmarks();
    register_line_benchmarks();
    register_process_benchmarks();
    register_idle_benchmarks();
    register_memory_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
