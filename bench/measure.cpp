// What every benchmark row needs: a clock, the floor and verdict it prints, and what the kernel says of a process.
#include "measure.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

double seconds_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void report_against_floor(benchmark::State& state, double measured, double floor, const std::string& floor_name,
                          const std::string& target, bool holds)
{
    state.counters["floor"] = floor;
    if (floor > 0) state.counters["x_floor"] = measured / floor;
    std::string label = "floor: " + floor_name;
    if (!target.empty()) label += "; target " + target + (holds ? ": holds" : ": MISSED");
    state.SetLabel(label);
}

std::string percent(double share)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %%", share * 100);
    return text;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double resident_bytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

double cpu_seconds_of(long long pid)
{
    // schedstat counts nanoseconds on the CPU; the tick-based figures in stat are too coarse
    // for a process that should use well under one percent of a core.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    double nanoseconds = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly)) nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
    }
    return nanoseconds / 1e9;
}

namespace {

// A thread that blocks in poll and is woken by a timer counts one voluntary switch.
long long voluntary_switches(const QString& status_path)
{
    QFile status(status_path);
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return 0;
}

}  // namespace

long long wakeups_of(long long pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    long long switches = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        switches += voluntary_switches(tasks.filePath(task + QStringLiteral("/status")));
    return switches;
}

long long main_thread_wakeups_of(long long pid)
{
    return voluntary_switches(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
}

void paint_pending() { QApplication::processEvents(); }
