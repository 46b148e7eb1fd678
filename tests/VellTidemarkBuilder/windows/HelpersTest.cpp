// The windows' helpers: twips, preview path, version text, option rules, geometry store,
// progress bar adapter, system information lookup and date conversion.
#include <QFile>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/AppInfo.h"
#include "VellTidemarkBuilder/windows/DateConvert.h"
#include "VellTidemarkBuilder/windows/OptionMapping.h"
#include "VellTidemarkBuilder/windows/PreviewPath.h"
#include "VellTidemarkBuilder/windows/ProgressBarAdapter.h"
#include "VellTidemarkBuilder/windows/SysInfo.h"
#include "VellTidemarkBuilder/windows/Twips.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "platform/Registry.h"

using namespace vell::windows;
namespace test = vell::test;

// Data-driven checks of the small window helpers. sandbox_ keeps the settings files inside its own
// folder, which the geometry test confirms through the file name.
class HelpersTest : public QObject {
    Q_OBJECT

    test::SettingsSandbox sandbox_;

private slots:
    // Expected pixels are twips × dpi ÷ 1440 as a whole number: 6500 × 96 ÷ 1440 = 433.33 gives
    // 433, 7188 × 120 ÷ 1440 is exactly 599, and 2 × 96 ÷ 1440 = 0.13 gives 0.
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel at 96 dpi") << 15 << 96.0 << 1;
        QTest::newRow("an inch at 96 dpi") << 1440 << 96.0 << 96;
        QTest::newRow("default width") << 6500 << 96.0 << 433;
        QTest::newRow("an inch at 144 dpi") << 1440 << 144.0 << 144;
        QTest::newRow("splash width at 120 dpi") << 7188 << 120.0 << 599;
        QTest::newRow("two twips round to nothing") << 2 << 96.0 << 0;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips, dpi), pixels);
        // Converting the pixel count back to twips and then to pixels again must give the same
        // count at each dpi tested, 0 pixels included.
        QCOMPARE(TwipsToPixels(PixelsToTwips(pixels, dpi), dpi), pixels);
    }

    // In every row the name is Vellpreview.htm. Trailing or doubled separators collapse to one,
    // and an empty temporary folder yields a path at the root.
    void previewFilePath_data() {
        QTest::addColumn<QString>("tempDir");
        QTest::addColumn<QString>("path");
        QTest::newRow("without separator") << "/tmp"
                                           << "/tmp/Vellpreview.htm";
        QTest::newRow("with separator") << "/tmp/"
                                        << "/tmp/Vellpreview.htm";
        QTest::newRow("doubled separator") << "/var/tmp//"
                                           << "/var/tmp/Vellpreview.htm";
        QTest::newRow("root") << "/"
                              << "/Vellpreview.htm";
        QTest::newRow("none reported") << ""
                                       << "/Vellpreview.htm";
        QTest::newRow("blank in name") << "/home/a b/tmp"
                                       << "/home/a b/tmp/Vellpreview.htm";
    }
    void previewFilePath() {
        QFETCH(QString, tempDir);
        QFETCH(QString, path);
        QCOMPARE(PreviewFilePath(tempDir), path);
    }

    // The numbers are joined with dots as given, so 10 and 0 appear unpadded.
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.0.2") << 1 << 0 << 2 << "Tidemark - Version 1.0.2";
        QTest::newRow("no leading zeros") << 2 << 10 << 0 << "Tidemark - Version 2.10.0";
    }
    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, text);
        QCOMPARE(VersionText(major, minor, revision), text);
    }
    // The title equals the application name under which the geometry test below finds the stored
    // settings.
    void programVersionAndTitle() {
        QCOMPARE(ProgramVersionText(), QStringLiteral("Tidemark - Version 1.0.2"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Tidemark - HTML Calendar Builder"));
    }

    // Option values 1, 2 and 3 map to list indexes 0, 1 and 2 and back. Any other value, here 0, 4
    // or -1, opens at index 1 and is stored back as 2. The date range is enabled only at index 2,
    // the items choice at indexes 1 and 2.
    void generateOptions_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("dateRange");
        QTest::addColumn<bool>("withItems");
        QTest::newRow("0 opens as spreadsheet range") << 0 << 1 << 2 << false << true;
        QTest::newRow("1 single day") << 1 << 0 << 1 << false << false;
        QTest::newRow("2 spreadsheet range") << 2 << 1 << 2 << false << true;
        QTest::newRow("3 user range") << 3 << 2 << 3 << true << true;
        QTest::newRow("4 opens as spreadsheet range") << 4 << 1 << 2 << false << true;
        QTest::newRow("-1 opens as spreadsheet range") << -1 << 1 << 2 << false << true;
    }
    void generateOptions() {
        QFETCH(int, option);
        QFETCH(int, index);
        QFETCH(int, stored);
        QFETCH(bool, dateRange);
        QFETCH(bool, withItems);
        QCOMPARE(OptionIndexFor(static_cast<int16_t>(option)), index);
        QCOMPARE(GenerateOptionFor(index), stored);
        QCOMPARE(EnablingFor(index).dateRange, dateRange);
        QCOMPARE(EnablingFor(index).withItems, withItems);
    }

    // Only spaces are removed, and only at both ends; tabs, CR and LF stay. So "  <BR>\r\n  "
    // loses the spaces on each side but keeps its line break.
    void trimSpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("spaces around") << "  cal  "
                                       << "cal";
        QTest::newRow("spaces only") << "     "
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("tabs stay") << "\tcal\t"
                                   << "\tcal\t";
        QTest::newRow("line break kept") << "<BR>\r\n"
                                         << "<BR>\r\n";
        QTest::newRow("spaces after a line break") << "  <BR>\r\n  "
                                                   << "<BR>\r\n";
        QTest::newRow("inner spaces stay") << " a  b "
                                           << "a  b";
    }
    void trimSpaces() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(QString::fromStdString(TrimSpaces(text.toStdString())), trimmed);
    }

    // The settings keep CRLF line ends and the text box plain LF. FromTextBox turns each LF into
    // CRLF, so a round trip gives back the stored text.
    void textBoxLineEnds() {
        const std::string settings = "<HTML>\r\n<BODY>\r\n";
        QCOMPARE(ToTextBox(settings), std::string("<HTML>\n<BODY>\n"));
        QCOMPARE(FromTextBox(ToTextBox(settings)), settings);
        QCOMPARE(FromTextBox("a\nb"), std::string("a\r\nb"));
    }

    // Keys match exactly and case-sensitively; anything else, an empty key included, gives
    // ToolbarCommand::None.
    void toolbarKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("command");
        QTest::newRow("PROP") << "PROP" << int(ToolbarCommand::Properties);
        QTest::newRow("GEN") << "GEN" << int(ToolbarCommand::Generate);
        QTest::newRow("DATE") << "DATE" << int(ToolbarCommand::SelectDate);
        QTest::newRow("lower case") << "prop" << int(ToolbarCommand::None);
        QTest::newRow("longer") << "GENX" << int(ToolbarCommand::None);
        QTest::newRow("empty") << "" << int(ToolbarCommand::None);
    }
    void toolbarKeys() {
        QFETCH(QString, key);
        QFETCH(int, command);
        QCOMPARE(int(CommandForKey(key.toStdString())), command);
    }

    // A missing or non-numeric value, including "12abc" and blank text, falls back to 1000 for
    // left and 6500 for width. Top and height are never written here, so every row expects 1000
    // and 6500 for them.
    void geometryDefaults_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("width");
        QTest::addColumn<float>("expectedLeft");
        QTest::addColumn<float>("expectedWidth");
        QTest::newRow("absent") << QString() << QString() << 1000.0f << 6500.0f;
        QTest::newRow("numbers") << "1500"
                                 << "9000" << 1500.0f << 9000.0f;
        QTest::newRow("fraction") << "1234.5"
                                  << "7000.25" << 1234.5f << 7000.25f;
        QTest::newRow("not numbers") << "left"
                                     << "12abc" << 1000.0f << 6500.0f;
        QTest::newRow("empty text") << ""
                                    << " " << 1000.0f << 6500.0f;
    }
    void geometryDefaults() {
        QFETCH(QString, left);
        QFETCH(QString, width);
        QFETCH(float, expectedLeft);
        QFETCH(float, expectedWidth);
        auto settings = OpenUserSettings();
        // Cleared so values written by an earlier row cannot carry into this one.
        settings->clear();
        // A null QString marks the "absent" row: the key is not written at all, as opposed to
        // being written empty.
        if (!left.isNull()) settings->setValue("Settings/MainLeft", left);
        if (!width.isNull()) settings->setValue("Settings/MainWidth", width);
        const MainGeometry geometry = LoadMainGeometry(*settings);
        QCOMPARE(geometry.left, expectedLeft);
        QCOMPARE(geometry.top, 1000.0f);
        QCOMPARE(geometry.width, expectedWidth);
        QCOMPARE(geometry.height, 6500.0f);
    }
    void geometryIsStoredAsDecimalText() {
        {
            // The inner scope destroys this settings object before the raw read, so its values
            // reach the file first.
            auto settings = OpenUserSettings();
            SaveMainGeometry(*settings, {1500, 2250, 9000.5f, 7005});
        }
        // Opened by hand with INI format, user scope and these organisation and application names,
        // to see the stored text itself rather than what LoadMainGeometry parses.
        QSettings raw(QSettings::IniFormat, QSettings::UserScope, "Tidemark", "Tidemark - HTML Calendar Builder");
        // Whole numbers are written without a decimal part, and fractions with the digits they
        // need: 9000.5f becomes "9000.5".
        QCOMPARE(raw.value("Settings/MainLeft").toString(), QStringLiteral("1500"));
        QCOMPARE(raw.value("Settings/MainTop").toString(), QStringLiteral("2250"));
        QCOMPARE(raw.value("Settings/MainWidth").toString(), QStringLiteral("9000.5"));
        QCOMPARE(raw.value("Settings/MainHeight").toString(), QStringLiteral("7005"));
        QVERIFY(raw.fileName().startsWith(sandbox_.Path()));
        // LoadMainGeometry takes any QSettings, here the raw one, and parses the text back to the
        // same four values.
        QCOMPARE(LoadMainGeometry(raw), (MainGeometry{1500, 2250, 9000.5f, 7005}));
    }

    // The adapter keeps the Max and Value the driver set even when they do not fit together, while
    // the QProgressBar holds its value within its maximum.
    void progressBarKeepsWhatTheDriverSet() {
        QProgressBar bar;
        ProgressBarAdapter progress(bar);
        progress.SetMax(100);
        progress.SetValue(0);
        progress.SetMax(17);
        for (int16_t step = 1; step <= 17; ++step) progress.SetValue(step);
        QCOMPARE(bar.maximum(), 17);
        QCOMPARE(bar.value(), 17);
        progress.SetMax(1);  // the fallback page of a run: Max drops below Value
        QCOMPARE(progress.Max(), int16_t{1});
        QCOMPARE(progress.Value(), int16_t{17});
        QCOMPARE(bar.maximum(), 1);
        QCOMPARE(bar.value(), 1);
        progress.SetMax(0);
        QCOMPARE(bar.value(), 0);
    }

    // Lookup order, highest first: a PATH value under Shared Tools/MSINFO, returned as stored.
    // Then MSINFO32.EXE in the folder named under Shared Tools Location, once that file exists.
    // Then kinfocenter in the given search folders. With none of these, an empty string.
    void sysInfoLookupOrder() {
        QTemporaryDir dir;
        const QString bin = dir.path() + "/bin";
        QDir().mkpath(bin);
        QCOMPARE(LocateSysInfo({bin}), QString());  // nothing anywhere

        QFile tool(bin + "/kinfocenter");
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.close();
        // Made executable for its owner, like an installed program.
        tool.setPermissions(QFileDevice::ExeOwner | QFileDevice::ReadOwner);
        QCOMPARE(LocateSysInfo({bin}), bin + "/kinfocenter");

        const QString msinfoDir = dir.path() + "/msinfo";
        vell::platform::SetRegistryValue("SOFTWARE/Microsoft/Shared Tools Location", "MSINFO", msinfoDir.toStdString());
        QCOMPARE(LocateSysInfo({bin}), bin + "/kinfocenter");  // the named file does not exist
        QDir().mkpath(msinfoDir);
        QFile msinfo(msinfoDir + "/MSINFO32.EXE");
        QVERIFY(msinfo.open(QIODevice::WriteOnly));
        msinfo.close();
        QCOMPARE(LocateSysInfo({bin}), msinfoDir + "/MSINFO32.EXE");

        vell::platform::SetRegistryValue("SOFTWARE/Microsoft/Shared Tools/MSINFO", "PATH", "/opt/sysinfo");
        QCOMPARE(LocateSysInfo({bin}), QStringLiteral("/opt/sysinfo"));
        QString value;
        // GetKeyValue takes backslash-separated key paths and still finds the value written with
        // slashes.
        QVERIFY(GetKeyValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
        QCOMPARE(value, QStringLiteral("/opt/sysinfo"));
        // A missing value name gives false and leaves value empty, although it held "/opt/sysinfo"
        // before.
        QVERIFY(!GetKeyValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "NOPE", value));
        QCOMPARE(value, QString());
        // Removes the whole tree written here so its values do not carry into later tests.
        vell::platform::DeleteRegistryKey("SOFTWARE");
    }

    // A DATE counts days from 30 December 1899, with the time of day as the fraction. ToQDate
    // drops the 0.75, FromQDate gives whole days, and an invalid QDate maps to 0.
    void dateConversion() {
        const vell::DATE afternoon(36234.75);  // 15 March 1999 18:00
        QCOMPARE(ToQDate(afternoon), QDate(1999, 3, 15));
        QCOMPARE(FromQDate(QDate(1999, 3, 15)), vell::DATE(36234));
        QCOMPARE(ToQDate(vell::DATE(0)), QDate(1899, 12, 30));
        QCOMPARE(FromQDate(QDate()), vell::DATE(0));
    }
};

// QTEST_MAIN supplies main(): it creates the application object that widget tests need, then runs
// the private slots.
QTEST_MAIN(HelpersTest)
#include "HelpersTest.moc"
