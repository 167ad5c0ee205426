// What the browser tests share: Chromium found and started headless on a
// profile of its own, the content types their small servers give, the
// names puppeteer presses for the scripts' keys, and the wait for the
// program to settle down to wait for the pupil.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The test's arguments, `count` of them, else its usage and exit 2.
export function testArguments(usage, count) {
  const args = process.argv.slice(2);
  if (args.length < count || args.slice(0, count).some((a) => !a)) {
    console.error(`usage: ${usage}`);
    process.exit(2);
  }
  return args;
}

// The test skipped (status 77), saying why.
export function skip(why) {
  console.log(`SKIP: ${why}`);
  process.exit(77);
}

// The test's faults, each printed as it is found; done() tells how many and
// exits with the test's status.
export function faults() {
  let count = 0;
  return {
    fail: (what) => {
      console.log(`FAIL ${what}`);
      count++;
    },
    done: () => {
      console.log(count ? `${count} failure(s)` : "all passed");
      process.exit(count ? 1 : 0);
    },
  };
}

// `dir` made afresh, empty.
export function freshFolder(dir) {
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
}

// puppeteer-core and Chromium, or the test skipped.
export async function browserOrSkip() {
  let puppeteer;
  try {
    puppeteer = (await import("puppeteer-core")).default;
  } catch {
    skip("puppeteer-core is not installed (npm ci in tests/web, which tools/test runs)");
  }
  const chromium = findChromium();
  if (!chromium) skip("no chromium on PATH (tools/deps test installs it; VR_CHROMIUM names another)");
  return { puppeteer, chromium };
}

// The Chromium VR_CHROMIUM names, else the first on PATH; null for none.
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

// Chromium started headless on a fresh profile; close() ends it and
// removes the profile.
export async function launchChromium(puppeteer, executablePath) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "vr-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  // The flags are all ours: --headless is among them.
  const browser = await puppeteer.launch({ executablePath, headless: false, args });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

export const contentTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json", ".xml": "application/xml",
};

// Answers a request with `file`, or 404 when it cannot be read.
export function serveFile(res, file) {
  fs.readFile(file, (err, data) => {
    if (err) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": contentTypes[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" });
    res.end(data);
  });
}

// Installed in a page (evaluateOnNewDocument): window.vrPictures.png(data)
// gives the RGBA pixels of a 640×350 PNG given in base64 (a headless
// picture), window.vrPictures.frame() those of the program's frame.
export function pictureTools() {
  window.vrPictures = {
    png: async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const c = new OffscreenCanvas(640, 350).getContext("2d");
      c.drawImage(img, 0, 0);
      return c.getImageData(0, 0, 640, 350).data;
    },
    frame: () => window.vrWeb.frame.getContext("2d").getImageData(0, 0, 640, 350).data,
  };
}

// The keys of the scripts as puppeteer names them.
export const keyNames = {
  Enter: "Enter", Esc: "Escape", Space: " ", Down: "ArrowDown", Up: "ArrowUp", Left: "ArrowLeft", Right: "ArrowRight",
  PgUp: "PageUp", "Scan+134": "F12",
};

// The program's waits so far in `target` (a page or a frame), -1 before it starts.
export const idleWaits = (target) => target.evaluate(() => (window.vrWeb ? window.vrWeb.idleWaits : -1));

// Waits until the program in `target` sits waiting for input with nothing
// queued, after at least one wait more than `before`, and stays so for
// 100 ms; with `orEnd`, a program that ended is settled too.
export async function settled(target, before, what, orEnd = false) {
  const t0 = Date.now();
  for (;;) {
    const s = await target.evaluate(() => window.vrWeb && { w: window.vrWeb.waiting, q: window.vrWeb.queue.length, n: window.vrWeb.idleWaits, e: window.vrWeb.ended });
    if (s && orEnd && s.e) return;
    if (s && s.w && s.q === 0 && s.n > before) {
      await sleep(100);
      const again = await target.evaluate(() => ({ w: window.vrWeb.waiting, n: window.vrWeb.idleWaits }));
      if (again.w && again.n === s.n) return;
    }
    if (Date.now() - t0 > 20000) throw new Error(`the program does not settle down to wait after ${what}`);
    await sleep(20);
  }
}
