// The preview's private folder: made private, removed at exit, left-overs of a killed program
// removed at the next start (only the user's own, never a running program's); and two users
// previewing at once from the same temporary folder, each program started as its own process.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <optional>
#include <QStandardPaths>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/PreviewFolder.h"

using namespace vell::windows;
namespace test = vell::test;

namespace {

constexpr uid_t kNobody = 65534;

struct stat StatOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

QStringList Entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

/// What the programs left in the folder, Qt's own "runtime-USER" (mode 0700, made by the window system
/// plugin where XDG_RUNTIME_DIR is not set, as on a machine without a login session) apart.
QStringList LeftByTheProgram(const QString& folder) {
    QStringList names = Entries(folder);
    names.removeIf([&](const QString& name) {
        return name.startsWith("runtime-") && (StatOf(folder + "/" + name).st_mode & 07777) == 0700;
    });
    return names;
}

// A folder shared by every user, as /tmp is.
struct SharedFolder {
    QTemporaryDir dir;
    SharedFolder() { ::chmod(QFile::encodeName(dir.path()).constData(), 01777); }
    QString Path() const { return dir.path(); }
};

// One program started through PreviewInstance, as this user or (with setpriv) as another.
class Instance {
public:
    Instance(const QString& temp, const QString& config, std::optional<uid_t> user) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temp);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        environment.insert(QStringLiteral("HOME"), config);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/preview_instance");
        if (user) {
            const QString id = QString::number(*user);
            process_.start(QStringLiteral("setpriv"), {"--reuid=" + id, "--regid=" + id, "--clear-groups", "--",
                                                       program, QStringLiteral("--html5")});
        } else {
            process_.start(program, {QStringLiteral("--html5")});
        }
    }
    ~Instance() {
        if (process_.state() != QProcess::NotRunning) process_.kill();
        process_.waitForFinished(10000);
    }
    /// The preview file's path, once the first preview is written.
    QString PreviewFile() {
        while (!process_.canReadLine() && process_.waitForReadyRead(20000)) {
        }
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    /// Ends the program as the user does; its exit code, -1 when it did not end.
    int Quit() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(20000)) return -1;
        return process_.exitCode();
    }
    void Kill() {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(10000);
    }
    QString Errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
};

}  // namespace

class PreviewFolderTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void aPrivateFolderGoesWithEverythingInIt() {
        SharedFolder shared;
        QString path;
        {
            PreviewFolder folder(shared.Path());
            QVERIFY(folder.IsValid());
            path = folder.Path();
            QCOMPARE(QFileInfo(path).path(), shared.Path());
            QVERIFY(QFileInfo(path).fileName().startsWith("tidemark-preview-"));
            QCOMPARE(StatOf(path).st_mode & 07777, mode_t{0700});
            QFile(path + "/Vellpreview.htm").open(QIODevice::WriteOnly);
            QFile(path + "/tidemark.css").open(QIODevice::WriteOnly);
        }
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(Entries(shared.Path()).isEmpty());
    }

    void onlyThisUsersLeftoversAreRemoved() {
        SharedFolder shared;
        const QString base = shared.Path();
        PreviewFolder running(base);  // a program still running: kept
        // A killed program's folder: its lock file is there, nobody holds it.
        QDir(base).mkdir("tidemark-preview-Killed");
        QFile(base + "/tidemark-preview-Killed/.lock").open(QIODevice::WriteOnly);
        QFile(base + "/tidemark-preview-Killed/Vellpreview.htm").open(QIODevice::WriteOnly);
        // A link in it is removed, what it points to is not.
        const QString outside = base + "/outside.txt";
        QFile(outside).open(QIODevice::WriteOnly);
        QFile::link(outside, base + "/tidemark-preview-Killed/link");
        // Not ours to remove: a link named like a folder, a file, another name, a folder being made.
        QDir(base).mkdir("elsewhere");
        QFile::link(base + "/elsewhere", base + "/tidemark-preview-Linked");
        QFile(base + "/tidemark-preview-AFile1").open(QIODevice::WriteOnly);
        QDir(base).mkdir("tidemark-preview-TooLongName");
        QFile(base + "/tidemark-preview-TooLongName/.lock").open(QIODevice::WriteOnly);
        QDir(base).mkdir("tidemark-preview-NoLock");  // made a moment ago, its lock not yet there
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {  // another user's left-over
            QDir(base).mkdir("tidemark-preview-Others");
            QFile(base + "/tidemark-preview-Others/.lock").open(QIODevice::WriteOnly);
            ::chown(QFile::encodeName(base + "/tidemark-preview-Others").constData(), kNobody, kNobody);
        }

        QCOMPARE(RemoveLeftoverPreviewFolders(base), 1);
        QStringList expected{"elsewhere",          "outside.txt",           "tidemark-preview-AFile1",
                             "tidemark-preview-Linked", "tidemark-preview-NoLock", "tidemark-preview-TooLongName",
                             QFileInfo(running.Path()).fileName()};
        if (asRoot) expected << "tidemark-preview-Others";
        expected.sort();
        QCOMPARE(Entries(base), expected);
    }

    void twoUsersPreviewAtOnceAndLeaveNothingBehind() {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
            QSKIP("needs root and setpriv to start the second user's program");
        SharedFolder shared;
        SharedFolder configs;  // each user's settings, out of the shared temporary folder
        Instance mine(shared.Path(), configs.Path() + "/root", std::nullopt);
        Instance theirs(shared.Path(), configs.Path() + "/nobody", kNobody);
        const QString myPreview = mine.PreviewFile();
        const QString theirPreview = theirs.PreviewFile();
        QVERIFY2(!theirPreview.isEmpty(), qPrintable(theirs.Errors()));
        QVERIFY(myPreview != theirPreview);
        for (const auto& [preview, owner] : {std::pair{myPreview, uid_t{0}}, std::pair{theirPreview, kNobody}}) {
            const QString folder = QFileInfo(preview).path();
            QCOMPARE(QFileInfo(folder).path(), shared.Path());
            QCOMPARE(StatOf(folder).st_uid, owner);
            QCOMPARE(StatOf(folder).st_mode & 07777, mode_t{0700});
            QCOMPARE(StatOf(preview).st_uid, owner);                   // written, ...
            QCOMPARE(StatOf(folder + "/tidemark.css").st_uid, owner);  // ... its style sheet beside it
        }
        QCOMPARE(mine.Quit(), 0);
        QCOMPARE(theirs.Quit(), 0);
        // No message (the program without a window system writes them as "caption: text"): every
        // preview was written.
        for (const QString& errors : {mine.Errors(), theirs.Errors()})
            QVERIFY2(!errors.contains("Error") && !errors.contains("Tidemark"), qPrintable(errors));
        QCOMPARE(LeftByTheProgram(shared.Path()), QStringList());
    }

    void aKilledProgramsFolderGoesAtTheNextStart() {
        SharedFolder shared;
        QTemporaryDir config;
        QString killedFolder;
        {
            Instance killed(shared.Path(), config.path(), std::nullopt);
            killedFolder = QFileInfo(killed.PreviewFile()).path();
            killed.Kill();
        }
        QVERIFY(QFileInfo::exists(killedFolder + "/Vellpreview.htm"));
        Instance next(shared.Path(), config.path(), std::nullopt);
        const QString nextFolder = QFileInfo(next.PreviewFile()).path();
        QVERIFY(!QFileInfo::exists(killedFolder));
        QCOMPARE(LeftByTheProgram(shared.Path()), QStringList{QFileInfo(nextFolder).fileName()});
        QCOMPARE(next.Quit(), 0);
        QCOMPARE(LeftByTheProgram(shared.Path()), QStringList());
    }
};

QTEST_MAIN(PreviewFolderTest)
#include "PreviewFolderTest.moc"
