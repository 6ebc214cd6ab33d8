// Time to the first frame: the page loaded in a fresh profile (a first
// start: nothing cached, no saved data), five times; prints each time and
// the median, in milliseconds from the start of navigation.
//   node first-frame.mjs URL [RUNS]
import { Game, launch, phonePage } from './browser.mjs';

const [url, runsText = '5'] = process.argv.slice(2);
const times = [];
for (let run = 0; run < Number(runsText); run++) {
  const browser = await launch();
  try {
    const page = await phonePage(browser, []);
    await page.goto(url, { waitUntil: 'load' });
    const state = await new Game(page).started();
    times.push(Math.round(state.firstFrameMs));
    if (process.env.PELLUME_WEB_TIMES) console.log(state);
  } finally {
    await browser.close();
  }
}
const sorted = [...times].sort((a, b) => a - b);
const median = sorted[Math.floor(sorted.length / 2)];
console.log(`first frame: ${times.join(' ')} ms; median ${median} ms`);
