// The player's language, read from the environment as desktop programs read it, and the catalogues that speak it.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The value of one environment variable; empty when it is not set.
using EnvironmentLookup = std::function<QString(const char* name)>;
QString process_environment(const char* name);

// The languages the player asks for, best first, as gettext reads them: the locale is LC_ALL,
// else LC_MESSAGES, else LANG; the colon-separated LANGUAGE list comes before it unless that
// locale is C or POSIX, or none is set at all, which asks for the untranslated texts whatever
// LANGUAGE says. Each entry is given without its encoding and modifier ("de_DE.UTF-8@euro" ->
// "de_DE").
QStringList requested_languages(const EnvironmentLookup& lookup);

// The catalogue for the first requested language that the game speaks: "de", "pt_BR", ...
// ("de_AT" finds "de"). Empty when the texts stay English: nothing asked, English asked for
// before any language with a catalogue, or no catalogue for any language asked.
QString catalogue_language(const QStringList& requested);

// The languages that have a catalogue, sorted.
QStringList catalogue_languages();

// Puts the game's catalogue for `language` and Qt's own one (the texts of its standard
// buttons and menus) in front of the application's texts, replacing the ones installed
// before; an empty language removes them, so every text is English again. A text that a
// catalogue lacks stays English.
void install_translations(const QString& language);

// The language whose catalogue install_translations put in place; empty while the texts are English.
QString installed_language();

// Start-up: the catalogues for the language the environment asks for. Returns that language.
QString install_translations_from_environment();
