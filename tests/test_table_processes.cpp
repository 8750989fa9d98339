// The high-score table as games on a player's machine share it: real processes, as the player
// (nobody, when the tests run as root), killed at every system call of a save or at random,
// many of them saving at once, in a folder they may write and in one they may not.
#include "fixtures/main_window_fixture.h"
#include "table/score_table.h"
#include "table/text_lines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString table_file = QStringLiteral("back0001.bmp");

// Entries with long names, so that a table with a new result, whose old ninth line drops out,
// is shorter than the old one: a rewrite in place must then cut the file, and a kill before
// that must not leave the old tail behind.
const QByteArray long_names =
    "1.    300       Ada of the very long name, first of all\r\n"
    "2.    240       Basil of the very long name, second\r\n"
    "3.    180       Clara of the very long name, third\r\n"
    "4.    120       Dmitri of the very long name, fourth\r\n"
    "5.    90        Elsie of the very long name, fifth\r\n"
    "6.    60        Felix of the very long name, sixth\r\n"
    "7.    30        Greta of the very long name, seventh\r\n"
    "8.    15        Hugo of the very long name, eighth\r\n"
    "9.    6         Iris of the very long name, ninth and last\r\n";

// What the table reads as once `score` is entered under `name`, by the table's rule.
QByteArray entered(const QByteArray& bytes, long long score, const QString& name)
{
    TextLines table;
    table.set_all(TextLines::split_lines(bytes));
    const int position = insertion_position(table, score);
    if (position >= 0) {
        make_room(table, position);
        table.insert(position, build_score_line(position + 1, score, name));
    }
    return TextLines::file_bytes(table.all());
}

const passwd* player_account() { return geteuid() == 0 ? ::getpwnam("nobody") : nullptr; }

// Where the games keep the table, as a player's machine has it: a folder of the player's own
// that they may write, or a folder they may not write holding a table that everybody may
// (a table shared by the players of one machine).
enum class Folder { writable, unwritable };

class SharedTable {
public:
    explicit SharedTable(Folder kind, const QString& name = QStringLiteral("games")) : kind_(kind)
    {
        ::chmod(QFile::encodeName(top_.path()).constData(), 0755);
        // The player's own home, where Qt keeps its runtime files too.
        home_ = top_.filePath(QStringLiteral("home"));
        QDir().mkdir(home_);
        ::chmod(QFile::encodeName(home_).constData(), 0700);
        if (const passwd* player = player_account()) {
            EXPECT_EQ(::chown(QFile::encodeName(home_).constData(), player->pw_uid, player->pw_gid), 0);
        }
        folder_ = make_folder(name);
    }
    ~SharedTable()
    {
        for (const QString& folder : folders_) ::chmod(QFile::encodeName(folder).constData(), 0777);
    }
    SharedTable(const SharedTable&) = delete;
    SharedTable& operator=(const SharedTable&) = delete;

    // A further folder of the kind; the table in it is written with `put`.
    QString make_folder(const QString& name)
    {
        const QString folder = top_.filePath(name);
        QDir().mkdir(folder);
        folders_.push_back(folder);
        const QByteArray path = QFile::encodeName(folder);
        if (kind_ == Folder::unwritable) {
            ::chmod(path.constData(), 0555);
        } else {
            ::chmod(path.constData(), 0755);
            if (const passwd* player = player_account()) {
                EXPECT_EQ(::chown(path.constData(), player->pw_uid, player->pw_gid), 0);
            }
        }
        return folder;
    }

    QString folder() const { return folder_; }
    QString top() const { return top_.path(); }
    QString home() const { return home_; }
    QString table_path() const { return QDir(folder_).filePath(table_file); }

