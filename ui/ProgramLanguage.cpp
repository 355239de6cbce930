#include "ui/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>
#include <atomic>
#include <memory>
#include <mutex>

namespace valedix {

namespace {

constexpr char kLanguageProperty[] = "valedixLanguage";

// Qt asks the translations installed which way the language is written ("LTR" or "RTL"), when one
// is installed. The program's own translation answers, so that Qt's is not read for it.
[[maybe_unused]] constexpr struct {
  const char* source;
  const char* comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

// Qt's own translation: beside the program where it brings one (the Windows build), else where
// the system's Qt keeps its. Empty when there is none for the language.
QString QtTranslationFile(const QString& language) {
  for (const QString& folder :
       {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    for (const QString& name : {language, language.section(u'_', 0, 0)}) {
      const QString file = folder + QStringLiteral("/qtbase_") + name + QStringLiteral(".qm");
      if (QFileInfo::exists(file)) return file;
    }
  }
  return {};
}

// Qt's words, read from its translation the first time Qt asks for one (a file dialog, a box's
// context menu): the window as it starts shows none of them, and the start-up does not read the
// file. Qt may ask from any thread.
class TQtTranslation final : public QTranslator {
 public:
  explicit TQtTranslation(QString file) : m_file(std::move(file)) {}

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    std::call_once(m_reading, [this] {
      (void)m_words.load(m_file);  // a file that cannot be read leaves Qt's words in English
      m_read = true;
    });
    return m_words.translate(context, sourceText, disambiguation, n);
  }

  // Empty until read. Qt tells the windows of a new language only when the translation installed
  // is not empty, and they would ask for a word at once: the program's own translation, installed
  // after this one and asked before it, tells them instead.
  bool isEmpty() const override { return !m_read || m_words.isEmpty(); }

 private:
  const QString m_file;
  mutable std::once_flag m_reading;
  mutable std::atomic<bool> m_read = false;
  mutable QTranslator m_words;
};

}  // namespace

TChosenLanguage ChooseProgramLanguage(const QStringList& languages) {
  for (QString language : languages) {
    language.replace(u'-', u'_');
    if (language == u"C" || language.startsWith(u"en")) break;
    auto own = std::make_unique<QTranslator>();
    // "de_DE" finds valedix_de, and "pt_BR" valedix_pt_BR; "pt_PT" finds nothing, but the "pt"
    // that follows it is Brazil's, as "zh" is China's.
    if (own->load(QLocale(language), QStringLiteral("valedix"), QStringLiteral("_"),
                  QStringLiteral(":/translations"))) {
      QString name = QFileInfo(own->filePath()).completeBaseName().mid(int(sizeof "valedix_") - 1);
      return {std::move(name), std::move(own)};
    }
  }
  return {};
}

QString InstallProgramLanguage(TChosenLanguage chosen) {
  QCoreApplication* app = QCoreApplication::instance();
  for (QTranslator* translator :
       app->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  if (chosen.words) {
    if (const QString file = QtTranslationFile(chosen.language); !file.isEmpty()) {
      auto qt = std::make_unique<TQtTranslation>(file);
      QCoreApplication::installTranslator(qt.get());
      qt.release()->setParent(app);
    }
    QCoreApplication::installTranslator(chosen.words.get());
    chosen.words.release()->setParent(app);
  }
  app->setProperty(kLanguageProperty, chosen.language);
  return chosen.language;
}

QString SetProgramLanguage(const QStringList& languages) {
  return InstallProgramLanguage(ChooseProgramLanguage(languages));
}

QString ProgramLanguage() {
  // Without an application (a tool that reads page files) the program speaks English.
  const QCoreApplication* app = QCoreApplication::instance();
  const QVariant language = app ? app->property(kLanguageProperty) : QVariant();
  return language.isValid() ? language.toString() : QStringLiteral("en");
}

QLocale ProgramLocale() { return QLocale(ProgramLanguage()); }

}  // namespace valedix
