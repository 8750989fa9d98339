// Bad input the game must live through: every picture missing, broken pictures, damaged and unwritable tables, odd clicks.
#include "app/main_window.h"
#include "dialogs/enter_name.h"
#include "dialogs/hscores.h"
#include "engine/board_text.h"
#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "platform/handler.h"
#include "platform/library_error.h"
#include "platform/text_lines.h"
#include "platform/timage.h"
#include "fixtures/game_fixture.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "view/lcd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

QString asset(const QString& name) { return QDir(QStringLiteral(ORBALO_ASSETS_DIR)).filePath(name); }

QString cannot_open(const QString& name) { return QStringLiteral("Cannot open file %1.").arg(name); }

// Every picture missing in turn

struct PictureCase {
    std::string file;
    int value;  // the colour value it shows, or -1 for a digit picture
    int digit;  // the digit it shows, or -1 for a cell picture
};

// One family of pictures per test, so the 99 files do not cost 99 start-ups of the suite.
struct PictureFamily {
    std::string name;
    std::vector<PictureCase> pictures;
};

void PrintTo(const PictureFamily& c, std::ostream* out) { *out << c.name; }

std::vector<PictureFamily> every_picture()
{
    std::vector<PictureFamily> families = {{"emptyCell", {{color_value::picture_file(0), 0, -1}}}};
    for (int kind = 1; kind <= color_value::kinds; ++kind) {
        PictureFamily family{color_value::file_word(kind), {}};
        for (int group = 0; group < color_value::groups; ++group) {
            const int v = color_value::make(kind, group);
            family.pictures.push_back({color_value::picture_file(v), v, -1});
        }
        families.push_back(family);
    }
    PictureFamily digits{"counterDigits", {}};
    for (int d = 0; d <= 9; ++d) digits.pictures.push_back({"lcd" + std::to_string(d) + ".bmp", -1, d});
    families.push_back(digits);
    return families;
}

constexpr int cell = at(4, 4);
// Where the first spawn lands with the clock at 1000.
constexpr int spawn_cell = 49;

class MissingPicture : public GameFixture, public ::testing::WithParamInterface<PictureFamily> {
protected:
    // Brings the game to the state from which its own next step (a click, a highlight tick,
    // a spawn) needs the picture of `v` on `where`, and returns that step.
    std::function<void()> step_needing(int v, int& where)
    {
        const int kind = color_value::kind_of(v);
        const int group = color_value::group_of(v);
        std::string text = empty_board;
        where = cell;
        if (v == color_value::empty) {
            // The last tick of a shrinking ball empties its cell.
            board(text);
            game().set_field(cell, color_value::make(3, 6));
            game().vanishing.push(cell);
            return [this] { highlight_tick(); };
        }
        if (group == 6) {
            board(text);
            game().preview[game().next_slot] = kind;
            where = spawn_cell;
            return [this] { game().spawn_ball(); };
        }
        if (group > 6) {
            board(text);
            game().place_spawned(cell, kind);
            game().ball_count += 1;
            game().set_field(cell, v - color_value::kinds);
            return [this] { highlight_tick(); };
        }
        text[cell + cell / 9] = "rgbylkpj"[kind - 1];
        text[0] = 'r';
        board(text);
        click(cell);
        if (group == 0) {
            // A change of selection puts the bouncing ball back to rest.
            game().set_field(cell, color_value::make(kind, 1));
            return [this] { click(0); };
        }
        game().set_field(cell, v - color_value::kinds);
        return [this] { highlight_tick(); };
    }

    // What the last case left behind goes, so each starts from an idle engine.
    void start_afresh()
    {
        game().selected = nullptr;
        game().moving = false;
        game().route->clear();
        game().vanishing.clear();
        game().spawned.fill(Spielklasse::no_cell);
        board(empty_board);
    }

    QStringList digit_pictures()
    {
        QStringList files;
        for (int i = 1; i <= window.counter->digits; ++i) files << window.counter->digit_images->item_at(i)->picture_file();
        return files;
    }

    void missing_digit(const PictureCase& c, const QString& name)
    {
        const int start = c.digit == 0 ? 9997 : c.digit * 1111 - 3;
        game().set_score(start);
        const QStringList before = digit_pictures();
        dir.remove(name);
        {
            ModalAnswers answers;
            guarded([this] { game().add_score(4); });
            EXPECT_EQ(answers.messages(), QStringList{cannot_open(name)});
        }
        EXPECT_EQ(digit_pictures(), before);
        ASSERT_TRUE(QFile::copy(asset(name), dir.file(name)));
        // The next change of the counter shows the digit again.
        ModalAnswers answers;
        guarded([this, &c] { game().set_score(c.digit * 1111); });
        EXPECT_EQ(answers.messages(), QStringList{});
        EXPECT_EQ(digit_pictures(), QStringList(4, name));
    }

