// The on-screen keypad of the browser version, for pupils with a touch
// screen only, and the system keyboard's text; linked with page.js by
// emscripten's --js-library.
//
// - The keypad is made of HTML buttons beside or below the canvas, never
//   over it. It comes up when the screen is touched and goes away when a
//   physical key is pressed; the small keyboard button beside the
//   full-screen one shows or hides it (hidden by it, touches leave it so).
// - It shows only the keys the program's current wait takes: the program
//   says which (vr_web_keys, a set of groups of keys), and hands over at
//   start the groups' bits by the names the table below gives them. Its
//   keys queue exactly what the keyboard's do: a key by its place in the
//   program's key list, or a character.
// - Its ⌨ key swaps it for the system's keyboard: a hidden text field takes
//   the focus within the tap. Characters typed there come from keydown when
//   it carries the key (page.js queues them and cancels the press, so no
//   input event follows), else from beforeinput/input, and from the
//   compositions as they grow (a composed word is typed as it is composed,
//   its shortening erases). The field is emptied after each character.
// - The canvas keeps the largest 4:3 rectangle of the visual viewport that
//   the keypad leaves (vrRules.keypadLayout), so that a system keyboard
//   never hides the screen.
//
// Its state is the page state's `keypad` (`k` below): the set offered, the
// mode shown, the elements, the keys with their buttons, the key held and
// the composition under way.

