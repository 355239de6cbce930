'use strict';

// A visitor on a finished page: the first attempt to leave brings the leave-page dialog, and
// staying shows the page behind the pop-up from its top (the sales page itself, as the visitor has
// it, or the new page in ExitDive in its place); the second attempt leaves unasked.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { useChromium } = require('./chromium');
const { testPage } = require('./test-pages');
const { watchErrors } = require('./page-errors');
const { tryToLeave } = require('./leave');

const browser = useChromium();

function scrollPosition(page) {
  return page.evaluate(() => [window.scrollX, window.scrollY]);
}

// Whether the element that `selector` finds stands inside the window and is the topmost there.
function seenByVisitor(page, selector) {
  return page.evaluate((selector) => {
    const element = document.querySelector(selector);
    const box = element.getBoundingClientRect();
    if (box.width === 0 || box.top < 0 || box.bottom > window.innerHeight) return false;
    return document.elementFromPoint(box.left + 10, box.top + box.height / 2) === element;
  }, selector);
}

const kChoices = [
  { name: 'same-page', behind: '#MainBody .SalesMark', shown: '#MainBody', hidden: '#ExitDive' },
  { name: 'new-page', behind: '#ExitDive .NewPageMark', shown: '#ExitDive', hidden: '#MainBody' },
];

for (const choice of kChoices) {
  test(`exit pop-up with the ${choice.name} choice`, async () => {
    const page = await browser.newPage();
    const errors = watchErrors(page);
    await page.goto(testPage(choice.name).url);
    assert.deepEqual(errors, [], 'the page loads without script errors');
    assert.equal(await seenByVisitor(page, '#MainBody .SalesMark'), true);
    assert.equal(await page.isVisible('#ExitDive'), false);

    await page.evaluate(() => window.scrollTo(1500, 3000));
    assert.deepEqual(await scrollPosition(page), [1500, 3000], 'the sales page is long and wide');
    // Chromium asks before leaving only once the visitor has used the page.
    await page.mouse.click(5, 5);

    const first = await tryToLeave(page);
    assert.deepEqual(first.dialogs.map((d) => d.type), ['beforeunload']);
    assert.equal(first.left, false);
    assert.equal(await page.isVisible(choice.hidden), false);
    assert.equal(await page.isVisible(choice.shown), true);
    assert.deepEqual(await scrollPosition(page), [0, 0]);
    assert.equal(await seenByVisitor(page, choice.behind), true, 'the page behind is in view');

    const second = await tryToLeave(page);
    assert.deepEqual(second.dialogs, []);
    assert.equal(second.left, true);
    assert.equal(page.url(), 'about:blank');
    assert.deepEqual(errors, []);
    await page.close();
  });
}
