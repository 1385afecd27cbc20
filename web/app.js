// SPDX-License-Identifier: GPL-3.0-or-later
// The solving page: the puzzle library (tessaly.wasm) keeps the session, its hints and their
// words; this file draws the board, reads keys and taps, speaks through the status line and
// keeps the progress in the browser's storage.
"use strict";

(() => {
    const kRanges = [1, -4, -9, -14, -19];
    const kTypedLength = 3; // "-19"
    const kStore = "tessaly:";
    // Board and labels span 7 × 7.3 pitches, as in the solving window; a label sits 1 pitch beyond
    // a row's end cell and 1.45 or 1.9 beyond a diagonal's, by its direction.
    const kWidthPitches = 7.0, kHeightPitches = 7.3;
    const kRowBeyond = 1.0, kFallingBeyond = 1.45, kRisingBeyond = 1.9;
    const kLabelWidth = 0.75, kLabelHeight = 0.25; // pitches: the box a label stays within
    const kRows = ["top row", "second row", "middle row", "fourth row", "bottom row"];
    const kOrdinals = ["first", "second", "third", "fourth", "fifth"];

    const $ = (id) => document.getElementById(id);
    let engine = null;
    let layout = null;
    let state = null; // the library's state of the open puzzle
    let selected = 0;
    let typing = "";
    let pencil = false;
    let pointer = { cells: [], lines: [] };
    let wrong = new Map(); // cell -> the entry a check found wrong, until it changes
    let wasSolved = false;
    let bankedMs = 0, runningSince = null, tick = null;
    const tiles = [], labels = [], numberButtons = [];

    // One call into the library: a JSON answer.
    function call(name, types, args) {
        return JSON.parse(engine.ccall(name, "string", types || [], args || []));
    }

    const drawn = (n) => (n < 0 ? "\u2212" + -n : String(n));
    const rangeText = (lowest) => drawn(lowest) + " to " + drawn(lowest + 18);
    const letter = (cell) => layout.cells[cell].letter;

    function storeGet(key) {
        try {
            return window.localStorage.getItem(kStore + key);
        } catch (e) {
            return null; // storage refused (private mode, a policy): the page plays without it
        }
    }
    function storeSet(key, value) {
        try {
            window.localStorage.setItem(kStore + key, value);
        } catch (e) {
            /* full or refused: progress is not kept, play goes on */
        }
    }
    function storeRemove(key) {
        try {
            window.localStorage.removeItem(kStore + key);
        } catch (e) {
            /* as above */
        }
    }

    // ---- words, as the solving window says them ----

    function cellPlace(cell) {
        return kRows[layout.cells[cell].row] + ", " + kOrdinals[layout.cells[cell].column];
    }
    function cellContent(cell) {
        const c = state.cells[cell];
        if (c.given) return "given " + c.value;
        if (c.value !== null) return (c.shown ? "shown " : "your ") + c.value;
        if (c.marks.length === 0) return "empty";
        return "empty, pencil " + c.marks.join(" ");
    }
    function cellName(cell) {
        return letter(cell) + ", " + cellPlace(cell) + ", " + cellContent(cell);
    }
    function cellLines(cell) {
        const parts = [];
        layout.lines.forEach((line, i) => {
            if (!line.cells.includes(cell)) return;
            const r = state.lines[i];
            const how = r.status === "right" ? "complete and right" : r.status === "wrong" ? "complete and wrong" : "open";
            // Spoken letter by letter: blanks between them rather than the dashes.
            parts.push("line " + line.letters.replace(/\u2013/g, " ") + ": " + r.sum + " of " + state.lineSum + ", " + how);
        });
        return parts.join("; ");
    }
    function lineLabel(i) {
        const r = state.lines[i];
        const sums = drawn(r.sum) + "/" + drawn(state.lineSum);
        return r.status === "right" ? "\u2713" + sums : r.status === "wrong" ? "\u2717" + sums : sums;
    }
    function clockText(ms) {
        const s = Math.floor(ms / 1000);
        const two = (n) => String(n).padStart(2, "0");
        if (s >= 3600) return Math.floor(s / 3600) + ":" + two(Math.floor(s / 60) % 60) + ":" + two(s % 60);
        return Math.floor(s / 60) + ":" + two(s % 60);
    }

    let lastSaid = "";
    function announce(text) {
        const status = $("status");
        // The same words twice in a row are still said: the region must see a change.
        status.textContent = text === lastSaid ? text + "\u00a0" : text;
        lastSaid = status.textContent;
    }

    // ---- the board ----

    // The neighbour one step left, right, up or down, as the window's arrow keys go.
    function neighbour(cell, dx, dy) {
        const from = layout.cells[cell];
        let best = cell, bestScore = 0;
        layout.cells.forEach((other, i) => {
            if (other.row - from.row !== dy) return;
            const d = other.x - from.x;
            let score;
            if (dy === 0) {
                if (Math.round(d) !== dx) return;
                score = 0;
            } else if (dx === 0) {
                // Straight up or down: the nearest cell across, ties toward the middle column.
                score = Math.abs(d) * 10 + Math.abs(other.x);
            } else {
                if (Math.abs(d - 0.5 * dx) > 0.01) return;
                score = 0;
            }
            if (best === cell || score < bestScore - 1e-9) {
                best = i;
                bestScore = score;
            }
        });
        return best;
    }

    function place(el, x, y) {
        el.style.left = ((x + kWidthPitches / 2) / kWidthPitches) * 100 + "%";
        el.style.top = ((y + kHeightPitches / 2) / kHeightPitches) * 100 + "%";
    }

    function buildBoard() {
        const board = $("board");
        const rows = [];
        for (let r = 0; r < 5; ++r) {
            const row = document.createElement("div");
            row.setAttribute("role", "row");
            row.setAttribute("aria-rowindex", String(r + 1));
            row.className = "row";
            rows.push(row);
            board.appendChild(row);
        }
        const order = layout.cells.map((c, i) => i).sort((a, b) => layout.cells[a].row - layout.cells[b].row || layout.cells[a].column - layout.cells[b].column);
        for (const cell of order) {
            const c = layout.cells[cell];
            const tile = document.createElement("div");
            tile.setAttribute("role", "gridcell");
            tile.setAttribute("aria-colindex", String(c.column + 1));
            tile.id = "cell-" + c.letter;
            tile.className = "tile";
            tile.tabIndex = -1;
            tile.dataset.cell = String(cell);
            tile.innerHTML =
                '<svg viewBox="-50 -57.735 100 115.47" aria-hidden="true" focusable="false"><polygon points="0,-57.735 50,-28.868 50,28.868 0,57.735 -50,28.868 -50,-28.868"/></svg>' +
                '<span class="letter" aria-hidden="true"></span><span class="number" aria-hidden="true"></span>' +
                '<span class="marks" aria-hidden="true"></span><span class="wrong-mark" aria-hidden="true">\u2717 wrong</span>' +
                '<span class="lines" hidden></span>';
            tile.querySelector(".letter").textContent = c.letter;
            tile.querySelector(".lines").id = "lines-" + c.letter;
            tile.setAttribute("aria-describedby", "lines-" + c.letter);
            place(tile, c.x, c.y);
            tile.addEventListener("pointerdown", onTilePointer);
            rows[c.row].appendChild(tile);
            tiles[cell] = tile;
        }
        const box = $("board-box");
        const svg = "http://www.w3.org/2000/svg";
        const leaders = document.createElementNS(svg, "svg");
        leaders.setAttribute("class", "leaders");
        leaders.setAttribute("aria-hidden", "true");
        leaders.setAttribute("viewBox", [-kWidthPitches / 2, -kHeightPitches / 2, kWidthPitches, kHeightPitches].join(" "));
        box.insertBefore(leaders, box.firstChild);
        layout.lines.forEach((line, i) => {
            labels[i] = [];
            const ends = [
                [line.cells[0], line.cells[1]],
                [line.cells[line.cells.length - 1], line.cells[line.cells.length - 2]],
            ];
            for (const [end, inner] of ends) {
                const to = layout.cells[end], from = layout.cells[inner];
                const len = Math.hypot(to.x - from.x, to.y - from.y);
                const sx = (to.x - from.x) / len, sy = (to.y - from.y) / len;
                const t = Math.abs(sy) < 1e-6 ? kRowBeyond : sx * sy > 0 ? kFallingBeyond : kRisingBeyond;
                const label = document.createElement("div");
                label.className = "label";
                label.setAttribute("aria-hidden", "true");
                const ax = to.x + sx * t, ay = to.y + sy * t;
                place(label, ax, ay);
                // A faint leader from the end cell's edge ties the label to its line.
                const reach = (Math.abs(sx) * kLabelWidth) / 2 + (Math.abs(sy) * kLabelHeight) / 2 + 0.04;
                const leader = document.createElementNS(svg, "line");
                leader.setAttribute("x1", to.x + sx * 0.55);
                leader.setAttribute("y1", to.y + sy * 0.55);
                leader.setAttribute("x2", ax - sx * reach);
                leader.setAttribute("y2", ay - sy * reach);
                leaders.appendChild(leader);
                box.appendChild(label);
                labels[i].push(label);
            }
        });
        board.addEventListener("keydown", onBoardKey);
    }

    function buildNumbers() {
        const row = $("numbers");
        row.textContent = "";
        numberButtons.length = 0;
        for (let i = 0; i < 19; ++i) {
            const number = state.lowest + i;
            const b = document.createElement("button");
            b.type = "button";
            b.className = "number-button";
            b.textContent = drawn(number);
            b.dataset.number = String(number);
            // The board keeps the focus, as in the window: the keys still type there.
            b.tabIndex = -1;
            b.addEventListener("pointerdown", (e) => e.preventDefault());
            b.addEventListener("click", () => placeNumber(number));
            row.appendChild(b);
            numberButtons.push(b);
        }
    }

    function drawBoard() {
        for (let cell = 0; cell < 19; ++cell) {
            const t = tiles[cell], c = state.cells[cell];
            const isSel = cell === selected;
            t.classList.toggle("given", c.given);
            t.classList.toggle("entry", !c.given && c.value !== null);
            t.classList.toggle("selected", isSel);
            t.classList.toggle("pointed", pointer.cells.includes(cell) && !isSel);
            t.classList.toggle("wrong", wrong.has(cell));
            t.classList.toggle("typing", isSel && typing !== "");
            t.classList.toggle("pencil-typing", isSel && typing !== "" && pencil);
            t.tabIndex = isSel ? 0 : -1;
            t.setAttribute("aria-selected", isSel ? "true" : "false");
            t.setAttribute("aria-readonly", c.given ? "true" : "false");
            t.setAttribute("aria-label", cellName(cell));
            t.querySelector(".lines").textContent = cellLines(cell);
            const number = t.querySelector(".number");
            if (isSel && typing !== "") number.textContent = typing.replace("-", "\u2212") + "_";
            else number.textContent = c.value !== null ? drawn(c.value) : "";
            t.querySelector(".marks").textContent = c.value === null ? c.marks.map(drawn).join(" ") : "";
        }
        labels.forEach((pair, i) => {
            for (const label of pair) {
                label.textContent = lineLabel(i);
                label.className = "label " + state.lines[i].status + (pointer.lines.includes(i) ? " pointed" : "");
            }
        });
        numberButtons.forEach((b) => {
            const number = Number(b.dataset.number);
            const used = state.used.includes(number);
            b.classList.toggle("used", used);
            b.setAttribute("aria-label", used ? number + ", used" : String(number));
            b.title = used ? number + " is on the board" : "Place " + number;
        });
        $("undo").disabled = !state.canUndo;
        $("redo").disabled = !state.canRedo;
    }

    function select(cell) {
        if (cell < 0 || cell > 18) return;
        const moved = cell !== selected;
        selected = cell;
        typing = "";
        drawBoard();
        if (moved && $("board").contains(document.activeElement)) tiles[cell].focus();
    }

    function onTilePointer(e) {
        e.preventDefault();
        const cell = Number(e.currentTarget.dataset.cell);
        select(cell);
        tiles[cell].focus();
    }

    // ---- play ----

    function elapsedMs() {
        return bankedMs + (runningSince !== null ? performance.now() - runningSince : 0);
    }

    function followClock() {
        const run = state !== null && !wasSolved && document.visibilityState === "visible" && document.hasFocus();
        if (run && runningSince === null) {
            runningSince = performance.now();
            tick = setInterval(showClock, 250);
        } else if (!run && runningSince !== null) {
            bankedMs += performance.now() - runningSince;
            runningSince = null;
            clearInterval(tick);
        }
        showClock();
    }

    function showClock() {
        const clock = $("clock");
        clock.hidden = $("timer").getAttribute("aria-pressed") !== "true";
        clock.textContent = "Time " + clockText(elapsedMs()) + (runningSince !== null ? "" : " (paused)");
    }

    function save() {
        if (state === null) return;
        engine.ccall("tessaly_set_elapsed", null, ["number"], [Math.floor(elapsedMs() / 1000)]);
        storeSet("session:" + state.code, engine.ccall("tessaly_session_json", "string", [], []));
        storeSet("last", state.code);
    }

    // After every action the library took: redraw, and say what changed.
    function changed(next, sayCells) {
        const before = state.cells.map((c, i) => cellName(i));
        state = next;
        pointer = { cells: [], lines: [] };
        for (const [cell, value] of wrong) if (state.cells[cell].value !== value || state.cells[cell].given) wrong.delete(cell);
        drawBoard();
        save();
        const said = [];
        if (sayCells) for (let i = 0; i < 19; ++i) if (cellName(i) !== before[i]) said.push(cellName(i));
        if (state.solved && !wasSolved) {
            wasSolved = true;
            followClock();
            showSolved();
            said.push($("banner-text").textContent + " Choose " + $("again").textContent + " for a new one.");
        } else if (!state.solved && wasSolved) {
            wasSolved = false;
            $("banner").hidden = true;
            said.push("Not solved any more.");
            followClock();
        }
        if (said.length) announce(said.join(". "));
    }

    function act(name, types, args, sayCells) {
        const answer = call(name, types, args);
        if (answer.done) changed(answer.state, sayCells !== false);
        return !!answer.done;
    }

    function showSolved() {
        const hints = state.hints;
        $("banner-text").textContent =
            "Solved" + (state.answerShown ? ", the answer shown," : "") + " in " + clockText(elapsedMs()) + " with " + hints + (hints === 1 ? " hint." : " hints.");
        $("again").textContent = "New " + state.level + " puzzle";
        $("banner").hidden = false;
    }

    function start(answer) {
        state = answer.state;
        bankedMs = state.elapsed * 1000;
        runningSince = null;
        clearInterval(tick);
        wrong = new Map();
        wasSolved = state.solved;
        typing = "";
        pointer = { cells: [], lines: [] };
        const level = layout.levels.indexOf(state.level);
        if (level >= 0) $("level").selectedIndex = level;
        const range = kRanges.indexOf(state.lowest);
        if (range >= 0) $("range").selectedIndex = range;
        $("info").textContent =
            "Puzzle " + state.code + " \u2014 " + state.level + ", the numbers " + rangeText(state.lowest) + "; every line adds up to " + drawn(state.lineSum);
        $("board").setAttribute("aria-description", "Magic hexagon of the numbers " + state.lowest + " to " + (state.lowest + 18) + "; every line adds up to " + state.lineSum);
        buildNumbers();
        selected = layout.cells.findIndex((c) => c.row === 2 && c.column === 2);
        $("banner").hidden = true;
        if (wasSolved) showSolved();
        drawBoard();
        if (location.hash.slice(1) !== state.code) history.replaceState(null, "", "#" + state.code);
        save();
        announce("Puzzle " + state.code + ": type a letter to pick a cell, then a number and Enter.");
        followClock();
    }

    // A code: its saved progress if this browser has any, else the puzzle fresh. Null when refused.
    function openCode(code) {
        const read = call("tessaly_open", ["string"], [code]);
        if (read.error) return read.error;
        const saved = storeGet("session:" + read.state.code);
        if (saved) {
            const resumed = call("tessaly_resume", ["string"], [saved]);
            if (resumed.state && resumed.state.code === read.state.code) {
                start(resumed);
                return null;
            }
            storeRemove("session:" + read.state.code); // corrupt: dropped, the puzzle starts fresh
            call("tessaly_open", ["string"], [code]);
        }
        start(read);
        return null;
    }

    function randomSeed() {
        const words = new Uint32Array(2);
        window.crypto.getRandomValues(words);
        return words;
    }

    function newPuzzle() {
        save();
        const seed = randomSeed();
        const answer = call("tessaly_new", ["number", "number", "number", "number"], [$("level").selectedIndex, kRanges[$("range").selectedIndex], seed[0], seed[1]]);
        if (answer.error) {
            call("tessaly_open", ["string"], [state.code]); // the library keeps one session: back to ours
            const resumed = storeGet("session:" + state.code);
            if (resumed) call("tessaly_resume", ["string"], [resumed]);
            announce("No new puzzle: " + answer.error + ".");
            return;
        }
        storeRemove("session:" + answer.state.code);
        start(answer);
        tiles[selected].focus();
    }

    // A hint in three requests: where to look (its line marked), the reason (its tiles and lines
    // marked), then written in.
    function hint() {
        const answer = call("tessaly_hint");
        const h = answer.hint;
        if (!h.applied) {
            pointer = h.request === 1 ? { cells: [], lines: h.line >= 0 ? [h.line] : [] } : { cells: h.tiles, lines: h.lines };
            drawBoard();
            announce("Hint: " + h.text);
            return;
        }
        if (h.cell >= 0) selected = h.cell;
        typing = "";
        changed(answer.state, false);
        // The solved words, when this hint finished the puzzle, come after the hint's own.
        const solvedWords = state.solved ? " " + $("status").textContent.trim() : "";
        announce("Hint: " + h.text + solvedWords);
        if ($("board").contains(document.activeElement)) tiles[selected].focus();
    }

    function check() {
        const answer = call("tessaly_check");
        wrong = new Map();
        for (const cell of answer.wrong) wrong.set(cell, state.cells[cell].value);
        drawBoard();
        let entries = 0;
        for (const c of state.cells) entries += !c.given && c.value !== null;
        if (answer.wrong.length === 0) {
            announce(entries === 0 ? "Check: nothing entered yet." : "Check: all " + entries + " of your numbers are right.");
            return;
        }
        const n = answer.wrong.length;
        announce("Check: " + n + " of your " + entries + " numbers " + (n === 1 ? "is" : "are") + " wrong: " + answer.wrong.map(letter).join(", ") + ".");
    }

    function reveal() {
        const cell = selected;
        if (!act("tessaly_reveal", ["number"], [cell], false)) {
            announce(letter(cell) + " is already right.");
            return;
        }
        if (!state.solved) announce(letter(cell) + " is " + state.cells[cell].value + ".");
    }

    function restart() {
        if (!act("tessaly_restart", [], [], false)) return;
        announce("Started again from the givens; Undo brings your numbers back.");
    }

    function togglePencil() {
        pencil = !pencil;
        $("pencil").setAttribute("aria-pressed", pencil ? "true" : "false");
        drawBoard();
        announce(pencil ? "Pencil marks on: numbers are noted, not placed." : "Pencil marks off: numbers are placed.");
    }

    function toggleTimer() {
        const on = $("timer").getAttribute("aria-pressed") !== "true";
        $("timer").setAttribute("aria-pressed", on ? "true" : "false");
        storeSet("timer", on ? "1" : "0");
        showClock();
    }

    function placeNumber(number) {
        const cell = selected;
        typing = "";
        if (number < state.lowest || number > state.lowest + 18) {
            drawBoard();
            announce(number + " is not one of the numbers " + rangeText(state.lowest) + ".");
            return;
        }
        if (state.cells[cell].given) {
            drawBoard();
            announce(letter(cell) + " is given.");
            return;
        }
        if (!act(pencil ? "tessaly_mark" : "tessaly_enter", ["number", "number"], [cell, number])) drawBoard();
    }

    function commitTyping() {
        if (typing === "" || typing === "-") return;
        placeNumber(parseInt(typing, 10));
    }

    function setTyping(text) {
        typing = text;
        drawBoard();
    }

    // The board's own keys, as the window's board takes them.
    function onBoardKey(e) {
        if (e.ctrlKey || e.altKey || e.metaKey || state === null) return;
        const k = e.key;
        let handled = true;
        if (/^[a-sA-S]$/.test(k)) select(k.toUpperCase().charCodeAt(0) - 65);
        else if (k === "ArrowLeft") select(neighbour(selected, -1, 0));
        else if (k === "ArrowRight") select(neighbour(selected, 1, 0));
        else if (k === "ArrowUp") select(neighbour(selected, 0, -1));
        else if (k === "ArrowDown") select(neighbour(selected, 0, 1));
        else if (k === "Enter") commitTyping();
        else if (k === "Escape") {
            if (typing === "") handled = false;
            else setTyping("");
        } else if (k === "Backspace" && typing !== "") setTyping(typing.slice(0, -1));
        else if (k === "Backspace" || k === "Delete") {
            typing = "";
            if (!act("tessaly_clear", ["number"], [selected])) drawBoard();
        } else if (k === " ") togglePencil();
        else if ((/^[0-9]$/.test(k) || (k === "-" && state.lowest < 0)) && state.cells[selected].given) announce(letter(selected) + " is given.");
        else if (/^[0-9]$/.test(k)) {
            if (typing.length < kTypedLength) setTyping(typing + k);
        } else if (k === "-" && state.lowest < 0) setTyping(typing.startsWith("-") ? typing.slice(1) : "-" + typing);
        else handled = false;
        if (handled) {
            e.preventDefault();
            e.stopPropagation();
        }
    }

    // The window's shortcuts, anywhere on the page. The browser keeps Ctrl+N and Ctrl+T for
    // itself, so the buttons are the way there.
    function onPageKey(e) {
        if (state === null) return;
        const inField = e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement;
        const key = e.key.toLowerCase();
        const ctrl = e.ctrlKey || e.metaKey;
        let action = null;
        if (!ctrl && !e.altKey && e.key === "?" && !inField) action = hint;
        else if (ctrl && !e.altKey) {
            if (key === "h" && !e.shiftKey) action = hint;
            else if (key === "k" && !e.shiftKey) action = check;
            else if (key === "r" && e.shiftKey) action = () => act("tessaly_solve", [], [], false);
            else if (key === "r") action = reveal;
            else if (key === "z" && e.shiftKey) action = () => act("tessaly_redo");
            else if (key === "z" && !inField) action = () => act("tessaly_undo");
            else if (key === "y" && !inField) action = () => act("tessaly_redo");
            else if (key === "m" && !e.shiftKey) action = togglePencil;
            else if (key === "o" && !e.shiftKey) action = () => $("code-input").focus();
        } else if (e.key === "F5" && !e.shiftKey && !e.altKey) action = restart;
        if (action === null) return;
        e.preventDefault();
        action();
    }

    function wire() {
        for (const level of layout.levels) $("level").add(new Option(level, level));
        for (const lowest of kRanges) $("range").add(new Option(rangeText(lowest), String(lowest)));
        $("level").selectedIndex = Number(storeGet("level") || 1);
        const range = kRanges.indexOf(Number(storeGet("lowest") || 1));
        $("range").selectedIndex = range >= 0 ? range : 0;
        if (storeGet("timer") === "0") $("timer").setAttribute("aria-pressed", "false");
        $("level").addEventListener("change", () => storeSet("level", String($("level").selectedIndex)));
        $("range").addEventListener("change", () => storeSet("lowest", String(kRanges[$("range").selectedIndex])));
        $("new").addEventListener("click", newPuzzle);
        $("again").addEventListener("click", () => {
            $("level").selectedIndex = layout.levels.indexOf(state.level);
            $("range").selectedIndex = Math.max(0, kRanges.indexOf(state.lowest));
            newPuzzle();
        });
        $("code-form").addEventListener("submit", (e) => {
            e.preventDefault();
            const text = $("code-input").value.trim();
            if (text === "") return;
            const refused = openCode(text);
            if (refused) announce("That code is refused: " + refused + ".");
            else {
                $("code-input").value = "";
                tiles[selected].focus();
            }
        });
        $("timer").addEventListener("click", toggleTimer);
        $("hint").addEventListener("click", hint);
        $("check").addEventListener("click", check);
        $("reveal").addEventListener("click", reveal);
        $("solve").addEventListener("click", () => act("tessaly_solve", [], [], false));
        $("restart").addEventListener("click", restart);
        $("undo").addEventListener("click", () => act("tessaly_undo"));
        $("redo").addEventListener("click", () => act("tessaly_redo"));
        $("pencil").addEventListener("click", togglePencil);
        // The play buttons leave the focus on the board, so the keys go on typing there.
        for (const bar of ["play-bar"]) $(bar).addEventListener("pointerdown", (e) => e.target.closest("button") && e.preventDefault());
        document.addEventListener("keydown", onPageKey);
        document.addEventListener("visibilitychange", () => {
            followClock();
            save();
        });
        window.addEventListener("focus", followClock);
        window.addEventListener("blur", followClock);
        window.addEventListener("pagehide", save);
        window.addEventListener("hashchange", () => {
            const code = decodeURIComponent(location.hash.slice(1));
            if (code === "" || (state && code === state.code)) return;
            save();
            const refused = openCode(code);
            if (refused) announce("That code is refused: " + refused + ".");
        });
    }

    async function main() {
        engine = await TessalyEngine();
        layout = call("tessaly_layout");
        wire();
        buildBoard();
        const code = decodeURIComponent(location.hash.slice(1)).trim();
        let refused = code !== "" ? openCode(code) : "none";
        if (refused !== null) {
            const last = storeGet("last");
            if (!(last && openCode(last) === null)) {
                const seed = randomSeed();
                const fresh = call("tessaly_new", ["number", "number", "number", "number"], [$("level").selectedIndex, kRanges[$("range").selectedIndex], seed[0], seed[1]]);
                start(fresh.state ? fresh : call("tessaly_open", ["string"], [layout.sixCorners]));
            }
            if (code !== "") announce("That code is refused: " + refused + ".");
        }
        window.tessalyEngine = { call }; // the library's own answers, for the page's tests
        document.body.dataset.ready = "true";
        performance.mark("tessaly-interactive");
        if ("serviceWorker" in navigator && location.protocol !== "file:") navigator.serviceWorker.register("sw.js").catch(() => {});
    }

    main().catch((e) => {
        $("info").textContent = "The puzzle could not start: " + e + ".";
    });
})();
