'use strict';

// Tries to leave the page for another, as a visitor who follows a link or types an address.
// Every question the browser asks is answered "stay". Works with both drivers' pages.
async function tryToLeave(page) {
  const dialogs = [];
  const onDialog = async (dialog) => {
    dialogs.push({ type: dialog.type(), message: dialog.message() });
    await dialog.dismiss();
  };
  page.on('dialog', onDialog);
  const left = await page.goto('about:blank').then(
    () => true,
    () => false,
  );
  page.off('dialog', onDialog);
  return { dialogs, left };
}

// The kinds of question asked, and whether the visitor got away.
async function leaveQuestions(page) {
  const { dialogs, left } = await tryToLeave(page);
  return { questions: dialogs.map((d) => d.type), left };
}

module.exports = { tryToLeave, leaveQuestions };
