// The game-over, About, Rules, high-score and name-entry windows, shown modally and closed through their own buttons.
#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/game_over.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "fixtures/modal.h"
#include "fixtures/working_directory.h"
#include "platform/focus_frame.h"
#include "platform/timage.h"
#include "platform/tmemo.h"
#include "table/library_error.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Failures show the texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

static void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }

static void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << " x " << size.height(); }

static void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}

namespace {

template <class Widget>
Widget* part(QWidget* window, const char* name)
{
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << "no " << name;
    return widget;
}

QStringList memo_lines(QWidget* window) { return part<TMemo>(window, "Memo1")->lines().all(); }

// The window system activates a shown window a moment later; what runs on activation has
// run once this returns.
void wait_until_active(QWidget* window)
{
    QElapsedTimer clock;
    clock.start();
    while (!window->isActiveWindow() && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
}

// Every window, its designed frame and its one button

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<TForm>()> create;
    QString caption;
    QSize client;
    const char* button;
    QString button_text;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class DialogWindows : public ::testing::TestWithParam<WindowCase> {
protected:
    WorkingDirectory dir;
};

TEST_P(DialogWindows, windowHasItsCaptionFixedClientSizeAndOneDefaultButton)
{
    // Enter must close every one of these windows: its only button is the default one.
    const WindowCase& c = GetParam();
    const std::unique_ptr<TForm> window = c.create();
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_EQ(window->size(), c.client);
    EXPECT_EQ(window->minimumSize(), c.client);
    EXPECT_EQ(window->maximumSize(), c.client);
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->objectName(), QString::fromLatin1(c.button));
    EXPECT_EQ(buttons[0]->text(), c.button_text);
    EXPECT_TRUE(buttons[0]->isDefault());
    EXPECT_FALSE(window->isVisible());
}

TEST_P(DialogWindows, theKeyboardShowsWhereTheFocusIsAndTheMouseSeesTheWindowAsDesigned)
{
    const std::unique_ptr<TForm> window = GetParam().create();
    auto* frame = window->findChild<FocusFrame*>();
    ASSERT_NE(frame, nullptr);
    window->show();
    wait_until_active(window.get());
    EXPECT_EQ(frame->framed(), nullptr);
    const QImage designed = window->grab().toImage();

    for (int press = 0; press < 2; ++press) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window.get(), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(frame->framed(), window->focusWidget()) << "press " << press;
        const QImage shown = window->grab().toImage();
        EXPECT_NE(shown, designed);
        EXPECT_EQ(shown.pixelColor(frame->geometry().topLeft()), window->palette().color(QPalette::Highlight));
    }

    // A click where no widget stands, at the window's corner.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(1, 1));
    QApplication::processEvents();
    EXPECT_EQ(frame->framed(), nullptr);
    window->hide();
}

const WindowCase window_cases[] = {
    {"gameOver", [] { return std::make_unique<TDlg>(nullptr); }, QStringLiteral(" "), {352, 351}, "OKBtn",
     QStringLiteral("OK")},
    {"about", [] { return std::make_unique<Tabout_box>(nullptr); }, QStringLiteral("About Orbalo"), {322, 538}, "OKBtn",
     QStringLiteral("OK!")},
    {"rules", [] { return std::make_unique<Thelp_box>(nullptr); }, QStringLiteral("help"), {411, 525}, "okbutton",
     QStringLiteral("Got it...")},
    {"highscores",
     [] {
         auto window = std::make_unique<THighscores>(nullptr);
         window->build_window();
         return window;
     },
     QStringLiteral("Highscores"), {402, 448}, "okbtn", QStringLiteral("OK")},
    {"nameEntry", [] { return std::make_unique<Tname_enter>(nullptr); }, QStringLiteral("Please enter Your name"),
     {367, 133}, "okbtn", QStringLiteral("OK")},
};

