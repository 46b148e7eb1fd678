// The checker itself: it passes a clean hand-written page and catches each kind of fault in a
// small bad page, and a big site's sample keeps its first and last page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { samplePages } from './lib/site-pages.mjs';

const here = (path) => fileURLToPath(new URL(path, import.meta.url));

function checkSite(...fixtures) {
    const sites = fixtures.map((fixture) => here(`fixtures/${fixture}`));
    const run = spawnSync(process.execPath, [here('check-site.mjs'), ...sites], { encoding: 'utf8' });
    return { status: run.status, output: run.stdout + run.stderr };
}

// Given twice, as sites checked together in one browser start are each reported.
test('a clean html5 site passes', () => {
    const { status, output } = checkSite('good-site', 'good-site');
    assert.equal(status, 0, output);
    assert.equal(output.match(/3 of 3 page\(s\) .* no faults/g)?.length, 2, output);
});

test('a faulty page fails, with each fault named', () => {
    const { status, output } = checkSite('bad-site');
    assert.equal(status, 1, output);
    const expected = [
        /index\.htm: accessibility: html-has-lang /,
        /index\.htm: accessibility: link-name .*\[desktop 1280 px, light; phone 390 px, dark\]/,
        /index\.htm: accessibility: color-contrast .*\[phone 390 px, dark\]$/m,
        /index\.htm: width: document is \d+ px wide in phone 390 px/,
        /index\.htm: width: document is \d+ px wide in phone 320 px/,
        /^ {4}<table> reaches \d+ px$/m,
        /index\.htm: link: <a href="20240402\.htm"> names no written file/,
        /index\.htm: markup: line 14, column \d+: Element “div” not allowed as child of element “ul”/,
        /broken\.css: markup: line 1, column \d+: CSS: “color”: “#12” is not a valid color/,
        /mirror\.htm: layout: the times column is not on the right of a right-to-left page .* in desktop 1280 px/,
        /mirror\.htm: layout: the weekday head "יום ראשון" takes 2 lines in phone 320 px/,
    ];
    for (const line of expected) assert.match(output, line);
    assert.doesNotMatch(output, /mirror\.htm: layout: the weekday head "ב׳"/);
});

test('a big site is sampled evenly, first and last page included', () => {
    const pages = Array.from({ length: 1000 }, (_, i) => `p${String(i).padStart(4, '0')}.htm`);
    const cases = [
        { pages: pages.slice(0, 5), limit: 40, expected: pages.slice(0, 5) },
        { pages: pages.slice(0, 40), limit: 40, expected: pages.slice(0, 40) },
        { pages, limit: 3, expected: ['p0000.htm', 'p0500.htm', 'p0999.htm'] },
    ];
    for (const c of cases) assert.deepEqual(samplePages(c.pages, c.limit), c.expected);
    const sample = samplePages(pages, 40);
    assert.equal(sample.length, 40);
    assert.equal(new Set(sample).size, 40);
});
