// The publishing dialog's page format choices: refused values, storage in the "Options" section,
// restoring at load, and the live preview in the chosen format.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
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

// Dialogs built with this get only the core services' calendar factory, not the logging fake that
// Harness hands to its main window.
vell::CalendarFactory CoreCalendars() { return vell::CoreBuilderServices().createCalendar; }

// A main window over the fake builder services, already past Form_Load, whose preview browser is
// kept so a test can count its navigations.
struct Harness {
    // Declared before main, so it is destroyed after the window that was built with it.
    test::CalendarLog log;
    // Stays null until the window calls the browser factory below; the window creates it with its
    // own widget as parent.
    test::RecordingBrowser* browser = nullptr;
    std::unique_ptr<frmMain> main;

    Harness() {
        // The factory captures this, so a Harness has to stay where it was built for as long as
        // the window may call it.
        MainServices services{test::FakeBuilderServices(log), [this](QWidget* parent) {
                                  browser = new test::RecordingBrowser(parent);
                                  return static_cast<PreviewBrowser*>(browser);
                              }};
        main = std::make_unique<frmMain>(std::move(services));
        // Form_Load reads the stored choices, so a Harness built after SavePublishingChoices
        // starts with them, as choicesAreStoredAndRestoredAtLoad checks.
        main->Form_Load();
    }
};

}  // namespace

class PublishingDialogTest : public test::WindowTestCase {
    Q_OBJECT

private slots:
    // Each case picks item 1 (HTML5, as the stored-choices test shows) with a bad locale or a
    // missing style sheet; accept() must leave the dialog Rejected, show the reason in the label
    // of the field at fault and store nothing.
    void refusedChoicesKeepTheDialogOpenAndSayWhy() {
        const struct {
            const char* locale;
            QString styleSheet;
            const char* shown;
            vell::PublishingField field;
        } cases[] = {
            {"!!", "", "Not a language tag (try en-US or de-DE): !!", vell::PublishingField::Locale},
            {"english", "", "Unknown language (try en-US or de-DE): english", vell::PublishingField::Locale},
            {"de-DE", temp_.path() + "/missing.css", "No such style sheet file: ", vell::PublishingField::StyleSheet},
        };
        for (const auto& c : cases) {
            // A fresh dialog for each case, so no label shown by an earlier refusal is left over.
            frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
            dialog.cboPageFormat->setCurrentIndex(1);
            dialog.txtLocale->setText(c.locale);
            dialog.txtStyleSheet->setText(c.styleSheet);
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            const QLabel& problem = *dialog.ProblemLabel(c.field);
            QVERIFY2(problem.text().startsWith(c.shown), qPrintable(problem.text()));
            // Even the format chosen at index 1 is not kept: a refusal leaves pageFormat equal to
            // a default PageFormatSettings.
            QCOMPARE(dialog.settings.pageFormat, PageFormatSettings{});
        }
    }

    // Alt + a caption's letter moves to its field; no caption shows its ampersand.
    void everyCaptionHasAWorkingAccelerator() {
        // The feed is ticked and HTML5 chosen so that every field in the key table is enabled,
        // since a disabled widget cannot take the focus.
        frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
        dialog.chkWriteFeed->setChecked(true);
        dialog.cboPageFormat->setCurrentIndex(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.chkWriteFeed);  // the first field, not OK
        const std::pair<char, QWidget*> keys[] = {{'z', dialog.txtTimeZone},   {'o', dialog.cboPageFormat},
                                                  {'l', dialog.txtLocale},     {'d', dialog.cboFirstDay},
                                                  {'t', dialog.txtSiteTitle},  {'s', dialog.txtStyleSheet}};
        for (const auto& [key, field] : keys) {
            QTest::keyClick(&dialog, key, Qt::AltModifier);
            QVERIFY2(field->hasFocus(), qPrintable(field->objectName()));
        }
        // Any caption that still shows an ampersand must have a buddy, or its accelerator would
        // have no field to move to.
        for (const QLabel* caption : dialog.findChildren<QLabel*>())
            if (caption->text().contains('&')) QVERIFY2(caption->buddy(), qPrintable(caption->text()));
        // The style sheet field must be at least as wide as forty 'x' characters in the dialog's
        // font.
        QVERIFY(dialog.txtStyleSheet->width() >= dialog.fontMetrics().horizontalAdvance(QString(40, 'x')));
    }

