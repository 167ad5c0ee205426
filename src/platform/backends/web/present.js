// The page's present (a --js-library of its own, beside page.js): the
// 640×350 frame onto the canvas, blown up by whole factors (nearest pixel),
// then scaled to the canvas with smoothing: sharp text without uneven rows,
// as in the window.
//
// The program sends colour indices and the palette. Where the browser has
// WebGL, the indices are a texture of which only the rows that changed are
// sent, the palette a texture of 16 colours, and one shader does all on the
// GPU: for each pixel of the canvas it mixes the colours of the four
// nearest pixels of the blown-up frame (bilinear), each read by whole
// factors. Elsewhere the changed rows are turned into colours here, and the
// 2D canvas does the same in two drawImage, over those rows only.
//
// Each function works on the presenter's state `p` that make() returns
// (page.js keeps it in `vrWeb.picture`): the canvas and its size in device
// pixels, the frame in colours on a 2D canvas of its own, and the WebGL or
// the 2D path's own parts (`p.kind`: "webgl" or "2d").

mergeInto(LibraryManager.library, {
  $vrPresent: {
    // The presenter of `canvas`; a canvas that takes WebGL but not the
    // shader is replaced by a fresh one, which p.canvas holds.
    make: function(canvas) {
      var p = vrPresent.makeFrame(canvas);
      var gl = /[?&]present=2d(&|$)/.test(location.search) ? null : vrPresent.webglContext(canvas);
      var program = gl && vrPresent.shaderProgram(gl);
      if (gl && !program) {
        // The canvas has taken a WebGL context and can take no other.
        var fresh = canvas.cloneNode(false);
        canvas.parentNode.replaceChild(fresh, canvas);
        p.canvas = fresh;
        gl = null;
      }
      if (gl) vrPresent.startWebGL(p, gl, program);
      else vrPresent.start2d(p);
      return p;
    },

    // The frame canvas and the palette, the canvas at the frame's size.
    makeFrame: function(canvas) {
      var W = vrRules.SCREEN_W, H = vrRules.SCREEN_H;
      var frame = document.createElement("canvas");
      frame.width = W;
      frame.height = H;
      var frameCtx = frame.getContext("2d", {alpha: false});
      var image = frameCtx.createImageData(W, H);
      return {
        kind: "", canvas: canvas, deviceW: W, deviceH: H,
        frame: frame, frameCtx: frameCtx, image: image, pixels: new Uint32Array(image.data.buffer),
        // The palette as pixels of `image` (RGBA in memory order) and as
        // the WebGL texture takes it, and where the program keeps the
        // indices of the frame.
        colours: new Uint32Array(16), paletteRgb: new Uint8Array(16 * 4), indicesAt: 0,
        // Rows of the frame canvas behind the program's frame; none once
        // the page has drawn on it itself (the end of the run).
        staleFrom: H, staleTo: 0, drawnHere: false,
      };
    },

    takePalette: function(p, at) {
      for (var i = 0; i < 16; ++i) {
        var r = HEAPU8[at + i * 3], g = HEAPU8[at + i * 3 + 1], b = HEAPU8[at + i * 3 + 2];
        p.paletteRgb.set([r, g, b, 255], i * 4);
        p.colours[i] = ((255 << 24) | (b << 16) | (g << 8) | r) >>> 0;
      }
    },

    toColours: function(p, y0, y1) {
      var W = vrRules.SCREEN_W, pixels = p.pixels, colours = p.colours, at = p.indicesAt;
      for (var i = y0 * W, end = y1 * W; i < end; ++i) pixels[i] = colours[HEAPU8[at + i] & 15];
    },

    // The frame canvas, brought up to date.
    frameCanvas: function(p) {
      if (p.staleTo > p.staleFrom && !p.drawnHere) {
        vrPresent.toColours(p, p.staleFrom, p.staleTo);
        p.frameCtx.putImageData(p.image, 0, 0, 0, p.staleFrom, vrRules.SCREEN_W, p.staleTo - p.staleFrom);
      }
      p.staleFrom = vrRules.SCREEN_H;
      p.staleTo = 0;
      return p.frame;
    },

    fitCanvas: function(p) {
      var canvas = p.canvas;
      if (canvas.width !== p.deviceW || canvas.height !== p.deviceH) {
        canvas.width = p.deviceW;
        canvas.height = p.deviceH;
      }
    },

    // The canvas shown at w×h device pixels: painted again at that size.
    resize: function(p, w, h) {
      w = Math.round(w);
      h = Math.round(h);
      if (w < 1 || h < 1) return;  // hidden (printing): the picture is kept
      if (w === p.deviceW && h === p.deviceH) return;
      p.deviceW = w;
      p.deviceH = h;
      vrPresent.paint(p);
    },

    // The canvas has as many pixels as the screen shows of it.
    watchSize: function(p) {
      if (!window.ResizeObserver) return;
      var watch = new ResizeObserver(function(entries) {
        var e = entries[entries.length - 1];
        var box = e.devicePixelContentBoxSize && e.devicePixelContentBoxSize[0];
        if (box) {
          vrPresent.resize(p, box.inlineSize, box.blockSize);
        } else {
          vrPresent.resize(p, e.contentRect.width * (window.devicePixelRatio || 1), e.contentRect.height * (window.devicePixelRatio || 1));
        }
      });
      try {
        watch.observe(p.canvas, {box: "device-pixel-content-box"});
      } catch (e) {
        watch.observe(p.canvas);
      }
    },

    // The whole picture again, at the canvas's size.
    paint: function(p) {
      if (p.kind === "webgl") vrPresent.drawWebGL(p);
      else vrPresent.draw2d(p, 0, vrRules.SCREEN_H);
    },

    // A frame: the indices at `indices`, of which the rows y0 to y1
    // (excluded) changed, and the palette at `palette`, taken when it
    // changed.
    present: function(p, indices, palette, paletteChanged, y0, y1) {
      p.indicesAt = indices;
      if (paletteChanged) vrPresent.takePalette(p, palette);
      if (p.kind === "webgl") {
        vrPresent.sendRows(p, paletteChanged, y0, y1);
        vrPresent.drawWebGL(p);
      } else {
        vrPresent.toColours(p, y0, y1);
        p.frameCtx.putImageData(p.image, 0, 0, 0, y0, vrRules.SCREEN_W, y1 - y0);
        vrPresent.draw2d(p, y0, y1);
      }
    },

    // What the page drew on the frame canvas is shown as it stands.
    frameDrawn: function(p) {
      p.drawnHere = true;
      if (p.kind === "webgl") vrPresent.showDrawn(p);
      else vrPresent.draw2d(p, 0, vrRules.SCREEN_H);
    },

    // What the canvas shows, read back (RGBA, rows downwards).
    shownPixels: function(p) {
      if (p.kind !== "webgl") return p.ctx.getImageData(0, 0, p.canvas.width, p.canvas.height).data;
      vrPresent.drawWebGL(p);
      var gl = p.gl, w = p.canvas.width, h = p.canvas.height;
      var up = new Uint8Array(w * h * 4), down = new Uint8ClampedArray(w * h * 4);
      gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, up);
      for (var y = 0; y < h; ++y) down.set(up.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
      return down;
    },

    // ---- WebGL ----
    // Desynchronized: the canvas reaches the screen without waiting for the
    // page's next frame, which saves the page's main thread most of a
    // frame's work at each key (a browser without it ignores the word).
    webglContext: function(canvas) {
      try {
        return canvas.getContext("webgl", {alpha: false, antialias: false, depth: false, stencil: false,
          premultipliedAlpha: false, preserveDrawingBuffer: false, powerPreference: "low-power",
          desynchronized: true});
      } catch (e) {
        return null;
      }
    },

    // out: the canvas's size; big: the blown-up frame's; factor: whole
    // factors. Pixel centres are at .5; the canvas's rows go downwards.
    VERTEX_SHADER: "attribute vec2 a; void main() { gl_Position = vec4(a, 0.0, 1.0); }",
    FRAGMENT_SHADER: "precision highp float;" +
      "uniform sampler2D frame, palette, drawn; uniform vec2 outSize, big, factor; uniform float direct;" +
      "vec4 at(vec2 i) { i = clamp(i, vec2(0.0), big - 1.0);" +
      "  vec2 uv = (floor(i / factor) + 0.5) / vec2(640.0, 350.0);" +
      "  if (direct > 0.5) return texture2D(drawn, uv);" +
      "  float k = mod(floor(texture2D(frame, uv).r * 255.0 + 0.5), 16.0);" +
      "  return texture2D(palette, vec2((k + 0.5) / 16.0, 0.5)); }" +
      "void main() {" +
      "  vec2 p = vec2(gl_FragCoord.x, outSize.y - gl_FragCoord.y);" +
      "  vec2 t = p * big / outSize - 0.5; vec2 i = floor(t); vec2 f = t - i;" +
      "  gl_FragColor = mix(mix(at(i), at(i + vec2(1.0, 0.0)), f.x)," +
      "                     mix(at(i + vec2(0.0, 1.0)), at(i + vec2(1.0, 1.0)), f.x), f.y);" +
      "}",

    shader: function(gl, type, text) {
      var sh = gl.createShader(type);
      gl.shaderSource(sh, text);
      gl.compileShader(sh);
      return gl.getShaderParameter(sh, gl.COMPILE_STATUS) ? sh : null;
    },

    // The linked shader program, or null.
    shaderProgram: function(gl) {
      var v = vrPresent.shader(gl, gl.VERTEX_SHADER, vrPresent.VERTEX_SHADER);
      var f = vrPresent.shader(gl, gl.FRAGMENT_SHADER, vrPresent.FRAGMENT_SHADER);
      if (!v || !f) return null;
      var program = gl.createProgram();
      gl.attachShader(program, v);
      gl.attachShader(program, f);
      gl.linkProgram(program);
      return gl.getProgramParameter(program, gl.LINK_STATUS) ? program : null;
    },

    // A texture on `unit`, nearest pixel, clamped.
    texture: function(gl, unit, format, w, h, data) {
      var t = gl.createTexture();
      gl.activeTexture(gl.TEXTURE0 + unit);
      gl.bindTexture(gl.TEXTURE_2D, t);
      [gl.TEXTURE_MIN_FILTER, gl.TEXTURE_MAG_FILTER].forEach(function(k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.NEAREST); });
      [gl.TEXTURE_WRAP_S, gl.TEXTURE_WRAP_T].forEach(function(k) { gl.texParameteri(gl.TEXTURE_2D, k, gl.CLAMP_TO_EDGE); });
      gl.texImage2D(gl.TEXTURE_2D, 0, format, w, h, 0, format, gl.UNSIGNED_BYTE, data);
      gl.activeTexture(gl.TEXTURE0);
      return t;
    },

    // The quad, the textures (unit 0: the indices; 1: the palette; 2: a
    // frame the page drew) and the uniforms.
    startWebGL: function(p, gl, program) {
      var W = vrRules.SCREEN_W, H = vrRules.SCREEN_H;
      p.kind = "webgl";
      p.gl = gl;
      gl.useProgram(program);
      var quad = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, quad);
      gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
      var a = gl.getAttribLocation(program, "a");
      gl.enableVertexAttribArray(a);
      gl.vertexAttribPointer(a, 2, gl.FLOAT, false, 0, 0);
      gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
      vrPresent.texture(gl, 2, gl.RGBA, W, H, p.image.data);
      vrPresent.texture(gl, 1, gl.RGBA, 16, 1, p.paletteRgb);
      vrPresent.texture(gl, 0, gl.LUMINANCE, W, H, new Uint8Array(W * H));
      gl.uniform1i(gl.getUniformLocation(program, "palette"), 1);
      gl.uniform1i(gl.getUniformLocation(program, "drawn"), 2);
      p.uniforms = {
        out: gl.getUniformLocation(program, "outSize"), big: gl.getUniformLocation(program, "big"),
        factor: gl.getUniformLocation(program, "factor"), direct: gl.getUniformLocation(program, "direct"),
      };
      gl.uniform1i(gl.getUniformLocation(program, "frame"), 0);
    },

    drawWebGL: function(p) {
      vrPresent.fitCanvas(p);
      var gl = p.gl, u = p.uniforms, W = vrRules.SCREEN_W, H = vrRules.SCREEN_H;
      var w = p.canvas.width, h = p.canvas.height;
      var fx = Math.ceil(w / W), fy = Math.ceil(h / H);
      gl.viewport(0, 0, w, h);
      gl.uniform2f(u.out, w, h);
      gl.uniform2f(u.big, W * fx, H * fy);
      gl.uniform2f(u.factor, fx, fy);
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    },

    // The palette when it changed and the rows y0 to y1 of indices into
    // their textures; the frame canvas left behind until it is read.
    sendRows: function(p, paletteChanged, y0, y1) {
      var gl = p.gl, W = vrRules.SCREEN_W, indices = p.indicesAt;
      if (paletteChanged) {
        gl.activeTexture(gl.TEXTURE1);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, 16, 1, gl.RGBA, gl.UNSIGNED_BYTE, p.paletteRgb);
        gl.activeTexture(gl.TEXTURE0);
      }
      p.staleFrom = Math.min(p.staleFrom, y0);
      p.staleTo = Math.max(p.staleTo, y1);
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, y0, W, y1 - y0, gl.LUMINANCE, gl.UNSIGNED_BYTE,
        HEAPU8.subarray(indices + y0 * W, indices + y1 * W));
    },

    // The frame canvas as the page drew it, shown instead of the indices.
    showDrawn: function(p) {
      var gl = p.gl, W = vrRules.SCREEN_W, H = vrRules.SCREEN_H;
      gl.activeTexture(gl.TEXTURE2);
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, W, H, gl.RGBA, gl.UNSIGNED_BYTE, p.frameCtx.getImageData(0, 0, W, H).data);
      gl.activeTexture(gl.TEXTURE0);
      gl.uniform1f(p.uniforms.direct, 1);
      vrPresent.drawWebGL(p);
    },

    // ---- 2D ----
    // Desynchronized too, for the same saving as the WebGL canvas.
    start2d: function(p) {
      p.kind = "2d";
      p.ctx = p.canvas.getContext("2d", {alpha: false, desynchronized: true});
      p.scaled = document.createElement("canvas");
      p.scaledCtx = null;
    },

    // The rows y0..y1 of the frame onto the canvas.
    draw2d: function(p, y0, y1) {
      var W = vrRules.SCREEN_W, H = vrRules.SCREEN_H, canvas = p.canvas, ctx = p.ctx, scaled = p.scaled;
      var resized = canvas.width !== p.deviceW || canvas.height !== p.deviceH;
      vrPresent.fitCanvas(p);
      var w = canvas.width, h = canvas.height;
      var fx = Math.ceil(w / W), fy = Math.ceil(h / H);
      if (w === W * fx && h === H * fy) {
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(vrPresent.frameCanvas(p), 0, y0, W, y1 - y0, 0, y0 * fy, w, (y1 - y0) * fy);
        return;
      }
      if (scaled.width !== W * fx || scaled.height !== H * fy) {
        scaled.width = W * fx;
        scaled.height = H * fy;
        p.scaledCtx = scaled.getContext("2d", {alpha: false});
        resized = true;
      }
      if (resized) {
        y0 = 0;
        y1 = H;
      }
      p.scaledCtx.imageSmoothingEnabled = false;
      p.scaledCtx.drawImage(vrPresent.frameCanvas(p), 0, y0, W, y1 - y0, 0, y0 * fy, W * fx, (y1 - y0) * fy);
      // The smoothing reaches a row beyond the changed ones: the canvas's
      // rows from one above to one below, the whole picture drawn through
      // that band.
      var top = Math.max(0, Math.floor((y0 - 1) * h / H)), bottom = Math.min(h, Math.ceil((y1 + 1) * h / H));
      ctx.save();
      ctx.beginPath();
      ctx.rect(0, top, w, bottom - top);
      ctx.clip();
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = "high";
      ctx.drawImage(scaled, 0, 0, w, h);
      ctx.restore();
    },
  },
});
