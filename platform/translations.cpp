// The player's language, read from the environment as desktop programs read it, and the catalogues that speak it.
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace {

// The game's catalogues are built into the program (see CMakeLists.txt), so no path to them
// depends on where the program was installed.
const QString catalogue_dir = QStringLiteral(":/i18n");
const QString catalogue_prefix = QStringLiteral("orbalo_");

QString catalogue_file(const QString& language)
{
    return catalogue_dir + QLatin1Char('/') + catalogue_prefix + language + QStringLiteral(".qm");
}

bool is_c_locale(const QString& locale)
{
    return locale == QLatin1String("C") || locale == QLatin1String("POSIX") || locale.startsWith(QLatin1String("C."));
}

// "de_DE.UTF-8@euro" -> "de_DE"; the encoding and the modifier name no other catalogue.
QString without_encoding(const QString& entry)
{
    static const QRegularExpression tail(QStringLiteral("[.@].*$"));
    return QString(entry).remove(tail);
}

QTranslator* game_catalogue = nullptr;
QString game_language;
QTranslator* qt_catalogue = nullptr;

void uninstall(QTranslator*& translator)
{
    if (translator == nullptr) return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

}  // namespace

QString process_environment(const char* name) { return qEnvironmentVariable(name); }

QStringList requested_languages(const EnvironmentLookup& lookup)
{
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = lookup(name);
        if (!locale.isEmpty()) break;
    }
    // No locale set at all is the C locale too: a program's setlocale() then finds "C".
    if (locale.isEmpty() || is_c_locale(locale)) return {};
    QStringList result;
    for (const QString& entry : lookup("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString language = without_encoding(entry);
        if (!language.isEmpty()) result.append(language);
    }
    // The locale's own language ends the list: a LANGUAGE list naming only languages without
    // a catalogue falls back to it.
    result.append(without_encoding(locale));
    return result;
}

QString catalogue_language(const QStringList& requested)
{
    for (const QString& language : requested) {
        // English is the language the texts are written in: it needs no catalogue and ends the search.
        if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) return {};
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        for (const QString& candidate : {language, base})
            if (QFile::exists(catalogue_file(candidate))) return candidate;
    }
    return {};
}

QStringList catalogue_languages()
{
    QStringList result;
    const QStringList files = QDir(catalogue_dir).entryList({catalogue_prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) result.append(file.mid(catalogue_prefix.size()).chopped(3));
    return result;
}

void install_translations(const QString& language)
{
    uninstall(game_catalogue);
    uninstall(qt_catalogue);
    game_language.clear();
    if (language.isEmpty()) return;
    auto* game = new QTranslator(QCoreApplication::instance());
    if (game->load(catalogue_file(language))) {
        QCoreApplication::installTranslator(game);
        game_catalogue = game;
        game_language = language;
    } else {
        delete game;
    }
    // Qt's own catalogue comes with Qt; where it is missing, Qt's texts stay English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qt_catalogue = qt;
    } else {
        delete qt;
    }
}

QString installed_language() { return game_language; }

QString install_translations_from_environment()
{
    const QString language = catalogue_language(requested_languages(process_environment));
    install_translations(language);
    return language;
}
