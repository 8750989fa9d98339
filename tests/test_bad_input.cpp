// Bad input the game must live through: every picture missing, broken pictures, damaged and unwritable tables, odd clicks.
#include "app/main_window.h"
#include "dialogs/enter_name.h"
#include "dialogs/hscores.h"
#include "engine/color_value.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/as_a_player.h"
#include "fixtures/board_text.h"
#include "fixtures/game_fixture.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "platform/handler.h"
#include "platform/timage.h"
#include "table/library_error.h"
#include "table/locked_save.h"
#include "table/regular_file.h"
#include "table/score_table.h"
#include "table/text_lines.h"
#include "view/lcd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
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
    // a spawn) needs the picture of `v` on `where`, and returns that step. `finished` is what
    // the cell holds once that step has failed: a click or a spawn is dropped whole, and so is
    // the last step of a shrink; a growth settles and a bounce comes to rest.
    std::function<void()> step_needing(int v, int& where, int& finished)
    {
        const int kind = color_value::kind_of(v);
        const int group = color_value::group_of(v);
        std::string text = empty_board;
        where = cell;
        finished = -1;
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
            finished = kind;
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
        finished = kind;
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
        int finished = -1;
        const std::function<void()> step = step_needing(c.value, where, finished);
        const std::string board_before = board_text();
        const int value_before = value(where);
        dir.remove(name);
        {
            ModalAnswers answers;
            guarded(step);
            EXPECT_EQ(answers.messages(), QStringList{cannot_open(name)});
        }
        EXPECT_EQ(broken_invariant(game()), "") << board_text();
        if (finished >= 0) {
            // The animation went no further than its end: the next tick needs the file no
            // more, so the box does not come back at every tick.
            EXPECT_EQ(value(where), finished);
            ModalAnswers answers;
            guarded(step);
            EXPECT_EQ(answers.messages(), QStringList{});
            EXPECT_EQ(value(where), finished);
            ASSERT_TRUE(QFile::copy(asset(name), dir.file(name)));
            return;
        }
        EXPECT_EQ(value(where), value_before);
        EXPECT_EQ(board_text(), board_before);

        ASSERT_TRUE(QFile::copy(asset(name), dir.file(name)));
        ModalAnswers answers;
        guarded(step);
        EXPECT_EQ(answers.messages(), QStringList{});
        EXPECT_EQ(value(where), c.value);
        EXPECT_EQ(cells[where]->picture_file(), name);
        EXPECT_EQ(broken_invariant(game()), "") << board_text();
    }
};

