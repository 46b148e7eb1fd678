// Every link and resource reference of a page must name a file the run wrote inside the site
// folder; addresses on the web (http, https, mailto, ...) are the visitor's business.
import { existsSync, readFileSync, statSync } from 'node:fs';
import { isAbsolute, join, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { finding } from './findings.mjs';

function describe(reference) {
    return `<${reference.tag} ${reference.attribute}="${reference.value}">`;
}

function isInside(siteDir, path) {
    const rel = relative(siteDir, path);
    return rel !== '' && !rel.startsWith('..') && !isAbsolute(rel);
}

function problemOf(siteDir, pagePath, reference) {
    if (reference.value.trim() === '') return 'is empty';
    let url;
    try {
        url = new URL(reference.value, pathToFileURL(pagePath));
    } catch {
        return 'is not a valid address';
    }
    if (url.protocol !== 'file:') return null;
    if (reference.value.startsWith('#')) return reference.fragmentFound ? null : 'names no element of the page';
    const target = fileURLToPath(url);
    if (!isInside(siteDir, target)) return `points outside the site folder (${target})`;
    if (!existsSync(target) || !statSync(target).isFile()) return `names no written file (${relative(siteDir, target)})`;
    return null;
}

export function checkLinks(siteDir, page, pagePath, references) {
    const findings = [];
    for (const reference of references) {
        const problem = problemOf(siteDir, pagePath, reference);
        if (problem) findings.push(finding('link', page, `${describe(reference)} ${problem}`));
    }
    return findings;
}

// Every href and src of every page, read from the files as written: quick enough for every page
// of a long site, where the browser opens only a sample.
const REFERENCE = /<([a-z]+)\b[^>]*?\s(href|src)="([^"]*)"/g;
const ENTITY = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'" };

export function checkSiteLinks(siteDir, pages) {
    const findings = [];
    for (const name of pages) {
        const pagePath = join(siteDir, name);
        const text = readFileSync(pagePath, 'utf8');
        const references = [...text.matchAll(REFERENCE)].map(([, tag, attribute, raw]) => {
            const value = raw.replace(/&(amp|lt|gt|quot|#39);/g, (e) => ENTITY[e]);
            const fragment = value.startsWith('#') ? decodeURIComponent(value.slice(1)) : null;
            return { tag, attribute, value, fragmentFound: fragment !== null && text.includes(` id="${fragment}"`) };
        });
        findings.push(...checkLinks(siteDir, name, pagePath, references));
    }
    return findings;
}
