#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace valedix {

// The language the program speaks and its own words in it, chosen from the user's languages (in
// their order, as QLocale's uiLanguages names them: "de-DE", "zh-Hans-CN"): the first that it has a
// translation for. English, the language the program is written in, ends the search: a user who
// puts it before another language gets it. Needs no application object, so that what the window
// shows in that language can be prepared before the application is built.
struct TChosenLanguage {
  QString language = QStringLiteral("en");  // "de", "pt_BR", or "en" for English
  std::unique_ptr<QTranslator> words;       // read, not yet installed; none for English
};
TChosenLanguage ChooseProgramLanguage(const QStringList& languages);

// Makes the program speak the chosen language: its own words and Qt's (the file dialogs, the
// boxes' context menus, the message boxes' buttons). Replaces the language set before, and
// returns the one now spoken. Called once the application object exists and before the windows
// are made.
QString InstallProgramLanguage(TChosenLanguage chosen);

// The same for the language chosen from this list.
QString SetProgramLanguage(const QStringList& languages = QLocale().uiLanguages());

// The language the program speaks, as SetProgramLanguage named it: "de", "pt_BR", or "en".
QString ProgramLanguage();

// The language the program speaks, as a locale: lists in its sentences are joined in it.
QLocale ProgramLocale();

}  // namespace valedix