INSTANTIATE_TEST_SUITE_P(Windows, DialogWindows, ::testing::ValuesIn(window_cases),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST(DialogFonts, designedCharacterHeightsAreInPixelsInASansFaceThatExists)
{
    // The layouts give character heights in pixels and name MS Sans Serif, which Linux
    // lacks: a point size taken for pixels, or a missing substitute, changes every window.
    WorkingDirectory dir;
    TDlg game_over(nullptr);
    THighscores highscores(nullptr);
    highscores.build_window();
    Tname_enter name_entry(nullptr);
    const struct {
        const char* name;
        QWidget* widget;
        int pixels;
    } cases[] = {
        {"game-over button", part<QPushButton>(&game_over, "OKBtn"), 11},
        {"table heading", part<QLabel>(&highscores, "Label1"), 24},
        {"table text", part<TMemo>(&highscores, "Memo1"), 19},
        {"table button", part<QPushButton>(&highscores, "okbtn"), 11},
        {"congratulation", part<QLabel>(&name_entry, "Label1"), 16},
        {"name prompt", part<QLabel>(&name_entry, "Label2"), 16},
        {"name field", part<QLineEdit>(&name_entry, "Edit1"), 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFontInfo font(c.widget->font());
        EXPECT_EQ(c.widget->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(font.pixelSize(), c.pixels);
    }
}

// Game-over dialog

class DialogGameOver : public ::testing::Test {
protected:
    // Records where the dialog stands while it is shown, then closes it as `close` says.
    QPoint show_and_close(const std::function<void(QWidget*)>& close)
    {
        ModalAnswers answers;
        QPoint shown_at;
        answers.then([&](QWidget* window) {
            shown_at = window->pos();
            close(window);
        });
        result = dialog.ShowModal();
        return shown_at;
    }

    static void press_ok(QWidget* window) { click_button(window, QStringLiteral("OK")); }

    QWidget owner;
    TDlg dialog{&owner};
    int result = mrNone;
};

TEST_F(DialogGameOver, firstShowingIsCentredOnTheScreenNotOnItsOwner)
{
    // Designed to open in the middle of the screen at the end of the first game, wherever
    // the main window stands.
    owner.setGeometry(0, 0, 360, 410);
    owner.show();
    const QPoint shown_at = show_and_close(press_ok);
    const QPoint screen_centre = dialog.screen()->availableGeometry().center();
    const QPoint dialog_centre = QRect(shown_at, dialog.frameGeometry().size()).center();
    EXPECT_LE((dialog_centre - screen_centre).manhattanLength(), 2) << dialog_centre.x() << "," << dialog_centre.y();
}

TEST_F(DialogGameOver, okClosesWithOkAndEveryLaterShowingStandsAtLeft300Top100)
{
    // hideGO places the dialog before hiding it, so the next game's dialog opens there.
    show_and_close(press_ok);
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.pos(), QPoint(300, 100));
    EXPECT_EQ(show_and_close(press_ok), QPoint(300, 100));
    EXPECT_EQ(show_and_close(press_ok), QPoint(300, 100));
}

TEST_F(DialogGameOver, titleBarCloseKeepsThePlaceTheDialogHadWhenHidden)
{
    // Only OK moves the dialog; closed from the title bar it reopens where it was.
    show_and_close(press_ok);
    show_and_close([](QWidget* window) {
        window->move(40, 50);
        window->close();
    });
    EXPECT_EQ(show_and_close(press_ok), QPoint(40, 50));
}

TEST_F(DialogGameOver, pictureIsTheStoredGameOverPictureCutOffAtTheBottom)
{
    // The picture is stored with the layout and drawn unscaled: a 320 x 240 picture in a
    // 320 x 209 control inside the sunken frame.
    const auto* logo = part<TImage>(&dialog, "go_logo");
    EXPECT_EQ(logo->picture().size(), QSize(320, 240));
    EXPECT_EQ(logo->geometry(), QRect(16, 16, 320, 209));
    const auto* frame = part<QFrame>(&dialog, "Bevel1");
    EXPECT_EQ(frame->geometry(), QRect(8, 8, 340, 225));
    EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
}

// About window

TEST(DialogAbout, textIsFilledAfreshAtEveryShowingAndTheWindowReturnsToLeft300Top100)
{
    // The text is written each time the window becomes active: a second showing must not
    // double it, and a window the player moved comes back to its place.
    Tabout_box about(nullptr);
    QList<QStringList> texts;
    QList<QPoint> places;
    for (int showing = 0; showing < 2; ++showing) {
        ModalAnswers answers;
        answers.then([&](QWidget* window) {
            wait_until_active(window);
            texts.append(memo_lines(window));
            places.append(window->pos());
            window->move(10, 20);
            click_button(window, QStringLiteral("OK!"));
        });
        EXPECT_EQ(about.ShowModal(), mrOk);
        EXPECT_FALSE(about.isVisible());
    }
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(places, (QList<QPoint>{{300, 100}, {300, 100}}));

    const QStringList& text = texts[0];
    ASSERT_GE(text.size(), 3);
    EXPECT_EQ(text[0], QStringLiteral("Orbalo Version 1.0 Beta"));
    // Credit lines stand apart, each separated from the next by a line holding one blank.
    EXPECT_EQ(text.size() % 2, 1);
    for (int i = 1; i < text.size(); ++i) {
        SCOPED_TRACE(i);
        if (i % 2 == 1)
            EXPECT_EQ(text[i], QStringLiteral(" "));
        else
            EXPECT_FALSE(text[i].trimmed().isEmpty());
    }
}

TEST(DialogAbout, onlyTheScrollingBoxScrollsAndItsTextStaysBesideTheScrollBar)
{
    // The text area is taller than the box around it, so the box scrolls; none of the text
    // may hide under the box's scroll bar.
    Tabout_box about(nullptr);
    const auto* box = part<QScrollArea>(&about, "ScrollBox1");
    const auto* memo = part<TMemo>(&about, "Memo1");
    EXPECT_EQ(box->geometry(), QRect(0, 240, 321, 250));
    EXPECT_EQ(memo->height(), 300);
    EXPECT_LE(memo->width() + box->verticalScrollBar()->sizeHint().width() + 2 * box->frameWidth(), box->width());
    EXPECT_EQ(part<TImage>(&about, "title")->picture().size(), QSize(320, 240));
}

// Rules window

TEST(DialogRules, rulesWindowHoldsTheRuleLinesExactlyAndStandsAtLeft300Top100)
{
    // The rules are the program's own words, old spellings and blank lines included.
    Thelp_box rules(nullptr);
    const QStringList expected = {
        QStringLiteral("     "),
        QStringLiteral("   "),
        QStringLiteral("Rules:"),
        QStringLiteral("Orbalo is a single player highscore-oriented boardgame for Windows 95,"),
        QStringLiteral("Windows NT 4.0 or higher. You have to allign more than four balls of"),
        QStringLiteral("the same color into one horizontal, vertical or diagonal row in order"),
        QStringLiteral("to make them disappear and to get points. To move a ball, mark it with a click,"),
        QStringLiteral("then click on the destination field. 3 new balls appear every round"),
        QStringLiteral("that you don't manage to allign more than four balls into one row, so"),
        QStringLiteral("the board fills up quickly. Alligning more than five balls gives you"),
        QStringLiteral("even more points, but it is also more risky, as you might not be able"),
        QStringLiteral("to complete the row if (by bad luck) a new ball appears in an unsuitable"),
        QStringLiteral("place. After some time (depends on you skill how much) the board is so full that it gets"),
        QStringLiteral("nearly impossible to make any usefull moves and the game is over."),
        QStringLiteral(" "),
    };
    EXPECT_EQ(memo_lines(&rules), expected);
    EXPECT_EQ(rules.pos(), QPoint(300, 100));
}

TEST(DialogRules, gotItClosesWithOkAndTheTextStaysAsItWas)
{
    Thelp_box rules(nullptr);
    const QStringList before = memo_lines(&rules);
    ModalAnswers answers;
    answers.then([](QWidget* window) { click_button(window, QStringLiteral("Got it...")); });
    EXPECT_EQ(rules.ShowModal(), mrOk);
    EXPECT_FALSE(rules.isVisible());
    EXPECT_EQ(memo_lines(&rules), before);
}

// High-score window

TEST(DialogHighscores, tableIsReadFromTheFileInTheWorkingDirectory)
{
    // The file is read into the window's text area, which from then on is the table.
    WorkingDirectory dir;
    dir.write(QStringLiteral("back0001.bmp"), "1.    300       Ada\r\n2.    240       B\xe4rbel");
    THighscores highscores(nullptr);
    const QStringList lines = {QStringLiteral("1.    300       Ada"), QStringLiteral("2.    240       B\u00e4rbel")};
    EXPECT_EQ(highscores.table().all(), lines);
    highscores.build_window();
    EXPECT_EQ(part<TMemo>(&highscores, "Memo1")->toPlainText(), lines.join(QLatin1Char('\n')));
    EXPECT_EQ(highscores.pos(), QPoint(300, 100));
    EXPECT_EQ(part<QLabel>(&highscores, "Label1")->text(), QStringLiteral("Highscores:"));
}

TEST(DialogHighscores, resultsEnteredBeforeTheFirstShowingAreSavedAndShownWhenItComes)
{
    // Start-up reads the table but leaves the window's widgets for its first showing: a game
    // end's entry and its save work on the lines alone, and the text area, once built, shows
    // them and follows every later change.
    WorkingDirectory dir;
    dir.write(QStringLiteral("back0001.bmp"), "1.    300       Ada\r\n2.    240       Bert\r\n");
    THighscores highscores(nullptr);
    EXPECT_EQ(highscores.findChild<TMemo*>(), nullptr) << "the widgets were built at start";
    highscores.enter_result(270, QStringLiteral("Cleo"));
    EXPECT_FALSE(highscores.has_unsaved_results());
    EXPECT_TRUE(dir.read(QStringLiteral("back0001.bmp")).contains("2.    270       Cleo\r\n"));

    ModalAnswers answers;
    answers.then([](QWidget* window) {
        EXPECT_EQ(part<TMemo>(window, "Memo1")->toPlainText(),
                  QStringLiteral("1.    300       Ada\n2.    270       Cleo\n3.    240       Bert"));
        click_button(window, QStringLiteral("OK"));
    });
    EXPECT_EQ(highscores.ShowModal(), mrOk);
    highscores.enter_result(500, QStringLiteral("Zoe"));
    EXPECT_TRUE(part<TMemo>(&highscores, "Memo1")->toPlainText().startsWith(QStringLiteral("1.    500       Zoe\n")));
}

TEST(DialogHighscores, missingTableFileRaisesCannotOpenFileFromTheConstructor)
{
    // The program never makes up a table: without the file, start-up ends with this error.
    WorkingDirectory dir;
    dir.remove(QStringLiteral("back0001.bmp"));
    try {
        THighscores highscores(nullptr);
        ADD_FAILURE() << "the window was built without its table";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Cannot open file back0001.bmp"));
    }
}

TEST(DialogHighscores, okClosesWithOkAndLeavesTheTableAlone)
{
    WorkingDirectory dir;
    THighscores highscores(nullptr);
    const QStringList before = highscores.table().all();
    ModalAnswers answers;
    answers.then([](QWidget* window) { click_button(window, QStringLiteral("OK")); });
    EXPECT_EQ(highscores.ShowModal(), mrOk);
    EXPECT_FALSE(highscores.isVisible());
    EXPECT_EQ(highscores.table().all(), before);
}

// Name-entry dialog

TEST(DialogNameEntry, labelsShowTheirTextsInFullAndTheDialogStandsAtLeft320Top150)
{
    // The layout holds placeholders; the texts are set by the dialog and must fit.
    Tname_enter name_entry(nullptr);
    const struct {
        const char* name;
        QString text;
    } labels[] = {
        {"Label1", QStringLiteral("Cogratulations! You made it into the hall of Fame!")},
        {"Label2", QStringLiteral("Please enter Your name...")},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.name);
        const auto* label = part<QLabel>(&name_entry, c.name);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_LE(label->geometry().right(), name_entry.width());
    }
    EXPECT_EQ(part<QLabel>(&name_entry, "Label1")->pos(), QPoint(8, 8));
    EXPECT_EQ(part<QLabel>(&name_entry, "Label2")->pos(), QPoint(8, 40));
    EXPECT_EQ(name_entry.pos(), QPoint(320, 150));
    EXPECT_TRUE(name_entry.name().isEmpty());
}

TEST(DialogNameEntry, aPastedNameIsCutToWhatFitsOnOneLineOfTheTableWindow)
{
    // 100,000 pasted characters would make a table line that no window shows; the field
    // takes as many as fit beside the widest score field, in letters of average width.
    Tname_enter name_entry(nullptr);
    name_entry.name_field()->setFocus();
    QApplication::clipboard()->setText(QString(100000, QLatin1Char('n')));
    name_entry.name_field()->paste();
    EXPECT_EQ(name_entry.name().size(), Tname_enter::longest_name);

    WorkingDirectory dir;
    THighscores highscores(nullptr);
    highscores.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&highscores));
    auto* memo = part<TMemo>(&highscores, "Memo1");
    const QFontMetrics metrics(memo->font());
    const int line = metrics.horizontalAdvance(QStringLiteral("9.    9999999999")) +
                     Tname_enter::longest_name * metrics.averageCharWidth();
    EXPECT_LE(line, memo->viewport()->width() - 2 * memo->document()->documentMargin());
    highscores.hide();
}

