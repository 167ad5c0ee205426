// What the browser tests share: the site served on 127.0.0.1, Chromium
// started off the network, the headless program run on the same steps, the
// wait for the program to settle, and the page's frame against a headless
// picture.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";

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

// Serves the folder `site` on a free port; resolves to its address and a
// close().
export async function serveSite(site) {
  const root = path.resolve(site);
  const server = http.createServer((req, res) => {
    let p = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    if (p.endsWith("/")) p += "index.html";
    const file = path.join(root, path.normalize(p));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    sendFile(res, file);
  });
  await new Promise((r) => server.listen(0, "127.0.0.1", r));
  return {
    address: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((r) => {
      server.close(r);
      server.closeAllConnections?.();
    }),
  };
}

// Chromium headless, in a profile of its own that close() removes, kept off
// the network but for the site. The flags are all ours: --headless is among
// them.
export async function startChromium(puppeteer, executablePath) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vr-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath, headless: false, args });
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

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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
    if (Date.now() - t0 > 20000) throw new Error(`the program does not settle down to wait after ${what}`);
    await sleep(20);
  }
}

// The page's 640×350 frame against the PNG at `file`: the number of pixels
// that differ, and the first of them.
export async function frameAgainst(page, file) {
  const png = fs.readFileSync(file).toString("base64");
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = `data:image/png;base64,${data}`;
    await img.decode();
    const ref = new OffscreenCanvas(640, 350).getContext("2d");
    ref.drawImage(img, 0, 0);
    const want = ref.getImageData(0, 0, 640, 350).data;
    const got = window.vrWeb.frame.getContext("2d").getImageData(0, 0, 640, 350).data;
    let bad = 0, first = "";
    for (let i = 0; i < want.length; i += 4) {
      if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
        if (!bad) first = `(${(i / 4) % 640}, ${Math.floor(i / 4 / 640)})`;
        bad++;
      }
    }
    return { bad, first };
  }, png);
}

// The frame's pixels, to tell whether a key changed the screen.
export const frameDigest = (page) => page.evaluate(() => {
  const d = window.vrWeb.frame.getContext("2d").getImageData(0, 0, 640, 350).data;
  let h = 2166136261;
  for (let i = 0; i < d.length; i += 4) h = Math.imul(h ^ (d[i] | (d[i + 1] << 8) | (d[i + 2] << 16)), 16777619);
  return h >>> 0;
});
