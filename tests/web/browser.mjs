// Driving the browser build in Debian's headless Chromium as a phone would:
// a fresh profile, a 360 x 740 touch screen, real touches on the canvas.
// Every wait is on something the page reports (frames shown, the game's own
// state and game time, the data folder saved); the time limits only turn a
// hang into a failure.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const phoneAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';
// The game's portrait picture, letterboxed into the page as the game does it.
const target = { width: 1080, height: 1920 };

export function chromiumPath() {
  return process.env.PELLUME_CHROMIUM || '/usr/bin/chromium';
}

// A browser with a profile of its own, removed when it closes; `language`
// is the browser's language ("ja-JP"), English when not given.
export async function launch({ language = 'en-US' } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'pellume-chromium-'));
  const args = [
    '--headless=new',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-quic',
    '--disable-dev-shm-usage',
    '--disable-features=Translate,MediaRouter',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--autoplay-policy=user-gesture-required',
    `--lang=${language}`,
    `--accept-lang=${language}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    userDataDir: profile,
    args,
    defaultViewport: null,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

export async function phonePage(browser, log) {
  const page = await browser.newPage();
  await page.setUserAgent(phoneAgent);
  await page.setViewport(phone);
  page.on('console', (m) => log.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => log.push(`[pageerror] ${e.message}`));
  return page;
}

export class Game {
  constructor(page) {
    this.page = page;
  }

  // One automation-seam command, answered by the running game.
  async command(c) {
    const answer = await this.page.evaluate(
      (line) => window.Module.ccall('pellume_command', 'string', ['string'], [line]),
      JSON.stringify(c),
    );
    return JSON.parse(answer);
  }

  async pageState() {
    return this.page.evaluate(() => {
      const p = window.Module && window.Module.pellumePage;
      return p ? { frames: p.frames, firstFrameMs: p.firstFrameMs, folderReadMs: p.folderReadMs, mainMs: p.mainMs, unpacked: p.unpacked, saves: p.saves,
                   saveErrors: p.saveErrors, saved: p.saved() } : null;
    });
  }

  async nextFrame() {
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }

  // Checks `test` once a frame until it gives a truthy value, which is returned.
  async until(what, test, limitMs = 30000) {
    const end = Date.now() + limitMs;
    let last;
    for (;;) {
      last = await test();
      if (last) return last;
      if (Date.now() > end) throw new Error(`waited ${limitMs} ms for ${what}`);
      await this.nextFrame();
    }
  }

  // Waits until the page has shown its first frame and made its databases.
  async started() {
    await this.page.waitForFunction(
      () => window.Module && window.Module.pellumePage && window.Module.pellumePage.unpacked !== null,
      { timeout: 60000, polling: 'raf' },
    );
    return this.pageState();
  }

  async gameTime() {
    return (await this.command({ op: 'now' })).time;
  }

  // Lets this much game time pass (animations run on game time).
  async gameSeconds(seconds) {
    const from = await this.gameTime();
    await this.until(`${seconds} s of game time`, async () => (await this.gameTime()) >= from + seconds);
  }

  // A point of the game's screen in page (CSS) pixels.
  toPage(where) {
    const [sw, sh] = where.screenSize;
    const scale = Math.min(phone.width / target.width, phone.height / target.height);
    const w = target.width * scale;
    const h = target.height * scale;
    const left = (phone.width - w) / 2;
    const top = (phone.height - h) / 2;
    return { x: left + (where.screen[0] * w) / sw, y: top + (where.screen[1] * h) / sh };
  }

  // A finger down for one frame, then up, where the game reports the target.
  async touch(where) {
    const p = this.toPage(where);
    await this.page.touchscreen.touchStart(p.x, p.y);
    await this.nextFrame();
    await this.nextFrame();
    await this.page.touchscreen.touchEnd();
    await this.nextFrame();
  }

  // Waits until a tap at the object's centre would land on it, then taps it.
  // `settle`: game seconds to let pass once it does (a popup growing open).
  async tap(name, { settle = 0 } = {}) {
    const onTop = () =>
      this.until(`${name} to take taps`, async () => {
        const w = await this.command({ op: 'where', object: name });
        return w.hit === name ? w : null;
      });
    let where = await onTop();
    if (settle) {
      await this.gameSeconds(settle);
      where = await onTop();
    }
    await this.touch(where);
  }

  async tapCell(x, y) {
    await this.touch(await this.command({ op: 'where', cell: [x, y] }));
  }

  async state() {
    return this.command({ op: 'state' });
  }

  async scene(name) {
    await this.until(`the scene ${name}`, async () => (await this.command({ op: 'now' })).scene === name);
  }
}

// ---- pictures --------------------------------------------------------------------

import { inflateSync } from 'node:zlib';

// A PNG as Chromium writes it (8-bit RGB or RGBA, not interlaced) as RGBA pixels.
export function decodePng(buffer) {
  let offset = 8;
  let width = 0;
  let height = 0;
  let colorType = 0;
  const idat = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      colorType = body[9];
    } else if (type === 'IDAT') idat.push(body);
    offset += 12 + length;
  }
  const channels = colorType === 6 ? 4 : colorType === 2 ? 3 : 0;
  if (!channels) throw new Error(`PNG colour type ${colorType} not read here`);
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const up = y ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = up[i];
      const c = i >= channels ? up[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = v & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0, j = 0; i < width * height; i++, j += channels) {
    rgba[i * 4] = rows[j];
    rgba[i * 4 + 1] = rows[j + 1];
    rgba[i * 4 + 2] = rows[j + 2];
    rgba[i * 4 + 3] = channels === 4 ? rows[j + 3] : 255;
  }
  return { width, height, rgba };
}

// Figures of a rectangle of the picture (in its own pixels): the share of
// black pixels, the number of distinct colours (to 4 bits a channel) and the
// mean colour.
export function regionStats(png, x0, y0, x1, y1) {
  let black = 0;
  let n = 0;
  const colours = new Set();
  const sum = [0, 0, 0];
  for (let y = Math.max(0, y0); y < Math.min(png.height, y1); y++) {
    for (let x = Math.max(0, x0); x < Math.min(png.width, x1); x++) {
      const i = (y * png.width + x) * 4;
      const r = png.rgba[i], g = png.rgba[i + 1], b = png.rgba[i + 2];
      if (r < 8 && g < 8 && b < 8) black++;
      colours.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
      sum[0] += r;
      sum[1] += g;
      sum[2] += b;
      n++;
    }
  }
  return { blackShare: n ? black / n : 0, colours: colours.size, mean: sum.map((s) => (n ? s / n : 0)) };
}
