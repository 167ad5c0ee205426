// Where the page puts the picture, the on-screen keypad and its buttons,
// and where a pointer lands on the screen (web/rules.js).
import assert from "node:assert/strict";
import { test } from "node:test";
import { library, rules } from "./page_scripts.mjs";

const near = (a, b) => Math.abs(a - b) < 1e-6;
const inside = (r, v) => r.x >= v.x - 1e-6 && r.y >= v.y - 1e-6 && r.x + r.w <= v.x + v.w + 1e-6 && r.y + r.h <= v.y + v.h + 1e-6;
const overlap = (a, b) => a.x < b.x + b.w - 1e-6 && b.x < a.x + a.w - 1e-6 && a.y < b.y + b.h - 1e-6 && b.y < a.y + a.h - 1e-6;

test("the picture is the largest 4:3 rectangle of the area, centred", () => {
  for (const [w, h, want] of [
    [1000, 750, { x: 0, y: 0, w: 1000, h: 750 }],
    [1200, 750, { x: 100, y: 0, w: 1000, h: 750 }],   // a margin each side
    [1000, 900, { x: 0, y: 75, w: 1000, h: 750 }],    // above and below
    [390, 844, { x: 0, y: 275.75, w: 390, h: 292.5 }],
  ]) {
    assert.deepEqual(rules.fitPicture(w, h), want, `${w}×${h}`);
  }
});

// The keypad's own table and sizes, as the page has them.
const { $vrKeypad: keypad } = library("keypad.js");
const bits = Object.fromEntries(["enter", "esc", "space", "digits", "equation", "updown", "leftright", "ctrlarrows",
  "signs", "print", "course", "point", "help"].map((name, i) => [name, 1 << i]));
const unitsOf = (names) => {
  const set = rules.groupBits(names, bits);
  return keypad.KEYS.reduce((n, k) => n + (rules.groupBits(k.groups, bits) & set ? (k.wide ? 2 : 1) : 0), 0);
};
const room = Math.max(...keypad.ROOM_FOR.map(unitsOf));
const sets = { answer: ["digits", "equation", "enter", "esc"], menu: ["updown", "enter", "esc"], go: ["space", "enter", "esc"] };

test("the keypad below a tall view, beside a wide one, over the picture's lower part where neither leaves room", () => {
  for (const [w, h, name] of [
    [390, 844, "below"], [768, 1024, "below"], [1024, 768, "beside"], [844, 390, "beside"], [1000, 750, "beside"],
    [300, 200, "over"], [260, 330, "over"],
  ]) {
    for (const offset of [{ x: 0, y: 0 }, { x: 12, y: 300 }]) {
      const view = { ...offset, w, h };
      const where = `${w}×${h} at (${offset.x}, ${offset.y})`;
      for (const [setName, set] of Object.entries(sets)) {
        const at = rules.keypadLayout(view, { room, set: unitsOf(set) }, keypad.SIZE);
        const p = at.picture, pad = at.pad;
        assert.equal(at.name, name, where);
        assert.ok(near(p.w * 3, p.h * 4), `${where}: the picture ${p.w}×${p.h} is not 4:3`);
        assert.ok(inside(p, view) && inside(pad, view), `${where}: ${JSON.stringify(at)} leaves the view`);
        if (name === "over") {
          // Over the picture, above its bottom bar (rows 328 to 349).
          assert.ok(inside(pad, p), `${where}: the keypad leaves the picture`);
          assert.ok(near(pad.y + pad.h, p.y + p.h * 328 / 350), `${where}: the keypad does not end at the bottom bar`);
          assert.deepEqual(p, rules.keypadLayout(view, null, keypad.SIZE).picture, `${where}: the picture moved`);
        } else {
          assert.ok(!overlap(p, pad), `${where}: the keypad over the picture`);
          // The largest picture the keypad leaves: it spans the room left.
          const spans = name === "below" ? near(p.w, w) || near(p.h, h - pad.h) : near(p.h, h) || near(p.w, w - pad.w);
          assert.ok(spans, `${where}: the picture ${p.w}×${p.h} could be larger beside a ${pad.w}×${pad.h} keypad`);
          // The same screen from one wait to the next, whatever keys it takes.
          const answer = rules.keypadLayout(view, { room, set: unitsOf(sets.answer) }, keypad.SIZE);
          assert.deepEqual(p, answer.picture, `${where}: the picture moves for the ${setName} keys`);
        }
        assert.ok(at.cols >= 1 && Number.isInteger(at.cols), `${where}: ${at.cols} columns`);
        if (setName === "answer" && name !== "over") {
          const rows = Math.ceil(room / at.cols);
          const unit = keypad.SIZE.key + keypad.SIZE.gap;
          assert.ok(rows * unit - keypad.SIZE.gap + 2 * keypad.SIZE.pad <= pad.h + 1e-6, `${where}: the keys do not fit the keypad`);
          assert.ok(at.cols * unit - keypad.SIZE.gap + 2 * keypad.SIZE.pad <= pad.w + 1e-6, `${where}: the keys do not fit the keypad`);
        }
      }
    }
  }
});

