// How a visitor's browser shows each page: a desktop window in the light scheme, a phone in the
// dark scheme and the narrowest phone. In each view axe-core looks for WCAG 2.1 A/AA violations,
// the page may not be wider than the window and keeps its layout in its direction (layout.mjs);
// the first view also gathers the references that the link check resolves.
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
import { finding } from './findings.mjs';
import { layoutFindings } from './layout.mjs';

const require = createRequire(import.meta.url);
const AXE_SOURCE = require.resolve('axe-core/axe.min.js');
const WCAG_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'];

export const VIEWS = [
    { name: 'desktop 1280 px, light', width: 1280, height: 900, colorScheme: 'light', axe: true },
    { name: 'phone 390 px, dark', width: 390, height: 844, colorScheme: 'dark', axe: true },
    { name: 'phone 320 px', width: 320, height: 640, colorScheme: 'light', axe: false },
];

async function axeViolations(page) {
    return page.evaluate(async (tags) => {
        const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: tags },
            resultTypes: ['violations'],
        });
        return result.violations.map((v) => ({
            id: v.id,
            impact: v.impact,
            help: v.help,
            nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`),
        }));
    }, WCAG_TAGS);
}

// One finding per page and rule, naming every view it showed in (most show in all of them).
class AccessibilityFindings {
    #byKey = new Map();

    add(pageName, view, violations) {
        for (const v of violations) {
            const key = JSON.stringify([pageName, v.id, v.nodes]);
            if (!this.#byKey.has(key)) this.#byKey.set(key, { pageName, violation: v, views: [] });
            this.#byKey.get(key).views.push(view.name);
        }
    }

    findings() {
        return [...this.#byKey.values()].map(({ pageName, violation: v, views }) =>
            finding('accessibility', pageName, `${v.id} (${v.impact}): ${v.help} [${views.join('; ')}]`, v.nodes.slice(0, 5)),
        );
    }
}

async function widthFindings(page, pageName, view) {
    const overflow = await page.evaluate((limit) => {
        const width = document.documentElement.scrollWidth;
        if (width <= limit) return null;
        // The culprits: elements that reach past the window although their parent does not.
        const reach = (e) => Math.ceil(e.getBoundingClientRect().right);
        const culprits = [...document.body.querySelectorAll('*')]
            .filter((e) => reach(e) > limit && (e.parentElement === document.body || reach(e.parentElement) <= limit))
            .slice(0, 3)
            .map((e) => `<${e.localName}${e.id ? '#' + e.id : ''}${e.className ? '.' + String(e.className).trim().replace(/\s+/g, '.') : ''}> reaches ${reach(e)} px`);
        return { width, culprits };
    }, view.width);
    if (!overflow) return [];
    return [finding('width', pageName, `document is ${overflow.width} px wide in ${view.name}`, overflow.culprits)];
}

function referencesOf(page) {
    return page.evaluate(() =>
        [...document.querySelectorAll('a[href], link[href], img[src], script[src], source[src]')].map((e) => {
            const attribute = e.hasAttribute('href') ? 'href' : 'src';
            const value = e.getAttribute(attribute);
            const fragmentFound = value.startsWith('#') && document.getElementById(decodeURIComponent(value.slice(1))) !== null;
            return { tag: e.localName, attribute, value, fragmentFound };
        }),
    );
}

// Opens every page in every view; returns the findings and each page's references.
export async function viewPages(browser, siteDir, pages) {
    const findings = [];
    const accessibility = new AccessibilityFindings();
    const references = new Map();
    for (const view of VIEWS) {
        const context = await browser.newContext({
            viewport: { width: view.width, height: view.height },
            colorScheme: view.colorScheme,
        });
        // Loaded with each document, which is quicker than injecting it after the load.
        if (view.axe) await context.addInitScript({ path: AXE_SOURCE });
        const page = await context.newPage();
        for (const name of pages) {
            await page.goto(pathToFileURL(join(siteDir, name)).href, { waitUntil: 'load' });
            if (!references.has(name)) references.set(name, await referencesOf(page));
            findings.push(...(await widthFindings(page, name, view)));
            findings.push(...(await layoutFindings(page, name, view)));
            if (view.axe) accessibility.add(name, view, await axeViolations(page));
        }
        await context.close();
    }
    findings.push(...accessibility.findings());
    return { findings, references };
}
