#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the window's board through a real CUPS queue with the PDF backend (cups-pdf), as the
# print dialog's OK button does, and checks the PDF the queue writes: one page, the board
# centred on it, tile centres cream on a green field (or the tiles on white paper, plain),
# and on the puzzle sheet hint digits on the six corner tiles only.
# Usage: tools/ci/print-check.sh BUILD_DIR, as root (cupsd, lpadmin), with BUILD_DIR built.
# Starts cupsd only when none runs, and then stops that one alone, by its pid.
set -uo pipefail
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: tools/ci/print-check.sh BUILD_DIR (an already-built build directory)" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
helper="$build/tests/export/print_to_queue"
[ -x "$helper" ] || { echo "print-check: $helper is not built" >&2; exit 1; }
for tool in cupsd lpadmin lpstat lpinfo pdfinfo pdftoppm convert; do
    command -v "$tool" >/dev/null || { echo "print-check: $tool is missing; tools/setup.sh installs it" >&2; exit 1; }
done

ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
queue="tessaly-check-$$"
work=$(mktemp -d)
cupsd_pid=
queue_added=

cleanup() {
    [ -n "$queue_added" ] && lpadmin -x "$queue" 2>/dev/null
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null
        wait "$cupsd_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS COMMAND...: runs COMMAND every 0.2 s until it succeeds or time runs out.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if ! scheduler_running; then
    cupsd -f >"$work/cupsd.log" 2>&1 &
    cupsd_pid=$!
    if ! wait_for 20 scheduler_running; then
        echo "print-check: cupsd did not start:" >&2
        cat "$work/cupsd.log" >&2
        exit 1
    fi
fi

if ! timeout 30 lpinfo -m 2>/dev/null | grep -q "^$ppd "; then
    echo "print-check: CUPS does not offer the model $ppd (printer-driver-cups-pdf)" >&2
    exit 1
fi
# lpadmin warns that printer drivers are deprecated; the PPD still is how cups-pdf installs.
if ! lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd" 2>"$work/lpadmin.log"; then
    echo "print-check: lpadmin could not add $queue:" >&2
    cat "$work/lpadmin.log" >&2
    exit 1
fi
queue_added=1

# Where cups-pdf puts its files: "Out" in its configuration, ${HOME} being the job's owner's.
out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-'${HOME}/PDF'}
owner_home=$(getent passwd "$(id -un)" | cut -d: -f6)
out_dirs=("${out//\$\{HOME\}/$owner_home}" /var/spool/cups-pdf/ANONYMOUS "$HOME/PDF")

queue_empty() { [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; }

newest_pdf() {
    find "${out_dirs[@]}" -maxdepth 1 -name '*.pdf' -newer "$work/marker" 2>/dev/null | head -n 1
}

# pixel IMAGE X Y: "R G B" of one pixel.
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

near() {  # near "R G B" "R G B": each channel within 12
    local a=($1) b=($2) i
    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        [ "${d#-}" -le 12 ] || return 1
    done
}

# dark IMAGE X Y HALF: how many pixels of the square around (X, Y) are dark.
dark() {
    convert "$1" -crop "$(($4 * 2))x$(($4 * 2))+$(($2 - $4))+$(($3 - $4))" +repage -colorspace Gray \
        -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

failures=0
fail() {
    echo "print-check: $case_name: $*" >&2
    failures=$((failures + 1))
}

dpi=144
check() {
    case_name=$1
    shift
    touch "$work/marker"
    sleep 1  # file times have a resolution of a second on some file systems
    if ! QT_QPA_PLATFORM=offscreen timeout 60 "$helper" "$queue" "$@" >"$work/tiles" 2>"$work/helper.log"; then
        fail "printing failed:"
        cat "$work/helper.log" >&2
        return
    fi
    if ! wait_for 60 queue_empty; then
        fail "the job did not complete within 60 s:"
        lpstat -o "$queue" >&2
        cancel -a "$queue" 2>/dev/null
        return
    fi
    local pdf
    if ! wait_for 30 test -n "$(newest_pdf)"; then
        fail "no PDF appeared in ${out_dirs[*]}"
        return
    fi
    pdf=$(newest_pdf)
    echo "print-check: $case_name: the queue wrote $pdf"
    local pages
    pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
    [ "$pages" = 1 ] || fail "$pdf has ${pages:-no} pages, not 1"
    # Qt's PDF carries its glyphs as Type 3 fonts, of whose boxes poppler complains.
    pdftoppm -r "$dpi" -png -singlefile "$pdf" "$work/page" 2>/dev/null || { fail "pdftoppm cannot read $pdf"; return; }
    cp "$pdf" "$work/$case_name.pdf" && rm -f "$pdf"
    local page="$work/page.png"
    local plain=
    [[ " $* " == *" --plain "* ]] && plain=1

    # Centred: the ink's box has the page's middle at its own, within 2 pt.
    local width height box
    read -r width height < <(convert "$page" -format '%w %h' info:)
    box=$(convert "$page" -fuzz 3% -trim -format '%w %h %X %Y' info:)
    read -r bw bh bx by <<<"${box//+/ }"
    local dx=$((2 * bx + bw - width)) dy=$((2 * by + bh - height))
    [ "${dx#-}" -le $((4 * dpi / 72)) ] && [ "${dy#-}" -le $((4 * dpi / 72)) ] ||
        fail "the board is not centred: ink ${bw}x${bh} at ${bx},${by} on a ${width}x${height} page"

    local field_rgb="192 220 192" cream="250 250 221" white="255 255 255"
    # The field just inside the box's left edge, halfway down.
    near "$(pixel "$page" $((bx + 4)) $((by + bh / 2)))" "$([ -n "$plain" ] && echo "$white" || echo "$field_rgb")" ||
        fail "the field is $(pixel "$page" $((bx + 4)) $((by + bh / 2))), not $([ -n "$plain" ] && echo white || echo green)"

    local tiles=0 hints=0 x y hint px py
    while read -r kind x y hint; do
        [ "$kind" = tile ] || continue
        tiles=$((tiles + 1))
        px=$(awk -v v="$x" -v d="$dpi" 'BEGIN { printf "%.0f", v * d / 72 }')
        py=$(awk -v v="$y" -v d="$dpi" 'BEGIN { printf "%.0f", v * d / 72 }')
        if [ "$hint" = - ]; then
            local at
            at=$(pixel "$page" "$px" "$py")
            near "$at" "$([ -n "$plain" ] && echo "$white" || echo "$cream")" || fail "tile centre at $x,$y pt is $at"
            [ "$(dark "$page" "$px" "$py" 6)" -eq 0 ] || fail "ink at the centre of tile $x,$y pt, which has no hint"
        else
            hints=$((hints + 1))
            [ "$(dark "$page" "$px" "$py" 10)" -ge 10 ] || fail "no hint digits at the corner tile $x,$y pt ($hint)"
        fi
    done <"$work/tiles"
    [ "$tiles" -gt 0 ] || fail "the helper listed no tiles"
    if [[ " $* " == *" --puzzle "* ]]; then [ "$hints" -eq 6 ] || fail "$hints corner hints, not 6"; fi
    echo "print-check: $case_name: $tiles tiles, $hints hints checked"
}

check "board on green"
check "puzzle sheet on green" --puzzle
check "puzzle sheet on plain paper" --puzzle --plain

if [ "$failures" -ne 0 ]; then
    echo "print-check: $failures check(s) FAILED" >&2
    exit 1
fi
echo "print-check: the CUPS queue printed every board as drawn"
