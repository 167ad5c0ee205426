// What the browser tests and the browser benchmark share: a test's start,
// the site served on 127.0.0.1 by tools/web's own server, Chromium started
// off the network, the headless program run on the same steps, the wait for
// the program to settle, and the page's frame against a headless picture.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The start of a browser test run as `node NAME SITE_DIR HEADLESS_PROGRAM
// OUTPUT_DIR`: its arguments (the program's path made absolute), puppeteer
// and Chromium, the output folder emptied. Exits 77 (skipped) when Chromium,
// puppeteer-core or the browser build is missing.
export async function prepare(name) {
  const [site, program, out] = process.argv.slice(2);
  if (!site || !program || !out) {
    console.error(`usage: node ${name} SITE_DIR HEADLESS_PROGRAM OUTPUT_DIR`);
    process.exit(2);
  }
  const skip = (why) => {
    console.log(`SKIP: ${why}`);
    process.exit(77);
  };
  let puppeteer;
  try {
    puppeteer = (await import("puppeteer-core")).default;
  } catch {
    skip("puppeteer-core is not installed (npm ci in tests/web, which tools/test runs)");
  }
  const chromium = findChromium();
  if (!chromium) skip("no chromium on PATH (tools/deps test installs it; VR_CHROMIUM names another)");
  if (!fs.existsSync(path.join(site, "vuridi-rezuruz.wasm"))) skip(`no browser build in ${site} (tools/web --no-serve)`);
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  return { site, program: path.resolve(program), out, puppeteer, chromium };
}

// A browser test's start, prepare()'s, with its failures counted: the three
// arguments, puppeteer, Chromium's path, fail(what), which tells and
// counts, and failures().
export async function setUp(name) {
  const { site, program, out, puppeteer, chromium } = await prepare(name);
  let failures = 0;
  const fail = (what) => {
    console.log(`FAIL ${what}`);
    failures++;
  };
  return { argv: [site, program, out], puppeteer, chromium, fail, failures: () => failures };
}

// Chromium: VR_CHROMIUM, else the first of the usual names on PATH.
export function findChromium() {
  if (process.env.VR_CHROMIUM) return process.env.VR_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const p = path.join(dir, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch {}
    }
  }
  return null;
}

export const contentTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".xml": "application/xml",
};

// Answers a request with the file `file`, or 404 when it cannot be read.
export function sendFile(res, file) {
  fs.readFile(file, (err, data) => {
    if (err) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": contentTypes[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    res.end(data);
  });
}

const webServer = fileURLToPath(new URL("../../../tools/web_server.py", import.meta.url));

// tools/web_server.py on the folder `dir`, on a free port, as a school's
// server sends the site (compressed copies, caching). Resolves to { port,
// url, served: [{ method, path, bytes, encoding }] (its responses as it
// sends them), stop() }.
export async function serveSite(dir) {
  const child = spawn("python3", [webServer, dir, "0"], {
    env: { ...process.env, VR_WEB_SERVER_LOG: "1" }, stdio: ["ignore", "pipe", "pipe"],
  });
  const s = { child, served: [] };
  let err = "";
  child.stderr.on("data", (d) => {
    err += d;
    const lines = err.split("\n");
    err = lines.pop();
    for (const l of lines) {
      const m = l.match(/^served (\S+) (\S+) (\d+) (\S+)$/);
      if (m) s.served.push({ method: m[1], path: m[2], bytes: Number(m[3]), encoding: m[4] });
      else if (l.trim()) console.log(`server: ${l}`);
    }
  });
  const stopped = new Promise((r) => child.on("exit", r));
  s.port = await new Promise((resolve, reject) => {
    let text = "";
    child.stdout.on("data", (d) => {
      text += d;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve(Number(m[1]));
    });
    child.on("exit", (c) => reject(new Error(`tools/web_server.py ended (${c})`)));
  });
  s.url = `http://127.0.0.1:${s.port}/`;
  // Stopped once, however often asked.
  s.stop = () => {
    if (child.exitCode === null && child.signalCode === null) child.kill();
    return stopped;
  };
  return s;
}

