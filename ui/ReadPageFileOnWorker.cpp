#include "ui/ReadPageFileOnWorker.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <atomic>
#include <exception>
#include <memory>

#include "core/HtmlTree.h"
#include "ui/BusyCursor.h"

namespace valedix {

std::optional<TPageFile> ReadPageFileOnWorker(QWidget* parent, const QString& path) {
  struct TShared {
    std::atomic<bool> cancel{false};
    std::optional<TPageFile> page;
    std::exception_ptr error;
  };
  auto shared = std::make_shared<TShared>();
  const std::unique_ptr<QThread> thread(QThread::create([shared, path] {
    try {
      shared->page = ReadPageFile(path, &shared->cancel);
    } catch (const TCancelled&) {
    } catch (...) {
      shared->error = std::current_exception();
    }
  }));
  // The parse is not recursive, but the stack is gumbo's to use as it likes.
  thread->setStackSize(16u << 20);

  const TBusyCursor busy;
  QEventLoop loop;
  // Shown only when the reading takes long enough to be noticed.
  //: %1 is the name of the page file being read.
  QProgressDialog progress(
      QApplication::translate("ReadPageFile", "Reading %1...").arg(QFileInfo(path).fileName()),
      QApplication::translate("ReadPageFile", "Cancel"), 0, 0, parent);
  progress.setWindowTitle(QApplication::translate("ReadPageFile", "Open page file"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(400);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  // Both are queued to this thread, and so reach the loop even if the reading ends before it
  // runs.
  QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                   Qt::QueuedConnection);
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&loop, shared] {
    shared->cancel = true;
    loop.quit();
  });
  thread->start();
  progress.setValue(0);  // starts the timer that shows it
  loop.exec();
  progress.hide();
  // A cancelled reading stops at its next piece of the file or of the parse.
  thread->wait();
  if (shared->cancel) return std::nullopt;
  if (shared->error) std::rethrow_exception(shared->error);
  return std::move(shared->page);
}

}  // namespace valedix
