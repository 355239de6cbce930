// Writes a browser benchmark's figures as Google Benchmark's JSON, each a median over `rounds`,
// so that BenchTable reads them with the rest: rows are [name, value, unit, label].

const fs = require('node:fs');

function writeBenchJson(jsonFile, executable, rows, rounds) {
  const benchmarks = rows.map(([name, value, unit, label], k) => ({
    name: `${name}_median`,
    family_index: k,
    run_name: name,
    run_type: 'aggregate',
    aggregate_name: 'median',
    repetitions: rounds,
    real_time: value,
    time_unit: unit,
    label,
  }));
  fs.writeFileSync(jsonFile, JSON.stringify({ context: { executable }, benchmarks }, null, 2));
}

module.exports = { writeBenchJson };