// Chromium's flags: headless, a profile of its own, nothing fetched in the
// background. With `webgl`, WebGL from the software rasteriser, so that the
// page's GPU present runs; else no GPU. `extra`: more flags.
export function chromiumFlags(profile, { webgl = false, extra = [] } = {}) {
  const args = ["--headless", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", ...(webgl ? ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"] : ["--disable-gpu"]),
    `--user-data-dir=${profile}`, ...extra];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}

// Chromium headless, in a profile of its own that close() removes, kept off
// the network but for the site, with chromiumFlags()'s `options`. The flags
// are all ours: --headless is among them.
export async function startChromium(puppeteer, executablePath, options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vr-chromium-"));
  const browser = await puppeteer.launch({ executablePath, headless: false, args: chromiumFlags(profile, options) });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

export const kClock = "2026-12-22 09:05";

// Runs the headless program in `dir` on `lines` (script lines); returns its
// status.
export function runHeadless(program, dir, seed, lines, extra = []) {
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, "run.script"), lines.join("\n") + "\n");
  const r = spawnSync(program, ["--headless", "--seed", String(seed), "--clock", kClock,
    "--script", "run.script", "--trace", "trace.txt", ...extra], { cwd: dir, encoding: "utf8", timeout: 60000 });
  return r.status;
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The number of waits the program has begun on the page.
export const idleWaits = (page) => page.evaluate(() => window.vrWeb ? window.vrWeb.idleWaits : -1);

// Until the program waits for input with nothing queued, after more than
// `before` waits, and stays so for 100 ms; with `orEnd`, until it ended
// too. `page` may be a frame of a page.
export async function settled(page, before, what, orEnd = false) {
  const t0 = Date.now();
  for (;;) {
    const s = await page.evaluate(() => window.vrWeb && { w: window.vrWeb.waiting, q: window.vrWeb.queue.length, n: window.vrWeb.idleWaits, e: window.vrWeb.ended });
    if (s && orEnd && s.e) return;
    if (s && s.w && s.q === 0 && s.n > before) {
      await sleep(100);
      const again = await page.evaluate(() => ({ w: window.vrWeb.waiting, n: window.vrWeb.idleWaits }));
      if (again.w && again.n === s.n) return;
    }
    if (Date.now() - t0 > 20000) throw new Error(`the program does not settle down to wait after ${what} (${JSON.stringify(s)})`);
    await sleep(20);
  }
}

// A key pressed, and the program settled after it.
export async function press(page, key, what = key) {
  const before = await idleWaits(page);
  await page.keyboard.press(key);
  await settled(page, before, what);
}

// The 640×350 PNG at `file` decoded in the page: its RGBA pixels in
// `window.vrReference`, for the page to compare its frame with.
export async function referenceInPage(page, file) {
  const png = fs.readFileSync(file).toString("base64");
  await page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const ref = new OffscreenCanvas(640, 350).getContext("2d");
    ref.drawImage(img, 0, 0);
    window.vrReference = ref.getImageData(0, 0, 640, 350).data;
  }, png);
}

// The page's 640×350 frame against the PNG at `file`: the number of pixels
// that differ, and the first of them.
export async function frameAgainst(page, file) {
  await referenceInPage(page, file);
  return page.evaluate(() => {
    const want = window.vrReference;
    const got = window.vrWeb.frame.getContext("2d").getImageData(0, 0, 640, 350).data;
    let bad = 0, first = "";
    for (let i = 0; i < want.length; i += 4) {
      if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
        if (!bad) first = `(${(i / 4) % 640}, ${Math.floor(i / 4 / 640)})`;
        bad++;
      }
    }
    return { bad, first };
  });
}

// The frame's pixels, to tell whether a key changed the screen.
export const frameDigest = (page) => page.evaluate(() => {
  const d = window.vrWeb.frame.getContext("2d").getImageData(0, 0, 640, 350).data;
  let h = 2166136261;
  for (let i = 0; i < d.length; i += 4) h = Math.imul(h ^ (d[i] | (d[i + 1] << 8) | (d[i + 2] << 16)), 16777619);
  return h >>> 0;
});