test("without the keypad the picture fills the view's largest 4:3 rectangle", () => {
  const at = rules.keypadLayout({ x: 5, y: 7, w: 1200, h: 750 }, null, keypad.SIZE);
  assert.deepEqual(at, { name: "none", picture: { x: 105, y: 7, w: 1000, h: 750 }, pad: null, cols: 0 });
});

test("the full-screen button sits in a margin, off the picture, or is put away; the keypad's beside it", () => {
  const size = 28;
  for (const [side, top, room, how] of [
    [100, 0, true, "side by side"], [68, 0, true, "side by side"], [67, 0, true, "one above the other"],
    [36, 0, true, "one above the other"], [0, 80, true, "side by side"], [10, 36, true, "side by side"],
    [35, 35, false, "side by side"], [0, 0, false, "side by side"],
  ]) {
    const at = rules.buttonPlaces(side, top);
    const where = `a margin of ${side} beside and ${top} above`;
    assert.equal(at.room, room, where);
    for (const b of [at.full, at.pad]) assert.ok(Number.isInteger(b.right) && Number.isInteger(b.top), `${where}: ${JSON.stringify(b)}`);
    // The full-screen button's left side right of the picture, or its
    // bottom above it.
    const f = at.full;
    if (room) assert.ok(f.right + size <= side || f.top + size <= top, `${where}: the button over the picture`);
    const stacked = at.pad.right === at.full.right && at.pad.top >= at.full.top + size;
    const beside = at.pad.top === at.full.top && at.pad.right >= at.full.right + size;
    assert.ok(how === "side by side" ? beside : stacked, `${where}: not ${how}: ${JSON.stringify(at)}`);
  }
});

test("a pointer on the picture lands on the screen pixel under it, clamped to the screen", () => {
  const r = { left: 12, top: 40, width: 1000, height: 750, right: 1012, bottom: 790 };
  for (let sy = 0; sy < 350; sy += 7) {
    for (let sx = 0; sx < 640; sx += 13) {
      // The centre of the pixel, as the browser tests click it.
      const px = r.left + (sx + 0.5) * r.width / 640, py = r.top + (sy + 0.5) * r.height / 350;
      assert.deepEqual(rules.toScreen(px, py, r), { x: sx, y: sy });
      assert.ok(rules.onPicture(px, py, r));
    }
  }
  for (const [px, py, want] of [
    [r.left, r.top, { x: 0, y: 0 }], [r.right - 0.01, r.bottom - 0.01, { x: 639, y: 349 }],
    [0, 0, { x: 0, y: 0 }], [5000, 5000, { x: 639, y: 349 }], [r.left - 1, r.bottom + 1, { x: 0, y: 349 }],
  ]) {
    assert.deepEqual(rules.toScreen(px, py, r), want, `(${px}, ${py})`);
  }
  assert.deepEqual(rules.toScreen(30, 30, { left: 0, top: 0, width: 0, height: 0 }), { x: 0, y: 0 });
  // Left and top sides on the picture, right and bottom ones off it.
  for (const [px, py, on] of [[12, 40, true], [1012, 400, false], [500, 790, false], [11.9, 400, false], [500, 39.9, false]]) {
    assert.equal(rules.onPicture(px, py, r), on, `(${px}, ${py})`);
  }
});