    // Each row of the format table, with the feed off and on, opens the fields its pages or the feed use.
    void fieldsAreEnabledWhereTheFormatsRowOrTheFeedUsesThem() {
        // The expectations come from kPageFormatTraits, so each row added to that table is checked
        // here without changing the test.
        for (const vell::PageFormatTraits& row : vell::kPageFormatTraits) {
            for (const bool feed : {false, true}) {
                // Names the case in failure messages, for example the format's word followed by "
                // with the feed".
                const QByteArray what = QByteArray(vell::WordOf(row.format).data()) + (feed ? " with the feed" : "");
                frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
                dialog.cboPageFormat->setCurrentIndex(dialog.cboPageFormat->findData(int(row.format)));
                dialog.chkWriteFeed->setChecked(feed);
                // The time zone is open when the feed is on or the format offers a feed, and the
                // site title when the format is titled or the feed is on; the other fields follow
                // a single trait.
                const std::pair<QWidget*, bool> fields[] = {
                    {dialog.txtTimeZone, feed || row.offersFeed},    {dialog.txtLocale, row.localised},
                    {dialog.cboFirstDay, row.localised},             {dialog.txtSiteTitle, row.titled || feed},
                    {dialog.txtStyleSheet, row.writesStyleSheet},    {dialog.cmdBrowseStyleSheet, row.writesStyleSheet},
                    {dialog.spnUpcomingDays, row.writesStartPage},
                };
                for (const auto& [field, enabled] : fields)
                    QVERIFY2(field->isEnabled() == enabled, qPrintable(what + ": " + field->objectName().toLatin1()));
            }
        }
    }

