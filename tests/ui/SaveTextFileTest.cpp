// What is on disk after a save, and what the user is told, for each kind of file a user may pick
// in the save dialog. Every save runs in a child process, which may give up root to be an
// ordinary user, limit its file size or be killed part-way without touching the test.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <functional>

#include "core/Error.h"
#include "tests/ui/TestFiles.h"
#include "ui/SaveFileBytes.h"
#include "ui/SaveTextFile.h"

using namespace valedix;
using valedix::test::Entries;
using valedix::test::ReadFile;
using valedix::test::WriteFile;

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
const QString kKilled = "<killed>";

bool IsRoot() { return ::geteuid() == 0; }

struct stat Status(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) status.st_mode = 0;
  return status;
}

// The hidden files that saves of `name` write to.
QStringList Hidden(const QString& folder, const QString& name) {
  return Entries(folder).filter(
      QRegularExpression("^\\." + QRegularExpression::escape(name) + "\\.valedix-\\w{6}$"));
}

// The folder a row works in, and what it set up that outlives a save.
struct Sandbox {
  QString folder;
  QString chosen;                         // the path the user picks in the save dialog
  QString skip;                           // why the row cannot run here
  QStringList mounts;                     // undone after the row
  std::vector<int> holds;                 // open files standing for another save still running
  std::function<void()> inChild = [] {};  // runs in the saving process before it saves
  bool asUser = false;  // save as an ordinary user: nobody, when the test runs as root

  QString Path(const QString& name) const { return folder + "/" + name; }

  // Root makes a file or folder belong to the user who then saves; an ordinary user has it already.
  void GiveToSaver(const QString& name) const {
    if (IsRoot())
      QVERIFY(::chown(QFile::encodeName(Path(name)).constData(), kNobody, kNogroup) == 0);
  }

  // A small disk of its own, so that filling it up is quick and harms nothing else.
  QString SmallDisk(const char* size) {
    if (!IsRoot()) {
      skip = "mounting a small disk needs root";
      return {};
    }
    const QString disk = Path("disk");
    QDir().mkdir(disk);
    const QByteArray options = QByteArray("size=") + size;
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, options.constData()) !=
        0) {
      skip = QString("mounting a tmpfs is not allowed here: ") + std::strerror(errno);
      return {};
    }
    mounts.prepend(disk);
    return disk;
  }
};

