// Plays a verified game back on the replay page: reads the positions the server computed with
// the game's own rules and draws them, move by move. No framework, nothing from other hosts.
"use strict";
(function () {
    const page = document.getElementById("replay");
    if (!page) return;
    const colours = page.dataset.colours.split("|");
    const bonusNames = {};
    for (const entry of page.dataset.bonuses.split("|")) {
        const at = entry.indexOf("=");
        bonusNames[entry.slice(0, at)] = entry.slice(at + 1);
    }
    const cells = document.getElementById("cells").tBodies[0];
    const next = document.getElementById("next");
    const held = document.getElementById("held");
    const bomb = document.getElementById("bomb");
    const status = document.getElementById("status");
    const play = document.getElementById("play");
    const back = document.getElementById("back");
    const step = document.getElementById("step");
    const speed = document.getElementById("speed");
    const slider = document.getElementById("position");
    const fill = (text, ...values) => values.reduce((t, v, i) => t.replace("%" + (i + 1), v), text);

    // The board: a table of 9 rows of 9 cells, each saying its colour to a screen reader.
    const spots = [];
    for (let row = 0; row < 9; ++row) {
        const tr = cells.insertRow();
        for (let column = 0; column < 9; ++column) {
            const td = tr.insertCell();
            const ball = document.createElement("span");
            td.appendChild(ball);
            spots.push({ td: td, ball: ball });
        }
    }
    const ballOf = (code) => {
        const ball = document.createElement("span");
        ball.className = "rb rb-" + code;
        ball.setAttribute("role", "img");
        ball.setAttribute("aria-label", colours[code] || colours[0]);
        return ball;
    };

    let positions = [];
    let shown = 0;
    let timer = 0;

    function show(index, announce) {
        shown = Math.max(0, Math.min(index, positions.length - 1));
        const p = positions[shown];
        for (let i = 0; i < 81; ++i) {
            const code = p.cells.charCodeAt(i) - 48;
            spots[i].ball.className = code ? "rb rb-" + code : "rb";
            spots[i].td.setAttribute("aria-label", colours[code] || colours[0]);
        }
        next.replaceChildren(...Array.from(p.next, (c) => ballOf(c.charCodeAt(0) - 48)));
        held.replaceChildren(...(p.held.length ? p.held : [""]).map((name) => {
            const li = document.createElement("li");
            li.textContent = name ? bonusNames[name] || name : page.dataset.none;
            return li;
        }));
        bomb.textContent = fill(page.dataset.bomb, p.bomb);
        slider.value = String(shown);
        const text = fill(page.dataset.move, shown, positions.length - 1, p.score);
        slider.setAttribute("aria-valuetext", text);
        if (announce) status.textContent = text;
        else status.dataset.text = text;
        back.disabled = shown === 0;
        step.disabled = shown === positions.length - 1;
    }

    function stop() {
        if (timer) clearInterval(timer);
        timer = 0;
        play.textContent = page.dataset.play;
        play.setAttribute("aria-pressed", "false");
        status.textContent = status.dataset.text || status.textContent;
    }
    function start() {
        if (shown === positions.length - 1) show(0, false);
        play.textContent = page.dataset.pause;
        play.setAttribute("aria-pressed", "true");
        timer = setInterval(() => {
            if (shown >= positions.length - 1) return stop();
            show(shown + 1, false);
        }, Number(speed.value));
    }

    play.addEventListener("click", () => (timer ? stop() : start()));
    back.addEventListener("click", () => { stop(); show(shown - 1, true); });
    step.addEventListener("click", () => { stop(); show(shown + 1, true); });
    slider.addEventListener("input", () => { stop(); show(Number(slider.value), true); });
    speed.addEventListener("change", () => { if (timer) { stop(); start(); } });

    fetch(page.dataset.source)
        .then((r) => (r.ok ? r.json() : Promise.reject(r.status)))
        .then((data) => {
            positions = data.positions;
            slider.max = String(positions.length - 1);
            show(positions.length - 1, true);
            page.dataset.ready = "true";
        })
        .catch(() => { status.textContent = page.dataset.none; });
})();
