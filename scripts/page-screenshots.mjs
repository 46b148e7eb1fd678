// page-screenshots.mjs PAGE OUT_DIR: the whole page at phone and desktop width, light scheme.
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from '../tests/browser/lib/browser.mjs';

const WIDTHS = [
    { file: 'html5-phone.png', width: 390, height: 844 },
    { file: 'html5-desktop.png', width: 1280, height: 800 },
];

const [page, outDir] = process.argv.slice(2);
if (!page || !outDir) {
    console.error('usage: page-screenshots.mjs PAGE OUT_DIR');
    process.exit(2);
}
const browser = await launchBrowser();
try {
    for (const { file, width, height } of WIDTHS) {
        const context = await browser.newContext({ viewport: { width, height }, colorScheme: 'light' });
        const tab = await context.newPage();
        await tab.goto(pathToFileURL(resolve(page)).href, { waitUntil: 'load' });
        await tab.screenshot({ path: join(outDir, file), fullPage: true });
        await context.close();
        console.log(join(outDir, file));
    }
} finally {
    await browser.close();
}