TEST_P(MissingPicture, isReportedOnceByNameAndItsStepIsDroppedOrFinished)
{
    // A picture is read from the working directory at every change of a cell, so a file the
    // player deleted shows up mid-game: the box names it once. A click or a spawn that
    // needed it is dropped whole and succeeds once the file is back; an animation finishes.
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
         QImage picture(40, 40, QImage::Format_RGB32);
         picture.fill(Qt::darkCyan);
         picture.save(dir.file(QStringLiteral("made.png")));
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
    // Opening a FIFO for reading would wait for a writer for good.
    {"aFifoWithThePicturesName",
     [](const WorkingDirectory& dir, const QString& file) {
         dir.remove(file);
         ::mkfifo(QFile::encodeName(dir.file(file)).constData(), 0600);
     },
     "Cannot open file blue0007.bmp."},
    // A device reports a size of 0 and never ends.
    {"aSymlinkToDevZero",
     [](const WorkingDirectory& dir, const QString& file) {
         dir.remove(file);
         QFile::link(QStringLiteral("/dev/zero"), dir.file(file));
     },
     "Cannot open file blue0007.bmp."},
    {"seventeenMegabytes",
     [](const WorkingDirectory& dir, const QString& file) {
         QFile::resize(dir.file(file), 17 * 1024 * 1024);
     },
     "Bitmap image is not valid."},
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

enum class Place { file, missing, directory, fifo, link_to_dev_zero, three_gigabytes };

// What the folder goes through once the game runs, before its end: returns why that cannot
// be made here, or nothing. What must be checked or undone after the game end goes into
// `afterwards`, which runs on every way out of the test.
using Afterwards = std::vector<std::function<void()>>;
using Trouble = std::string (*)(const WorkingDirectory& dir, Afterwards& afterwards);

struct TableCase {
    const char* name;
    Place place;
    QByteArray (*before)();  // what the file holds, for Place::file
    int score;
    const char* start_error;  // what the high-score window raises when it cannot be built
    QByteArray (*after)();    // the file after the game end; null when it must stay as it was
    Trouble trouble;
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

constexpr int largest_int = std::numeric_limits<int>::max();

QByteArray zoe_first() { return "1.    500       Zoe\r\n2.    300       Ada\r\n" + below_a_new_line; }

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


std::string read_only(const QString& path, bool directory, Afterwards& afterwards)
{
    also_as_a_player();
    auto locked = std::make_shared<Locked>(path, directory);
    if (!locked->lock()) return "running as root where the immutable attribute cannot be set: nothing makes it unwritable";
    afterwards.push_back([locked] { locked->unlock(); });
    return {};
}

std::string read_only_file(const WorkingDirectory& dir, Afterwards& afterwards)
{
    return read_only(dir.file(table_file), false, afterwards);
}

std::string read_only_folder(const WorkingDirectory& dir, Afterwards& afterwards)
{
    return read_only(dir.path(), true, afterwards);
}

bool is_a(const QString& path, mode_t type)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

std::string fifo_in_its_place(const WorkingDirectory& dir, Afterwards& afterwards)
{
    dir.remove(table_file);
    if (::mkfifo(QFile::encodeName(dir.file(table_file)).constData(), 0600) != 0) return "mkfifo failed";
    afterwards.push_back([&dir] { EXPECT_TRUE(is_a(dir.file(table_file), S_IFIFO)) << "the FIFO was replaced"; });
    return {};
}

std::string device_in_its_place(const WorkingDirectory& dir, Afterwards& afterwards)
{
    // A node of the null device in a scratch folder where mknod is allowed, else the system's own.
    QString device = QStringLiteral("/dev/null");
    const QString made = dir.file(QStringLiteral("null-device"));
    if (::mknod(QFile::encodeName(made).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) device = made;
    dir.remove(table_file);
    if (!QFile::link(device, dir.file(table_file))) return "no symlink can be made here";
    afterwards.push_back([&dir, device] {
        EXPECT_TRUE(is_a(dir.file(table_file), S_IFCHR)) << "the device was replaced";
        EXPECT_TRUE(is_a(device, S_IFCHR)) << "the device was replaced";
    });
    return {};
}

// The game's 1x pictures and table, copied into the current folder: the game plays at ratio 1
// here, and the 2x pictures would not fit on the small file system.
void copy_game_files(const WorkingDirectory& dir)
{
    for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files))
        if (!name.contains(QLatin1String("@2x"))) QFile::copy(dir.file(name), name);
}

std::string full_disk(const WorkingDirectory& dir, Afterwards& afterwards)
{
    // A small file system of its own, filled up, with the table in it.
    if (geteuid() != 0) return "mounting a small file system needs root";
    const QString disk = dir.file(QStringLiteral("disk"));
    QDir().mkdir(disk);
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=1m") != 0)
        return std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
    afterwards.push_back([disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    QDir::setCurrent(disk);
    afterwards.push_back([&dir] { QDir::setCurrent(dir.path()); });
    copy_game_files(dir);
    QFile filler(disk + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly)) return "the small file system takes no file";
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {}
    return {};
}

std::string owned_by_nobody(const WorkingDirectory& dir, Afterwards& afterwards)
{
    if (geteuid() != 0) return "handing the table to another user needs root";
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) return "there is no user nobody";
    const QByteArray path = QFile::encodeName(dir.file(table_file));
    if (::chown(path.constData(), nobody->pw_uid, nobody->pw_gid) != 0 || ::chmod(path.constData(), 0660) != 0)
        return "chown failed";
    afterwards.push_back([path, uid = nobody->pw_uid, gid = nobody->pw_gid] {
        struct stat status {};
        ASSERT_EQ(::stat(path.constData(), &status), 0);
        EXPECT_EQ(status.st_uid, uid);
        EXPECT_EQ(status.st_gid, gid);
        EXPECT_EQ(status.st_mode & 07777, 0660u);
    });
    return {};
}

// Removes a folder whose name Qt cannot spell, by its bytes.
void remove_by_bytes(const QByteArray& folder)
{
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlink((folder + '/' + entry->d_name).constData());
        ::closedir(listing);
    }
    ::rmdir(folder.constData());
}

