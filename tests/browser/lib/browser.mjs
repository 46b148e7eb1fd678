// Debian's chromium, driven by playwright-core. As root chromium needs --no-sandbox; the other
// flags keep it from reaching for the network, which a test machine may not have.
import { chromium } from 'playwright-core';

const FLAGS = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--no-first-run',
];

export function launchBrowser() {
    return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: FLAGS });
}
