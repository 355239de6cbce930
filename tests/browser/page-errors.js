'use strict';

// Collects the script errors of a page: uncaught exceptions and errors written to its console.
function watchErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(`uncaught: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  return errors;
}

module.exports = { watchErrors };
