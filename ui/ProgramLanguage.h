#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace valedix {

// Makes the program speak the first of the user's languages (in their order, as QLocale's
// uiLanguages names them: "de-DE", "zh-Hans-CN") that it has a translation for: its own words and
// Qt's (the file dialogs, the boxes' context menus, the message boxes' buttons). English, the
// language the program is written in, ends the search: a user who puts it before another language
// gets it. Replaces the language set before, and returns the one now spoken: "de", "pt_BR", or "en"
// for English. Called once the application object exists and before the windows are made.
QString SetProgramLanguage(const QStringList& languages = QLocale().uiLanguages());

// The language that SetProgramLanguage would choose from the same list, and nothing else done:
// it needs no application object, so that what the window shows in that language can be
// prepared before the application is built. Handed on as SetProgramLanguage({language}), it
// makes the program speak that language.
QString ProgramLanguageFor(const QStringList& languages);

// The language the program speaks, as SetProgramLanguage named it: "de", "pt_BR", or "en".
QString ProgramLanguage();

// The language the program speaks, as a locale: lists in its sentences are joined in it.
QLocale ProgramLocale();

}  // namespace valedix
