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

}  // namespace

QString SetProgramLanguage(const QStringList& languages) {
  QCoreApplication* app = QCoreApplication::instance();
  for (QTranslator* translator :
       app->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QString spoken = QStringLiteral("en");
  for (QString language : languages) {
    language.replace(u'-', u'_');
    if (language == u"C" || language.startsWith(u"en")) break;
    auto own = std::make_unique<QTranslator>();
    // "de_DE" finds valedix_de, and "pt_BR" valedix_pt_BR; "pt_PT" finds nothing, but the "pt"
    // that follows it is Brazil's, as "zh" is China's.
    if (!own->load(QLocale(language), QStringLiteral("valedix"), QStringLiteral("_"),
                   QStringLiteral(":/translations"))) {
      continue;
    }
    spoken = QFileInfo(own->filePath()).completeBaseName().mid(int(sizeof "valedix_") - 1);
    auto qt = std::make_unique<QTranslator>();
    if (LoadQtTranslation(*qt, spoken) || LoadQtTranslation(*qt, spoken.section(u'_', 0, 0))) {
      QCoreApplication::installTranslator(qt.get());
      qt.release()->setParent(app);
    }
    QCoreApplication::installTranslator(own.get());
    own.release()->setParent(app);
    break;
  }
  app->setProperty(kLanguageProperty, spoken);
  return spoken;
}

QLocale ProgramLocale() {
  const QVariant language = QCoreApplication::instance()->property(kLanguageProperty);
  return language.isValid() ? QLocale(language.toString()) : QLocale(QLocale::English);
}

}  // namespace valedix
