// Which pages of a site folder are opened: every page of a small site; of a big one an even
// spread that always includes the first and the last, so long ranges stay quick to check.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

const PAGE_NAME = /\.html?$/i;
const STYLE_SHEET_NAME = /\.css$/i;

function filesNamed(siteDir, pattern) {
    return readdirSync(siteDir)
        .filter((name) => pattern.test(name) && statSync(join(siteDir, name)).isFile())
        .sort();
}

export function listPages(siteDir) {
    return filesNamed(siteDir, PAGE_NAME);
}

export function listStyleSheets(siteDir) {
    return filesNamed(siteDir, STYLE_SHEET_NAME);
}

// Start pages (PREFIXindex.html) are always among the sample: every visitor opens one.
const START_PAGE = /index\.html$/;

export function samplePages(pages, limit) {
    if (pages.length <= limit) return pages;
    if (limit < 2) return pages.slice(0, Math.max(limit, 0));
    const step = (pages.length - 1) / (limit - 1);
    const picked = new Set();
    for (let i = 0; i < limit; i++) picked.add(Math.round(i * step));
    pages.forEach((name, index) => START_PAGE.test(name) && picked.add(index));
    return [...picked].sort((a, b) => a - b).map((index) => pages[index]);
}
