'use strict';

const fs = require('node:fs');
const path = require('node:path');

// The browsers are the machine's own, found on PATH: users' browsers may live anywhere.
function findOnPath(name) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder || '.', name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${name} is not on PATH; scripts/install-deps.sh installs it`);
}

module.exports = { findOnPath };
