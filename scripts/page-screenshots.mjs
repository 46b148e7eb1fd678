// page-screenshots.mjs OUT_DIR PAGE=FILE@WIDTHxHEIGHT[:full]...: each page in a viewport of that
// size, light scheme, saved as OUT_DIR/FILE: the first screen, or with :full the whole page.
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchBrowser } from '../tests/browser/lib/browser.mjs';

const [outDir, ...shots] = process.argv.slice(2);
const parsed = shots.map((shot) => /^(.+)=([^=@]+)@(\d+)x(\d+)(:full)?$/.exec(shot));
if (!outDir || parsed.length === 0 || parsed.some((match) => !match)) {
    console.error('usage: page-screenshots.mjs OUT_DIR PAGE=FILE@WIDTHxHEIGHT[:full]...');
    process.exit(2);
}
const browser = await launchBrowser();
try {
    for (const [, page, file, width, height, full] of parsed) {
        const viewport = { width: Number(width), height: Number(height) };
        const context = await browser.newContext({ viewport, colorScheme: 'light' });
        const tab = await context.newPage();
        await tab.goto(pathToFileURL(resolve(page)).href, { waitUntil: 'load' });
        await tab.screenshot({ path: join(outDir, file), fullPage: Boolean(full) });
        await context.close();
        console.log(join(outDir, file));
    }
} finally {
    await browser.close();
}
