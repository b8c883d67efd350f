// Makes the page's app icons (icons/*.png) anew from the desktop icon, drawn by Chromium.
import { readFileSync } from 'node:fs';
import { launchBrowser } from './tests/support/browser.mjs';

const svg = readFileSync(new URL('../packaging/schroefmaat.svg', import.meta.url), 'utf8');
const browser = await launchBrowser();
try {
  for (const size of [192, 512]) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    const scaled = svg.replace(/<svg([^>]*?) width="\d+" height="\d+"/, `<svg$1 width="${size}" height="${size}"`);
    await page.setContent(`<body style="margin:0;background:#000">${scaled}</body>`);
    await page.screenshot({ path: new URL(`icons/schroefmaat-${size}.png`, import.meta.url).pathname });
    await page.close();
  }
} finally {
  await browser.close();
}
