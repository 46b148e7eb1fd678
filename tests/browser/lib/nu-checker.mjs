// The Nu HTML Checker (vnu.jar from the vnu-jar package) reads the pages and style sheets as a
// validator would. One Java start checks every file; its JSON report names the file of each error.
import { execFile } from 'node:child_process';
import { createRequire } from 'node:module';
import { basename } from 'node:path';
import { fileURLToPath } from 'node:url';
import { finding } from './findings.mjs';

const require = createRequire(import.meta.url);

function vnuJar() {
    return require.resolve('vnu-jar/build/dist/vnu.jar');
}

function run(args) {
    return new Promise((resolve) => {
        execFile(process.env.JAVA || 'java', args, { maxBuffer: 64 << 20 }, (error, stdout, stderr) =>
            resolve({ status: error ? (error.code ?? 1) : 0, stdout, stderr }),
        );
    });
}

function pageOf(url) {
    try {
        return basename(fileURLToPath(url.replace(/^file:\/(?!\/)/, 'file:///')));
    } catch {
        return url ?? '(checker)';
    }
}

function toFinding(message) {
    const where = message.lastLine ? `line ${message.lastLine}, column ${message.firstColumn ?? message.lastColumn}: ` : '';
    const details = message.extract ? [`near: ${message.extract.replace(/\s+/g, ' ').trim()}`] : [];
    return finding('markup', pageOf(message.url), `${where}${message.message}`, details);
}

async function check(mode, paths) {
    if (paths.length === 0) return [];
    const { status, stdout, stderr } = await run(['-jar', vnuJar(), '--errors-only', mode, '--format', 'json', ...paths]);
    let report;
    try {
        report = JSON.parse(stderr || stdout);
    } catch {
        return [finding('markup', '(checker)', `vnu did not report (status ${status})`, [stderr.trim()])];
    }
    const errors = report.messages.filter((m) => m.type === 'error' || m.subType === 'fatal');
    if (status !== 0 && errors.length === 0) {
        return [finding('markup', '(checker)', `vnu failed with status ${status}`, [stderr.trim()])];
    }
    return errors.map(toFinding);
}

// Pages and style sheets in two runs side by side: with --also-check-css vnu misnumbers the lines
// of a page that links a style sheet.
export async function checkMarkup(pagePaths, styleSheetPaths) {
    const [pages, styleSheets] = await Promise.all([check('--html', pagePaths), check('--css', styleSheetPaths)]);
    return [...pages, ...styleSheets];
}
