#!/usr/bin/env node
// check-start-page.mjs TIDEMARK: the start page of an html5 site as visitors get it on the day of
// the run and on later days. Generates a site whose items lie 1, 3 and 10 days after today, checks
// its pages like check-site.mjs (Nu, axe, width, links), then sets the browser's clock to later
// days: the passed days are gone, "Today" points at the next day with items, and a day page's
// Today link arrives there through the start page. Without scripts the page shows the run's day.
// An item's "Add to calendar" link downloads its one event.
// One browser start for everything. Exit status: 0 clean, 1 faults found (listed).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from './lib/browser.mjs';
import { finding, formatFindings } from './lib/findings.mjs';
import { checkSiteLinks } from './lib/link-targets.mjs';
import { checkMarkup } from './lib/nu-checker.mjs';
import { viewPages } from './lib/page-views.mjs';
import { listPages, listStyleSheets } from './lib/site-pages.mjs';

const DAY = 24 * 60 * 60 * 1000;
const tidemark = process.argv[2];
// The run and the browser agree on the day: both read the clock in UTC.
const today = new Date(Date.UTC(new Date().getUTCFullYear(), new Date().getUTCMonth(), new Date().getUTCDate(), 12));
const later = (days) => new Date(today.getTime() + days * DAY);
const digits = (d) => d.toISOString().slice(0, 10).replaceAll('-', '');
const usDate = (d) => `${d.getUTCMonth() + 1}/${d.getUTCDate()}/${d.getUTCFullYear()}`;

const site = mkdtempSync(join(tmpdir(), 'tidemark-start-'));
const findings = [];
const expect = (condition, message, details = []) => {
    if (!condition) findings.push(finding('script', 'index.html', message, details));
};

try {
    writeFileSync(
        join(site, 'schedule.csv'),
        [1, 3, 10].map((n) => `${usDate(later(n))},09:00,10:00,Item on day ${n}\n`).join(''),
    );
    execFileSync(tidemark, ['generate', join(site, 'schedule.csv'), '--output', join(site, 'out'), '--format', 'html5',
        '--ics', '--quiet'], { env: { ...process.env, TZ: 'UTC' } });
    const out = join(site, 'out');
    const pages = listPages(out);
    const markup = checkMarkup(pages.map((p) => join(out, p)), listStyleSheets(out).map((s) => join(out, s)));
    const browser = await launchBrowser();
    try {
        const views = await viewPages(browser, out, pages);
        findings.push(...views.findings, ...checkSiteLinks(out, pages));
        const startUrl = pathToFileURL(join(out, 'index.html')).href;

        // Reads the start page (or follows a day page's Today link) with the clock at that moment.
        const visit = async (moment, { script = true, viaDayPage = null } = {}) => {
            const context = await browser.newContext({ javaScriptEnabled: script, timezoneId: 'UTC' });
            const page = await context.newPage();
            if (moment) await page.clock.setFixedTime(moment);
            if (viaDayPage) {
                await page.goto(pathToFileURL(join(out, `${digits(later(1))}.htm`)).href);
                await page.click('a[href$="index.html#today"]');
                await page.waitForURL((url) => url.href.endsWith(viaDayPage), { timeout: 10000 }).catch(() => {});
                const arrived = page.url();
                await context.close();
                return { arrived };
            }
            await page.goto(startUrl);
            const days = await page.$$eval('[data-day]', (list) => list.map((e) => e.getAttribute('data-day')));
            const today = await page.$$eval('#today-link', (list) => list.map((e) => e.getAttribute('href')));
            const noneShown = await page.$eval('#no-coming-events', (e) => !e.hidden);
            await context.close();
            return { days, today: today[0], noneShown };
        };

        const all = [1, 3, 10].map((n) => digits(later(n)));
        let seen = await visit(null);
        expect(JSON.stringify(seen.days) === JSON.stringify(all) && seen.today === `${all[0]}.htm` && !seen.noneShown,
            'on the run\'s day every coming day is listed and Today is the first', [JSON.stringify(seen)]);
        seen = await visit(later(4));
        expect(JSON.stringify(seen.days) === JSON.stringify([all[2]]) && seen.today === `${all[2]}.htm`,
            'four days later the passed days are gone and Today is the next day with items', [JSON.stringify(seen)]);
        seen = await visit(later(3));
        expect(seen.today === `${all[1]}.htm`, 'on a day with items Today is that day', [JSON.stringify(seen)]);
        seen = await visit(later(11));
        expect(seen.days.length === 0 && seen.today === undefined && seen.noneShown,
            'after the last day nothing is listed, "No coming events" shows and there is no Today link',
            [JSON.stringify(seen)]);
        seen = await visit(later(4), { script: false });
        expect(JSON.stringify(seen.days) === JSON.stringify(all) && seen.today === `${all[0]}.htm`,
            'without scripts the page reads as of the run\'s day', [JSON.stringify(seen)]);
        const { arrived } = await visit(later(4), { viaDayPage: `/${all[2]}.htm` });
        expect(arrived.endsWith(`/${all[2]}.htm`), 'a day page\'s Today link arrives at the next day with items',
            [arrived]);

        // "Add to calendar" downloads the one event under the page's name, as a visitor gets it.
        const context = await browser.newContext({ acceptDownloads: true });
        const page = await context.newPage();
        await page.goto(pathToFileURL(join(out, `${all[1]}.htm`)).href);
        const [download] = await Promise.all([page.waitForEvent('download'), page.click('a.add-event')]);
        const chunks = [];
        for await (const chunk of await download.createReadStream()) chunks.push(chunk);
        const event = Buffer.concat(chunks).toString('utf8');
        await context.close();
        expect(download.suggestedFilename() === `${all[1]}-1.ics`, 'the event downloads under the page\'s name',
            [download.suggestedFilename()]);
        expect(event.startsWith('BEGIN:VCALENDAR\r\n') && (event.match(/BEGIN:VEVENT/g) || []).length === 1 &&
            event.includes('\r\nSUMMARY:Item on day 3\r\n') && event.includes(`\r\nDTSTART:${all[1]}T090000\r\n`) &&
            event.includes(`\r\nDTEND:${all[1]}T100000\r\n`), 'the download is that one event with its times',
            [JSON.stringify(event)]);
    } finally {
        await browser.close();
    }
    findings.push(...(await markup));
} finally {
    rmSync(site, { recursive: true, force: true });
}

if (findings.length > 0) {
    console.log(formatFindings(findings));
    process.exit(1);
}
console.log('start page: clean on the day of the run and on later days');
