#!/usr/bin/env node
// check-site.mjs SITE_DIR [--sample N]: checks a generated site as visitors get it.
// Opens each page (all of a small site; N spread over a big one, first and last included) in
// chromium and fails on any WCAG 2.1 A/AA violation that axe-core reports, on a page wider than
// a 390 or 320 px phone, on a link or resource that names no written file (read from every page,
// sampled or not), and on any error of the Nu HTML Checker in those pages or the site's style sheets.
// Exit status: 0 clean, 1 faults found (listed), 2 usage error.
import { existsSync, statSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launchBrowser } from './lib/browser.mjs';
import { finding, formatFindings } from './lib/findings.mjs';
import { checkLinks, checkSiteLinks } from './lib/link-targets.mjs';
import { checkMarkup } from './lib/nu-checker.mjs';
import { viewPages } from './lib/page-views.mjs';
import { listPages, listStyleSheets, samplePages } from './lib/site-pages.mjs';

const DEFAULT_SAMPLE = 40;

function parseArguments(argv) {
    const args = { sample: DEFAULT_SAMPLE };
    for (let i = 0; i < argv.length; i++) {
        if (argv[i] === '--sample') args.sample = Number(argv[++i]);
        else if (!args.siteDir) args.siteDir = resolve(argv[i]);
        else return null;
    }
    if (!args.siteDir || !Number.isInteger(args.sample) || args.sample < 2) return null;
    return args;
}

async function checkSite(siteDir, sample) {
    const allPages = listPages(siteDir);
    if (allPages.length === 0) return { pages: [], findings: [finding('link', '(site)', 'the folder holds no pages')] };
    const pages = samplePages(allPages, sample);
    const inSite = (names) => names.map((name) => join(siteDir, name));
    const markup = checkMarkup(inSite(pages), inSite(listStyleSheets(siteDir)));
    const browser = await launchBrowser();
    try {
        const { findings, references } = await viewPages(browser, siteDir, pages);
        for (const [name, refs] of references) findings.push(...checkLinks(siteDir, name, join(siteDir, name), refs));
        const sampled = new Set(pages);
        findings.push(...checkSiteLinks(siteDir, allPages.filter((name) => !sampled.has(name))));
        findings.push(...(await markup));
        return { pages, total: allPages.length, findings };
    } finally {
        await browser.close();
    }
}

const args = parseArguments(process.argv.slice(2));
if (!args || !existsSync(args.siteDir) || !statSync(args.siteDir).isDirectory()) {
    console.error('usage: check-site.mjs SITE_DIR [--sample N]   (SITE_DIR: a folder of generated pages; N >= 2)');
    process.exit(2);
}
const { pages, total, findings } = await checkSite(args.siteDir, args.sample);
if (findings.length > 0) {
    console.log(formatFindings(findings));
    console.log(`${findings.length} fault(s) on ${pages.length} checked page(s) of ${args.siteDir}`);
    process.exit(1);
}
console.log(`${pages.length} of ${total} page(s) of ${args.siteDir} checked: no faults`);