    void missing_cell_picture(const PictureCase& c, const QString& name)
    {
        start_afresh();
        int where = 0;
        const std::function<void()> step = step_needing(c.value, where);
        const std::string board_before = board_text();
        const int value_before = value(where);
        dir.remove(name);
        {
            ModalAnswers answers;
            guarded(step);
            EXPECT_EQ(answers.messages(), QStringList{cannot_open(name)});
        }
        EXPECT_EQ(value(where), value_before);
        EXPECT_EQ(board_text(), board_before);
        EXPECT_EQ(broken_invariant(game()), "") << board_text();

        ASSERT_TRUE(QFile::copy(asset(name), dir.file(name)));
        ModalAnswers answers;
        guarded(step);
        EXPECT_EQ(answers.messages(), QStringList{});
        EXPECT_EQ(value(where), c.value);
        EXPECT_EQ(cells[where]->picture_file(), name);
        EXPECT_EQ(broken_invariant(game()), "") << board_text();
    }
};

TEST_P(MissingPicture, isReportedByNameAndTheCellKeepsItsValueUntilTheFileIsBack)
{
    // A picture is read from the working directory at every change of a cell, so a file the
    // player deleted shows up mid-game: the box names it, the step that needed it is
    // dropped whole, and the same step succeeds once the file is back.
    for (const PictureCase& c : GetParam().pictures) {
        SCOPED_TRACE(c.file);
        const QString name = QString::fromStdString(c.file);
        if (c.digit >= 0)
            missing_digit(c, name);
        else
            missing_cell_picture(c, name);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, MissingPicture, ::testing::ValuesIn(every_picture()),
                         [](const ::testing::TestParamInfo<PictureFamily>& info) { return info.param.name; });

// Broken pictures

QByteArray bitmap_header(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(54 + 4096, data + 2);
    qToLittleEndian<quint32>(54, data + 10);
    qToLittleEndian<quint32>(40, data + 14);
    qToLittleEndian<qint32>(width, data + 18);
    qToLittleEndian<qint32>(height, data + 22);
    qToLittleEndian<quint16>(1, data + 26);
    qToLittleEndian<quint16>(24, data + 28);
    return bytes + QByteArray(4096, '\x40');
}

QByteArray os2_header(quint16 width, quint16 height)
{
    QByteArray bytes(26, '\0');
    auto* data = reinterpret_cast<uchar*>(bytes.data());
    data[0] = 'B';
    data[1] = 'M';
    qToLittleEndian<quint32>(26, data + 10);
    qToLittleEndian<quint32>(12, data + 14);
    qToLittleEndian<quint16>(width, data + 18);
    qToLittleEndian<quint16>(height, data + 20);
    qToLittleEndian<quint16>(1, data + 22);
    qToLittleEndian<quint16>(24, data + 24);
    return bytes + QByteArray(4096, '\x40');
}

QByteArray read_asset(const QString& name)
{
    QFile file(asset(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct BrokenCase {
    const char* name;
    void (*make)(const WorkingDirectory& dir, const QString& file);
    const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

void write_file(const WorkingDirectory& dir, const QString& file, const QByteArray& bytes)
{
    dir.remove(file);
    dir.write(file, bytes);
}

const BrokenCase broken_cases[] = {
    {"emptyFile", [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, QByteArray()); },
     "Bitmap image is not valid."},
    {"truncatedAfterItsHeader",
     [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, read_asset(file).left(60)); },
     "Bitmap image is not valid."},
    {"truncatedInItsHeader",
     [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, read_asset(file).left(20)); },
     "Bitmap image is not valid."},
    {"wrongMagic",
     [](const WorkingDirectory& dir, const QString& file) {
         QByteArray bytes = read_asset(file);
         bytes[0] = 'P';
         bytes[1] = 'K';
         write_file(dir, file, bytes);
     },
     "Bitmap image is not valid."},
    {"aPngUnderABitmapName",
     [](const WorkingDirectory& dir, const QString& file) {
         QByteArray png;
         QImage(40, 40, QImage::Format_RGB32).save(dir.file(QStringLiteral("made.png")));
         QFile made(dir.file(QStringLiteral("made.png")));
         if (made.open(QIODevice::ReadOnly)) png = made.readAll();
         write_file(dir, file, png);
     },
     "Bitmap image is not valid."},
    {"headerClaimingSixtyThousandPixelsSquare",
     [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, bitmap_header(60000, 60000)); },
     "Bitmap image is not valid."},
    // Within Qt's own allocation limit, which would reserve 64 MB for it and show mostly
    // memory that the file never filled: only the game's check stops it.
    {"headerClaimingFourThousandPixelsSquare",
     [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, bitmap_header(4000, 4000)); },
     "Bitmap image is not valid."},
    {"headerClaimingAHugeTopDownPicture",
     [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, bitmap_header(4000, -4000)); },
     "Bitmap image is not valid."},
    {"headerClaimingTheLargestNegativeHeight",
     [](const WorkingDirectory& dir, const QString& file) {
         write_file(dir, file, bitmap_header(40, std::numeric_limits<qint32>::min()));
     },
     "Bitmap image is not valid."},
    {"oldStyleHeaderClaimingTheLargestSides",
     [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, os2_header(65535, 65535)); },
     "Bitmap image is not valid."},
    {"zeroWidth", [](const WorkingDirectory& dir, const QString& file) { write_file(dir, file, bitmap_header(0, 40)); },
     "Bitmap image is not valid."},
    {"directoryWithThePicturesName",
     [](const WorkingDirectory& dir, const QString& file) {
         dir.remove(file);
         QDir(dir.path()).mkdir(file);
     },
     "Cannot open file blue0007.bmp."},
};

