// The browser build played as a phone player would, in a fresh profile:
// first start, level 1 cleared by taps, the tab closed at once and the game
// opened again, then level 2 is open and the word book keeps the level's
// words (and again after a reload). Screenshots are checked by their
// pixels and kept for a person to look at.
//   node play.mjs URL OUTDIR
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Game, decodePng, launch, phone, phonePage, regionStats } from './browser.mjs';

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error('usage: node play.mjs URL OUTDIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The game's picture is 9:16 in the 360 x 740 page: bars above and below.
const scale = phone.deviceScaleFactor;
const gameHeight = (phone.width * 16) / 9;
const bar = Math.round(((phone.height - gameHeight) / 2) * scale);

async function shot(page, name, { colours = 40 } = {}) {
  const file = join(outDir, `${name}.png`);
  const png = decodePng(await page.screenshot({ path: file }));
  const top = regionStats(png, 0, 0, png.width, bar - 2);
  const bottom = regionStats(png, 0, png.height - bar + 2, png.width, png.height);
  const game = regionStats(png, 0, bar + 2, png.width, png.height - bar - 2);
  check(png.width === phone.width * scale && png.height === phone.height * scale, `${name}: ${png.width} x ${png.height} pixels`);
  check(top.blackShare > 0.99 && bottom.blackShare > 0.99, `${name}: black bars above and below the portrait picture`);
  check(game.blackShare < 0.05 && game.colours >= colours, `${name}: the picture is drawn (${game.colours} colours)`);
  return png;
}

const log = [];
const browser = await launch();
let exitCode = 0;
try {
  let page = await phonePage(browser, log);
  let game = new Game(page);

  // ---- first start ---------------------------------------------------------
  await page.goto(url, { waitUntil: 'load' });
  const start = await game.started();
  check(start.unpacked === 1, `first start: the dictionary made in the data folder (${start.unpacked})`);
  await game.scene('HomeScenePortrait');
  await shot(page, '1-home');
  const audio = () => page.evaluate(() => (window.Module.SDL2 && window.Module.SDL2.audioContext || {}).state);

  // ---- level 1 ---------------------------------------------------------------
  await game.tap('StartButton');
  const unlocked = await game.until('the sound to run after the first tap', async () => (await audio()) === 'running');
  check(unlocked, 'after the first tap the sound runs'); // headless Chromium may start it before
  await game.scene('LevelScenePortrait');
  const map = await game.command({ op: 'levels' });
  check(map.levels[0].state === 'now' && map.levels[1].state === 'locked', 'first start: level 1 open, level 2 locked');
  await game.tap('Level1');
  await game.tap('PlayButton', { settle: 0.6 });
  await game.scene('GameScenePortrait');
  await game.until('the start window', async () => (await game.state()).GameFlg === 'StartInfo');
  await game.gameSeconds(0.5);
  await game.touch(await game.command({ op: 'where', object: 'Canvas' }));
  await game.tap('CloseButton', { settle: 0.6 }); // level 1 opens the how-to-play pages
  await game.until('play', async () => {
    const s = await game.state();
    return s.GameFlg === 'PlayNow' && s.popups.length === 0;
  });
  const board = (await game.state()).board;
  check(JSON.stringify(board.slice(1)) === JSON.stringify(['C A T .', 'D O G .', 'S U N .']), `level 1's board: ${board}`);

  for (const [row, word] of [[2, 'CAT'], [1, 'DOG'], [0, 'SUN']]) {
    for (let x = 0; x < 3; x++) {
      // DOG is typed on the keyboard, the others tapped
      if (word === 'DOG') await page.keyboard.press(`Key${word[x]}`);
      else await game.tapCell(x, row);
      // one touch is one press: a second press would take the letter back
      const spelt = await game.until(`letter ${x + 1} of ${word}`, async () => {
        const s = await game.state();
        return s.EigoText && s.EigoText.length === x + 1 ? s.EigoText : null;
      });
      check(spelt === word.slice(0, x + 1), `one ${word === 'DOG' ? 'key' : 'touch'}, one letter: ${spelt}`);
    }
    if (word === 'CAT') await shot(page, '2-cat-spelt');
    if (word === 'DOG') await page.keyboard.press('Enter');
    else await game.tap('EigoButton');
    await game.tap('CloseButton', { settle: 0.6 }); // the meaning
    if (word === 'SUN') break; // the last cat is rescued: the stage clears
    await game.until(`the board to settle after ${word}`, async () => {
      const s = await game.state();
      return s.GameFlg === 'PlayNow' && s.popups.length === 0 ? s : null;
    }, 60000);
    await game.gameSeconds(1.5);
  }
  const cleared = await game.until('the stage-clear popup', async () => {
    const w = await game.command({ op: 'where', object: 'NextButton' }).catch(() => null);
    return w && w.hit === 'NextButton';
  }, 60000);
  check(!!cleared, 'level 1 cleared: the stage-clear popup offers the next level');
  // ---- the tab closed right after the clear, the game opened in a new one -------
  await shot(page, '3-cleared');
  await page.close({ runBeforeUnload: true });
  page = await phonePage(browser, log);
  await page.goto(url, { waitUntil: 'load' });
  game = new Game(page);
  const again = await game.started();
  check(again.unpacked === 0, 'a new tab: the dictionary made before is kept');
  await game.scene('HomeScenePortrait');
  await game.tap('WordBookButton');
  const book = await game.until('the word book', async () => {
    const b = await game.command({ op: 'wordbook' });
    return b.rows && b.rows.length ? b : null;
  });
  const words = book.rows.map((r) => r.word.toLowerCase()).sort();
  check(JSON.stringify(words) === JSON.stringify(['cat', 'dog', 'sun']), `a new tab: the word book keeps ${words}`);
  await game.gameSeconds(1.2);
  await shot(page, '4-word-book');

  await page.reload({ waitUntil: 'load' });
  game = new Game(page);
  await game.started();
  await game.tap('StartButton');
  await game.scene('LevelScenePortrait');
  await game.until('the level map', async () => (await game.command({ op: 'where', object: 'Level2' })).hit === 'Level2');
  const after = await game.command({ op: 'levels' });
  check(after.levels[0].state === 'cleared' && after.levels[1].state === 'now', `reload: level 1 cleared, level 2 open`);
  await game.gameSeconds(1.2);
  await shot(page, '5-level-2-open');

  // ---- the browser's language -------------------------------------------------
  const ja = await launch({ language: 'ja-JP' });
  try {
    const jaLog = [];
    const jaPage = await phonePage(ja, jaLog);
    const jaGame = new Game(jaPage);
    // addresses open in a new tab: recorded here instead of opened
    await jaPage.evaluateOnNewDocument(() => {
      window.openedUrls = [];
      window.open = (address, target) => {
        window.openedUrls.push([String(address), String(target)]);
        return null;
      };
    });
    await jaPage.goto(url, { waitUntil: 'load' });
    await jaGame.started();
    await jaGame.scene('HomeScenePortrait');
    const texts = (await jaGame.state()).texts || [];
    const japanese = texts.filter((t) => /[\u3040-\u30ff\u4e00-\u9fff]/.test(t.text)).map((t) => t.text);
    check(japanese.length > 0, `a Japanese browser gets Japanese texts: ${japanese.slice(0, 3).join(' / ')}`);
    await shot(jaPage, '6-home-ja');
    await jaGame.tap('PrivacyButton');
    const [opened] = await jaGame.until('the privacy page to open', () =>
      jaPage.evaluate(() => (window.openedUrls.length ? window.openedUrls : null)));
    check(/^https:\/\//.test(opened[0]) && opened[1] === '_blank', `the privacy link opens in a new tab: ${opened}`);
    // any window: turned to landscape, the picture keeps its portrait shape between side bars
    await jaPage.setViewport({ ...phone, width: phone.height, height: phone.width });
    const turned = await jaGame.until('the picture to fit the turned window', async () => {
      const w = await jaGame.command({ op: 'where', object: 'StartButton' });
      return w.screenSize && w.screenSize[0] < w.screenSize[1] && w.screenSize[1] === phone.width * scale ? w : null;
    });
    const side = decodePng(await jaPage.screenshot({ path: join(outDir, '7-landscape.png') }));
    const pictureWidth = Math.round((phone.width * scale * 9) / 16);
    const barWidth = Math.floor((side.width - pictureWidth) / 2);
    const leftBar = regionStats(side, 0, 0, barWidth - 2, side.height);
    const rightBar = regionStats(side, side.width - barWidth + 2, 0, side.width, side.height);
    const middle = regionStats(side, barWidth + 2, 0, side.width - barWidth - 2, side.height);
    check(leftBar.blackShare > 0.99 && rightBar.blackShare > 0.99 && middle.blackShare < 0.05,
      `landscape: ${turned.screenSize.join(' x ')} picture between black side bars`);
    log.push(...jaLog);
  } finally {
    await ja.close();
  }
} catch (error) {
  failures.push(error.message);
  console.log(`FAIL ${error.stack}`);
} finally {
  writeFileSync(join(outDir, 'console.log'), log.join('\n') + '\n');
  const errors = log.filter((l) => l.startsWith('[pageerror]') || /Aborted|RuntimeError/.test(l));
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join(' | ') : ''}`);
  await browser.close();
  exitCode = failures.length ? 1 : 0;
  console.log(failures.length ? `play: ${failures.length} failed` : 'play: all passed');
}
process.exit(exitCode);
