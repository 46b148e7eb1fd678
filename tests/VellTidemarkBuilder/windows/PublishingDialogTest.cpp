// The publishing dialog's page format choices: refused values, storage in the "Options" section,
// restoring at load, and the live preview in the chosen format.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QtTest>

#include "TestSupport.h"
#include "VellTidemarkBuilder/windows/MainModule.h"
#include "VellTidemarkBuilder/windows/PublishingChoices.h"
#include "VellTidemarkBuilder/windows/WindowGeometry.h"
#include "VellTidemarkBuilder/windows/frmPublishing.h"

using namespace vell::windows;
namespace test = vell::test;
using vell::PageFormat;
using vell::PageFormatSettings;

namespace {

vell::CalendarFactory CoreCalendars() { return vell::CoreBuilderServices().createCalendar; }

struct Harness {
    test::CalendarLog log;
    test::RecordingBrowser* browser = nullptr;
    std::unique_ptr<frmMain> main;

    Harness() {
        MainServices services{test::FakeBuilderServices(log), [this](QWidget* parent) {
                                  browser = new test::RecordingBrowser(parent);
                                  return static_cast<PreviewBrowser*>(browser);
                              }};
        main = std::make_unique<frmMain>(std::move(services));
        main->Form_Load();
    }
};

}  // namespace

class PublishingDialogTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    void refusedChoicesKeepTheDialogOpenAndSayWhy() {
        const struct {
            const char* locale;
            QString styleSheet;
            const char* shown;
        } cases[] = {
            {"!!", "", "Not a language tag (try en-US or de-DE): !!"},
            {"de-DE", temp_.path() + "/missing.css", "No such style sheet file: "},
        };
        for (const auto& c : cases) {
            frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
            dialog.cboPageFormat->setCurrentIndex(1);
            dialog.txtLocale->setText(c.locale);
            dialog.txtStyleSheet->setText(c.styleSheet);
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY2(dialog.lblProblem->text().startsWith(c.shown), qPrintable(dialog.lblProblem->text()));
            QCOMPARE(dialog.settings.pageFormat, PageFormatSettings{});
        }
    }

    void choicesAreStoredAndRestoredAtLoad() {
        {
            Harness h;
            QCOMPARE(h.main->settings.pageFormat, PageFormatSettings{});  // nothing stored: classic pages
        }
        const QString css = temp_.path() + "/own.css";
        QFile file(css);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
        QCOMPARE(dialog.cboPageFormat->currentText(), QStringLiteral("Classic"));
        QCOMPARE(dialog.cboFirstDay->currentText(), QStringLiteral("The locale's"));
        dialog.cboPageFormat->setCurrentIndex(1);
        dialog.txtLocale->setText(" de-DE ");
        dialog.cboFirstDay->setCurrentIndex(2);
        dialog.txtSiteTitle->setText("Vereinskalender");
        dialog.txtStyleSheet->setText(css);
        QCOMPARE(dialog.spnUpcomingDays->value(), 30);
        dialog.spnUpcomingDays->setValue(14);
        dialog.txtSiteUrl->setText(" https://example.org/club/ ");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        SavePublishingChoices(*OpenUserSettings(), dialog.settings);
        QCOMPARE(OpenUserSettings()->value("Options/PageFormat").toString(), QStringLiteral("html5"));
        QCOMPARE(OpenUserSettings()->value("Options/FirstDayOfWeek").toString(), QStringLiteral("monday"));

        const PageFormatSettings expected{PageFormat::Html5, "de-DE", 2, "Vereinskalender", css.toStdString(), 14};
        Harness h;
        QCOMPARE(h.main->settings.pageFormat, expected);
        QVERIFY(h.main->settings.siteUrl == "https://example.org/club/");
        frmPublishing reopened(nullptr, h.main->settings, CoreCalendars());  // shows what is stored
        QCOMPARE(reopened.cboPageFormat->currentText(), QStringLiteral("HTML5"));
        QCOMPARE(reopened.cboFirstDay->currentText(), QStringLiteral("Monday"));
        QCOMPARE(reopened.txtStyleSheet->text(), css);
        QCOMPARE(reopened.spnUpcomingDays->value(), 14);
        QCOMPARE(reopened.txtSiteUrl->text(), QStringLiteral("https://example.org/club/"));
    }

    void numbersStoredByEarlierVersionsStillRead() {
        OpenUserSettings()->setValue("Options/PageFormat", 1);
        OpenUserSettings()->setValue("Options/FirstDayOfWeek", 7);
        vell::RunSettings settings = vell::RunSettings::Defaults();
        LoadPublishingChoices(*OpenUserSettings(), settings);
        QCOMPARE(settings.pageFormat.format, PageFormat::Html5);
        QCOMPARE(settings.pageFormat.firstDayOfWeek, 7);
    }

    // Each item holds the value it stands for, whatever its place in the list.
    void everyComboItemStoresAndShowsItsValue() {
        for (const auto& row : vell::Vocabulary<vell::FirstDayOfWeek>()) {
            vell::RunSettings chosen = vell::RunSettings::Defaults();
            chosen.pageFormat.firstDayOfWeek = static_cast<int32_t>(row.value);
            frmPublishing shown(nullptr, chosen, CoreCalendars());
            QCOMPARE(shown.cboFirstDay->currentData().toInt(), static_cast<int>(row.value));
            QCOMPARE(shown.cboFirstDay->currentText(), QString::fromLatin1(row.help));
            shown.accept();
            QCOMPARE(shown.settings.pageFormat.firstDayOfWeek, static_cast<int32_t>(row.value));
        }
        for (const auto& row : vell::Vocabulary<PageFormat>()) {
            frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
            dialog.cboPageFormat->setCurrentIndex(dialog.cboPageFormat->findData(static_cast<int>(row.value)));
            dialog.accept();
            QCOMPARE(dialog.settings.pageFormat.format, row.value);
        }
    }

    void anEditedStoreWithNumbersOutOfRangeKeepsTheDefaults() {
        OpenUserSettings()->setValue("Options/PageFormat", 9);
        OpenUserSettings()->setValue("Options/FirstDayOfWeek", "someday");
        vell::RunSettings settings = vell::RunSettings::Defaults();
        LoadPublishingChoices(*OpenUserSettings(), settings);
        QCOMPARE(settings.pageFormat, PageFormatSettings{});
    }

    void theLivePreviewFollowsTheChosenFormatWithItsStyleSheet() {
        Harness h;
        const qsizetype before = h.browser->navigations.size();
        QVERIFY(!QFile::exists(temp_.path() + "/tidemark.css"));
        test::WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPublishing*>(modal);
            dialog->cboPageFormat->setCurrentIndex(1);
            dialog->accept();
        });
        h.main->mnuOptionsPublishing->trigger();
        QCOMPARE(h.main->settings.pageFormat.format, PageFormat::Html5);
        QCOMPARE(h.browser->navigations.size(), before + 1);
        QVERIFY(QFile::exists(temp_.path() + "/tidemark.css"));  // beside the preview file

        test::WhenModal([](QWidget* modal) { qobject_cast<frmPublishing*>(modal)->accept(); });
        h.main->mnuOptionsPublishing->trigger();  // nothing changed: no new preview
        QCOMPARE(h.browser->navigations.size(), before + 1);
    }
};

QTEST_MAIN(PublishingDialogTest)
#include "PublishingDialogTest.moc"