mergeInto(LibraryManager.library, {
  $vrKeypad__deps: ['$vrAudio'],
  $vrKeypad: {
    // Each key: its label, what it sends (a key name with Ctrl or not, or a
    // character), the groups that show it, whether it repeats while held and
    // whether it is two keys wide.
    KEYS: [
      {label: "x", ch: "x", groups: ["equation"]},
      {label: "y", ch: "y", groups: ["equation"]},
      {label: "+", ch: "+", groups: ["equation", "signs"], repeat: true},
      {label: "-", ch: "-", groups: ["digits", "signs"], repeat: true},
      {label: "/", ch: "/", groups: ["digits"]},
      {label: ",", ch: ",", groups: ["point"]},
      {label: ".", ch: ".", groups: ["point"]},
      {label: "⌫", name: "Backspace", groups: ["digits"], repeat: true, title: "Effacer"},
      {label: "1", ch: "1", groups: ["digits"]}, {label: "2", ch: "2", groups: ["digits"]},
      {label: "3", ch: "3", groups: ["digits"]}, {label: "4", ch: "4", groups: ["digits"]},
      {label: "5", ch: "5", groups: ["digits"]}, {label: "6", ch: "6", groups: ["digits"]},
      {label: "7", ch: "7", groups: ["digits"]}, {label: "8", ch: "8", groups: ["digits"]},
      {label: "9", ch: "9", groups: ["digits"]}, {label: "0", ch: "0", groups: ["digits"]},
      {label: "↑", name: "ArrowUp", groups: ["updown"], repeat: true},
      {label: "↓", name: "ArrowDown", groups: ["updown"], repeat: true},
      {label: "←", name: "ArrowLeft", groups: ["leftright"], repeat: true},
      {label: "→", name: "ArrowRight", groups: ["leftright"], repeat: true},
      {label: "Ctrl ←", name: "ArrowLeft", ctrl: true, groups: ["ctrlarrows"], repeat: true},
      {label: "Ctrl →", name: "ArrowRight", ctrl: true, groups: ["ctrlarrows"], repeat: true},
      {label: "I", ch: "I", groups: ["print"], title: "Imprimer"},
      {label: "C", ch: "C", groups: ["course"], title: "Cours"},
      {label: "F1", name: "F1", groups: ["help"], title: "Indice ou explication"},
      {label: "⌨", system: true, groups: ["digits"], title: "Clavier du système"},
      {label: "Espace", ch: " ", groups: ["space"], wide: true},
      {label: "Esc", name: "Escape", groups: ["esc"]},
      {label: "ENTREE", name: "Enter", groups: ["enter"], wide: true},
    ],
    // Room is kept for the largest of these sets (an answer typed), so that
    // the screen keeps its size from one wait to the next.
    ROOM_FOR: [["digits", "equation", "enter", "esc", "help"], ["digits", "point", "enter", "esc", "help"]],
    // CSS pixels: a key's side, the gap between keys, the keypad's padding,
    // the room above it beside the picture (for the page's buttons).
    SIZE: {key: 52, gap: 6, pad: 6, top: 40},

    // Sets up the keypad on the page state `s`; `taken` maps the program's
    // key names (keydown's `key`) to their places in its list, `groups` the
    // groups' names to their bits.
    start: function(s, taken, groups) {
      vrKeypad.addStyle(vrKeypad.SIZE);
      var k = vrKeypad.makeElements();
      k.set = 0;
      k.mode = "off";  // "off" (hidden), "keys" (the keypad) or "system" (the field)
      k.dismissed = false;
      k.layoutName = "";
      k.taken = taken;
      k.held = null;
      k.composed = "";  // what the current composition has typed
      k.composing = false;
      k.afterComposition = false;
      k.keys = vrKeypad.KEYS.map(function(key) {
        return Object.assign({bits: vrRules.groupBits(key.groups, groups)}, key);
      });
      k.roomUnits = Math.max.apply(null, vrKeypad.ROOM_FOR.map(function(names) {
        return vrKeypad.unitsOf(k, vrRules.groupBits(names, groups));
      }));
      s.keypad = k;
      vrKeypad.makeButtons(s);
      vrKeypad.listenShowing(s);
      vrKeypad.listenField(s);
      var layout = function() { vrKeypad.layout(s); };
      window.addEventListener("resize", layout);
      if (window.visualViewport) {
        window.visualViewport.addEventListener("resize", layout);
        window.visualViewport.addEventListener("scroll", layout);
      }
      vrKeypad.layout(s);
    },

    // The width, in keys, of the keys the set of groups `set` shows.
    unitsOf: function(k, set) {
      var n = 0;
      k.keys.forEach(function(key) { if (key.bits & set) n += key.wide ? 2 : 1; });
      return n;
    },

    addStyle: function(size) {
      var style = document.createElement("style");
      style.textContent = [
        "#vr-keypad { position: absolute; z-index: 2; display: none; box-sizing: border-box;",
        "  padding: " + size.pad + "px; gap: " + size.gap + "px; grid-auto-rows: " + size.key + "px; align-content: start;",
        "  justify-content: center; touch-action: none; user-select: none; -webkit-user-select: none;",
        "  -webkit-touch-callout: none; -webkit-tap-highlight-color: transparent; }",
        "#vr-keypad.over { background: rgba(0, 0, 0, 0.55); border-radius: 8px; }",
        "#vr-keypad button { min-width: " + size.key + "px; min-height: " + size.key + "px; margin: 0; padding: 0 4px;",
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
    },

    // The keypad, its button and the system keyboard's field, in the page:
    // the keypad's state with them.
    makeElements: function() {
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
      // In a landmark of its own, as everything a screen reader meets.
      var fieldBox = document.createElement("div");
      fieldBox.setAttribute("role", "region");
      fieldBox.setAttribute("aria-label", "Saisie au clavier du système");
      fieldBox.appendChild(field);
      document.body.appendChild(fieldBox);
      return {element: pad, toggle: toggle, field: field};
    },

    // Whether the element `t` is the keypad's own (page.js leaves its
    // presses alone).
    contains: function(k, t) {
      return k.element.contains(t) || k.toggle.contains(t) || t === k.field;
    },

    // ---- the keys ----
    // Queues `key` ({name, ctrl} or {ch}) as the keyboard would.
    send: function(s, key) {
      if (s.ended) return;
      vrAudio.open(s);
      if (key.name) s.push({type: "key", key: s.keypad.taken.get(key.name), ctrl: !!key.ctrl, shift: false});
      else s.push({type: "key", ch: key.ch.codePointAt(0)});
    },

    sendText: function(s, text) {
      Array.from(text || "").forEach(function(c) {
        if (c === "\n" || c === "\r") vrKeypad.send(s, {name: "Enter"});
        else vrKeypad.send(s, {ch: c});
      });
    },

    // The key held, let go: its repeat stopped.
    release: function(k) {
      var held = k.held;
      if (!held) return;
      clearTimeout(held.timer);
      clearInterval(held.timer);
      held.button.classList.remove("down");
      k.held = null;
    },

    // The buttons are made once and only shown or hidden, so that a press
    // always lands on the keypad, even when the keys change under it.
    makeButtons: function(s) {
      var k = s.keypad;
      k.keys.forEach(function(key) {
        var b = vrKeypad.makeButton(key);
        key.button = b;
        b.addEventListener("pointerdown", function(e) {
          e.preventDefault();
          if (key.system) return;  // on click: the focus must come within the tap
          vrKeypad.press(s, key);
        });
        b.addEventListener("click", function(e) {
          e.preventDefault();
          if (key.system) vrKeypad.show(s, "system");
        });
        k.element.appendChild(b);
      });
      ["pointerup", "pointercancel", "pointerleave"].forEach(function(type) {
        k.element.addEventListener(type, function() { vrKeypad.release(k); });
      });
      window.addEventListener("blur", function() { vrKeypad.release(k); });
    },

    makeButton: function(key) {
      var b = document.createElement("button");
      b.hidden = true;
      b.type = "button";
      b.textContent = key.label;
      b.setAttribute("aria-label", key.title || key.label);
      if (key.title) b.title = key.title;
      if (key.wide) b.classList.add("wide");
      if (key.label.length > 2) b.classList.add("small");
      b.dataset.key = key.name ? (key.ctrl ? "Ctrl+" : "") + key.name : key.system ? "system" : key.ch;
      return b;
    },

    // A key pressed: sent, shown down, and sent again while held for a key
    // that repeats.
    press: function(s, key) {
      var k = s.keypad;
      vrKeypad.release(k);
      key.button.classList.add("down");
      vrKeypad.send(s, key);
      var held = k.held = {button: key.button, timer: 0};
      if (key.repeat) {
        held.timer = setTimeout(function() {
          held.timer = setInterval(function() { vrKeypad.send(s, key); }, 90);
        }, 450);
      }
    },

    // The keys of the set offered shown, the others hidden.
    render: function(k) {
      vrKeypad.release(k);
      k.keys.forEach(function(key) { key.button.hidden = !(key.bits & k.set); });
    },

    // The groups of keys `set` the program's wait takes.
    offer: function(s, set) {
      var k = s.keypad;
      k.set = set >>> 0;
      vrKeypad.render(k);
      vrKeypad.layout(s);
    },

    // ---- showing and hiding ----
    show: function(s, mode) {
      var k = s.keypad;
      if (mode === "system") {
        k.mode = "system";
        k.field.value = "";
        k.field.focus({preventScroll: true});
      } else {
        if (document.activeElement === k.field) k.field.blur();
        k.mode = mode;
      }
      k.toggle.classList.toggle("on", k.mode !== "off");
      vrKeypad.layout(s);
    },

    // The keypad's button; a touch brings the keypad, a physical key sends
    // it away.
    listenShowing: function(s) {
      var k = s.keypad;
      k.toggle.addEventListener("pointerdown", function(e) { e.preventDefault(); });
      k.toggle.addEventListener("click", function(e) {
        e.preventDefault();
        k.dismissed = k.mode === "keys";
        vrKeypad.show(s, k.dismissed ? "off" : "keys");
      });
      window.addEventListener("pointerdown", function(e) {
        if (e.pointerType !== "touch" && e.pointerType !== "pen") return;
        if (k.dismissed || k.mode !== "off" || vrKeypad.contains(k, e.target)) return;
        vrKeypad.show(s, "keys");
      }, true);
      window.addEventListener("keydown", function(e) {
        // A key the system's keyboard is composing with comes again through
        // the composition: page.js must not see it.
        if (e.isComposing || e.keyCode === 229) {
          e.stopImmediatePropagation();
          return;
        }
        if (e.target === k.field || !e.isTrusted || e.key === "Unidentified") return;
        if (k.mode === "keys") vrKeypad.show(s, "off");
      }, true);
    },

    // ---- the system keyboard's text ----
    // The field emptied, but not under a composition.
    empty: function(k) {
      if (!k.composing) k.field.value = "";
    },

    // The composition's text from `was` to `now`: the common start kept,
    // the rest erased and typed again.
    retype: function(s, was, now) {
      var r = vrRules.retype(was, now);
      for (var j = 0; j < r.erase; ++j) vrKeypad.send(s, {name: "Backspace"});
      vrKeypad.sendText(s, r.type);
    },

    listenField: function(s) {
      var k = s.keypad, field = k.field;
      field.addEventListener("compositionstart", function() {
        k.composing = true;
        k.composed = "";
      });
      field.addEventListener("compositionupdate", function(e) {
        vrKeypad.retype(s, k.composed, e.data || "");
        k.composed = e.data || "";
      });
      field.addEventListener("compositionend", function(e) {
        vrKeypad.retype(s, k.composed, e.data || "");
        k.composed = "";
        k.composing = false;
        k.afterComposition = true;
        setTimeout(function() {
          k.afterComposition = false;
          vrKeypad.empty(k);
        }, 0);
      });
      field.addEventListener("beforeinput", function(e) {
        var type = e.inputType || "";
        if (k.composing || e.isComposing || type.indexOf("Composition") >= 0) return;
        if (k.afterComposition && type === "insertText") {
          e.preventDefault();
          return;
        }
        if (type.indexOf("insert") === 0 && e.data) {
          e.preventDefault();
          e.vrTaken = true;
          vrKeypad.sendText(s, e.data);
        } else if (type === "deleteContentBackward") {
          e.preventDefault();
          vrKeypad.send(s, {name: "Backspace"});
        } else if (type === "insertLineBreak" || type === "insertParagraph") {
          e.preventDefault();
          vrKeypad.send(s, {name: "Enter"});
        }
      });
      // A browser whose beforeinput cannot be cancelled: the text from input.
      field.addEventListener("input", function(e) {
        var type = e.inputType || "";
        if (!k.composing && !e.isComposing && !k.afterComposition && type.indexOf("insert") === 0 &&
            type.indexOf("Composition") < 0 && e.data && field.value !== "") {
          vrKeypad.sendText(s, e.data);
        }
        vrKeypad.empty(k);
      });
      field.addEventListener("blur", function() {
        if (k.mode === "system") {
          k.mode = "keys";
          k.toggle.classList.add("on");
          vrKeypad.layout(s);
        }
      });
    },

    // ---- the layout ----
    place: function(el, r) {
      el.style.left = r.x + "px";
      el.style.top = r.y + "px";
      el.style.width = r.w + "px";
      el.style.height = r.h + "px";
    },

    // The canvas, the keypad and the field where vrRules.keypadLayout puts
    // them in the visual viewport; the page's buttons follow the picture
    // (web/loader.js).
    layout: function(s) {
      var k = s.keypad, pad = k.element, canvas = s.canvas, vv = window.visualViewport;
      var view = vv ? {x: vv.offsetLeft, y: vv.offsetTop, w: vv.width, h: vv.height}
                    : {x: 0, y: 0, w: window.innerWidth, h: window.innerHeight};
      var shown = k.mode === "keys" && k.set !== 0;
      var units = shown ? {room: k.roomUnits, set: vrKeypad.unitsOf(k, k.set)} : null;
      var at = vrRules.keypadLayout(view, units, vrKeypad.SIZE);
      pad.classList.toggle("over", at.name === "over");
      if (at.pad) {
        vrKeypad.place(pad, at.pad);
        pad.style.gridTemplateColumns = "repeat(" + at.cols + ", " + vrKeypad.SIZE.key + "px)";
      }
      pad.style.display = shown ? "grid" : "none";
      k.layoutName = at.name;
      canvas.style.inset = "auto";
      canvas.style.margin = "0";
      var p = at.picture;
      vrKeypad.place(canvas, p);
      vrKeypad.place(k.field, {x: p.x, y: p.y + p.h / 2, w: 1, h: 1});
      if (window.vrLoader && window.vrLoader.button) window.vrLoader.button.place();
    },
  },

  // The keys the program's current wait takes, as a set of groups.
  vr_web_keys__deps: ['$vrKeypad'],
  vr_web_keys: function(set) {
    var s = window.vrWeb;
    if (s && s.keypad) vrKeypad.offer(s, set);
  },
});
