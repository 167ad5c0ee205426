// What the page queues for keys and compositions, the numbers the program
// hands it, and a session's time for the learning platform (web/rules.js).
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { library, rules, webDir } from "./page_scripts.mjs";

test("a composition retyped: the common start kept, the rest erased and typed, by characters", () => {
  for (const [was, now, erase, type] of [
    ["", "x", 0, "x"], ["x", "x-", 0, "-"], ["x-5", "x-", 1, ""], ["x-", "x-4", 0, "4"],
    ["abc", "abd", 1, "d"], ["abc", "", 3, ""], ["é", "e", 1, "e"],
    // A character beyond 16 bits is one character.
    ["a😀", "a", 1, ""], ["😀", "😁", 1, "😁"],
  ]) {
    assert.deepEqual(rules.retype(was, now), { erase, type }, `${was} to ${now}`);
  }
  // An Android keyboard's states, then its commit: what the field has typed
  // is the last state, as the touch test expects of the page.
  let typed = [], was = "";
  for (const now of ["x", "x-", "x-5", "x-", "x-4", "x-4"]) {
    const r = rules.retype(was, now);
    typed = typed.slice(0, typed.length - r.erase).concat(Array.from(r.type));
    was = now;
  }
  assert.equal(typed.join(""), "x-4");
});

test("a key press queued by its place in the program's list, a character as itself, a shortcut left to the browser", () => {
  const taken = rules.keyPlaces("Enter Escape Backspace Tab ArrowUp");
  const press = (key, mods = {}) => rules.keyEvent(taken, { key, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, ...mods });
  for (const [key, mods, want] of [
    ["Enter", {}, { type: "key", key: 1, ctrl: false, shift: false }],
    ["Tab", { shiftKey: true }, { type: "key", key: 4, ctrl: false, shift: true }],
    ["ArrowUp", { ctrlKey: true }, { type: "key", key: 5, ctrl: true, shift: false }],
    ["é", {}, { type: "key", ch: 0xe9 }],
    ["Y", { shiftKey: true }, { type: "key", ch: 0x59 }],
    ["@", { ctrlKey: true, altKey: true }, { type: "key", ch: 0x40 }],   // AltGr
    ["𝑥", {}, { type: "key", ch: 0x1d465 }],
    ["c", { ctrlKey: true }, null], ["a", { metaKey: true }, null],
    ["Dead", {}, null], ["F5", {}, null], ["Unidentified", {}, null],
  ]) {
    assert.deepEqual(press(key, mods), want, `${key} ${JSON.stringify(mods)}`);
  }
});

test("the program's numbers read by name; a group of keys it does not give is refused", () => {
  assert.deepEqual(rules.numbers("key=1 move=2 press=3 quit=4"), { key: 1, move: 2, press: 3, quit: 4 });
  assert.deepEqual(rules.numbers(""), {});
  assert.deepEqual([...rules.keyPlaces("Enter Escape F12")], [["Enter", 1], ["Escape", 2], ["F12", 3]]);
  const groups = rules.numbers("enter=1 esc=2 digits=8 signs=256");
  assert.equal(rules.groupBits(["digits", "signs"], groups), 264);
  assert.equal(rules.groupBits([], groups), 0);
  assert.throws(() => rules.groupBits(["digits", "point"], groups), /point/);
});

test("every group of keys the keypad names is one the program hands over", () => {
  // web_backend.cpp's table of the groups, by name.
  const cpp = fs.readFileSync(`${webDir}web_backend.cpp`, "utf8");
  const table = cpp.match(/kPageGroups\[\] = \{([\s\S]*?)\n\};/);
  assert.ok(table, "no kPageGroups in web_backend.cpp");
  const given = new Set([...table[1].matchAll(/\{"(\w+)", keys::kTakes\w+\}/g)].map((m) => m[1]));
  const { $vrKeypad: keypad } = library("keypad.js");
  const named = new Set([...keypad.KEYS.flatMap((k) => k.groups), ...keypad.ROOM_FOR.flat()]);
  assert.deepEqual([...named].filter((g) => !given.has(g)), []);
  assert.deepEqual([...given].filter((g) => !named.has(g)), [], "a group the program offers that no key shows");
});

test("a session's time as each edition of SCORM writes it", () => {
  const h = 3600 * 1000;
  for (const [ms, v12, v2004] of [
    [0, "00:00:00", "PT0H0M0S"],
    [999, "00:00:00", "PT0H0M0S"],
    [61500, "00:01:01", "PT0H1M1S"],
    [2 * h + 5 * 60000 + 9000, "02:05:09", "PT2H5M9S"],
    [123 * h, "123:00:00", "PT123H0M0S"],
    [12000 * h + 61000, "9999:01:01", "PT9999H1M1S"],   // at most 9999 hours
    [-5000, "00:00:00", "PT0H0M0S"],                    // a clock set back
  ]) {
    assert.equal(rules.sessionTime(ms, true), v12, `${ms} ms, SCORM 1.2`);
    assert.equal(rules.sessionTime(ms, false), v2004, `${ms} ms, SCORM 2004`);
    assert.match(v12, /^\d{2,4}:[0-5]\d:[0-5]\d$/);
  }
});
