// The page: reads its URL, runs the game, draws it on the canvas, and turns clicks into game clicks.
(function (table) {
  'use strict';

  const { layout } = table;
  const { options, errors } = table.params.parseParams(location.search);
  for (const e of errors) console.error(`deuces table: ${e}`);

  // Timing of the card animations, in milliseconds.
  const TURN_STAGGER = 70;
  const TURN_TIME = 140;
  const RESULT_PAUSE = { win: 900, loss: 450 };

  const game = table.game.createGame({ ...options, seed: options.seed ?? Date.now() >>> 0 });
  const { state } = game;

  const frame = document.getElementById('frame');
  const canvas = document.getElementById('table');
  const ctx = canvas.getContext('2d');

  let turning = null; // { start, positions } while cards turn over
  const splashStart = performance.now();

  function cardsTurning(now) {
    if (!turning) return null;
    const cards = [null, null, null, null, null];
    turning.positions.forEach((k, i) => {
      const p = Math.min(1, Math.max(0, (now - turning.start - i * TURN_STAGGER) / TURN_TIME));
      cards[k] = { face: p >= 0.5, squeeze: Math.abs(1 - 2 * p) };
    });
    return cards;
  }

  // The backing store has one pixel per device pixel, so that everything is rasterised at the
  // screen's resolution; crisp=0 keeps it at page size and leaves the browser to stretch it.
  function sizeBackingStore() {
    const ratio = options.crisp ? window.devicePixelRatio || 1 : 1;
    const width = Math.round(layout.PAGE.width * ratio);
    const height = Math.round(layout.PAGE.height * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
  }

  function render(now = performance.now()) {
    const splashProgress = Math.min(1, (now - splashStart) / Math.max(1, options.splash));
    ctx.setTransform(canvas.width / layout.PAGE.width, 0, 0, canvas.height / layout.PAGE.height, 0, 0);
    table.scene.drawScene(ctx, state, options, { splashProgress, cards: cardsTurning(now) });
    document.title = table.truth.pageTitle(state, options.truth, { width: innerWidth, height: innerHeight });
  }

  const turnDuration = (positions) => (positions.length ? (positions.length - 1) * TURN_STAGGER + TURN_TIME : 0);

  function animate() {
    const now = performance.now();
    render(now);
    const busy = state.phase === 'splash' || (turning && now - turning.start < turnDuration(turning.positions));
    if (busy) requestAnimationFrame(animate);
    else {
      turning = null;
      render(now);
    }
  }

  // Called after every change of the game: starts whatever animation and timer the new phase needs.
  function follow() {
    if (state.phase === 'dealing' || state.phase === 'result') {
      turning = { start: performance.now(), positions: state.replaced.slice() };
      const turn = turnDuration(turning.positions);
      if (state.phase === 'dealing') setTimeout(() => { game.endDealing(); follow(); }, turn);
      else setTimeout(() => { game.endResult(); follow(); }, turn + RESULT_PAUSE[state.outcome.win > 0 ? 'win' : 'loss']);
      requestAnimationFrame(animate);
    }
    render();
  }

  function pagePoint(event) {
    const r = canvas.getBoundingClientRect();
    return {
      x: Math.floor(((event.clientX - r.left) * layout.PAGE.width) / r.width),
      y: Math.floor(((event.clientY - r.top) * layout.PAGE.height) / r.height),
    };
  }

  function targetOf(event) {
    const { x, y } = pagePoint(event);
    const onPage = x >= 0 && y >= 0 && x < layout.PAGE.width && y < layout.PAGE.height;
    return onPage && state.phase !== 'splash' ? layout.targetAt(state, x, y) : 'outside';
  }

  function press(target) {
    game.click(target);
    follow();
  }

  // Like a page's own buttons, the game answers when the button is let go on the element it
  // went down on; let go anywhere else, the click did nothing. With click=down it answers as
  // the button goes down, as a cabinet's buttons do.
  let pressedOn = null;
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0) return;
    if (options.click === 'down') press(targetOf(event));
    else pressedOn = targetOf(event);
  });
  document.addEventListener('mouseup', (event) => {
    if (event.button !== 0 || options.click === 'down' || pressedOn === null) return;
    const released = targetOf(event);
    press(released === pressedOn ? released : 'outside');
    pressedOn = null;
  });

  // The frame keeps its size and shrinks, from its top-left corner, into a smaller window.
  function fit() {
    const scale = Math.min(1, window.innerWidth / layout.PAGE.width, window.innerHeight / layout.PAGE.height);
    frame.style.transform = scale < 1 ? `scale(${scale})` : '';
    sizeBackingStore();
    render();
  }
  window.addEventListener('resize', fit);
  // A window moved to another screen changes the ratio without resizing the page; a media query on
  // the current ratio reports that, and is set up again for the new one.
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      watchRatio();
      fit();
    }, { once: true });
  }
  if (options.crisp) watchRatio();
  fit();

  if (options.splash > 0) {
    requestAnimationFrame(animate);
    setTimeout(() => { game.endSplash(); follow(); }, options.splash);
  } else {
    game.endSplash();
  }
  follow();
})(globalThis.DeucesTable ??= {});