struct NameLengthCase {
    const char* name;
    QString before;  // in the field, the cursor at `cursor`
    int cursor;
    QString pasted;
    QString after;
};

void PrintTo(const NameLengthCase& c, std::ostream* out) { *out << c.name; }

class DialogNameLength : public ::testing::TestWithParam<NameLengthCase> {};

QString times(int count, const QString& part)
{
    QString result;
    for (int i = 0; i < count; ++i) result += part;
    return result;
}

const QString party = QStringLiteral("\U0001F389");
// A family: four emoji joined by zero-width joiners, one picture on the screen.
const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");

TEST_P(DialogNameLength, theFieldTakesEighteenCharactersAsThePlayerSeesThem)
{
    const NameLengthCase& c = GetParam();
    Tname_enter name_entry(nullptr);
    QLineEdit* field = name_entry.name_field();
    field->setText(c.before);
    field->setCursorPosition(c.cursor);
    field->insert(c.pasted);
    EXPECT_EQ(name_entry.name(), c.after);
}

const NameLengthCase name_length_cases[] = {
    {"latinLettersUpToTheLimit", QString(), 0, QString(20, QLatin1Char('n')), QString(18, QLatin1Char('n'))},
    {"emojiCountOneEach", QString(), 0, times(20, party), times(18, party)},
    {"joinedEmojiCountAsOne", QString(), 0, times(19, family), times(18, family)},
    {"aLetterWithACombiningAccentIsOne", QString(), 0, times(19, QStringLiteral("e\u0301")), times(18, QStringLiteral("e\u0301"))},
    {"polishAndJapaneseTakeTheirPlaceLikeAnyLetter", QStringLiteral("\u0141ukasz "), 7, times(12, QStringLiteral("\u5c71")),
     QStringLiteral("\u0141ukasz ") + times(11, QStringLiteral("\u5c71"))},
    {"whatIsCutIsTheTextJustInsertedAtTheCursor", QString(17, QLatin1Char('a')), 5, QStringLiteral("XYZ"),
     QStringLiteral("aaaaaX") + QString(12, QLatin1Char('a'))},
};

