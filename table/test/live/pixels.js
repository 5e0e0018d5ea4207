// Pixel tests made the way the assistant makes them: per-channel tolerance, first match topmost
// then leftmost, ink isolated by colour and cut into glyphs at empty columns.

export const at = (img, x, y) => {
  const i = (y * img.width + x) * 3;
  return [img.data[i], img.data[i + 1], img.data[i + 2]];
};

export const near = (p, c, t) => Math.abs(p[0] - c[0]) <= t && Math.abs(p[1] - c[1]) <= t && Math.abs(p[2] - c[2]) <= t;

export const parseRgb = (css) => css.match(/\d+/g).slice(0, 3).map(Number);

export function crop(img, r) {
  const width = r.right - r.left + 1;
  const height = r.bottom - r.top + 1;
  const data = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y++) {
    const from = ((r.top + y) * img.width + r.left) * 3;
    data.set(img.data.subarray(from, from + width * 3), y * width * 3);
  }
  return { width, height, data };
}

// A needle whose rows each have one colour, like the button strips and the held marker.
export function rowsImage(rows, width) {
  const data = new Uint8Array(width * rows.length * 3);
  rows.forEach((c, y) => {
    for (let x = 0; x < width; x++) data.set(c, (y * width + x) * 3);
  });
  return { width, height: rows.length, data };
}

// Every top-left position in rect (inclusive) where needle matches with at most `budget` pixels
// outside the tolerance.
export function findAll(img, needle, rect, tolerance, budget = 0) {
  const found = [];
  const right = Math.min(rect.right, img.width - 1) - needle.width + 1;
  const bottom = Math.min(rect.bottom, img.height - 1) - needle.height + 1;
  for (let y = Math.max(0, rect.top); y <= bottom; y++) {
    for (let x = Math.max(0, rect.left); x <= right; x++) {
      let misses = 0;
      scan: for (let ny = 0; ny < needle.height; ny++) {
        for (let nx = 0; nx < needle.width; nx++) {
          if (!near(at(img, x + nx, y + ny), at(needle, nx, ny), tolerance) && ++misses > budget) break scan;
        }
      }
      if (misses <= budget) found.push({ x, y });
    }
  }
  return found;
}

export function findFirst(img, needle, rect, tolerance, budget = 0) {
  return findAll(img, needle, rect, tolerance, budget)[0] ?? null;
}

export const fuzzyBudget = (needle, percent) => Math.trunc(Math.fround(Math.fround(percent / 100) * (needle.width * needle.height)));

// The glyph boxes that the assistant's recogniser cuts from rect for one ink colour: each spans its
// ink columns plus the empty column on either side, and the rows from its top ink row to its bottom
// one (the rectangle's last row never counts).
export function glyphBoxes(img, rect, ink, tolerance) {
  const w = rect.right - rect.left + 1;
  const h = rect.bottom - rect.top + 1;
  const isInk = (x, y) => near(at(img, rect.left + x, rect.top + y), ink, tolerance);
  const columnHasInk = (x) => {
    for (let y = 0; y < h; y++) if (isInk(x, y)) return true;
    return false;
  };
  const boxes = [];
  let x = 0;
  for (;;) {
    let g = -1;
    let metEmpty = false;
    for (let c = x; c < w; c++) {
      if (!columnHasInk(c)) metEmpty = true;
      else if (metEmpty) {
        g = c - 1;
        break;
      }
    }
    if (g < 0) break;
    let e = -1;
    for (let c = g + 1; c < w; c++) {
      if (!columnHasInk(c)) {
        e = c;
        break;
      }
    }
    if (e < 0) break;
    const rows = [];
    for (let y = 0; y <= h - 2; y++) {
      for (let c = g; c < e; c++) {
        if (isInk(c, y)) {
          rows.push(y);
          break;
        }
      }
    }
    boxes.push({ left: rect.left + g, right: rect.left + e, width: e - g + 1, height: rows.length ? rows[rows.length - 1] - rows[0] + 1 : 0 });
    x = e;
  }
  return boxes;
}

// Whether any pixel of rect is within tolerance of colour.
export function anyNear(img, rect, colour, tolerance) {
  for (let y = rect.top; y <= rect.bottom; y++) {
    for (let x = rect.left; x <= rect.right; x++) if (near(at(img, x, y), colour, tolerance)) return true;
  }
  return false;
}

// The bounding box of the pixels of rect within tolerance of colour, or null.
export function extent(img, rect, colour, tolerance) {
  let box = null;
  for (let y = rect.top; y <= Math.min(rect.bottom, img.height - 1); y++) {
    for (let x = rect.left; x <= Math.min(rect.right, img.width - 1); x++) {
      if (!near(at(img, x, y), colour, tolerance)) continue;
      box ??= { left: x, top: y, right: x, bottom: y };
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.bottom = y;
    }
  }
  return box;
}

export const sameImage = (a, b) => a.width === b.width && a.height === b.height && Buffer.compare(Buffer.from(a.data), Buffer.from(b.data)) === 0;

// Where big fails to be small enlarged by a whole factor over rect (in small's pixels): the first
// pixel whose factor x factor block in big is not all of its colour, or null.
export function blockMismatch(small, big, rect, factor) {
  for (let y = rect.top; y <= rect.bottom; y++) {
    for (let x = rect.left; x <= rect.right; x++) {
      const want = at(small, x, y);
      for (let dy = 0; dy < factor; dy++) {
        for (let dx = 0; dx < factor; dx++) {
          const got = at(big, x * factor + dx, y * factor + dy);
          if (!near(got, want, 0)) return { x, y, want, got };
        }
      }
    }
  }
  return null;
}