std::string not_utf8_folder(const WorkingDirectory& dir, Afterwards& afterwards)
{
    // The game is already running, so the table is read again from the new folder first.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff\xfe dir";
    if (::mkdir(folder.constData(), 0700) != 0) return "the folder cannot be made";
    afterwards.push_back([folder] { remove_by_bytes(folder); });
    if (::chdir(folder.constData()) != 0) return "the folder cannot be entered";
    afterwards.push_back([&dir] { QDir::setCurrent(dir.path()); });
    copy_game_files(dir);
    Highscores->table().load_from_file(table_file);
    return {};
}

std::string grown_past_the_bound(const WorkingDirectory& dir, Afterwards&)
{
    // Another program made it larger than the game reads: it is not overwritten with the game's copy.
    if (!QFile::resize(dir.file(table_file), 16 * 1024 * 1024 + 1)) return "the file cannot grow here";
    return {};
}

std::string edited_behind_its_back(const WorkingDirectory& dir, Afterwards&)
{
    dir.write(table_file, with_first("1.    1000      Editor"));
    return {};
}

std::string leftover_temporaries(const WorkingDirectory& dir, Afterwards& afterwards)
{
    const QStringList others = {QStringLiteral("back0001.bmp.saving-Ab12Cd7"), QStringLiteral("back0001.bmp.old"),
                                QStringLiteral("other.bmp.saving-Ab12Cd")};
    dir.write(QStringLiteral("back0001.bmp.saving-Ab12Cd"), "1.    9");
    for (const QString& name : others) dir.write(name, "kept");
    afterwards.push_back([&dir, others] {
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("back0001.bmp.saving-Ab12Cd"))));
        for (const QString& name : others) EXPECT_EQ(dir.read(name), "kept") << name.toStdString();
    });
    return {};
}

// What may stand where an earlier version of the game kept its lock beside the table: the
// save takes no lock there, so none of it can make a save wait or fail, and it stays as it was.
enum class LockObject { staleLockOfADeadGame, fifo, linkToAFifo, linkToDevZero, directory, danglingLink, fifoBesideIt };