    // Writes the table's bytes, as the one who set the machine up left them.
    void put(const QByteArray& bytes, const QString& path = QString()) const
    {
        const QByteArray name = QFile::encodeName(path.isEmpty() ? table_path() : path);
        const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(name)).path());
        ::chmod(folder.constData(), 0777);
        QFile file(QFile::decodeName(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        if (kind_ == Folder::unwritable) {
            ::chmod(name.constData(), 0666);
            ::chmod(folder.constData(), 0555);
        } else {
            ::chmod(name.constData(), 0644);
            if (const passwd* player = player_account()) {
                EXPECT_EQ(::chown(name.constData(), player->pw_uid, player->pw_gid), 0);
            }
            ::chmod(folder.constData(), 0755);
        }
    }
    // What a game reads the table as.
    QByteArray read() const { return TextLines::read_file(table_path()).bytes; }
    QByteArray raw() const
    {
        QFile file(table_path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    Folder kind_;
    QTemporaryDir top_;
    QString home_;
    QString folder_;
    std::vector<QString> folders_;
};

// A game at its high-score step, run as the player (the game itself, not a shell around it, so
// that a kill reaches it).
class Game {
public:
    Game(const SharedTable& shared, const QString& folder, long long score, int step, int count, const QString& name)
        : Game(shared, folder, {QString::number(score), QString::number(step), QString::number(count), name})
    {
    }
    // `environment` ("NAME=value") goes over the game's usual one.
    Game(const SharedTable& shared, const QString& folder, const QStringList& arguments,
         const QStringList& environment = {})
    {
        QStringList command;
        // setpriv runs the game itself in its place, so that a kill reaches the game.
        if (const passwd* player = player_account())
            command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(player->pw_uid)
                    << QStringLiteral("--regid=%1").arg(player->pw_gid) << QStringLiteral("--clear-groups")
                    << QStringLiteral("--");
        command << QStringLiteral("env") << QStringLiteral("HOME=") + shared.home()
                << QStringLiteral("QT_QPA_PLATFORM=offscreen") << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=disabled:")
                << QStringLiteral("XDG_RUNTIME_DIR=") + shared.home() << environment;
        command << QStringLiteral(ORBALO_TABLE_ENTRY) << arguments;
        process_.setWorkingDirectory(folder);
        process_.start(command.takeFirst(), command);
        while (!process_.canReadLine() && process_.waitForReadyRead(30000)) {
        }
        const QByteArray line = process_.readLine();
        ready_ = line == "ready\n";
        EXPECT_TRUE(ready_) << "the game said \"" << line.toStdString()
                            << "\": " << process_.readAllStandardError().toStdString();
    }
    ~Game()
    {
        for (QProcess* process : {&process_, &tracer_}) {
            if (process->state() != QProcess::NotRunning) {
                process->waitForFinished(process == &tracer_ ? 10000 : 0);
                process->kill();
                process->waitForFinished(10000);
            }
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Puts strace on the waiting game, so that what it counts starts at the same point in
    // every run whatever the start-up did; returns once it traces.
    void trace(const QStringList& options)
    {
        const QString pid = QString::number(process_.processId());
        tracer_.start(QStringLiteral("strace"), QStringList{QStringLiteral("-f"), QStringLiteral("-qq")}
                                                    << options << QStringLiteral("-p") << pid);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20000) {
            QFile status(QStringLiteral("/proc/%1/status").arg(pid));
            if (status.open(QIODevice::ReadOnly)) {
                const QByteArray text = status.readAll();
                const qsizetype at = text.indexOf("TracerPid:");
                if (at >= 0 && text.mid(at + 10, text.indexOf('\n', at) - at - 10).trimmed() != "0") return;
            }
            ::usleep(2000);
        }
        ADD_FAILURE() << "strace did not attach";
    }
    void go()
    {
        process_.write("go\n");
        process_.waitForBytesWritten(10000);
    }
    // Whether it ended by itself, having reported every result saved.
    bool saved_all()
    {
        const bool finished = process_.waitForFinished(60000);
        EXPECT_TRUE(finished) << "a game hung";
        return finished && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }
    bool killed()
    {
        process_.waitForFinished(60000);
        return process_.exitStatus() == QProcess::CrashExit || process_.exitCode() != 0;
    }
    QByteArray errors() { return process_.readAllStandardError(); }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    QProcess tracer_;
    bool ready_ = false;
};

bool strace_runs() { return !QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty(); }

// Every system call the save makes, as (name, how many calls of that name the process had
// made by then since strace came), read from a trace of one save: from the opening of the
// table's folder to the closing of it.
std::vector<std::pair<QByteArray, int>> calls_of_the_save(const QByteArray& trace)
{
    std::vector<std::pair<QByteArray, int>> calls;
    std::map<QByteArray, int> seen;
    bool in_save = false;
    QByteArray folder_fd;
    QByteArray main_pid;
    for (const QByteArray& line : trace.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        const qsizetype paren = line.indexOf('(');
        if (space < 0 || paren < space) continue;
        const QByteArray pid = line.left(space);
        if (main_pid.isEmpty()) main_pid = pid;
        if (pid != main_pid) continue;
        const QByteArray name = line.mid(space + 1, paren - space - 1).trimmed();
        const int count = ++seen[name];
        if (!in_save && line.contains("openat(AT_FDCWD, \".\", O_RDONLY|O_CLOEXEC|O_DIRECTORY)")) {
            in_save = true;
            folder_fd = line.mid(line.lastIndexOf('=') + 1).trimmed();
        }
        if (!in_save) continue;
        calls.emplace_back(name, count);
        if (name == "close" && line.contains("close(" + folder_fd + ")")) break;
    }
    return calls;
}

struct KillCase {
    const char* name;
    Folder folder;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

class TableKilled : public ::testing::TestWithParam<KillCase> {};

TEST_P(TableKilled, atEverySystemCallOfTheSaveTheTableReadsAsTheOldOrTheNewOne)
{
    if (!strace_runs()) GTEST_SKIP() << "strace is not installed";
    SharedTable shared(GetParam().folder);
    shared.put(nine_entries);
    const QString trace = QDir(shared.home()).filePath(QStringLiteral("trace"));
    {
        Game game(shared, shared.folder(), 1000, 0, 1, QStringLiteral("Trace"));
        game.trace({QStringLiteral("-o"), trace});
        game.go();
        ASSERT_TRUE(game.saved_all()) << game.errors().toStdString();
    }
    QFile trace_file(trace);
    ASSERT_TRUE(trace_file.open(QIODevice::ReadOnly));
    const auto calls = calls_of_the_save(trace_file.readAll());
    ASSERT_GT(calls.size(), 15u) << "the trace shows no save";
    shared.put(nine_entries);

    int kills = 0;
    int damaged = 0;
    long long score = 1001;
    bool fresh = true;
    for (const auto& [name, count] : calls) {
        // Every other run starts from the table of long names, the others from what the
        // run before left.
        if (fresh) shared.put(long_names);
        fresh = !fresh;
        const QByteArray before = shared.read();
        const QByteArray after = entered(before, score, QStringLiteral("Kill"));
        const QString inject =
            QStringLiteral("inject=%1:signal=KILL:when=%2").arg(QString::fromLatin1(name)).arg(count);
        SCOPED_TRACE(inject.toStdString());
        Game game(shared, shared.folder(), score, 0, 1, QStringLiteral("Kill"));
        game.trace({QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"), inject});
        game.go();
        if (game.killed()) ++kills;
        const QByteArray now = shared.read();
        if (now != before && now != after) {
            ++damaged;
            ADD_FAILURE() << "killed at " << name.toStdString() << " #" << count << ": the table reads as neither";
        }
        ++score;
    }
    // A save after all of it leaves nothing but the table.
    {
        const QByteArray before = shared.read();
        Game game(shared, shared.folder(), score, 0, 1, QStringLiteral("Last"));
        game.go();
        ASSERT_TRUE(game.saved_all()) << game.errors().toStdString();
        EXPECT_EQ(shared.raw(), entered(before, score, QStringLiteral("Last")));
        EXPECT_EQ(QDir(shared.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{table_file});
    }
    std::printf("[ figures  ] %s: %zu system calls, %d kills, %d tables damaged\n", GetParam().name, calls.size(),
                kills, damaged);
    EXPECT_GT(kills, static_cast<int>(calls.size()) / 2);
}

TEST_P(TableKilled, atRandomInstantsOfManySavesTheTableReadsAsOneOfItsStates)
{
    SharedTable shared(GetParam().folder);
    constexpr int results = 30;
    std::vector<QByteArray> states{long_names};
    for (int i = 0; i < results; ++i) states.push_back(entered(states.back(), 1000 + i, QStringLiteral("Random")));
    // How long the saves take here, so that the kills fall inside them.
    shared.put(long_names);
    QElapsedTimer clock;
    {
        Game game(shared, shared.folder(), 1000, 1, results, QStringLiteral("Random"));
        clock.start();
        game.go();
        ASSERT_TRUE(game.saved_all()) << game.errors().toStdString();
    }
    const qint64 span_us = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
    ASSERT_EQ(shared.read(), states.back());

    std::mt19937 random(20261221u);
    int damaged = 0;
    constexpr int runs = 40;
    for (int run = 0; run < runs; ++run) {
        shared.put(long_names);
        Game game(shared, shared.folder(), 1000, 1, results, QStringLiteral("Random"));
        game.go();
        ::usleep(static_cast<useconds_t>(random() % span_us));
        game.process().kill();
        game.process().waitForFinished(10000);
        if (std::find(states.begin(), states.end(), shared.read()) == states.end()) ++damaged;
    }
    std::printf("[ figures  ] %s: %d random kills within %lld ms of saves, %d tables damaged\n", GetParam().name, runs,
                span_us / 1000, damaged);
    EXPECT_EQ(damaged, 0);
}

const KillCase kill_cases[] = {
    {"replacedBesideItInAWritableFolder", Folder::writable},
    {"rewrittenInPlaceInAnUnwritableFolder", Folder::unwritable},
};

INSTANTIATE_TEST_SUITE_P(Saves, TableKilled, ::testing::ValuesIn(kill_cases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

struct ManyCase {
    const char* name;
    Folder folder;
    int games;
};

void PrintTo(const ManyCase& c, std::ostream* out) { *out << c.name; }

class TableSharedByGames : public ::testing::TestWithParam<ManyCase> {};

TEST_P(TableSharedByGames, savingAtTheSameInstantLosesNoResultAndEveryGameSaysItSaved)
{
    // Each game enters one result above every entry; all of them (the nine best, when there
    // are ten) must be in the table, in order, and every game must have reported its save.
    const ManyCase& c = GetParam();
    SharedTable shared(c.folder);
    constexpr int rounds = 4;
    int lost = 0;
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        shared.put(nine_entries);
        std::vector<std::unique_ptr<Game>> games;
        for (int g = 0; g < c.games; ++g)
            games.push_back(
                std::make_unique<Game>(shared, shared.folder(), 1000 + g, 0, 1, QStringLiteral("G%1").arg(g)));
        for (auto& game : games) game->go();
        for (auto& game : games) {
            if (!game->saved_all()) {
                ++failed;
                ADD_FAILURE() << game->errors().toStdString();
            }
        }
        QByteArray expected = nine_entries;
        for (int g = 0; g < c.games; ++g) expected = entered(expected, 1000 + g, QStringLiteral("G%1").arg(g));
        const QByteArray now = shared.read();
        if (now != expected) {
            for (int g = std::max(0, c.games - table_entries); g < c.games; ++g)
                if (!now.contains(build_score_line(1, 1000 + g, QStringLiteral("G%1").arg(g)).mid(2).toLatin1()))
                    ++lost;
            ADD_FAILURE() << "round " << round << ":\n" << now.toStdString();
        }
        EXPECT_EQ(shared.raw(), now) << "the rewrite was left unfinished";
    }
    std::printf("[ figures  ] %s: %d saves at once, %d rounds, %d failed, %d results lost\n", c.name, c.games, rounds,
                failed, lost);
    EXPECT_EQ(QDir(shared.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{table_file});
}

const ManyCase many_cases[] = {
    {"twoGamesInAWritableFolder", Folder::writable, 2},       {"fiveGamesInAWritableFolder", Folder::writable, 5},
    {"tenGamesInAWritableFolder", Folder::writable, 10},      {"twoGamesInAnUnwritableFolder", Folder::unwritable, 2},
    {"fiveGamesInAnUnwritableFolder", Folder::unwritable, 5}, {"tenGamesInAnUnwritableFolder", Folder::unwritable, 10},
};

INSTANTIATE_TEST_SUITE_P(AtOnce, TableSharedByGames, ::testing::ValuesIn(many_cases),
                         [](const ::testing::TestParamInfo<ManyCase>& info) { return std::string(info.param.name); });

TEST(TableLinkedFromTwoFolders, gamesInBothFoldersSavingAtOnceLoseNoResultAndTheLinksStayLinks)
{
    // One table that two folders link to is one table: the games of both folders take the
    // same lock, and neither folder's save removes the other's temporary.
    SharedTable shared(Folder::writable, QStringLiteral("shared"));
    shared.put(nine_entries);
    std::vector<QString> folders;
    for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
        const QString folder = shared.make_folder(name);
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        EXPECT_TRUE(QFile::link(QStringLiteral("../shared/back0001.bmp"), QDir(folder).filePath(table_file)));
        folders.push_back(folder);
    }
    constexpr int rounds = 3;
    constexpr int per_folder = 4;
    for (int round = 0; round < rounds; ++round) {
        shared.put(nine_entries);
        std::vector<std::unique_ptr<Game>> games;
        for (int g = 0; g < 2 * per_folder; ++g)
            games.push_back(
                std::make_unique<Game>(shared, folders[g % 2], 1000 + g, 0, 1, QStringLiteral("L%1").arg(g)));
        for (auto& game : games) game->go();
        for (auto& game : games) EXPECT_TRUE(game->saved_all()) << game->errors().toStdString();
        QByteArray expected = nine_entries;
        for (int g = 0; g < 2 * per_folder; ++g) expected = entered(expected, 1000 + g, QStringLiteral("L%1").arg(g));
        EXPECT_EQ(shared.read(), expected) << "round " << round;
    }
    for (const QString& folder : folders) EXPECT_TRUE(QFileInfo(QDir(folder).filePath(table_file)).isSymLink());
    EXPECT_EQ(QDir(shared.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{table_file});
}

struct EndCase {
    const char* name;
    int signal_number;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class SessionEnded : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEnded, withTheNameDialogOpenTheResultIsSavedWithTheNameTypedSoFarAndOneLineSaysSo)
{
    SharedTable shared(Folder::writable);
    shared.put(nine_entries);
    Game game(shared, shared.folder(), {QStringLiteral("--asking-name"), QStringLiteral("500"), QStringLiteral("Zo")});
    ASSERT_EQ(::kill(static_cast<pid_t>(game.process().processId()), GetParam().signal_number), 0);
    ASSERT_TRUE(game.process().waitForFinished(20000)) << "the game did not end";
    EXPECT_EQ(game.process().exitStatus(), QProcess::CrashExit) << "it no longer ends by the signal";
    EXPECT_EQ(shared.read(), entered(nine_entries, 500, QStringLiteral("Zo")));
    QList<QByteArray> lines = game.errors().split('\n');
    lines.removeAll(QByteArray());
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QByteArray& line) { return line.startsWith("QStandardPaths"); }),
                lines.end());
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("orbalo: ") && lines[0].endsWith("the high score was saved"))
        << lines[0].toStdString();
}

const EndCase end_cases[] = {{"byTheSessionsEnd", SIGHUP}, {"byARequestToStop", SIGTERM}};

TEST(DisplayGone, withTheNameDialogOpenTheResultIsSavedWithTheNameTypedSoFarAndOneLineSaysSo)
{
    // Qt ends the program itself when its X connection breaks.
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    SharedTable shared(Folder::writable);
    shared.put(nine_entries);
    QProcess server;
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24")});
    while (!server.canReadLine() && server.waitForReadyRead(20000)) {
    }
    const QByteArray display = server.readLine().trimmed();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
    {
        Game game(shared, shared.folder(),
                  {QStringLiteral("--asking-name"), QStringLiteral("500"), QStringLiteral("Zo")},
                  {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:") + QString::fromLatin1(display)});
        server.kill();
        server.waitForFinished(10000);
        ASSERT_TRUE(game.process().waitForFinished(20000)) << "the game did not end";
        EXPECT_EQ(shared.read(), entered(nine_entries, 500, QStringLiteral("Zo")));
        QList<QByteArray> ours;
        for (const QByteArray& line : game.errors().split('\n'))
            if (line.startsWith("orbalo: ")) ours << line;
        ASSERT_EQ(ours.size(), 1) << game.errors().toStdString();
        EXPECT_TRUE(ours[0].endsWith("the high score was saved")) << ours[0].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnded, ::testing::ValuesIn(end_cases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
