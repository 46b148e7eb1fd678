// A finding is one fault on one page: which check saw it, where, and what a reader needs to fix it.
export function finding(check, page, message, details = []) {
    return { check, page, message, details };
}

const ORDER = ['markup', 'accessibility', 'width', 'layout', 'link'];

export function formatFindings(findings) {
    const sorted = [...findings].sort(
        (a, b) => ORDER.indexOf(a.check) - ORDER.indexOf(b.check) || a.page.localeCompare(b.page),
    );
    const lines = [];
    for (const f of sorted) {
        lines.push(`${f.page}: ${f.check}: ${f.message}`);
        for (const detail of f.details) lines.push(`    ${detail}`);
    }
    return lines.join('\n');
}