template <LockObject kind>
std::string odd_lock(const WorkingDirectory& dir, Afterwards& afterwards)
{
    const QString lock = dir.file(QStringLiteral("back0001.bmp.lock"));
    const QByteArray path = QFile::encodeName(lock);
    const QByteArray fifo = QFile::encodeName(dir.file(QStringLiteral("a-fifo")));
    mode_t type = S_IFREG;
    switch (kind) {
    case LockObject::staleLockOfADeadGame: {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        dir.write(QStringLiteral("back0001.bmp.lock"),
                  QByteArray::number(child) + "\norbalo_tests\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        break;
    }
    case LockObject::fifo:
        if (::mkfifo(path.constData(), 0600) != 0) return "mkfifo failed";
        type = S_IFIFO;
        break;
    case LockObject::linkToAFifo:
        if (::mkfifo(fifo.constData(), 0600) != 0 || ::symlink(fifo.constData(), path.constData()) != 0) return "mkfifo failed";
        type = S_IFLNK;
        break;
    case LockObject::linkToDevZero:
        if (::symlink("/dev/zero", path.constData()) != 0) return "symlink failed";
        type = S_IFLNK;
        break;
    case LockObject::directory:
        if (::mkdir(path.constData(), 0700) != 0) return "mkdir failed";
        type = S_IFDIR;
        break;
    case LockObject::danglingLink:
        if (::symlink("no-such-file", path.constData()) != 0) return "symlink failed";
        type = S_IFLNK;
        break;
    case LockObject::fifoBesideIt:
        if (::mkfifo((path + ".rmlock").constData(), 0600) != 0) return "mkfifo failed";
        afterwards.push_back([path] {
            struct stat status {};
            EXPECT_EQ(::lstat((path + ".rmlock").constData(), &status), 0);
        });
        return {};
    }
    afterwards.push_back([path, type] {
        struct stat status {};
        ASSERT_EQ(::lstat(path.constData(), &status), 0) << "the object in the lock's place went";
        EXPECT_EQ(status.st_mode & S_IFMT, type) << "the object in the lock's place was replaced";
    });
    return {};
}

const TableCase table_cases[] = {
    {"missing", Place::missing, nullptr, 5, "Cannot open file back0001.bmp", nullptr, nullptr},
    {"aDirectoryInItsPlace", Place::directory, nullptr, 5, "Cannot open file back0001.bmp", nullptr, nullptr},
    // An empty table is nine free places: the first result of any worth takes the first.
    {"empty", Place::file, [] { return QByteArray(); }, 5, nullptr, [] { return QByteArray("1.    5         Zoe\r\n"); },
     nullptr},
    {"binaryGarbage", Place::file, [] { return garbage_lines(3, 300); }, 5, nullptr,
     [] { return "1.    5         Zoe\r\n" + garbage_lines(3, 300); }, nullptr},
    {"aMegabyteOfText", Place::file, text_of_a_megabyte, 5, nullptr,
     [] {
         // No line is an entry: the new line goes first and the ninth line is the one that drops out.
         QList<QByteArray> lines = text_of_a_megabyte().split('\n');
         lines.removeAt(8);
         return "1.    5         Zoe\r\n" + lines.join('\n');
     },
     nullptr},
    {"aLineOfTenThousandCharacters", Place::file, [] { return with_first(ten_thousand_character_line()); }, 500, nullptr,
     [] { return "1.    500       Zoe\r\n2" + ten_thousand_character_line().mid(1) + "\r\n" + below_a_new_line; },
     nullptr},
    {"aScoreOfTenThousandDigitsIsNeverBeaten", Place::file, [] { return with_first(ten_thousand_digit_score()); },
     largest_int, nullptr, [] { return ten_thousand_digit_score() + "\r\n2.    2147483647 Zoe\r\n" + below_a_new_line; },
     nullptr},
    {"aScoreWithMoreDigitsThanAnIntHoldsIsNeverBeaten", Place::file,
     [] { return with_first("1.    99999999999 Big"); }, largest_int, nullptr,
     [] { return "1.    99999999999 Big\r\n2.    2147483647 Zoe\r\n" + below_a_new_line; }, nullptr},
    {"scoresWithSignsAreFreePlaces", Place::file,
     [] { return QByteArray("1.    +500      Plus\r\n2.    -5        Minus\r\n3.    -0        Zero\r\n"); }, 1, nullptr,
     [] { return QByteArray("1.    1         Zoe\r\n2.    +500      Plus\r\n3.    -5        Minus\r\n4.    -0        Zero\r\n"); },
     nullptr},
    {"leadingZerosReadAsTheNumber", Place::file, [] { return QByteArray("1.    0300      Ada\r\n2.    007       Bond\r\n"); },
     8, nullptr, [] { return QByteArray("1.    0300      Ada\r\n2.    8         Zoe\r\n3.    007       Bond\r\n"); },
     nullptr},
    {"aReadOnlyFileIsLeftWhole", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr, read_only_file},
    // No temporary can be made beside the table, so the table itself is rewritten.
    {"aReadOnlyFolderIsRewrittenInPlace", Place::file, [] { return nine_entries; }, 500, nullptr,
     [] { return "1.    500       Zoe\r\n2.    300       Ada\r\n" + below_a_new_line; }, read_only_folder},
    {"aFifoInItsPlace", Place::fifo, nullptr, 5, "Cannot open file back0001.bmp", nullptr, nullptr},
    {"aSymlinkToDevZero", Place::link_to_dev_zero, nullptr, 5, "Cannot open file back0001.bmp", nullptr, nullptr},
    {"threeGigabytes", Place::three_gigabytes, nullptr, 5, "Cannot open file back0001.bmp", nullptr, nullptr},
    // Troubles that come while the game runs
    {"aFifoPutInItsPlace", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr, fifo_in_its_place},
    {"aSymlinkToACharacterDevicePutInItsPlace", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr,
     device_in_its_place},
    {"aFullDisk", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr, full_disk},
    {"ownedByAnotherUserKeepsItsOwnerAndMode", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     owned_by_nobody},
    {"inAFolderWhoseNameIsNotUtf8", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first, not_utf8_folder},
    {"grownPast16MiBWhileTheGameRunsIsLeftAlone", Place::file, [] { return nine_entries; }, 500, nullptr, nullptr,
     grown_past_the_bound},
    // The file's current lines take the new entry, by the same rules.
    {"editedWhileTheGameRuns", Place::file, [] { return nine_entries; }, 500, nullptr,
     [] { return "1.    1000      Editor\r\n2.    500       Zoe\r\n" + below_a_new_line; }, edited_behind_its_back},
    {"aTemporaryLeftByAKilledSaveGoesAndNothingElse", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     leftover_temporaries},
    {"aLockLeftByAKilledGameIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::staleLockOfADeadGame>},
    {"aFifoInTheLocksPlaceIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::fifo>},
    {"aLinkToAFifoInTheLocksPlaceIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::linkToAFifo>},
    {"aLinkToDevZeroInTheLocksPlaceIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::linkToDevZero>},
    {"aDirectoryInTheLocksPlaceIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::directory>},
    {"aDanglingLinkInTheLocksPlaceIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::danglingLink>},
    {"aFifoBesideTheLockIsIgnored", Place::file, [] { return nine_entries; }, 500, nullptr, zoe_first,
     odd_lock<LockObject::fifoBesideIt>},
};

// What a regular file in the current folder holds; anything else is never opened.
QByteArray regular_content(const QString& name)
{
    if (!is_a(name, S_IFREG)) return "(not a regular file)";
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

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
    if (c.place == Place::fifo) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(table_file)).constData(), 0600), 0);
    }
    if (c.place == Place::link_to_dev_zero) {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.file(table_file)));
    }
    if (c.place == Place::three_gigabytes) {
        dir.write(table_file, nine_entries);
        ASSERT_TRUE(QFile::resize(dir.file(table_file), 3LL << 30));
    }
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

    QElapsedTimer clock;
    clock.start();
    start();
    Afterwards afterwards;
    struct RunAfterwards {
        Afterwards& list;
        ~RunAfterwards()
        {
            for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
        }
    } run_afterwards{afterwards};
    if (c.trouble != nullptr) {
        const std::string why_not = c.trouble(dir, afterwards);
        if (!why_not.empty()) GTEST_SKIP() << why_not;
    }
    const QByteArray before = regular_content(table_file);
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
    if (c.after == nullptr) {
        EXPECT_EQ(answers.windows_seen(), (QStringList{"Tname_enter", "QMessageBox", "THighscores", "TDlg"}));
        EXPECT_TRUE(answers.messages().value(0).startsWith(QStringLiteral("Cannot write file back0001.bmp (")))
            << answers.messages().value(0).toStdString();
        EXPECT_EQ(regular_content(table_file), before);
        EXPECT_EQ(Highscores->table().line(0), QStringLiteral("1.    500       Zoe"));
        return;
    }
    const QByteArray expected = c.after();
    EXPECT_EQ(answers.windows_seen(), (QStringList{"Tname_enter", "THighscores", "TDlg"}));
    EXPECT_EQ(regular_content(table_file), expected);
    TextLines reread;
    reread.load_from_file(table_file);
    EXPECT_EQ(reread.all(), Highscores->table().all());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTable, ::testing::ValuesIn(table_cases),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// A result that could not be saved, at Quit

struct QuitCase {
    const char* name;
    bool disk_still_failing;
    int boxes_at_quit;
    bool saved;
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

const QuitCase quit_cases[] = {
    {"isSavedOnceTheDiskWorksAgain", false, 0, true},
    {"isReportedOnceMoreWhenTheSaveStillFails", true, 1, false},
};

class UnsavedAtQuit : public MainWindowFixture, public ::testing::WithParamInterface<QuitCase> {
protected:
    ~UnsavedAtQuit() override { set_save_fault({}); }
};

TEST_P(UnsavedAtQuit, quitTriesTheSaveOnceMore)
{
    // The entry stays in the table in memory after a failed save; Quit must not drop it
    // without a word.
    const QuitCase& c = GetParam();
    dir.write(table_file, nine_entries);
    start();
    set_save_fault([](SaveStep step) { return step == SaveStep::write ? EIO : 0; });
    Form1->engine->set_score(500);
    ModalAnswers answers;
    answers.otherwise([](QWidget* window) {
        if (window == name_enter) QTest::keyClicks(name_enter->name_field(), QStringLiteral("Zoe"));
        press_default(window);
    });
    Form1->reset();
    ASSERT_EQ(answers.messages().size(), 1);
    if (!c.disk_still_failing) set_save_fault({});
    Form1->exit();
    EXPECT_EQ(answers.messages().size(), 1 + c.boxes_at_quit);
    if (c.boxes_at_quit > 0) {
        EXPECT_TRUE(answers.messages().last().startsWith(QStringLiteral("Cannot write file back0001.bmp (")))
            << answers.messages().last().toStdString();
    }
    EXPECT_EQ(dir.read(table_file), c.saved ? zoe_first() : nine_entries);
    EXPECT_FALSE(Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Results, UnsavedAtQuit, ::testing::ValuesIn(quit_cases),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// The table's save as a player meets it in the game

class TableSave : public MainWindowFixture {
protected:
    ~TableSave() override
    {
        set_save_fault({});
        set_lock_wait(10000);
    }

    // Ends a game of `score`, typing Zoe into the name dialog and pressing every box's default button.
    void end_game(int score)
    {
        Form1->engine->set_score(score);
        answers.otherwise([](QWidget* window) {
            if (window == name_enter) QTest::keyClicks(name_enter->name_field(), QStringLiteral("Zoe"));
            press_default(window);
        });
        Form1->reset();
    }

    ModalAnswers answers;
};

TEST_F(TableSave, aGameHoldingTheLockMakesTheSaveWaitPaintingThenFailAndQuitSavesTheResult)
{
    dir.write(table_file, nine_entries);
    start();
    set_lock_wait(400);
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    bool painted_while_waiting = false;
    QTimer::singleShot(100, [&painted_while_waiting] { painted_while_waiting = true; });
    end_game(500);
    EXPECT_TRUE(painted_while_waiting) << "the event loop stood still while the save waited";
    ASSERT_EQ(answers.messages(), QStringList{QStringLiteral("Cannot write file back0001.bmp (another game is saving it).")});
    EXPECT_EQ(Highscores->table().line(0), QStringLiteral("1.    500       Zoe")) << "the result is not in the list";
    EXPECT_EQ(dir.read(table_file), nine_entries) << "the lock was broken";
    ::close(folder);
    Form1->exit();
    EXPECT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(dir.read(table_file), zoe_first());
}

TEST_F(TableSave, aChangedFileAndAnUnsavedResultBothEndUpInTheFile)
{
    dir.write(table_file, nine_entries);
    start();
    set_save_fault([](SaveStep step) { return step == SaveStep::write ? EIO : 0; });
    end_game(500);
    ASSERT_EQ(answers.messages().size(), 1);
    set_save_fault({});
    // Another program writes the table before the game tries again.
    dir.write(table_file, with_first("1.    1000      Editor"));
    Form1->exit();
    EXPECT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(dir.read(table_file), "1.    1000      Editor\r\n2.    500       Zoe\r\n" + below_a_new_line);
}

TEST_F(TableSave, aCloseThatFailsAfterTheRewriteIsSyncedIsNotEnteredTwiceByTheRetry)
{
    // In a folder the player cannot write, the close that reports a deferred error comes
    // after the table holds the new content: the retry at Quit finds the result at its place.
    dir.write(table_file, nine_entries);
    start();
    set_save_fault([](SaveStep step) {
        if (step == SaveStep::temporary) return EACCES;
        return step == SaveStep::flush ? EIO : 0;
    });
    end_game(500);
    ASSERT_EQ(answers.messages().size(), 1);
    set_save_fault([](SaveStep step) { return step == SaveStep::temporary ? EACCES : 0; });
    Form1->exit();
    EXPECT_EQ(answers.messages().size(), 1);
    EXPECT_EQ(dir.read(table_file), zoe_first());
}

TEST_F(TableSave, aTableWhoseGroupAloneDiffersFromThePlayersKeepsItsGroup)
{
    dir.write(table_file, nine_entries);
    // A group the player may give a file: any for root, else one of the player's own but the first.
    std::vector<gid_t> groups(64);
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    groups.resize(std::max(count, 0));
    gid_t other = geteuid() == 0 ? 100 : getegid();
    for (const gid_t group : groups)
        if (group != getegid()) other = group;
    if (other == getegid()) GTEST_SKIP() << "the player belongs to no second group";
    const QByteArray path = QFile::encodeName(dir.file(table_file));
    ASSERT_EQ(::chown(path.constData(), geteuid(), other), 0);
    ASSERT_EQ(::chmod(path.constData(), 0664), 0);
    start();
    end_game(500);
    EXPECT_TRUE(answers.messages().isEmpty()) << answers.messages().join(QLatin1Char('\n')).toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    EXPECT_EQ(status.st_gid, other);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
    EXPECT_EQ(dir.read(table_file), zoe_first());
}

TEST_F(TableSave, aTableThatIsASymlinkKeepsTheLinkAndItsTargetGetsTheNewTable)
{
    QDir(dir.path()).mkdir(QStringLiteral("kept"));
    dir.write(QStringLiteral("kept/scores"), nine_entries);
    dir.remove(table_file);
    ASSERT_TRUE(QFile::link(QStringLiteral("kept/scores"), dir.file(table_file)));
    start();
    end_game(500);
    EXPECT_TRUE(answers.messages().isEmpty()) << answers.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo(dir.file(table_file)).isSymLink());
    EXPECT_EQ(QFileInfo(dir.file(table_file)).symLinkTarget(), dir.file(QStringLiteral("kept/scores")));
    EXPECT_EQ(dir.read(QStringLiteral("kept/scores")), zoe_first());
    EXPECT_EQ(QDir(dir.file(QStringLiteral("kept"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("scores")});
}

QByteArray sixteen_mebibytes_of_lines()
{
    QByteArray bytes = text_of_a_megabyte();
    while (bytes.size() < 16 * 1024 * 1024) bytes += bytes;
    return bytes.left(16 * 1024 * 1024);
}

TEST_F(TableSave, theLargestTablesAreReadAndShownInTheirWindowWithinASecond)
{
    // What the game does with the table at its start and after each save: read it, put it into
    // the window's list, show the window.
    const std::vector<std::pair<const char*, QByteArray>> tables = {
        {"a line of a megabyte", with_first("1.    300       " + QByteArray(1024 * 1024, 'x'))},
        {"sixteen megabytes of lines", sixteen_mebibytes_of_lines()}};
    dir.write(table_file, nine_entries);
    start();
    answers.otherwise([](QWidget* window) { press_default(window); });
    for (const auto& [name, bytes] : tables) {
        dir.write(table_file, bytes);
        QElapsedTimer clock;
        clock.start();
        Highscores->table().load_from_file(table_file);
        const qint64 read_ms = clock.elapsed();
        Form1->HighsClick();
        EXPECT_LT(clock.elapsed(), 1000) << name << ": read in " << read_ms << " ms";
        EXPECT_EQ(TextLines::file_bytes(Highscores->table().all()).size(), bytes.size() + (bytes.endsWith('\n') ? 0 : 2))
            << name << ": the table itself was cut";
    }
    EXPECT_EQ(answers.windows_seen(), (QStringList{QStringLiteral("THighscores"), QStringLiteral("THighscores")}));
}

// Two games in one folder, each a process of its own

class TwoGames : public ::testing::Test {
protected:
    // A game that has read the table and waits to enter `count` results from `score` on.
    std::unique_ptr<QProcess> game(int score, int step, int count, const QString& name)
    {
        auto process = std::make_unique<QProcess>();
        process->setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(ORBALO_TABLE_ENTRY),
                       {QString::number(score), QString::number(step), QString::number(count), name});
        while (!process->canReadLine() && process->waitForReadyRead(20000)) {}
        EXPECT_EQ(process->readLine(), "ready\n") << process->readAllStandardError().toStdString();
        return process;
    }

    static void go(QProcess& process)
    {
        process.write("go\n");
        EXPECT_TRUE(process.waitForBytesWritten(20000));
    }

    static void finished(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    WorkingDirectory dir;
};

TEST_F(TwoGames, theSecondSaveKeepsTheLineTheFirstGameSavedAfterBothHadReadTheTable)
{
    dir.write(table_file, nine_entries);
    const auto ann = game(500, 0, 1, QStringLiteral("Ann"));
    const auto bob = game(400, 0, 1, QStringLiteral("Bob"));
    go(*ann);
    finished(*ann);
    go(*bob);
    finished(*bob);
    EXPECT_EQ(dir.read(table_file), "1.    500       Ann\r\n"
                                    "2.    400       Bob\r\n"
                                    "3.    300       Ada\r\n"
                                    "4.    240       Basil\r\n"
                                    "5.    180       Clara\r\n"
                                    "6.    120       Dmitri\r\n"
                                    "7.    90        Elsie\r\n"
                                    "8.    60        Felix\r\n"
                                    "9.    30        Greta\r\n");
}

TEST_F(TwoGames, savingAtTheSameTimeLosesNoResult)
{
    // Each save takes the lock, reads the file and merges into it, so whatever the order,
    // the table ends up with the nine best of all the results both games entered. The best
    // come first, so a save that wrote over another's would lose one of them.
    dir.write(table_file, nine_entries);
    const auto even = game(1028, -2, 15, QStringLiteral("Even"));
    const auto odd = game(1029, -2, 15, QStringLiteral("Odd"));
    go(*even);
    go(*odd);
    finished(*even);
    finished(*odd);
    QByteArray expected;
    for (int i = 0; i < table_entries; ++i)
        expected += build_score_line(i + 1, 1029 - i, i % 2 == 0 ? QStringLiteral("Odd") : QStringLiteral("Even")).toLatin1() + "\r\n";
    EXPECT_EQ(dir.read(table_file), expected);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("back0001.bmp.lock"))));
}

// Clicks the rules let through

using OddClicks = GameFixture;

TEST_F(OddClicks, aClickOnAShrinkingBallDoesNothingAndNoJokerAppears)
{
    // A ball shrinking away has left the game. Selected, its cell would go on bouncing once
    // empty and climb into the joker's pictures, a ball that matches every colour and that
    // nothing counts. A click on it neither selects it nor ends another selection.
    const struct {
        const char* name;
        bool green_selected;
    } cases[] = {{"nothing selected", false}, {"another ball selected", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board("........./........./........./........./rrrrr..../........./........./........./........g");
        ASSERT_TRUE(game().check_lines(at(4, 4)));
        if (c.green_selected) click(80);
        click(at(4, 2));
        EXPECT_EQ(game().selected, c.green_selected ? cells[80] : nullptr);
        // The two timers on one 50 ms time line, long enough for the whole shrink and more.
        for (int tick = 0; tick < 24; ++tick) {
            if (tick % 2 == 0) game().move_step();
            if (tick % 3 == 2) highlight_tick();
            EXPECT_EQ(broken_invariant(game()), "") << "tick " << tick << ": " << board_text();
        }
        EXPECT_EQ(board_text(), c.green_selected ? "........./........./........./........./........./........./........./........./........G"
                                                 : "........./........./........./........./........./........./........./........./........g");
        EXPECT_EQ(game().ball_count, 1);
        game().end_selection();
    }
}

// Pictures that go away in the middle of a turn

class PicturesGone : public GameFixture {
protected:
    // Moves every picture whose name starts with `prefix` aside, and `restore` brings them back.
    void hide(const QString& prefix)
    {
        QDir(dir.path()).mkdir(QStringLiteral("hidden"));
        for (const QString& name : QDir(dir.path()).entryList({prefix + QLatin1Char('*')}, QDir::Files))
            QFile::rename(dir.file(name), dir.file(QStringLiteral("hidden/") + name));
    }
    void restore()
    {
        const QDir hidden(dir.file(QStringLiteral("hidden")));
        for (const QString& name : hidden.entryList(QDir::Files)) QFile::rename(hidden.filePath(name), dir.file(name));
    }
};

TEST_F(PicturesGone, aWalkingBallKeepsItsKindAndArrivesOnceItsPicturesAreBack)
{
    // A walk step moves the ball in one change of two cells: with its pictures gone the
    // ball stays where it stood, still blue and still counted, and walks on afterwards.
    board("........./........./........./........./b......../........./........./........./.........");
    game().ball_count = 1;
    click(at(4, 0));
    click(at(4, 4));
    ASSERT_TRUE(game().moving);
    game().move_step();
    game().move_step();
    hide(QStringLiteral("blue"));
    {
        ModalAnswers answers;
        for (int tick = 0; tick < 6; ++tick) {
            guarded([this] { game().move_step(); });
            guarded([this] { highlight_tick(); });
            EXPECT_EQ(broken_invariant(game()), "") << board_text();
        }
        EXPECT_FALSE(answers.messages().isEmpty());
    }
    EXPECT_EQ(color_value::kind_of(value(at(4, 1))), 3) << board_text();
    restore();
    for (int tick = 0; tick < 10 && game().moving; ++tick) game().move_step();
    EXPECT_FALSE(game().moving);
    EXPECT_EQ(color_value::kind_of(value(at(4, 4))), 3) << board_text();
    EXPECT_EQ(broken_invariant(game()), "") << board_text();
}

TEST_F(PicturesGone, aRestartThatCannotClearTheBoardStillEndsOnceTheBoardIsFull)
{
    // The old balls stay when the empty cell's picture is gone, so they go on counting:
    // the board fills up in time and the game ends as usual.
    board("rgbyl..../........./........./........./kprgb..../........./........./........./.........");
    game().ball_count = 10;
    hide(QStringLiteral("empty"));
    {
        ModalAnswers answers;
        guarded([this] { game().new_game(); });
        EXPECT_EQ(answers.messages(), QStringList{cannot_open(QStringLiteral("empty.bmp"))});
    }
    restore();
    EXPECT_EQ(game().ball_count, 10);
    EXPECT_EQ(broken_invariant(game()), "") << board_text();
    for (int spawn = 0; spawn < 100 && window.game_over_calls < 2; ++spawn) {
        game().spawn_ball();
        EXPECT_EQ(broken_invariant(game()), "") << board_text();
    }
    EXPECT_EQ(window.game_over_calls, 2);
    EXPECT_EQ(game().ball_count, 3);
}

}  // namespace