INSTANTIATE_TEST_SUITE_P(Names, DialogNameLength, ::testing::ValuesIn(name_length_cases),
                         [](const ::testing::TestParamInfo<NameLengthCase>& info) { return std::string(info.param.name); });

TEST(DialogNameEntry, enterInTheNameFieldClosesWithOkAndTheNameIsKeptForTheNextPlayer)
{
    // The player types and presses Enter; the next qualifying player of the run finds the
    // same name in the field, ready to confirm.
    Tname_enter name_entry(nullptr);
    {
        ModalAnswers answers;
        answers.then([&](QWidget* window) {
            wait_until_active(window);
            EXPECT_EQ(QApplication::focusWidget(), name_entry.name_field());
            QTest::keyClicks(name_entry.name_field(), QStringLiteral("Ada L"));
            QTest::keyClick(name_entry.name_field(), Qt::Key_Return);
        });
        EXPECT_EQ(name_entry.ShowModal(), mrOk);
    }
    EXPECT_FALSE(name_entry.isVisible());
    EXPECT_EQ(name_entry.name(), QStringLiteral("Ada L"));

    QString found;
    {
        ModalAnswers answers;
        answers.then([&](QWidget* window) {
            wait_until_active(window);
            found = name_entry.name_field()->text();
            QTest::keyClick(name_entry.name_field(), Qt::Key_Return);
        });
        EXPECT_EQ(name_entry.ShowModal(), mrOk);
    }
    EXPECT_EQ(found, QStringLiteral("Ada L"));
    EXPECT_EQ(name_entry.name(), QStringLiteral("Ada L"));
}

}  // namespace
