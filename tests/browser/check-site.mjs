#!/usr/bin/env node
// check-site.mjs SITE_DIR... [--sample N]: checks generated sites as visitors get them, all in one
// browser and one run of the Nu HTML Checker.
// Opens each page (all of a small site; N spread over a big one, first and last included) in
// chromium and fails on any WCAG 2.1 A/AA violation that axe-core reports, on a page wider than
// a 390 or 320 px phone, on a layout that does not follow the page's direction, on a link or
// resource that names no written file (read from every page, sampled or not), and on any error of the Nu HTML Checker in those pages or
// the site's style sheets.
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
    const args = { sample: DEFAULT_SAMPLE, siteDirs: [] };
    for (let i = 0; i < argv.length; i++) {
        if (argv[i] === '--sample') args.sample = Number(argv[++i]);
        else args.siteDirs.push(resolve(argv[i]));
    }
    if (args.siteDirs.length === 0 || !Number.isInteger(args.sample) || args.sample < 2) return null;
    return args;
}

function isFolder(path) {
    return existsSync(path) && statSync(path).isDirectory();
}

// The pages of each site that are opened (all of a small site, a sample of a big one).
function sitePages(siteDir, sample) {
    const allPages = listPages(siteDir);
    return { siteDir, allPages, total: allPages.length, pages: samplePages(allPages, sample) };
}

async function viewSite(browser, { siteDir, allPages, pages }) {
    if (pages.length === 0) return [finding('link', siteDir, 'the folder holds no pages')];
    const { findings, references } = await viewPages(browser, siteDir, pages);
    for (const [name, refs] of references) findings.push(...checkLinks(siteDir, name, join(siteDir, name), refs));
    // The pages not opened are still read for their links.
    const sampled = new Set(pages);
    findings.push(...checkSiteLinks(siteDir, allPages.filter((name) => !sampled.has(name))));
    return findings;
}

async function checkSites(siteDirs, sample) {
    const sites = siteDirs.map((siteDir) => sitePages(siteDir, sample));
    const inSite = (siteDir, names) => names.map((name) => join(siteDir, name));
    const markup = checkMarkup(
        sites.flatMap(({ siteDir, pages }) => inSite(siteDir, pages)),
        sites.flatMap(({ siteDir }) => inSite(siteDir, listStyleSheets(siteDir))),
    );
    const findings = [];
    const browser = await launchBrowser();
    try {
        for (const site of sites) findings.push(...(await viewSite(browser, site)));
    } finally {
        await browser.close();
    }
    findings.push(...(await markup));
    return { sites, findings };
}

const args = parseArguments(process.argv.slice(2));
if (!args || !args.siteDirs.every(isFolder)) {
    console.error('usage: check-site.mjs SITE_DIR... [--sample N]   (SITE_DIR: a folder of generated pages; N >= 2)');
    process.exit(2);
}
const { sites, findings } = await checkSites(args.siteDirs, args.sample);
const checked = sites.reduce((sum, site) => sum + site.pages.length, 0);
if (findings.length > 0) {
    console.log(formatFindings(findings));
    console.log(`${findings.length} fault(s) on ${checked} checked page(s) of ${args.siteDirs.join(', ')}`);
    process.exit(1);
}
for (const { siteDir, pages, total } of sites) console.log(`${pages.length} of ${total} page(s) of ${siteDir} checked: no faults`);