// The largest the process's address space has ever been, in kB: a huge allocation shows
// here even when it is never touched and freed at once.
long peak_virtual_kb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmPeak:", 0) == 0) return std::stol(line.substr(7));
    return -1;
}

class BrokenPicture : public GameFixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenPicture, isRefusedWithTheLibrarysMessageWithoutAHugeAllocationAndTheCellKeepsItsBall)
{
    // A damaged file must not crash the game or make it reserve what its header claims:
    // the sanitized run refuses any single allocation above 1 GiB, and here the peak
    // address space may grow by no more than a picture's worth.
    const BrokenCase& c = GetParam();
    const QString file = QStringLiteral("blue0007.bmp");
    board("........./........./........./........./....b..../........./........./........./.........");
    c.make(dir, file);
    [[maybe_unused]] const long peak_before = peak_virtual_kb();  // unread under AddressSanitizer
    {
        ModalAnswers answers;
        guarded([this] { game().set_field(cell, 19); });
        EXPECT_EQ(answers.messages(), QStringList{QString::fromLatin1(c.message)});
    }
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(peak_virtual_kb() - peak_before, 8 * 1024) << "kB more address space";
#endif
    EXPECT_EQ(value(cell), 3);
    EXPECT_EQ(cells[cell]->picture_file(), QStringLiteral("blue0005.bmp"));
    ASSERT_TRUE(QFile::remove(dir.file(file)) || QDir(dir.path()).rmdir(file));
    ASSERT_TRUE(QFile::copy(asset(file), dir.file(file)));
    guarded([this] { game().set_field(cell, 19); });
    EXPECT_EQ(value(cell), 19);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenPicture, ::testing::ValuesIn(broken_cases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The high-score table

const QString table_file = QStringLiteral("back0001.bmp");


// Bytes of every value but the line ends, in a fixed order, cut into lines that start with
// no rank: as far from a table as a file can be while still reading as lines.
QByteArray garbage_lines(int lines, int length)
{
    std::mt19937 random(20260101u);
    QByteArray bytes;
    for (int line = 0; line < lines; ++line) {
        bytes += '\xff';
        for (int i = 1; i < length; ++i) {
            char b = static_cast<char>(random() % 256);
            if (b == '\r' || b == '\n') b = '\0';
            bytes += b;
        }
        bytes += "\r\n";
    }
    return bytes;
}

QByteArray text_of_a_megabyte()
{
    QByteArray bytes;
    for (int line = 0; bytes.size() < 1024 * 1024; ++line)
        bytes += "line " + QByteArray::number(line) + " of a text that is no table, as a player may put in its place\r\n";
    return bytes;
}

// The nine entries with `line` in place of the first.
QByteArray with_first(const QByteArray& line) { return line + "\r\n" + nine_entries.mid(nine_entries.indexOf('\n') + 1); }

// The entries from Basil down after a new line above them: the old ninth is gone.
const QByteArray below_a_new_line =
    "3.    240       Basil\r\n"
    "4.    180       Clara\r\n"
    "5.    120       Dmitri\r\n"
    "6.    90        Elsie\r\n"
    "7.    60        Felix\r\n"
    "8.    30        Greta\r\n"
    "9.    15        Hugo\r\n";

QByteArray ten_thousand_character_line() { return "1.    300       " + QByteArray(10000 - 16, 'x'); }
QByteArray ten_thousand_digit_score() { return "1.    " + QByteArray(10000 - 6, '9') + " Max"; }

enum class Place { file, missing, directory };
enum class Lock { none, file, directory };

struct TableCase {
    const char* name;
    Place place;
    QByteArray (*before)();  // what the file holds, for Place::file
    int score;
    const char* start_error;  // what the high-score window raises when it cannot be built
    QByteArray (*after)();    // the file after the game end; null when it must stay as it was
    Lock lock;
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

constexpr int largest_int = std::numeric_limits<int>::max();

const TableCase table_cases[] = {
    {"missing", Place::missing, nullptr, 5, "Cannot open file back0001.bmp", nullptr, Lock::none},
    {"aDirectoryInItsPlace", Place::directory, nullptr, 5, "Cannot open file back0001.bmp", nullptr, Lock::none},
    // An empty table is nine free places: the first result of any worth takes the first.
    {"empty", Place::file, [] { return QByteArray(); }, 5, nullptr, [] { return QByteArray("1.    5         Zoe\r\n"); },
     Lock::none},
    {"binaryGarbage", Place::file, [] { return garbage_lines(3, 300); }, 5, nullptr,
     [] { return "1.    5         Zoe\r\n" + garbage_lines(3, 300); }, Lock::none},
    {"aMegabyteOfText", Place::file, text_of_a_megabyte, 5, nullptr,
     [] {
         // No line is an entry: the new line goes first and the ninth line is the one that drops out.
         QList<QByteArray> lines = text_of_a_megabyte().split('\n');
         lines.removeAt(8);
         return "1.    5         Zoe\r\n" + lines.join('\n');
     },
     Lock::none},
    {"aLineOfTenThousandCharacters", Place::file, [] { return with_first(ten_thousand_character_line()); }, 500, nullptr,
     [] { return "1.    500       Zoe\r\n2" + ten_thousand_character_line().mid(1) + "\r\n" + below_a_new_line; },
     Lock::none},
    {"aScoreOfTenThousandDigitsIsNeverBeaten", Place::file, [] { return with_first(ten_thousand_digit_score()); },
     largest_int, nullptr, [] { return ten_thousand_digit_score() + "\r\n2.    2147483647 Zoe\r\n" + below_a_new_line; },
     Lock::none},
    {"aScoreWithMoreDigitsThanAnIntHoldsIsNeverBeaten", Place::file,
     [] { return with_first("1.    99999999999 Big"); }, largest_int, nullptr,
     [] { return "1.    99999999999 Big\r\n2.    2147483647 Zoe\r\n" + below_a_new_line; }, Lock::none},
    {"scoresWithSignsAreFreePlaces", Place::file,
     [] { return QByteArray("1.    +500      Plus\r\n2.    -5        Minus\r\n3.    -0        Zero\r\n"); }, 1, nullptr,
     [] { return QByteArray("1.    1         Zoe\r\n2.    +500      Plus\r\n3.    -5        Minus\r\n4.    -0        Zero\r\n"); },
     Lock::none},
    {"leadingZerosReadAsTheNumber", Place::file, [] { return QByteArray("1.    0300      Ada\r\n2.    007       Bond\r\n"); },
     8, nullptr, [] { return QByteArray("1.    0300      Ada\r\n2.    8         Zoe\r\n3.    007       Bond\r\n"); },
     Lock::none},
    {"aReadOnlyFileIsLeftWhole", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr, Lock::file},
    {"aReadOnlyDirectoryKeepsTheOldFile", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr,
     Lock::directory},
};

// Makes a file or folder unwritable. Permission bits do not bind the superuser, so for
// root the file system's immutable attribute does it.
class Locked {
public:
    Locked(const QString& path, bool directory) : path_(path), directory_(directory) {}
    ~Locked() { unlock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    // Returns false when nothing can make the path unwritable here.
    bool lock()
    {
        if (geteuid() != 0) {
            locked_ = QFile::setPermissions(path_, directory_ ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
            return locked_;
        }
        locked_ = set_immutable(true);
        immutable_ = locked_;
        return locked_;
    }

    void unlock()
    {
        if (!locked_) return;
        if (immutable_) set_immutable(false);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        locked_ = false;
    }

private:
    bool set_immutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | (directory_ ? O_DIRECTORY : 0));
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path_;
    bool directory_;
    bool locked_ = false;
    bool immutable_ = false;
};

class DamagedTable : public MainWindowFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    ModalAnswers answers;
};

TEST_P(DamagedTable, givesItsDocumentedResultAndTheGameEndCompletes)
{
    // Whatever the file holds, the game end runs to its new game; a table that was good is
    // never replaced by a broken one, and what cannot be read or written is said in a box.
    const TableCase& c = GetParam();
    dir.remove(table_file);
    if (c.place == Place::file) dir.write(table_file, c.before());
    if (c.place == Place::directory) QDir(dir.path()).mkdir(table_file);
    if (c.start_error != nullptr) {
        try {
            start();
            ADD_FAILURE() << "the high-score window was built without its table";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.start_error));
        }
        // The start-up reports it in its box and ends there.
        guarded([] { Highscores = new THighscores(nullptr); });
        EXPECT_EQ(answers.messages(), QStringList{QString::fromLatin1(c.start_error) + QLatin1Char('.')});
        return;
    }

    const QByteArray before = dir.read(table_file);
    Locked locked(c.lock == Lock::directory ? dir.path() : dir.file(table_file), c.lock == Lock::directory);
    if (c.lock != Lock::none && !locked.lock())
        GTEST_SKIP() << "running as root where the immutable attribute cannot be set: nothing makes the table unwritable";

    QElapsedTimer clock;
    clock.start();
    start();
    Form1->engine->set_score(c.score);
    answers.otherwise([](QWidget* window) {
        if (window == name_enter) {
            QTest::keyClicks(name_enter->name_field(), QStringLiteral("Zoe"));
            QTest::keyClick(name_enter->name_field(), Qt::Key_Return);
        } else {
            press_default(window);
        }
    });
    Form1->reset();
    // A table of a megabyte is read, scanned, rewritten and shown without a noticeable wait.
    EXPECT_LT(clock.elapsed(), 10000);

    EXPECT_EQ(Form1->engine->ball_count, 3);
    EXPECT_EQ(Form1->engine->score, 0);
    EXPECT_EQ(Form1->score_counter->get_number(), 0);
    if (c.lock != Lock::none) {
        EXPECT_EQ(answers.windows_seen(), (QStringList{"Tname_enter", "QMessageBox", "THighscores", "TDlg"}));
        EXPECT_TRUE(answers.messages().value(0).startsWith(QStringLiteral("Cannot write file back0001.bmp (")))
            << answers.messages().value(0).toStdString();
        EXPECT_EQ(dir.read(table_file), before);
        EXPECT_EQ(Highscores->table().line(0), QStringLiteral("1.    500       Zoe"));
        return;
    }
    const QByteArray expected = c.after();
    EXPECT_EQ(answers.windows_seen(), (QStringList{"Tname_enter", "THighscores", "TDlg"}));
    EXPECT_EQ(dir.read(table_file), expected);
    TextLines reread;
    reread.load_from_file(table_file);
    EXPECT_EQ(reread.all(), Highscores->table().all());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTable, ::testing::ValuesIn(table_cases),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// Clicks the rules let through

using OddClicks = GameFixture;

TEST_F(OddClicks, aShrinkingBallSentOffStillVanishesWhereItArrivesAndIsNeverCountedAgain)
{
    // A removed ball counts as a ball for a click until it has shrunk away, so it can be
    // selected and walked. The soak run found it left behind on its new cell as a ball
    // nobody counted; its removal must travel with it.
    board("........./........./........./........./rrrrr..../........./........./........./.........");
    ASSERT_TRUE(game().check_lines(at(4, 4)));
    click(at(4, 2));
    click(at(5, 2));
    ASSERT_TRUE(game().moving);
    // The two timers on one 50 ms time line, long enough for the walk and the whole shrink.
    for (int tick = 0; tick < 18; ++tick) {
        if (tick % 2 == 0) game().move_step();
        if (tick % 3 == 2) highlight_tick();
        EXPECT_EQ(broken_invariant(game()), "") << "tick " << tick << ": " << board_text();
    }
    EXPECT_FALSE(game().vanishing.not_empty());
    EXPECT_EQ(value(at(4, 2)), 0);
    EXPECT_EQ(value(at(5, 2)), 0);
}

}  // namespace
