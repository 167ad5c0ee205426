// The page's rules that need no page: where the picture, the keypad and the
// page's buttons go, a pointer's place on the screen, what a composition
// retypes, a session's time for the learning platform, the numbers the
// program hands over at start. Plain functions of their arguments, in
// `vrRules`.
//
// The page holds them twice, the same file each time: the build puts it at
// the head of the site's loader.js (cmake/web_site.cmake) and into
// vuridi-rezuruz.js before the backend's page side (emscripten's --pre-js).
// The unit tests (tests/web/unit) read it under node.
var vrRules = (function () {
  "use strict";

  // The screen in its own pixels, and the first row of its bottom bar.
  var SCREEN_W = 640, SCREEN_H = 350, BAR_TOP = 328;

  // The largest 4:3 rectangle in a w×h area, centred in it: {x, y, w, h}.
  function fitPicture(w, h) {
    var pw = Math.min(w, h * 4 / 3), ph = pw * 3 / 4;
    return { x: (w - pw) / 2, y: (h - ph) / 2, w: pw, h: ph };
  }

  function moved(r, x, y) {
    return { x: x + r.x, y: y + r.y, w: r.w, h: r.h };
  }

  // Where the picture and the on-screen keypad go in `view`, the visual
  // viewport ({x, y, w, h}, CSS pixels). `units` is null when the keypad is
  // hidden, else the widths, in keys, of the largest set it keeps room for
  // (`room`) and of the set it shows (`set`); `size` the keys' size, the
  // gap between them, the keypad's padding and the room left above it
  // beside the picture (`key`, `gap`, `pad`, `top`).
  //
  // The picture is the largest 4:3 rectangle the keypad leaves: the keypad
  // below it when the view is taller than 4:3, beside it when wider; over
  // the picture's lower part, above its bottom bar, when either would
  // leave it less than half its width. Returns {name ("none", "below",
  // "beside" or "over"), picture, pad (null when hidden), cols (the
  // keypad's columns)}.
  function keypadLayout(view, units, size) {
    var W = view.w, H = view.h;
    var full = fitPicture(W, H);
    var unit = size.key + size.gap;
    var out = { name: "none", picture: full, pad: null, cols: 0 };
    if (units) {
      var cols, rows, kw, kh;
      if (W / H < 4 / 3) {
        cols = Math.max(4, Math.floor((W - 2 * size.pad + size.gap) / unit));
        rows = Math.ceil(units.room / cols);
        kh = rows * unit - size.gap + 2 * size.pad;
        var below = fitPicture(W, H - kh);
        if (below.w >= full.w / 2) {
          below.y = Math.max(0, below.y);
          out = { name: "below", picture: below, pad: { x: 0, y: below.y + below.h, w: W, h: kh }, cols: cols };
        }
      } else {
        rows = Math.max(3, Math.floor((H - size.top - 2 * size.pad + size.gap) / unit));
        cols = Math.ceil(units.room / rows);
        kw = cols * unit - size.gap + 2 * size.pad;
        var beside = fitPicture(W - kw, H);
        if (beside.w >= full.w / 2) {
          beside.x = Math.max(0, beside.x);
          out = { name: "beside", picture: beside, pad: { x: beside.x + beside.w, y: size.top, w: kw, h: H - size.top },
            cols: cols };
        }
      }
      if (!out.pad) {
        // No room: over the picture, its bottom bar left free.
        var bar = full.h * BAR_TOP / SCREEN_H;
        cols = Math.max(4, Math.floor((full.w - 2 * size.pad + size.gap) / unit));
        rows = Math.ceil(units.set / cols);
        kh = Math.min(rows * unit - size.gap + 2 * size.pad, bar);
        out = { name: "over", picture: full, pad: { x: full.x, y: full.y + bar - kh, w: full.w, h: kh }, cols: cols };
      }
    }
    out.picture = moved(out.picture, view.x, view.y);
    if (out.pad) out.pad = moved(out.pad, view.x, view.y);
    return out;
  }

  // The page's buttons (full screen, and the keypad's beside it), 28 CSS
  // pixels square, placed by their right and top sides: in the margin
  // right of the picture (`side` pixels wide) when it has room, else in
  // the margin above it (`top` pixels high), else in the window's corner,
  // over the picture, where `room` is false and they are put away.
  // Returns {room, full: {right, top}, pad: {right, top}}.
  function buttonPlaces(side, top) {
    var size = 28, gap = 4, edge = 6;
    var room = side >= size + 2 * gap || top >= size + 2 * gap;
    var full, pad;
    if (side >= size + 2 * gap) {
      full = { right: Math.floor((side - size) / 2), top: gap };
      pad = side >= 2 * size + 3 * gap ? { right: full.right + size + gap, top: full.top }
        : { right: full.right, top: full.top + size + gap };
    } else if (top >= size + 2 * gap) {
      full = { right: Math.floor(side + gap), top: Math.floor((top - size) / 2) };
      pad = { right: full.right + size + gap, top: full.top };
    } else {
      full = { right: edge, top: edge };
      pad = { right: edge + size + gap, top: edge };
    }
    return { room: room, full: full, pad: pad };
  }

  // The pointer at (px, py) on the page, over the picture at `r` (a
  // bounding rectangle: left, top, width, height), in screen pixels,
  // clamped to the screen.
  function toScreen(px, py, r) {
    var x = r.width > 0 ? Math.floor((px - r.left) * SCREEN_W / r.width) : 0;
    var y = r.height > 0 ? Math.floor((py - r.top) * SCREEN_H / r.height) : 0;
    return { x: Math.min(SCREEN_W - 1, Math.max(0, x)), y: Math.min(SCREEN_H - 1, Math.max(0, y)) };
  }

  // Whether (px, py) lies on the picture at `r` (left and top in, right and
  // bottom out).
  function onPicture(px, py, r) {
    return px >= r.left && px < r.right && py >= r.top && py < r.bottom;
  }

  // What turns a composition's text from `was` into `now`: the common
  // start kept, `erase` characters erased and `type` typed.
  function retype(was, now) {
    var a = Array.from(was), b = Array.from(now), i = 0;
    while (i < a.length && i < b.length && a[i] === b[i]) ++i;
    return { erase: a.length - i, type: b.slice(i).join("") };
  }

  // `ms` of a session as its platform's edition writes a time: SCORM 1.2
  // HHHH:MM:SS (two to four digits of hours, at most 9999), SCORM 2004
  // PT#H#M#S; whole seconds, none below zero.
  function sessionTime(ms, scorm12) {
    var t = Math.max(0, Math.floor(ms / 1000));
    var h = Math.min(9999, Math.floor(t / 3600)), m = Math.floor(t / 60) % 60, sec = t % 60;
    var two = function (n) { return (n < 10 ? "0" : "") + n; };
    return scorm12 ? two(h) + ":" + two(m) + ":" + two(sec) : "PT" + h + "H" + m + "M" + sec + "S";
  }

  // The event of the key press `e` (keydown's key and modifiers), or null
  // for a key that stays with the browser: a key the program takes
  // (`taken`, keyPlaces()), by its place, with Ctrl and Shift; else one
  // character, unless Ctrl without Alt (AltGr is both) or Meta makes it a
  // shortcut.
  function keyEvent(taken, e) {
    var k = e.key;
    if (taken.has(k)) return { type: "key", key: taken.get(k), ctrl: e.ctrlKey, shift: e.shiftKey };
    if (Array.from(k).length === 1 && !(e.ctrlKey && !e.altKey) && !e.metaKey) return { type: "key", ch: k.codePointAt(0) };
    return null;
  }

  // The program's numbers as it hands them over, "name=number" separated
  // by spaces: an object of them by name.
  function numbers(text) {
    var out = {};
    text.split(" ").forEach(function (pair) {
      var eq = pair.indexOf("=");
      if (eq > 0) out[pair.slice(0, eq)] = Number(pair.slice(eq + 1));
    });
    return out;
  }

  // The program's key names (keydown's `key`), separated by spaces: each
  // to its place in the list, from 1.
  function keyPlaces(text) {
    var places = new Map();
    text.split(" ").forEach(function (name, i) {
      if (name) places.set(name, i + 1);
    });
    return places;
  }

  // The bits of the groups named in `names` among `groups` (numbers()'s
  // object); a name the program does not give is a fault of the page.
  function groupBits(names, groups) {
    return names.reduce(function (bits, name) {
      if (!(name in groups)) throw new Error("vuridi-rezuruz: the program gives no group of keys named " + name);
      return bits | groups[name];
    }, 0);
  }

  return {
    SCREEN_W: SCREEN_W, SCREEN_H: SCREEN_H, BAR_TOP: BAR_TOP,
    fitPicture: fitPicture, keypadLayout: keypadLayout, buttonPlaces: buttonPlaces, toScreen: toScreen,
    onPicture: onPicture, keyEvent: keyEvent, retype: retype, sessionTime: sessionTime, numbers: numbers, keyPlaces: keyPlaces,
    groupBits: groupBits,
  };
})();
