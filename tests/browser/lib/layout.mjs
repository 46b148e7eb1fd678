// How a page is laid out in its direction: the times column stands at the start of each row of
// items (on the left of a left-to-right page, on the right of a right-to-left one), and no weekday
// head of the month grid takes more than one line (a head broken inside a word reads as two).
import { finding } from './findings.mjs';

export async function layoutFindings(page, pageName, view) {
    const faults = await page.evaluate(() => {
        const found = [];
        const rightToLeft = getComputedStyle(document.documentElement).direction === 'rtl';
        for (const row of document.querySelectorAll('.items tbody tr')) {
            const times = row.querySelector('.times')?.getBoundingClientRect();
            const text = row.querySelector('td:not(.times)')?.getBoundingClientRect();
            if (!times || !text) continue;
            const atStart = rightToLeft ? times.left >= text.right - 1 : times.right <= text.left + 1;
            if (!atStart) {
                found.push(`the times column is not on the ${rightToLeft ? 'right' : 'left'} of a ${rightToLeft ? 'right-to-left' : 'left-to-right'} page ` +
                           `(times ${Math.round(times.left)}-${Math.round(times.right)} px, item ${Math.round(text.left)}-${Math.round(text.right)} px)`);
                break;
            }
        }
        for (const head of document.querySelectorAll('.month thead th')) {
            // An inline box broken over lines has one rectangle per line.
            const lines = (head.querySelector('abbr') ?? head).getClientRects().length;
            if (lines !== 1) found.push(`the weekday head "${head.textContent}" takes ${lines} lines`);
        }
        return found;
    });
    return faults.map((fault) => finding('layout', pageName, `${fault} in ${view.name}`));
}