    // A refused value is never stored, whether its field applies now or not: the refusal is shown
    // under the field, which opens to be mended.
    void everyTypedValueIsCheckedWhetherItsFieldAppliesOrNot() {
        const struct {
            // A pointer to a member lets one loop reach the same line edit in each fresh dialog.
            QLineEdit* frmPublishing::*edit;
            const char* value;
            vell::PublishingField field;
        } cases[] = {
            {&frmPublishing::txtTimeZone, "Atlantis/Capital", vell::PublishingField::TimeZone},
            {&frmPublishing::txtLocale, "!!", vell::PublishingField::Locale},
            {&frmPublishing::txtStyleSheet, "/no/such/sheet.css", vell::PublishingField::StyleSheet},
        };
        for (const auto& c : cases) {
            frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());  // classic, no feed
            QLineEdit* edit = dialog.*c.edit;
            // With the defaults these fields are disabled, so the check is shown to run on fields
            // that do not apply now.
            QVERIFY(!edit->isEnabled());
            edit->setText(c.value);
            dialog.accept();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QVERIFY(!dialog.ProblemLabel(c.field)->isHidden());
            QVERIFY2(dialog.ProblemLabel(c.field)->text().contains(c.value), c.value);
            // The refused field is enabled so the value can be mended there.
            QVERIFY2(edit->isEnabled(), c.value);
            // Neither the zone nor any page format choice is stored after a refusal.
            QCOMPARE(dialog.settings.msTimeZone, std::string());
            QCOMPARE(dialog.settings.pageFormat, PageFormatSettings{});
        }
        // The locale is valid here, so the refusal being checked is the site URL's, and its label
        // must quote the value.
        frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
        dialog.chkWriteFeed->setChecked(true);
        dialog.cboPageFormat->setCurrentIndex(1);
        dialog.txtLocale->setText("en-US");
        dialog.txtSiteUrl->setText("javascript:alert(1)");  // the pages would link it
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.ProblemLabel(vell::PublishingField::SiteUrl)->text().contains("javascript:alert(1)"));
    }

    // Feed on, an unknown zone, HTML5, feed off, OK: the zone is refused under its field, which stays
    // open (the html5 pages give their events in it) and gets the focus; nothing is stored.
    void anUnknownZoneIsRefusedAfterTheFeedIsTurnedOff() {
        frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
        // The dialog is shown and made active so the focus given to the refused field can be
        // checked.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.chkWriteFeed->setChecked(true);
        dialog.txtTimeZone->setText("Mars/Olympus");
        dialog.cboPageFormat->setCurrentIndex(dialog.cboPageFormat->findData(int(PageFormat::Html5)));
        dialog.chkWriteFeed->setChecked(false);
        QVERIFY(dialog.txtTimeZone->isEnabled());
        // OK is clicked as a user would, so the refusal is reached through the button and not by
        // calling accept().
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // A refusal keeps the dialog open.
        QVERIFY(dialog.isVisible());
        const QLabel& problem = *dialog.ProblemLabel(vell::PublishingField::TimeZone);
        QVERIFY(problem.isVisible());
        QCOMPARE(problem.text(), QStringLiteral("Unknown time zone: Mars/Olympus"));
        QVERIFY(dialog.txtTimeZone->isVisible() && dialog.txtTimeZone->isEnabled());
        QVERIFY(dialog.txtTimeZone->hasFocus());
        QCOMPARE(dialog.settings.msTimeZone, std::string());

        // Once the zone is mended, the same button accepts and stores it.
        dialog.txtTimeZone->setText("Europe/Berlin");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.settings.msTimeZone, std::string("Europe/Berlin"));
    }

    // A refusal with a long value wraps under its field, inside a dialog that stays on the screen.
    void aLongRefusalWrapsBesideItsFieldAndTakesTheFocusThere() {
        frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
        dialog.cboPageFormat->setCurrentIndex(1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Width taken before the refusal: the long message must wrap instead of widening the
        // dialog.
        const int width = dialog.width();
        // A 300-character folder name makes the refusal far longer than one line of the label.
        dialog.txtStyleSheet->setText(temp_.path() + "/" + QString(300, 'n') + "/missing.css");
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
        const QLabel& problem = *dialog.ProblemLabel(vell::PublishingField::StyleSheet);
        // QTRY_VERIFY keeps processing events until the label becomes visible.
        QTRY_VERIFY(problem.isVisible());
        QVERIFY(problem.text().startsWith("No such style sheet file: "));
        QVERIFY(dialog.txtStyleSheet->hasFocus());
        QCOMPARE(dialog.width(), width);
        QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
        // Beside the field at fault: right under it, in the fields' column.
        const QRect field = dialog.txtStyleSheet->geometry();
        QCOMPARE(problem.geometry().left(), field.left());
        // The label's top lies below the field's bottom and less than 20 pixels from it.
        QVERIFY(problem.geometry().top() >= field.bottom() && problem.geometry().top() - field.bottom() < 20);
        QVERIFY(problem.height() >= problem.heightForWidth(problem.width()));  // every wrapped line in view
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
        // Surrounding spaces are trimmed: the expected locale is "de-DE".
        dialog.txtLocale->setText(" de-DE ");
        // Item 2 is Monday: it is stored as the word "monday" and held as the number 2.
        dialog.cboFirstDay->setCurrentIndex(2);
        dialog.txtSiteTitle->setText("Vereinskalender");
        dialog.txtStyleSheet->setText(css);
        // 30 upcoming days is the default shown.
        QCOMPARE(dialog.spnUpcomingDays->value(), 30);
        dialog.spnUpcomingDays->setValue(14);
        // Spaces are trimmed but the trailing slash is kept.
        dialog.txtSiteUrl->setText(" https://example.org/club/ ");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // accept() alone writes nothing; SavePublishingChoices writes the choices under "Options",
        // where the format is stored as a word.
        SavePublishingChoices(*OpenUserSettings(), dialog.settings);
        QCOMPARE(OpenUserSettings()->value("Options/PageFormat").toString(), QStringLiteral("html5"));
        QCOMPARE(OpenUserSettings()->value("Options/FirstDayOfWeek").toString(), QStringLiteral("monday"));

        // Format, locale, first day, title, style sheet and upcoming days, in PageFormatSettings'
        // field order.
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
        // Stored numbers still read: 1 gives HTML5 and 7 is kept as the first day.
        OpenUserSettings()->setValue("Options/PageFormat", 1);
        OpenUserSettings()->setValue("Options/FirstDayOfWeek", 7);
        vell::RunSettings settings = vell::RunSettings::Defaults();
        LoadPublishingChoices(*OpenUserSettings(), settings);
        QCOMPARE(settings.pageFormat.format, PageFormat::Html5);
        QCOMPARE(settings.pageFormat.firstDayOfWeek, 7);
    }

    // Each item holds the value it stands for, whatever its place in the list.
    void everyComboItemStoresAndShowsItsValue() {
        // For each first-day value, a dialog given it must select the item whose data and text
        // match that value, and accept() must give the same value back.
        for (const auto& row : vell::Vocabulary<vell::FirstDayOfWeek>()) {
            vell::RunSettings chosen = vell::RunSettings::Defaults();
            chosen.pageFormat.firstDayOfWeek = static_cast<int32_t>(row.value);
            frmPublishing shown(nullptr, chosen, CoreCalendars());
            QCOMPARE(shown.cboFirstDay->currentData().toInt(), static_cast<int>(row.value));
            QCOMPARE(shown.cboFirstDay->currentText(), QString::fromLatin1(row.help));
            shown.accept();
            QCOMPARE(shown.settings.pageFormat.firstDayOfWeek, static_cast<int32_t>(row.value));
        }
        // Each format is found by its data, not its place in the list, and accept() must give that
        // format back.
        for (const auto& row : vell::Vocabulary<PageFormat>()) {
            frmPublishing dialog(nullptr, vell::RunSettings::Defaults(), CoreCalendars());
            dialog.cboPageFormat->setCurrentIndex(dialog.cboPageFormat->findData(static_cast<int>(row.value)));
            dialog.accept();
            QCOMPARE(dialog.settings.pageFormat.format, row.value);
        }
    }

    void anEditedStoreWithNumbersOutOfRangeKeepsTheDefaults() {
        // 9 matches no format and "someday" no day, so both choices keep their defaults.
        OpenUserSettings()->setValue("Options/PageFormat", 9);
        OpenUserSettings()->setValue("Options/FirstDayOfWeek", "someday");
        vell::RunSettings settings = vell::RunSettings::Defaults();
        LoadPublishingChoices(*OpenUserSettings(), settings);
        QCOMPARE(settings.pageFormat, PageFormatSettings{});
    }

    void theLivePreviewFollowsTheChosenFormatWithItsStyleSheet() {
        Harness h;
        // Counted after Form_Load, so only previews made because of the dialog are counted.
        const qsizetype before = h.browser->navigations.size();
        // No style sheet is written beside the preview while the pages are classic.
        QVERIFY(!QFile::exists(temp_.path() + "/tidemark.css"));
        // The handler is set before the menu item opens the dialog; it picks HTML5 and accepts.
        test::WhenModal([](QWidget* modal) {
            auto* dialog = qobject_cast<frmPublishing*>(modal);
            dialog->cboPageFormat->setCurrentIndex(1);
            dialog->accept();
        });
        h.main->mnuOptionsPublishing->trigger();
        QCOMPARE(h.main->settings.pageFormat.format, PageFormat::Html5);
        // Exactly one new preview, in the new format.
        QCOMPARE(h.browser->navigations.size(), before + 1);
        QVERIFY(QFile::exists(temp_.path() + "/tidemark.css"));  // beside the preview file

        // Accepting without a change must not make another preview.
        test::WhenModal([](QWidget* modal) { qobject_cast<frmPublishing*>(modal)->accept(); });
        h.main->mnuOptionsPublishing->trigger();  // nothing changed: no new preview
        QCOMPARE(h.browser->navigations.size(), before + 1);
    }
};

QTEST_MAIN(PublishingDialogTest)
#include "PublishingDialogTest.moc"
