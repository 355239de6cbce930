#include "ui/KeptWork.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/ProgramSettings.h"

namespace valedix {
namespace {

constexpr quint32 kMagic = 0x56444b57;  // "VDKW"
constexpr quint32 kVersion = 1;

}  // namespace

bool TKeptWork::IsEmpty() const {
  return dialogText.isEmpty() && !inPageMessage && salesPageTitle.isEmpty() &&
         salesPageHead.isEmpty() && salesPageMemo.isEmpty() && !newPageChosen &&
         newPageTitle.isEmpty() && newPageBody.isEmpty() && !editedPage;
}

QString KeptWorkFile() { return QDir(SettingsFolder()).filePath(QStringLiteral("KeptWork.dat")); }

bool KeepWork(const QString& path, const TKeptWork& work) {
  if (work.IsEmpty()) return !QFile::exists(path) || QFile::remove(path);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QDataStream out(&file);
  out.setVersion(QDataStream::Qt_6_0);
  out << kMagic << kVersion << qint32(work.step) << work.dialogText << work.inPageMessage
      << work.salesPageTitle << work.salesPageHead << work.salesPageMemo << work.newPageChosen
      << work.newPageTitle << work.newPageBody << bool(work.editedPage)
      << work.editedPage.value_or(QString());
  return out.status() == QDataStream::Ok && file.commit();
}

std::optional<TKeptWork> KeptWork(const QString& path) {
  // Asked first, as the first start has nothing kept: a failed open words its reason, in the
  // user's language, from Qt's translation, which the start-up otherwise never reads.
  if (!QFileInfo::exists(path)) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QDataStream in(&file);
  in.setVersion(QDataStream::Qt_6_0);
  quint32 magic = 0, version = 0;
  in >> magic >> version;
  if (magic != kMagic || version != kVersion) return std::nullopt;
  TKeptWork work;
  qint32 step = 1;
  bool edited = false;
  QString editedPage;
  in >> step >> work.dialogText >> work.inPageMessage >> work.salesPageTitle >>
      work.salesPageHead >> work.salesPageMemo >> work.newPageChosen >> work.newPageTitle >>
      work.newPageBody >> edited >> editedPage;
  if (in.status() != QDataStream::Ok) return std::nullopt;
  work.step = step;
  if (edited) work.editedPage = std::move(editedPage);
  return work;
}

}  // namespace valedix
