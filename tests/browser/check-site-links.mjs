#!/usr/bin/env node
// check-site-links.mjs SITE_DIR: every href and src of every page of the site names a file the run
// wrote (no browser: the files are read as written). Exit status: 0 clean, 1 faults found (listed).
import { resolve } from 'node:path';
import { formatFindings } from './lib/findings.mjs';
import { checkSiteLinks } from './lib/link-targets.mjs';
import { listPages } from './lib/site-pages.mjs';

const siteDir = resolve(process.argv[2] ?? '.');
const pages = listPages(siteDir);
const findings = pages.length ? checkSiteLinks(siteDir, pages) : [{ check: 'link', page: '(site)', message: 'no pages', details: [] }];
if (findings.length > 0) {
    console.log(formatFindings(findings));
    process.exit(1);
}
console.log(`${pages.length} page(s) of ${siteDir}: every link names a written file`);
