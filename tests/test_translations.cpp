// The game in the player's language: which catalogue the environment picks, the translated windows, and what stays the same in every language.
#include "app/main_window.h"
#include "dialogs/about.h"
#include "dialogs/enter_name.h"
#include "dialogs/game_over.h"
#include "dialogs/help.h"
#include "dialogs/hscores.h"
#include "engine/game_events.h"
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"
#include "fixtures/board_text.h"
#include "fixtures/main_window_fixture.h"
#include "fixtures/modal.h"
#include "platform/application.h"
#include "platform/handler.h"
#include "platform/timage.h"
#include "platform/tmemo.h"
#include "platform/translations.h"
#include "table/library_error.h"
#include "table/regular_file.h"
#include "view/board_accessibility.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <map>
#include <ostream>
#include <string>

// Lets GoogleTest print a QString as readable text in a failed comparison. It stands outside the
// unnamed namespace because the lookup goes by the argument's type, and QString lives in the
// global namespace.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// By their code, so that a failing case names its language.
const char* const shipped[] = {"de", "es", "fr", "it", "nl", "pl", "pt_BR"};

// Which catalogue an environment picks

struct EnvironmentCase {
    const char* name;
    // A variable that is missing from the map counts as unset, which differs from one present with
    // an empty value: the case with an empty LANGUAGE relies on that.
    std::map<std::string, QString> variables;
    QString catalogue;  // empty: English
};

void PrintTo(const EnvironmentCase& c, std::ostream* out) { *out << c.name; }

class CatalogueChoice : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(CatalogueChoice, theEnvironmentPicksTheCatalogueAsDesktopProgramsDo)
{
    const EnvironmentCase& c = GetParam();
    // Stands in for the process environment, so the cases neither depend on the settings of the
    // machine running them nor change them. An unset variable yields a null string.
    const auto lookup = [&c](const char* name) {
        const auto it = c.variables.find(name);
        return it == c.variables.end() ? QString() : it->second;
    };
    EXPECT_EQ(catalogue_language(requested_languages(lookup)), c.catalogue);
}

