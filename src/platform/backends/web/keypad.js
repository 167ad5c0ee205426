// The on-screen keypad of the browser version, for pupils with a touch
// screen only, and the system keyboard's text; linked with page.js by
// emscripten's --js-library.
//
// - The keypad is made of HTML buttons beside or below the canvas, never
//   over it. It comes up when the screen is touched and goes away when a
//   physical key is pressed; the small keyboard button beside the
//   full-screen one shows or hides it (hidden by it, touches leave it so).
// - It shows only the keys the program's current wait takes: the program
//   says which (vr_web_keys, a set of groups whose bits are the program's
//   kTakes... of keys.h). Its keys queue exactly what the keyboard's do: a
//   key by its place in the program's key list, or a character.
// - Its ⌨ key swaps it for the system's keyboard: a hidden text field takes
//   the focus within the tap. Characters typed there come from keydown when
//   it carries the key (page.js queues them and cancels the press, so no
//   input event follows), else from beforeinput/input, and from the
//   compositions as they grow (a composed word is typed as it is composed,
//   its shortening erases). The field is emptied after each character.
// - The canvas keeps the largest 4:3 rectangle of the visual viewport that
//   the keypad leaves, so that a system keyboard never hides the screen.

mergeInto(LibraryManager.library, {
  // Sets up the keypad on the page state `s`; `taken` maps the program's
  // key names (keydown's `key`) to their places in its list.
  $vrKeypadStart: function(s, taken) {
    // The groups, as the program numbers them.
    var ENTER = 1, ESC = 2, SPACE = 4, DIGITS = 8, EQUATION = 16, UPDOWN = 32,
        LEFTRIGHT = 64, CTRLARROWS = 128, SIGNS = 256, PRINT = 512, COURSE = 1024, POINT = 2048;
    // Each key: its label, what it sends (a key name with Ctrl or not, or a
    // character), the groups that show it, whether it repeats while held and
    // whether it is two keys wide.
    var table = [
      {label: "x", ch: "x", groups: EQUATION},
      {label: "y", ch: "y", groups: EQUATION},
      {label: "+", ch: "+", groups: EQUATION | SIGNS, repeat: true},
      {label: "-", ch: "-", groups: DIGITS | SIGNS, repeat: true},
      {label: "/", ch: "/", groups: DIGITS},
      {label: ",", ch: ",", groups: POINT},
      {label: ".", ch: ".", groups: POINT},
      {label: "⌫", name: "Backspace", groups: DIGITS, repeat: true, title: "Effacer"},
      {label: "1", ch: "1", groups: DIGITS}, {label: "2", ch: "2", groups: DIGITS},
      {label: "3", ch: "3", groups: DIGITS}, {label: "4", ch: "4", groups: DIGITS},
      {label: "5", ch: "5", groups: DIGITS}, {label: "6", ch: "6", groups: DIGITS},
      {label: "7", ch: "7", groups: DIGITS}, {label: "8", ch: "8", groups: DIGITS},
      {label: "9", ch: "9", groups: DIGITS}, {label: "0", ch: "0", groups: DIGITS},
      {label: "↑", name: "ArrowUp", groups: UPDOWN, repeat: true},
      {label: "↓", name: "ArrowDown", groups: UPDOWN, repeat: true},
      {label: "←", name: "ArrowLeft", groups: LEFTRIGHT, repeat: true},
      {label: "→", name: "ArrowRight", groups: LEFTRIGHT, repeat: true},
      {label: "Ctrl ←", name: "ArrowLeft", ctrl: true, groups: CTRLARROWS, repeat: true},
      {label: "Ctrl →", name: "ArrowRight", ctrl: true, groups: CTRLARROWS, repeat: true},
      {label: "I", ch: "I", groups: PRINT, title: "Imprimer"},
      {label: "C", ch: "C", groups: COURSE, title: "Cours"},
      {label: "⌨", system: true, groups: DIGITS, title: "Clavier du système"},
      {label: "Espace", ch: " ", groups: SPACE, wide: true},
      {label: "Esc", name: "Escape", groups: ESC},
      {label: "ENTREE", name: "Enter", groups: ENTER, wide: true},
    ];
    var unitsOf = function(set) {
      var n = 0;
      table.forEach(function(k) { if (k.groups & set) n += k.wide ? 2 : 1; });
      return n;
    };
    // Room is kept for the largest set (an answer typed), so that the
    // screen keeps its size from one wait to the next.
    var roomUnits = Math.max(unitsOf(DIGITS | EQUATION | ENTER | ESC), unitsOf(DIGITS | POINT | ENTER | ESC));
    var KEY = 52, GAP = 6, PAD = 6, TOP = 40;

    var style = document.createElement("style");
    style.textContent = [
      "#vr-keypad { position: absolute; z-index: 2; display: none; box-sizing: border-box;",
      "  padding: " + PAD + "px; gap: " + GAP + "px; grid-auto-rows: " + KEY + "px; align-content: start;",
      "  justify-content: center; touch-action: none; user-select: none; -webkit-user-select: none;",
      "  -webkit-touch-callout: none; -webkit-tap-highlight-color: transparent; }",
      "#vr-keypad.over { background: rgba(0, 0, 0, 0.55); border-radius: 8px; }",
      "#vr-keypad button { min-width: " + KEY + "px; min-height: " + KEY + "px; margin: 0; padding: 0 4px;",
      "  border: 1px solid #777; border-radius: 6px; background: #2c2c2c; color: #eee;",
      "  font: 600 20px/1 system-ui, sans-serif; touch-action: none; user-select: none;",
      "  -webkit-user-select: none; -webkit-tap-highlight-color: transparent; }",
      "#vr-keypad button.small { font-size: 15px; }",
      "#vr-keypad button.wide { grid-column: span 2; }",
      "#vr-keypad button.down, #vr-keypad button:active { background: #aaa; color: #000; border-color: #fff; }",
      "#vr-pad-toggle { position: absolute; right: 40px; top: 6px; z-index: 3; width: 28px; height: 28px;",
      "  padding: 0; border: 1px solid #555; border-radius: 4px; background: rgba(40, 40, 40, 0.6);",
      "  color: #ccc; font: 16px/1 sans-serif; cursor: pointer; opacity: 0.5; touch-action: manipulation; }",
      "#vr-pad-toggle:hover, #vr-pad-toggle.on { opacity: 1; }",
      "#vr-text { position: absolute; left: 0; top: 0; width: 1px; height: 1px; opacity: 0;",
      "  border: 0; padding: 0; font-size: 16px; }",
      "@media print { #vr-keypad, #vr-pad-toggle, #vr-text { display: none !important; } }",
    ].join("\n");
    document.head.appendChild(style);

    var pad = document.createElement("div");
    pad.id = "vr-keypad";
    pad.setAttribute("role", "group");
    pad.setAttribute("aria-label", "Touches");
    document.body.appendChild(pad);
    var toggle = document.createElement("button");
    toggle.id = "vr-pad-toggle";
    toggle.type = "button";
    toggle.title = "Touches à l'écran";
    toggle.setAttribute("aria-label", "Touches à l'écran");
    toggle.textContent = "⌨";
    document.body.appendChild(toggle);
    var field = document.createElement("input");
    field.id = "vr-text";
    field.type = "text";
    field.setAttribute("autocomplete", "off");
    field.setAttribute("autocorrect", "off");
    field.setAttribute("autocapitalize", "none");
    field.setAttribute("spellcheck", "false");
    field.setAttribute("enterkeyhint", "done");
    field.setAttribute("aria-label", "Réponse");
    document.body.appendChild(field);

    // mode: "off" (hidden), "keys" (the keypad) or "system" (the system's
    // keyboard through the field).
    var k = {set: 0, mode: "off", dismissed: false, layoutName: "", element: pad};
    s.keypad = k;
    k.contains = function(t) { return pad.contains(t) || toggle.contains(t) || t === field; };

    var send = function(key) {
      if (s.ended) return;
      s.openAudio();
      if (key.name) s.push({t: 1, key: taken.get(key.name), ctrl: !!key.ctrl, shift: false});
      else s.push({t: 1, ch: key.ch.codePointAt(0)});
    };
    var sendText = function(text) {
      Array.from(text || "").forEach(function(c) {
        if (c === "\n" || c === "\r") send({name: "Enter"});
        else send({ch: c});
      });
    };

    // ---- the keys ----
    var held = null;
    var release = function() {
      if (!held) return;
      clearTimeout(held.timer);
      clearInterval(held.timer);
      held.button.classList.remove("down");
      held = null;
    };
    // The buttons are made once and only shown or hidden, so that a press
    // always lands on the keypad, even when the keys change under it.
    table.forEach(function(key) {
      var b = document.createElement("button");
      key.button = b;
      b.hidden = true;
      b.type = "button";
      b.textContent = key.label;
      b.setAttribute("aria-label", key.title || key.label);
      if (key.title) b.title = key.title;
      if (key.wide) b.classList.add("wide");
      if (key.label.length > 2) b.classList.add("small");
      b.dataset.key = key.name ? (key.ctrl ? "Ctrl+" : "") + key.name : key.system ? "system" : key.ch;
      b.addEventListener("pointerdown", function(e) {
        e.preventDefault();
        if (key.system) return;  // on click: the focus must come within the tap
        release();
        b.classList.add("down");
        send(key);
        held = {button: b, timer: 0};
        if (key.repeat) {
          var h = held;
          h.timer = setTimeout(function() {
            h.timer = setInterval(function() { send(key); }, 90);
          }, 450);
        }
      });
      b.addEventListener("click", function(e) {
        e.preventDefault();
        if (key.system) k.show("system");
      });
      pad.appendChild(b);
    });
    var render = function() {
      release();
      table.forEach(function(key) { key.button.hidden = !(key.groups & k.set); });
    };
    ["pointerup", "pointercancel", "pointerleave"].forEach(function(type) {
      pad.addEventListener(type, release);
    });
    window.addEventListener("blur", release);

    // ---- showing and hiding ----
    k.show = function(mode) {
      if (mode === "system") {
        k.mode = "system";
        field.value = "";
        field.focus({preventScroll: true});
      } else {
        if (document.activeElement === field) field.blur();
        k.mode = mode;
      }
      toggle.classList.toggle("on", k.mode !== "off");
      k.layout();
    };
    toggle.addEventListener("pointerdown", function(e) { e.preventDefault(); });
    toggle.addEventListener("click", function(e) {
      e.preventDefault();
      k.dismissed = k.mode === "keys";
      k.show(k.dismissed ? "off" : "keys");
    });
    // A touch brings the keypad; a physical key sends it away.
    window.addEventListener("pointerdown", function(e) {
      if (e.pointerType !== "touch" && e.pointerType !== "pen") return;
      if (k.dismissed || k.mode !== "off" || k.contains(e.target)) return;
      k.show("keys");
    }, true);
    window.addEventListener("keydown", function(e) {
      // A key the system's keyboard is composing with comes again through
      // the composition: page.js must not see it.
      if (e.isComposing || e.keyCode === 229) {
        e.stopImmediatePropagation();
        return;
      }
      if (e.target === field || !e.isTrusted || e.key === "Unidentified") return;
      if (k.mode === "keys") k.show("off");
    }, true);

    // ---- the system keyboard's text ----
    var composed = "";       // what the current composition has typed
    var composing = false;
    var afterComposition = false;
    var empty = function() {
      if (!composing) field.value = "";
    };
    // The composition's text from `was` to `now`: the common start kept,
    // the rest erased and typed again.
    var retype = function(was, now) {
      var a = Array.from(was), b = Array.from(now), i = 0;
      while (i < a.length && i < b.length && a[i] === b[i]) ++i;
      for (var j = i; j < a.length; ++j) send({name: "Backspace"});
      sendText(b.slice(i).join(""));
    };
    field.addEventListener("compositionstart", function() {
      composing = true;
      composed = "";
    });
    field.addEventListener("compositionupdate", function(e) {
      retype(composed, e.data || "");
      composed = e.data || "";
    });
    field.addEventListener("compositionend", function(e) {
      retype(composed, e.data || "");
      composed = "";
      composing = false;
      afterComposition = true;
      setTimeout(function() {
        afterComposition = false;
        empty();
      }, 0);
    });
    field.addEventListener("beforeinput", function(e) {
      var type = e.inputType || "";
      if (composing || e.isComposing || type.indexOf("Composition") >= 0) return;
      if (afterComposition && type === "insertText") {
        e.preventDefault();
        return;
      }
      if (type.indexOf("insert") === 0 && e.data) {
        e.preventDefault();
        e.vrTaken = true;
        sendText(e.data);
      } else if (type === "deleteContentBackward") {
        e.preventDefault();
        send({name: "Backspace"});
      } else if (type === "insertLineBreak" || type === "insertParagraph") {
        e.preventDefault();
        send({name: "Enter"});
      }
    });
    // A browser whose beforeinput cannot be cancelled: the text from input.
    field.addEventListener("input", function(e) {
      var type = e.inputType || "";
      if (!composing && !e.isComposing && !afterComposition && type.indexOf("insert") === 0 &&
          type.indexOf("Composition") < 0 && e.data && field.value !== "") {
        sendText(e.data);
      }
      empty();
    });
    field.addEventListener("blur", function() {
      if (k.mode === "system") {
        k.mode = "keys";
        toggle.classList.add("on");
        k.layout();
      }
    });

    // ---- the layout ----
    // The canvas in the largest 4:3 rectangle of the visual viewport the
    // keypad leaves: below it when the window is taller than 4:3, beside
    // it when wider; over the screen's lower part, above its bottom bar,
    // only when there is no room at all.
    var place = function(el, x, y, w, h) {
      el.style.left = x + "px";
      el.style.top = y + "px";
      el.style.width = w + "px";
      el.style.height = h + "px";
    };
    k.layout = function() {
      var canvas = s.canvas, vv = window.visualViewport;
      var W = vv ? vv.width : window.innerWidth, H = vv ? vv.height : window.innerHeight;
      var X = vv ? vv.offsetLeft : 0, Y = vv ? vv.offsetTop : 0;
      var shown = k.mode === "keys" && k.set !== 0;
      var cw = Math.min(W, H * 4 / 3), ch = cw * 3 / 4;
      var cx = (W - cw) / 2, cy = (H - ch) / 2;
      var unit = KEY + GAP, name = "full";
      pad.classList.remove("over");
      if (shown) {
        var cols, rows, kw, kh;
        if (W / H < 4 / 3) {
          cols = Math.max(4, Math.floor((W - 2 * PAD + GAP) / unit));
          rows = Math.ceil(roomUnits / cols);
          kh = rows * unit - GAP + 2 * PAD;
          kw = W;
          var bw = Math.min(W, (H - kh) * 4 / 3);
          if (bw >= cw / 2) {
            name = "below";
            cw = bw;
            ch = cw * 3 / 4;
            cx = (W - cw) / 2;
            cy = Math.max(0, (H - ch - kh) / 2);
            place(pad, X, Y + cy + ch, kw, kh);
          }
        } else {
          rows = Math.max(3, Math.floor((H - TOP - PAD + GAP) / unit));
          cols = Math.ceil(roomUnits / rows);
          kw = cols * unit - GAP + 2 * PAD;
          kh = H - TOP;
          var sw = Math.min(W - kw, H * 4 / 3);
          if (sw >= cw / 2) {
            name = "beside";
            cw = sw;
            ch = cw * 3 / 4;
            cx = Math.max(0, (W - cw - kw) / 2);
            cy = (H - ch) / 2;
            place(pad, X + cx + cw, Y + TOP, kw, kh);
          }
        }
        if (name === "full") {
          // No room: over the screen, its bottom bar left free.
          name = "over";
          cols = Math.max(4, Math.floor((cw - 2 * PAD + GAP) / unit));
          rows = Math.ceil(unitsOf(k.set) / cols);
          kh = Math.min(rows * unit - GAP + 2 * PAD, ch * 328 / 350);
          pad.classList.add("over");
          place(pad, X + cx, Y + cy + ch * 328 / 350 - kh, cw, kh);
        }
        pad.style.gridTemplateColumns = "repeat(" + cols + ", " + KEY + "px)";
      }
      pad.style.display = shown ? "grid" : "none";
      k.layoutName = shown ? name : "none";
      canvas.style.inset = "auto";
      canvas.style.margin = "0";
      place(canvas, X + cx, Y + cy, cw, ch);
      place(field, X + cx, Y + cy + ch / 2, 1, 1);
    };
    window.addEventListener("resize", k.layout);
    if (window.visualViewport) {
      window.visualViewport.addEventListener("resize", k.layout);
      window.visualViewport.addEventListener("scroll", k.layout);
    }
    k.offer = function(set) {
      k.set = set >>> 0;
      render();
      k.layout();
    };
    k.layout();
  },

  // The keys the program's current wait takes, as a set of groups.
  vr_web_keys__deps: ['$vrKeypadStart'],
  vr_web_keys: function(set) {
    var s = window.vrWeb;
    if (s && s.keypad) s.keypad.offer(set);
  },
});
