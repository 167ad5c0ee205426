// The page's scripts loaded under node as the page loads them, without a
// browser: web/rules.js as a plain script (its `vrRules`), and a library of
// emscripten's (page.js, keypad.js...) as the object it gives mergeInto.
import fs from "node:fs";
import vm from "node:vm";
import { fileURLToPath } from "node:url";

export const webDir = fileURLToPath(new URL("../../../src/platform/backends/web/", import.meta.url));

export const rules = vm.runInThisContext(`${fs.readFileSync(`${webDir}rules.js`, "utf8")}\n;vrRules;`,
  { filename: `${webDir}rules.js` });

export function library(name) {
  const merged = {};
  const context = { LibraryManager: { library: {} }, mergeInto: (_, items) => Object.assign(merged, items) };
  vm.runInNewContext(fs.readFileSync(`${webDir}${name}`, "utf8"), context, { filename: `${webDir}${name}` });
  return merged;
}