// The locale comes from LC_ALL, then LC_MESSAGES, then LANG. LANGUAGE goes before it, unless the
// locale is C or POSIX or none is set. The list is tried from the left: in "sv:pl:de" sv has no
// catalogue, so pl is taken. English ends the search although it has no catalogue, so "en_GB:de"
// gives English and not German.
const EnvironmentCase environment_cases[] = {
    {"nothingSetIsEnglish", {}, {}},
    {"langGerman", {{"LANG", "de_DE.UTF-8"}}, "de"},
    {"langFrench", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
    {"aRegionFallsBackToItsLanguage", {{"LANG", "de_AT.UTF-8"}}, "de"},
    {"aModifierIsIgnored", {{"LANG", "nl_BE.ISO-8859-15@euro"}}, "nl"},
    {"brazilianPortuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
    {"portugalHasNoCatalogueOfItsOwn", {{"LANG", "pt_PT.UTF-8"}}, {}},
    {"lcMessagesBeatsLang", {{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "it"},
    {"lcAllBeatsLcMessages", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es"},
    {"languageListComesFirst", {{"LANGUAGE", "fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
    {"languageListSkipsWhatHasNoCatalogue", {{"LANGUAGE", "sv:pl:de"}, {"LANG", "en_US.UTF-8"}}, "pl"},
    {"languageListIsIgnoredUnderTheCLocale", {{"LANGUAGE", "fr:de"}, {"LC_ALL", "C"}}, {}},
    {"cUtf8IsTheCLocaleToo", {{"LANGUAGE", "fr:de"}, {"LANG", "C.UTF-8"}}, {}},
    {"posixIsTheCLocale", {{"LANG", "POSIX"}}, {}},
    {"englishBeforeAnotherLanguageMeansEnglish", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, {}},
    {"anEmptyLanguageListFallsBackToTheLocale", {{"LANGUAGE", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
    {"aLanguageWithoutCatalogueIsEnglish", {{"LANG", "sv_SE.UTF-8"}}, {}},
    {"aLanguageListWithoutCatalogueFallsBackToTheLocale", {{"LANGUAGE", "sv"}, {"LANG", "de_DE.UTF-8"}}, "de"},
    {"aLanguageListWithoutCatalogueAndNoLocaleIsEnglish", {{"LANGUAGE", "sv"}}, {}},
    {"aLanguageListWithoutAnyLocaleIsIgnored", {{"LANGUAGE", "de:fr"}}, {}},
};

INSTANTIATE_TEST_SUITE_P(Translations, CatalogueChoice, ::testing::ValuesIn(environment_cases),
                         [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

TEST(Translations, everyLanguageThatIsShippedIsBuiltIntoTheProgram)
{
    QStringList languages;
    for (const char* language : shipped) languages << QString::fromLatin1(language);
    // The lists are compared in order, so a new language has to be added to the array above at the
    // place where catalogue_languages() reports it.
    EXPECT_EQ(catalogue_languages(), languages);
}

// The windows in each language

// The main window and the dialogs, built after the catalogue is installed, as start-up does.
class TranslatedWindows : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The language has to be in place before the windows are built, since that is when they
        // take their texts.
        install_translations(QString::fromLatin1(GetParam()));
        start();
        // The windows that wait for their first use, built as the player's first use builds them.
        at_first_use(about_box);
        at_first_use(help_box);
        at_first_use(name_enter);
        Highscores->build_window();
    }
    // An empty language removes the installed one, so that the next test does not inherit it.
    void TearDown() override { install_translations(QString()); }
};

TEST_P(TranslatedWindows, everyMenuHasOneAccessKeyPerEntryAndNoTwoAlike)
{
    // Two entries with the same key: the player's key press reaches only the first.
    const auto check_menu = [](const QString& menu_name, const QList<QAction*>& actions) {
        // Collected afresh for one menu at a time, because the same key may serve in two different
        // menus.
        QStringList keys;
        for (QAction* action : actions) {
            SCOPED_TRACE(action->text().toStdString());
            // The letter after the ampersand gives the key: "B&estenliste anzeigen" yields Alt+E
            // and "&Beenden" yields Alt+B, so the two do not collide. A text without an ampersand
            // yields an empty sequence and fails, and so would a separator if one were added.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            EXPECT_FALSE(key.isEmpty()) << "no access key in menu " << menu_name.toStdString();
            EXPECT_FALSE(keys.contains(key.toString())) << "access key used twice in menu " << menu_name.toStdString();
            keys.append(key.toString());
        }
    };
    auto* bar = Form1->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    check_menu(QStringLiteral("bar"), bar->actions());
    // The entries of the bar were checked against one another above; now the entries inside each
    // menu are. An entry of the bar must own a menu, since menu() is used without a check.
    for (QAction* entry : bar->actions()) check_menu(entry->text(), entry->menu()->actions());
}

TEST_P(TranslatedWindows, everyTranslatedTextFitsThePlaceItsWindowGivesIt)
{
    // The label beside the preview must end before the first preview ball covers it.
    auto* incoming = Form1->findChild<QLabel*>(QStringLiteral("incoming"));
    ASSERT_NE(incoming, nullptr);
    // The size hint is the width the text needs, whatever width the label has now. With a label at
    // x 10 that needs 60 pixels, the first preview cell may start at 70 at the earliest.
    EXPECT_LE(incoming->x() + incoming->sizeHint().width(), preview_cells[0]->x()) << incoming->text().toStdString();
    // The labels size themselves to their text and must stay inside their fixed-size windows.
    for (QWidget* window : {static_cast<QWidget*>(name_enter), static_cast<QWidget*>(Highscores)}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->text().toStdString());
            // Asks for a right margin as wide as the left one. In a window 300 wide, a label at x
            // 20 must end by 280, which leaves 260 for its text.
            EXPECT_LE(label->x() + label->sizeHint().width(), window->width() - label->x());
        }
    }
    // Every button shows its whole text.
    for (QWidget* window : {static_cast<QWidget*>(Form1->game_over_dialog), static_cast<QWidget*>(about_box),
                            static_cast<QWidget*>(help_box), static_cast<QWidget*>(Highscores),
                            static_cast<QWidget*>(name_enter)}) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            // The hint includes the button's own padding and frame. A longer translation does not
            // widen the button by itself, so the text would be cut off.
            EXPECT_LE(button->sizeHint().width(), button->width());
        }
    }
}

TEST_P(TranslatedWindows, theTextsThePlayerReadsAreNotTheEnglishOnes)
{
    // "OK" is "OK" in most languages, and "Help" is Dutch too; these texts are English only,
    // so finding one means a catalogue that is not loaded or not used by the window.
    auto* bar = Form1->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> menus = bar->actions();
    // The indices below rely on there being exactly two menus, so the test stops here if there are
    // not.
    ASSERT_EQ(menus.size(), 2);
    EXPECT_NE(menus[0]->text(), QStringLiteral("&Game"));
    EXPECT_NE(menus[0]->menu()->actions().value(0)->text(), QStringLiteral("&New Game"));
    EXPECT_NE(help_box->windowTitle(), QStringLiteral("help"));
    EXPECT_NE(about_box->windowTitle(), QStringLiteral("About Orbalo"));
    EXPECT_NE(Highscores->windowTitle(), QStringLiteral("Highscores"));
    EXPECT_NE(name_enter->windowTitle(), QStringLiteral("Please enter Your name"));
    EXPECT_NE(name_enter->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Please enter Your name..."));
    const QStringList rules = help_box->findChild<TMemo*>(QStringLiteral("Memo1"))->lines().all();
    EXPECT_NE(rules.value(2), QStringLiteral("Rules:"));
    // The English rules contain this spelling, and the test for English further down expects it,
    // so finding it shows that an English line got through. The lines are joined so that the word
    // is found in whichever line it stands.
    EXPECT_FALSE(rules.join(QLatin1Char(' ')).contains(QLatin1String("allign")));
    about_box->show_about();
    EXPECT_NE(about_box->findChild<TMemo*>(QStringLiteral("Memo1"))->lines().line(2),
              QStringLiteral("Game idea, rules and programming: the Orbalo team."));
}

TEST_P(TranslatedWindows, theRulesWindowIsNamedAsItsMenuEntry)
{
    auto* bar = Form1->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The first entry of the second menu, which in English is "&Rules Of The Game" under "&Help".
    // Moving the entry means changing these indices.
    const QAction* rules = bar->actions().value(1)->menu()->actions().value(0);
    ASSERT_NE(rules, nullptr);
    // The menu text carries the access key mark and the window title does not: "&Spielregeln" has
    // to match the title "Spielregeln".
    EXPECT_EQ(help_box->windowTitle(), QString(rules->text()).remove(QLatin1Char('&')));
}

TEST_P(TranslatedWindows, theGameOverPictureSaysItInThePlayersLanguage)
{
    const auto* logo = Form1->game_over_dialog->findChild<TImage*>(QStringLiteral("go_logo"));
    ASSERT_NE(logo, nullptr);
    const QImage shown = logo->picture();
    const auto file = [&shown](const QString& name) {
        // Images in different pixel formats compare as unequal even when they look the same, so
        // the file is brought to the format of the picture on show.
        return QImage(QStringLiteral(ORBALO_ASSETS_DIR "/forms/") + name).convertToFormat(shown.format());
    };
    // The file name ends in the language code as it stands, so Brazilian Portuguese needs
    // game_over_pt_BR.png.
    EXPECT_EQ(shown, file(QStringLiteral("game_over_%1.png").arg(QLatin1String(GetParam()))));
    // Catches a language whose picture file is just a copy of the English one, which the
    // comparison above would let pass.
    EXPECT_NE(shown, file(QStringLiteral("game_over.png")));
}

TEST_P(TranslatedWindows, qtsOwnTextsComeInTheSameLanguage)
{
    // The name field's context menu and the standard buttons are Qt's own texts.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // translate() gives back the source text when no installed translator knows it, so an
    // unchanged text means that Qt's own catalogue is not in use.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

INSTANTIATE_TEST_SUITE_P(Translations, TranslatedWindows, ::testing::ValuesIn(shipped),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// German and French word for word

class LanguageFixture : public MainWindowFixture {
protected:
    // Done in the destructor, which runs after TearDown, so the inherited TearDown is not
    // overridden and derived fixtures get the reset as well. It also runs when an assertion ends a
    // test early.
    ~LanguageFixture() override { install_translations(QString()); }
    // Flattens the bar into one list, each menu followed directly by its entries. The German bar
    // gives seven texts: "&Spiel" and its three entries, then "&Hilfe" and its two. It reads
    // Form1, so a main window must exist.
    static QStringList menu_texts()
    {
        QStringList texts;
        for (QAction* entry : Form1->findChild<QMenuBar*>()->actions()) {
            texts << entry->text();
            for (QAction* item : entry->menu()->actions()) texts << item->text();
        }
        return texts;
    }
};

TEST_F(LanguageFixture, germanAndFrenchMenusAndCaptionsReadAsTheirSpeakersWrite)
{
    const struct {
        const char* language;
        QStringList menus;
        QString caption;
    } cases[] = {
        {"de",
         {"&Spiel", "&Neues Spiel", "B&estenliste anzeigen", "&Beenden", "&Hilfe", "&Spielregeln", "Ü&ber"},
         "Orbalo 1.0 Beta"},
        {"fr",
         {"&Jeu", "&Nouvelle partie", "Voir les &meilleurs scores", "&Quitter", "&Aide", "&Règles du jeu", "À &propos"},
         "Orbalo 1.0 bêta"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        install_translations(QString::fromLatin1(c.language));
        // The window is stored in the global because menu_texts() looks for it there. It is built
        // anew for each language, after the installation, so that its texts are in that language.
        Form1 = new TForm1(nullptr);
        EXPECT_EQ(menu_texts(), c.menus);
        EXPECT_EQ(Form1->windowTitle(), c.caption);
        delete Form1;
        // Cleared after the delete so that the global does not keep pointing at a destroyed window
        // once the loop is over.
        Form1 = nullptr;
    }
}

TEST_F(LanguageFixture, startUpTakesTheLanguageFromTheProcessEnvironment)
{
    const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, QByteArray> saved;
    for (const char* name : names) {
        // Only variables that are set are remembered. That keeps the difference between unset and
        // empty, which matters to the choice of language, when they are put back.
        if (qEnvironmentVariableIsSet(name)) saved[name] = qgetenv(name);
        qunsetenv(name);
    }
    // Swedish has no catalogue, so the list gives French. LANG names German to show that the list
    // wins, and it has to be set in any case, since without a locale the list would be ignored.
    qputenv("LANGUAGE", "sv:fr");
    qputenv("LANG", "de_DE.UTF-8");
    const QString language = install_translations_from_environment();
    // The environment is restored before anything is checked, so a failing expectation cannot
    // leave the changed variables to later tests. A variable that was unset before stays unset.
    for (const char* name : names) {
        qunsetenv(name);
        if (saved.count(name)) qputenv(name, saved[name]);
    }
    EXPECT_EQ(language, QStringLiteral("fr"));
    Form1 = new TForm1(nullptr);
    // The returned code alone would not show that the catalogue was really installed, so a window
    // is built and its first menu read.
    EXPECT_EQ(menu_texts().value(0), QStringLiteral("&Jeu"));
}

TEST_F(LanguageFixture, backInEnglishEveryTextIsTheEnglishOneAgain)
{
    // Start-up installs at most one language; a second installation must replace the first
    // completely, and none must leave the English texts exactly as they are.
    install_translations(QStringLiteral("de"));
    install_translations(QString());
    start();
    EXPECT_EQ(menu_texts(), (QStringList{"&Game", "&New Game", "See &Highscores", "&Quit", "&Help",
                                         "&Rules Of The Game", "&About"}));
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Orbalo 1.0 beta"));
    // Qt's own texts come from a catalogue too, and it must go along with the game's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(at_first_use(help_box).findChild<TMemo*>(QStringLiteral("Memo1"))->lines().line(4),
              QStringLiteral("Windows NT 4.0 or higher. You have to allign more than four balls of"));
}

TEST_F(LanguageFixture, aCatalogueWithTextsUnfinishedOrMissingShowsThoseInEnglish)
{
    // Built with the game's own build options: a text marked unfinished is left out.
    QTranslator partial;
    // Without the catalogue the expected English texts further down would appear for the wrong
    // reason, so a failed load ends the test.
    ASSERT_TRUE(partial.load(QStringLiteral(":/fixtures/partial_de.qm")));
    QCoreApplication::installTranslator(&partial);
    Form1 = new TForm1(nullptr);
    // The texts are copied out while the translator is still installed. It is then removed before
    // the comparison, so that it is no longer in use when the local object goes away.
    const QStringList texts = menu_texts();
    QCoreApplication::removeTranslator(&partial);
    // One menu title is translated in this catalogue. For the others Qt finds nothing and shows
    // the source text, which is the English one.
    EXPECT_EQ(texts, (QStringList{"&Spiel", "&New Game", "See &Highscores", "&Quit", "&Help", "&Rules Of The Game",
                                  "&About"}));
}

TEST_F(LanguageFixture, anErrorBoxNamesTheFileInThePlayersLanguageWhileStandardErrorStaysEnglish)
{
    install_translations(QStringLiteral("de"));
    start();
    // Removed after the start, so that the game comes up normally and the missing picture is first
    // noticed by the set_field call below.
    dir.remove(QStringLiteral("blue0007.bmp"));
    // Has to exist before the failing call: it answers the modal error box, which would otherwise
    // wait for a player, and keeps its text for the check.
    ModalAnswers answers;
    guarded([] { Form1->engine->set_field(40, 19); });
    EXPECT_EQ(answers.messages().value(0), QStringLiteral("Die Datei blue0007.bmp kann nicht geöffnet werden."));
    // What goes to standard error stays English, and a file name is never read as a template.
    // The program's own reasons are translated with the sentence around them.
    const FileWriteError error(QStringLiteral("a%2b.bmp"), FileResult::failed(FileResult::Failure::busy));
    // The name holds a "%2" on purpose. Were it put into a template first and the reason filled in
    // by a second step, the reason would land inside the name. Both texts must show a%2b.bmp
    // untouched, what() in English and message() in German.
    EXPECT_STREQ(error.what(), "Cannot write file a%2b.bmp (another game is saving it)");
    EXPECT_EQ(error.message(),
              QStringLiteral("Die Datei a%2b.bmp kann nicht geschrieben werden (ein anderes Spiel speichert sie gerade)"));
}

// The seven strings go by position: the language, the names of a cell with a ball and of an empty
// one, the announcement of an unreachable target, the score, the arrival of a ball, and the next
// balls.
class ScreenReaderLanguage : public LanguageFixture, public ::testing::WithParamInterface<std::array<const char*, 7>> {};

TEST_P(ScreenReaderLanguage, theScreenReaderHearsTheBoardInThePlayersLanguage)
{
    // The colour is an adjective that agrees with the word for ball, and the place reads the
    // same in a cell's name as in an announcement.
    const auto& c = GetParam();
    install_translations(QString::fromLatin1(c[0]));
    start();
    Form1->engine->spawned.fill(Spielklasse::no_cell);
    // Nine rows of nine cells, top row first, with a single red ball in the corner. Cell 0
    // therefore has a ball to name and cell 1 is empty.
    ASSERT_TRUE(set_board(*Form1->engine, "r......../........./........./........./........./........./........./........./........."));
    BoardAccessibility& reader = *Form1->accessibility;
    EXPECT_EQ(reader.cell_name(0), QString::fromUtf8(c[1]));
    EXPECT_EQ(reader.cell_name(1), QString::fromUtf8(c[2]));
    // Cells are numbered from 0, row by row: 40 is 4 * 9 + 4, which is read out as row 5, column
    // 5.
    Form1->engine->events->target_unreachable(40);
    // The status line is told once the handler that made the news has returned.
    for (int i = 0; i < 50 && reader.announcement().isEmpty(); ++i) QTest::qWait(10);
    EXPECT_EQ(reader.announcement(), QString::fromUtf8(c[3]));
    EXPECT_EQ(reader.score_name(), QString::fromUtf8(c[4]));
    // The walk and the next balls name each ball once, the colour agreeing with it.
    Form1->engine->events->ball_arrived(0, 1);
    // Waits for the text to differ from the previous one, since waiting for any text would end at
    // once on the old one. It gives up after 50 rounds of 10 ms, about half a second, and the
    // comparison below then fails.
    for (int i = 0; i < 50 && reader.announcement() == QString::fromUtf8(c[3]); ++i) QTest::qWait(10);
    EXPECT_EQ(reader.announcement(), QString::fromUtf8(c[5]));
    // The colour numbers 1, 2 and 3 are read out as red, green and blue, the order in which the
    // expected sentences name them.
    Form1->engine->preview = {1, 2, 3};
    reader.tell_preview();
    for (int i = 0; i < 50 && reader.announcement() == QString::fromUtf8(c[5]); ++i) QTest::qWait(10);
    EXPECT_EQ(reader.announcement(), QString::fromUtf8(c[6]));
}

// Three languages stand for the rest here, and the first string of each array also names the test,
// so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Translations, ScreenReaderLanguage,
    ::testing::Values(
        std::array<const char*, 7>{"de", "rote Kugel, Zeile 1, Spalte 1", "leer, Zeile 1, Spalte 2",
                                   "Zeile 5, Spalte 5 ist nicht erreichbar.", "Punktestand 0",
                                   "rote Kugel nach Zeile 1, Spalte 1.",
                                   "Als Nächstes: eine rote Kugel, eine grüne Kugel und eine blaue Kugel."},
        std::array<const char*, 7>{"fr", "boule rouge, ligne 1, colonne 1", "vide, ligne 1, colonne 2",
                                   "La case ligne 5, colonne 5 est inaccessible.", "Score 0",
                                   "boule rouge à la ligne 1, colonne 1.", "Boules suivantes\u00a0: rouge, verte et bleue."},
        std::array<const char*, 7>{"pl", "czerwona kula, wiersz 1, kolumna 1", "puste pole, wiersz 1, kolumna 2",
                                   "Nie można dotrzeć do pola wiersz 5, kolumna 5.", "Wynik 0",
                                   "czerwona kula przesunięta na pole wiersz 1, kolumna 1.",
                                   "Następne: czerwona kula, zielona kula i niebieska kula."}),
    [](const ::testing::TestParamInfo<std::array<const char*, 7>>& info) { return std::string(info.param[0]); });

// The program's own reasons for a failed save, inside the box's translated sentence

class SaveReasonLanguage : public ::testing::TestWithParam<const char*> {
protected:
    // This fixture does not derive from the main window's and so has to reset the language itself.
    void TearDown() override { install_translations(QString()); }
};

TEST_P(SaveReasonLanguage, everyReasonTheProgramGivesIsInThePlayersLanguage)
{
    install_translations(QString::fromLatin1(GetParam()));
    // A save that failed twice over: the write gave EIO, and putting the old contents back gave
    // ENOSPC. The second error is set by hand because failed() is given just the first.
    FileResult unrestored = FileResult::failed(FileResult::Failure::cannot_write, EIO);
    unrestored.restore_error = ENOSPC;
    for (const FileResult& why :
         {FileResult::failed(FileResult::Failure::not_regular), FileResult::failed(FileResult::Failure::too_large),
          FileResult::failed(FileResult::Failure::busy), FileResult::failed(FileResult::Failure::owner, EPERM), unrestored}) {
        // The two forms may be equal only if a translation is missing or not used. The English one
        // is printed, so the failure tells which reason it was.
        EXPECT_NE(why.reason(), why.english_reason()) << why.english_reason().toStdString();
        const FileWriteError error(QStringLiteral("back0001.bmp"), why);
        EXPECT_TRUE(error.message().contains(why.reason())) << error.message().toStdString();
        // The same error carries both forms, the translated reason in message() and the English
        // one in what(). The latter is a plain byte string, hence the conversion before the
        // search.
        EXPECT_TRUE(QString::fromLocal8Bit(error.what()).contains(why.english_reason())) << error.what();
    }
}

// No name function is given, so GoogleTest numbers the tests from 0 to 6 in the order of the
// shipped languages.
INSTANTIATE_TEST_SUITE_P(Translations, SaveReasonLanguage, ::testing::ValuesIn(shipped));

// What is stored does not change with the language

TEST_F(LanguageFixture, aTableWrittenInOneLanguageReadsTheSameInAnother)
{
    // The table's layout, its file name and its single-byte encoding are the game's, never
    // the language's: a German player's entry reads the same to a French one, byte for byte.
    dir.write(QStringLiteral("back0001.bmp"), nine_entries);
    install_translations(QStringLiteral("de"));
    start();
    ModalAnswers answers;
    // Answers the windows that open during the reset below. The name dialog gets a name with
    // letters outside ASCII and is confirmed with Return; other windows get their default button.
    answers.otherwise([](QWidget* window) {
        if (window == name_enter) {
            name_enter->name_field()->setText(QStringLiteral("Jürgen Groß"));
            QTest::keyClick(name_enter->name_field(), Qt::Key_Return);
        } else {
            press_default(window);
        }
    });
    // Higher than the table's best, 300, so the new entry must take the first line and move Ada to
    // the second.
    Form1->engine->set_score(1000);
    Form1->reset();
    const QByteArray written = dir.read(QStringLiteral("back0001.bmp"));
    // The umlaut and the sharp s must be one byte each, fc and df. In UTF-8 they would take two
    // bytes apiece and the comparison would fail.
    EXPECT_TRUE(written.startsWith("1.    1000      J\xfcrgen Gro\xdf\r\n2.    300       Ada\r\n")) << written.toStdString();
    // Still nine lines: the new entry came in at the top and the old ninth one dropped out.
    EXPECT_EQ(written.count("\r\n"), 9);

    install_translations(QStringLiteral("fr"));
    // A second table window built under the other language, so its contents come from the stored
    // file. The one from the German session stays alive for the comparison.
    THighscores french(nullptr);
    EXPECT_EQ(french.table().all(), Highscores->table().all());
    // Checks the decoded text as well, since two tables that misread the bytes in the same way
    // would still be equal to each other.
    EXPECT_EQ(french.table().line(0), QStringLiteral("1.    1000      Jürgen Groß"));
}

}  // namespace
