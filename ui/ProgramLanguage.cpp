#include "ui/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>
#include <memory>

namespace valedix {

namespace {

constexpr char kLanguageProperty[] = "valedixLanguage";

// Qt's own translations: beside the program where it brings them (the Windows build), else where
// the system's Qt keeps them.
bool LoadQtTranslation(QTranslator& translator, const QString& language) {
  const QString name = QStringLiteral("qtbase_") + language;
  return translator.load(
             name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
         translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

struct TOwnTranslation {
  std::unique_ptr<QTranslator> translator;  // null for English
  QString language = QStringLiteral("en");
};

// The program's translation for the first of the languages it has one for; none when English,
// the C locale, or none of them comes first. Needs no application object.
TOwnTranslation FindOwnTranslation(const QStringList& languages) {
  for (QString language : languages) {
    language.replace(u'-', u'_');
    if (language == u"C" || language.startsWith(u"en")) break;
    auto own = std::make_unique<QTranslator>();
    // "de_DE" finds valedix_de, and "pt_BR" valedix_pt_BR; "pt_PT" finds nothing, but the "pt"
    // that follows it is Brazil's, as "zh" is China's.
    if (own->load(QLocale(language), QStringLiteral("valedix"), QStringLiteral("_"),
                  QStringLiteral(":/translations"))) {
      QString name = QFileInfo(own->filePath()).completeBaseName().mid(int(sizeof "valedix_") - 1);
      return {std::move(own), std::move(name)};
    }
  }
  return {};
}

}  // namespace

QString SetProgramLanguage(const QStringList& languages) {
  QCoreApplication* app = QCoreApplication::instance();
  for (QTranslator* translator :
       app->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  auto [own, spoken] = FindOwnTranslation(languages);
  if (own) {
    auto qt = std::make_unique<QTranslator>();
    if (LoadQtTranslation(*qt, spoken) || LoadQtTranslation(*qt, spoken.section(u'_', 0, 0))) {
      QCoreApplication::installTranslator(qt.get());
      qt.release()->setParent(app);
    }
    QCoreApplication::installTranslator(own.get());
    own.release()->setParent(app);
  }
  app->setProperty(kLanguageProperty, spoken);
  return spoken;
}

QString ProgramLanguageFor(const QStringList& languages) {
  return FindOwnTranslation(languages).language;
}

QString ProgramLanguage() {
  // Without an application (a tool that reads page files) the program speaks English.
  const QCoreApplication* app = QCoreApplication::instance();
  const QVariant language = app ? app->property(kLanguageProperty) : QVariant();
  return language.isValid() ? language.toString() : QStringLiteral("en");
}

QLocale ProgramLocale() { return QLocale(ProgramLanguage()); }

}  // namespace valedix