// Saves in a child process and returns the message of the Error it threw, "" when it saved, or
// kKilled when it was killed part-way.
QString SaveInChild(const Sandbox& sandbox, const QString& path, const std::string& bytes) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    ::umask(022);
    sandbox.inChild();
    if (sandbox.asUser && IsRoot()) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) {
        ::_exit(2);
      }
    }
    std::string message;
    try {
      SaveTextFile(path, bytes);
    } catch (const Error& error) {
      message = error.what();
    }
    (void)!::write(pipeEnds[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  QByteArray message;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? kKilled : "<died of a signal>";
  if (WEXITSTATUS(status) != 0) return "<child could not become an ordinary user>";
  return QString::fromUtf8(message);
}

// Kills the saving process with SIGKILL in the middle of its write, at a known point: the system
// signals the write that passes the file-size limit, and the handler kills.
void DieAfter4096Bytes() {
  ::signal(SIGXFSZ, [](int) { ::raise(SIGKILL); });
  const rlimit limit{4096, 4096};
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A group the saver belongs to besides its own, or -1.
gid_t OtherGroupOfSaver() {
  gid_t groups[64];
  const int count = ::getgroups(64, groups);
  for (int i = 0; i < count; ++i) {
    if (groups[i] != ::getegid()) return groups[i];
  }
  return gid_t(-1);
}

const QByteArray kOld = "old page";
const QByteArray kNew = "<html>new page</html>\r\n";

struct SaveTarget {
  const char* row;
  // Makes the target in the sandbox and sets the path the user chose.
  std::function<void(Sandbox&)> arrange;
  QByteArray bytes;  // what is saved
  QString told;      // the error message, "%1" standing for the chosen path; "" for a save
  std::function<void(Sandbox&, const QString& path)> onDisk;
};

const std::vector<SaveTarget>& Targets() {
  static const std::vector<SaveTarget> targets = {
      {"new file", [](Sandbox& s) { s.chosen = s.Path("page.htm"); }, kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Status(path).st_mode & 07777, mode_t(0644));  // as the umask says
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"existing file keeps its permissions",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         ::chmod(QFile::encodeName(s.Path("page.htm")).constData(), 0640);
         s.chosen = s.Path("page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Status(path).st_mode & 07777, mode_t(0640));
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"empty page over a file",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         s.chosen = s.Path("page.htm");
       },
       "", "",
       [](Sandbox&, const QString& path) {
         QVERIFY(QFileInfo(path).isFile());
         QCOMPARE(ReadFile(path), QByteArray());
       }},
      {"read-only file",
       [](Sandbox& s) {
         // In a folder the user may write, where a swapped-in file would get past the file's
         // own permissions.
         s.asUser = true;
         s.GiveToSaver(".");
         WriteFile(s.Path("page.htm"), kOld);
         s.GiveToSaver("page.htm");
         ::chmod(QFile::encodeName(s.Path("page.htm")).constData(), 0444);
         s.chosen = s.Path("page.htm");
       },
       kNew, "Cannot create file \"%1\". Permission denied",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kOld);
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"new file in a read-only folder",
       [](Sandbox& s) {
         s.asUser = true;
         QDir(s.folder).mkdir("locked");
         ::chmod(QFile::encodeName(s.Path("locked")).constData(), 0555);
         s.chosen = s.Path("locked/page.htm");
       },
       kNew, "Cannot create file \"%1\". Permission denied",
       [](Sandbox& s, const QString&) { QCOMPARE(Entries(s.Path("locked")), QStringList()); }},
      {"writable file in a read-only folder",
       [](Sandbox& s) {
         s.asUser = true;
         QDir(s.folder).mkdir("shared");
         WriteFile(s.Path("shared/page.htm"), kOld);
         s.GiveToSaver("shared/page.htm");
         ::chmod(QFile::encodeName(s.Path("shared")).constData(), 0555);
         s.chosen = s.Path("shared/page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Entries(s.Path("shared")), QStringList{"page.htm"});
       }},
      {"someone else's writable file in a sticky folder",
       [](Sandbox& s) {
         if (!IsRoot()) s.skip = "a file that belongs to another user needs root to make";
         s.asUser = true;
         QDir(s.folder).mkdir("tmp");
         ::chmod(QFile::encodeName(s.Path("tmp")).constData(), 01777);
         WriteFile(s.Path("tmp/page.htm"), kOld);  // root's
         ::chmod(QFile::encodeName(s.Path("tmp/page.htm")).constData(), 0666);
         s.chosen = s.Path("tmp/page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Status(path).st_uid, uid_t(0));
         QCOMPARE(Entries(s.Path("tmp")), QStringList{"page.htm"});
       }},
      {"someone else's file, saved by root",
       [](Sandbox& s) {
         if (!IsRoot()) s.skip = "a file that belongs to another user needs root to make";
         WriteFile(s.Path("page.htm"), kOld);
         s.GiveToSaver("page.htm");
         s.chosen = s.Path("page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Status(path).st_uid, kNobody);
         QCOMPARE(Status(path).st_gid, kNogroup);
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"own file of another group, with the set-group-ID bit",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         // Root may give its file any group; an ordinary user one of its own other groups.
         const gid_t other = IsRoot() ? kNogroup : OtherGroupOfSaver();
         if (other == gid_t(-1)) s.skip = "the saver belongs to no second group";
         const QByteArray name = QFile::encodeName(s.Path("page.htm"));
         QVERIFY(other == gid_t(-1) || ::chown(name.constData(), uid_t(-1), other) == 0);
         ::chmod(name.constData(), 02664);
         s.chosen = s.Path("page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         const struct stat status = Status(path);
         QCOMPARE(status.st_uid, ::geteuid());
         QCOMPARE(status.st_gid, IsRoot() ? kNogroup : OtherGroupOfSaver());
         QCOMPARE(status.st_mode & 07777, mode_t(02664));
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"hard link",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         QVERIFY(::link(QFile::encodeName(s.Path("page.htm")).constData(),
                        QFile::encodeName(s.Path("other name.htm")).constData()) == 0);
         s.chosen = s.Path("page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(s.Path("other name.htm")), kNew);
         QCOMPARE(Status(path).st_ino, Status(s.Path("other name.htm")).st_ino);
         QCOMPARE(Entries(s.folder), QStringList({"other name.htm", "page.htm"}));
       }},
      {"symbolic link to a file",
       [](Sandbox& s) {
         QDir(s.folder).mkdir("real");
         WriteFile(s.Path("real/page.htm"), kOld);
         QFile::link("real/page.htm", s.Path("link.htm"));
         s.chosen = s.Path("link.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QVERIFY(QFileInfo(path).isSymLink());
         QCOMPARE(ReadFile(s.Path("real/page.htm")), kNew);
         QCOMPARE(Entries(s.Path("real")), QStringList{"page.htm"});
       }},
      {"dangling symbolic link",
       [](Sandbox& s) {
         QFile::link("not yet.htm", s.Path("link.htm"));
         s.chosen = s.Path("link.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QVERIFY(QFileInfo(path).isSymLink());
         QCOMPARE(ReadFile(s.Path("not yet.htm")), kNew);
         QCOMPARE(Entries(s.folder), QStringList({"link.htm", "not yet.htm"}));
       }},
      {"looping symbolic link",
       [](Sandbox& s) {
         QFile::link("b.htm", s.Path("a.htm"));
         QFile::link("a.htm", s.Path("b.htm"));
         s.chosen = s.Path("a.htm");
       },
       kNew, "Cannot create file \"%1\". Too many levels of symbolic links",
       [](Sandbox& s, const QString& path) {
         QVERIFY(QFileInfo(path).isSymLink());
         QCOMPARE(Entries(s.folder), QStringList({"a.htm", "b.htm"}));
       }},
      {"folder in the way",
       [](Sandbox& s) {
         QDir(s.folder).mkdir("page.htm");
         s.chosen = s.Path("page.htm");
       },
       kNew, "Cannot create file \"%1\". Is a directory",
       [](Sandbox&, const QString& path) { QVERIFY(QFileInfo(path).isDir()); }},
      {"named pipe",
       [](Sandbox& s) {
         QVERIFY(::mkfifo(QFile::encodeName(s.Path("pipe")).constData(), 0666) == 0);
         s.chosen = s.Path("pipe");
       },
       kNew, "Cannot create file \"%1\". It is a named pipe, not a regular file",
       [](Sandbox&, const QString& path) { QVERIFY(S_ISFIFO(Status(path).st_mode)); }},
      {"device",
       [](Sandbox& s) {
         // A copy of /dev/null's node: the real one must not be at stake.
         if (::mknod(QFile::encodeName(s.Path("null")).constData(), S_IFCHR | 0666,
                     makedev(1, 3)) != 0) {
           s.skip = QString("making a device node is not allowed here: ") + std::strerror(errno);
         }
         s.chosen = s.Path("null");
       },
       kNew, "Cannot create file \"%1\". It is a device, not a regular file",
       [](Sandbox& s, const QString& path) {
         QVERIFY(S_ISCHR(Status(path).st_mode));
         QCOMPARE(Entries(s.folder), QStringList{"null"});
       }},
      {"existing file with the longest name",
       [](Sandbox& s) {
         // 255 bytes, cut for the hidden name where a character of two bytes would be split.
         const QString name = "a" + QString(127, QChar(0xe9));
         WriteFile(s.Path(name), kOld);
         s.chosen = s.Path(name);
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Entries(s.folder), QStringList{QFileInfo(path).fileName()});
       }},
      {"name one byte too long", [](Sandbox& s) { s.chosen = s.Path(QString(256, 'n')); }, kNew,
       "Cannot create file \"%1\". File name too long",
       [](Sandbox& s, const QString&) { QCOMPARE(Entries(s.folder), QStringList()); }},
      {"file mounted over another",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         WriteFile(s.Path("mounted.htm"), kOld);
         if (!IsRoot()) {
           s.skip = "a bind mount needs root";
         } else if (::mount(QFile::encodeName(s.Path("mounted.htm")).constData(),
                            QFile::encodeName(s.Path("page.htm")).constData(), nullptr, MS_BIND,
                            nullptr) != 0) {
           s.skip = QString("a bind mount is not allowed here: ") + std::strerror(errno);
         } else {
           s.mounts << s.Path("page.htm");
         }
         s.chosen = s.Path("page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString&) {
         QCOMPARE(ReadFile(s.Path("mounted.htm")), kNew);
         QCOMPARE(Entries(s.folder), QStringList({"mounted.htm", "page.htm"}));
       }},
      {"full disk, new file", [](Sandbox& s) { s.chosen = s.SmallDisk("64k") + "/page.htm"; },
       QByteArray(100000, 'n'), "Cannot write file \"%1\". No space left on device",
       [](Sandbox& s, const QString&) { QCOMPARE(Entries(s.Path("disk")), QStringList()); }},
      {"full disk, room for the new page but not for old and new",
       [](Sandbox& s) {
         const QString disk = s.SmallDisk("64k");
         if (!disk.isEmpty()) WriteFile(disk + "/page.htm", QByteArray(40000, 'o'));
         s.chosen = disk + "/page.htm";
       },
       QByteArray(40000, 'n'), "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), QByteArray(40000, 'n'));
         QCOMPARE(Entries(s.Path("disk")), QStringList{"page.htm"});
       }},
      {"full disk, no room for the new page",
       [](Sandbox& s) {
         const QString disk = s.SmallDisk("64k");
         if (!disk.isEmpty()) WriteFile(disk + "/page.htm", QByteArray(40000, 'o'));
         s.chosen = disk + "/page.htm";
       },
       QByteArray(100000, 'n'), "Cannot write file \"%1\". No space left on device",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), QByteArray(40000, 'o'));
         QCOMPARE(Entries(s.Path("disk")), QStringList{"page.htm"});
       }},
      {"file size limit",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         s.inChild = [] {
           ::signal(SIGXFSZ, SIG_IGN);
           const rlimit limit{4096, 4096};
           ::setrlimit(RLIMIT_FSIZE, &limit);
         };
         s.chosen = s.Path("page.htm");
       },
       QByteArray(100000, 'n'), "Cannot write file \"%1\". File too large",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kOld);
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"killed mid-save",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         s.inChild = DieAfter4096Bytes;
         s.chosen = s.Path("page.htm");
       },
       QByteArray(100000, 'n'), kKilled,
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kOld);
         const QStringList hidden = Hidden(s.folder, "page.htm");
         QCOMPARE(hidden.size(), 1);
         QCOMPARE(ReadFile(s.Path(hidden.first())), QByteArray(4096, 'n'));
         // The next save clears it away.
         SaveTextFile(path, kNew.toStdString());
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Entries(s.folder), QStringList{"page.htm"});
       }},
      {"killed mid-save, writing in place",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         ::link(QFile::encodeName(s.Path("page.htm")).constData(),
                QFile::encodeName(s.Path("other name.htm")).constData());
         s.inChild = DieAfter4096Bytes;
         s.chosen = s.Path("page.htm");
       },
       QByteArray(100000, 'n'), kKilled,
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), QByteArray(4096, 'n'));
         // The old contents survive beside it.
         const QStringList hidden = Hidden(s.folder, "page.htm");
         QCOMPARE(hidden.size(), 1);
         QCOMPARE(ReadFile(s.Path(hidden.first())), kOld);
         SaveTextFile(path, kNew.toStdString());
         QCOMPARE(ReadFile(s.Path("other name.htm")), kNew);
         QCOMPARE(Entries(s.folder), QStringList({"other name.htm", "page.htm"}));
       }},
      {"another save of the same file still running",
       [](Sandbox& s) {
         WriteFile(s.Path("page.htm"), kOld);
         WriteFile(s.Path(".page.htm.valedix-stale1"), "left by a killed save");
         WriteFile(s.Path(".page.htm.valedix-going"), "being written");
         const int fd = ::open(QFile::encodeName(s.Path(".page.htm.valedix-going")).constData(),
                               O_RDONLY | O_CLOEXEC);
         ::flock(fd, LOCK_EX);
         s.holds.push_back(fd);
         s.chosen = s.Path("page.htm");
       },
       kNew, "",
       [](Sandbox& s, const QString& path) {
         QCOMPARE(ReadFile(path), kNew);
         QCOMPARE(Entries(s.folder), QStringList({".page.htm.valedix-going", "page.htm"}));
       }},
  };
  return targets;
}

}  // namespace

