// What the tools that people with a screen reader rely on make of the page: axe-core's
// verdict on the WCAG 2.1 A and AA rules, and Chromium's own accessibility tree.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The violations of the page as it stands, each as "rule: target, ...", for a readable failure.
export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof axe === 'object'))) await page.addScriptTag({ content: axeSource });
  const violations = await page.evaluate(async () => {
    const result = await axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return violations;
}

// The names and texts of Chromium's full accessibility tree, in document order, as a screen
// reader would be handed them (ignored nodes left out), with their roles and descriptions.
export async function accessibleTexts(page) {
  const session = await page.context().newCDPSession(page);
  try {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    return nodes
      .filter((node) => !node.ignored && node.name?.value)
      .map((node) => ({ role: node.role?.value, name: node.name.value, description: node.description?.value ?? '' }));
  } finally {
    await session.detach();
  }
}