class SaveTextFileTest : public QObject {
  Q_OBJECT

 private slots:
  void SaveTargets_data() {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < Targets().size(); ++i) {
      QTest::newRow(Targets()[i].row) << int(i);
    }
  }
  void SaveTargets() {
    QFETCH(int, index);
    const SaveTarget& target = Targets()[size_t(index)];
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    Sandbox sandbox;
    sandbox.folder = temporary.path();
    // An ordinary user must reach the folder.
    ::chmod(QFile::encodeName(sandbox.folder).constData(), 0755);
    const auto undo = qScopeGuard([&] {
      for (const QString& mount : sandbox.mounts) ::umount(QFile::encodeName(mount).constData());
      for (int fd : sandbox.holds) ::close(fd);
      // Read-only folders of the row must not stop the sandbox's removal.
      for (const QString& entry : Entries(sandbox.folder)) {
        QFile::setPermissions(sandbox.Path(entry),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      }
    });

    target.arrange(sandbox);
    const QString path = sandbox.chosen;
    if (QTest::currentTestFailed()) return;
    if (!sandbox.skip.isEmpty()) QSKIP(qPrintable(sandbox.skip));

    const QString told = SaveInChild(sandbox, path, target.bytes.toStdString());
    QCOMPARE(told, QString(target.told).replace("%1", path));
    target.onDisk(sandbox, path);
  }

  void HiddenNameFitsTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nameMax");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("short name") << "page.htm" << 255 << ".page.htm.valedix-ABCDEF";
    QTest::newRow("cut to the limit")
        << QString(255, 'x') << 255 << "." + QString(239, 'x') + ".valedix-ABCDEF";
    // 'é' is two bytes in UTF-8; a cut after 239 bytes would fall inside one, and moves back a
    // byte.
    QTest::newRow("cut before a split character")
        << QString(127, QChar(0xe9)) << 255 << "." + QString(119, QChar(0xe9)) + ".valedix-ABCDEF";
  }
  void HiddenNameFitsTheFolder() {
    QFETCH(QString, name);
    QFETCH(int, nameMax);
    QFETCH(QString, hidden);
    const std::string made = TemporaryName(name.toStdString(), "ABCDEF", size_t(nameMax));
    QCOMPARE(QString::fromStdString(made), hidden);
  }

  void HiddenNameKeepsSurrogatePairsWhole() {
    // Windows counts a name in UTF-16 units; U+1F600 is the pair D83D DE00, and a cut after four
    // units would fall inside the second pair.
    std::wstring name = L"a";
    for (int i = 0; i < 10; ++i) name += {wchar_t(0xD83D), wchar_t(0xDE00)};
    const std::wstring made = TemporaryName(name, L"ABCDEF", 16 + 4);
    QVERIFY(made == L"." + name.substr(0, 3) + L".valedix-ABCDEF");
  }
};

QTEST_GUILESS_MAIN(SaveTextFileTest)
#include "SaveTextFileTest.moc"
