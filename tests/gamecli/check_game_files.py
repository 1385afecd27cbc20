#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The makers' files read back by their users' programs: ezdxf (audit, units, layers,
entities), Inkscape's DXF importer at "from file" scale, LibreCAD's dxf2pdf, the cutting SVG's
layers and colours, and the PNG's pHYs.  check_game_files.py DRIVER FOLDER"""
import importlib.util, math, os, shutil, struct, subprocess, sys, xml.etree.ElementTree as ET, zlib

import ezdxf
from ezdxf import recover

driver, folder = sys.argv[1], sys.argv[2]
os.makedirs(folder, exist_ok=True)
subprocess.run([driver, folder], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def dxf(name):
    doc, auditor = recover.readfile(os.path.join(folder, name))
    check(not auditor.has_errors, f"{name}: ezdxf audit errors {[str(e) for e in auditor.errors]}")
    audit = doc.audit()
    check(not audit.has_errors and not audit.fixes, f"{name}: audit after loading {[str(e) for e in audit.errors]}")
    check(not auditor.fixes, f"{name}: ezdxf had to fix {[str(f.message) for f in auditor.fixes]}")
    check(doc.dxfversion == "AC1015", f"{name}: version {doc.dxfversion}")
    check(doc.header.get("$INSUNITS") == 4, f"{name}: $INSUNITS {doc.header.get('$INSUNITS')}")
    check(doc.header.get("$MEASUREMENT") == 1, f"{name}: $MEASUREMENT {doc.header.get('$MEASUREMENT')}")
    return doc


def on(doc, layer, kind):
    return [e for e in doc.modelspace() if e.dxf.layer == layer and e.dxftype() == kind]


# Abalone: the rim one closed outline of 54 sides on CUT, the 156 inner edges on SCORE.
doc = dxf("abalone.dxf")
rims = on(doc, "CUT", "LWPOLYLINE")
check(len(rims) == 1 and rims[0].closed and len(rims[0]) == 54, f"abalone rim {[len(r) for r in rims]}")
check(len(on(doc, "SCORE", "LINE")) == 156, f"abalone inner {len(on(doc, 'SCORE', 'LINE'))}")
check(doc.layers.get("CUT").color == 1 and doc.layers.get("SCORE").color == 5, "CUT red, SCORE blue")
# Gliński: its three shades, 30, 30 and 31 closed hexagons.
doc = dxf("glinski.dxf")
counts = sorted(len(on(doc, f"SHADE-{s}", "LWPOLYLINE")) for s in ("LIGHT", "MEDIUM", "DARK"))
check(counts == [30, 30, 31], f"glinski shades {counts}")
check(all(len(p) == 6 and p.closed for s in ("LIGHT", "MEDIUM", "DARK") for p in on(doc, f"SHADE-{s}", "LWPOLYLINE")),
      "shade outlines are closed hexagons")
# Hex: two edge layers of strips, a third of a cell wide at least.
doc = dxf("hex.dxf")
for colour in ("RED", "BLUE"):
    strips = on(doc, f"EDGE-{colour}", "LWPOLYLINE")
    check(len(strips) > 0, f"hex EDGE-{colour} strips {len(strips)}")
    for s in strips[:3]:
        (ax, ay), (bx, by), (cx, cy) = [p[:2] for p in list(s.get_points())[:3]]
        # The strip's far side from its edge: the distance of c from the line a-b.
        width = abs((bx - ax) * (ay - cy) - (ax - cx) * (by - ay)) / math.hypot(bx - ax, by - ay)
        check(width >= 20 / 3 - 1e-6, f"hex strip {width:.3f} mm wide at 20 mm cells")
# Round cells as circles, 61 of them, on SCORE.
doc = dxf("round.dxf")
check(len(on(doc, "SCORE", "CIRCLE")) == 61, f"round cells {len(on(doc, 'SCORE', 'CIRCLE'))}")
# A 0.2 mm kerf moves a single 30 mm cell's rim out by 0.1 mm: 30.2 mm across its flats.
doc = dxf("kerf.dxf")
xs = [p[0] for p in on(doc, "CUT", "LWPOLYLINE")[0].get_points()]
check(abs(max(xs) - min(xs) - 30.2) < 1e-6, f"kerf rim {max(xs) - min(xs):.4f} mm across")
# Chess men engraved in the style whose font has them.
doc = dxf("chess.dxf")
style = doc.styles.get("TESSALY")
check(style is not None and style.dxf.font == "DejaVuSans.ttf", "the TESSALY style with DejaVu Sans")
texts = on(doc, "ENGRAVE", "TEXT")
check(sum("\u2654" in t.dxf.text or "\\U+2654" in t.dxf.text for t in texts) == 1, "one white king")

# Inkscape at "from file" scale: the rim at its true size, in px of 96 an inch.
missing = [m for m in ("lxml", "cssselect", "numpy") if importlib.util.find_spec(m) is None]
check(not missing, "Inkscape's DXF importer needs " + ", ".join("python3-" + m for m in missing))
for name in ("kerf.dxf", "abalone.dxf", "chess.dxf") if not missing else ():
    out = subprocess.run([sys.executable, "/usr/share/inkscape/extensions/dxf_input.py", "--scalemethod=file",
                          os.path.join(folder, name)], capture_output=True, text=True,
                         cwd="/usr/share/inkscape/extensions")
    check(out.returncode == 0, f"inkscape import of {name}: {out.stderr[-300:]}")
    if out.returncode != 0:
        continue
    svg = ET.fromstring(out.stdout)
    if name == "chess.dxf":
        men = sum(("".join(t.itertext())).count(chr(c)) for t in svg.iter("{http://www.w3.org/2000/svg}text")
                  for c in range(0x2654, 0x2660))
        check(men == 36, f"inkscape: {men} chess men of Gliński's 36")
    cut = [g for g in svg.iter("{http://www.w3.org/2000/svg}g")
           if g.get("{http://www.inkscape.org/namespaces/inkscape}label") == "CUT"]
    xs = [float(word.split(",")[0]) for path in cut[0].iter("{http://www.w3.org/2000/svg}path")
          for word in path.get("d").split() if "," in word]
    imported = (max(xs) - min(xs)) * 25.4 / 96
    rim = [p[0] for p in on(ezdxf.readfile(os.path.join(folder, name)), "CUT", "LWPOLYLINE")[0].get_points()]
    check(abs(imported - (max(rim) - min(rim))) < 0.01, f"inkscape: {name} rim {imported:.3f} mm, not {max(rim) - min(rim):.3f}")

def ppm(path, dpi):
    """The first page of a PDF as (width, height, RGB bytes)."""
    raw = subprocess.run(["pdftoppm", "-r", str(dpi), "-f", "1", "-l", "1", path], capture_output=True,
                         check=True).stdout
    fields = raw.split(maxsplit=4)
    return int(fields[1]), int(fields[2]), fields[4]


# LibreCAD prints it to PDF at 1:1: the rim red, the inner edges blue, as wide as the rim.
check(shutil.which("librecad") is not None, "LibreCAD is missing (Debian's librecad)")
pdf = os.path.join(folder, "abalone.pdf")
if os.path.exists(pdf):
    os.remove(pdf)
if shutil.which("librecad"):
    out = subprocess.run(["librecad", "dxf2pdf", os.path.join(folder, "abalone.dxf")], capture_output=True,
                         text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
    check(os.path.exists(pdf), f"librecad dxf2pdf wrote nothing: {out.stderr[-300:]}")
if os.path.exists(pdf):
    dpi = 100
    w, h, rgb = ppm(pdf, dpi)
    red = [i % w for i in range(w * h) if rgb[3 * i] > 200 and rgb[3 * i + 1] < 90 and rgb[3 * i + 2] < 90]
    blue = sum(1 for i in range(w * h) if rgb[3 * i] < 90 and rgb[3 * i + 1] < 90 and rgb[3 * i + 2] > 200)
    check(len(red) > 100 and blue > 100, f"librecad: {len(red)} red and {blue} blue px")
    rim = [p[0] for p in on(ezdxf.readfile(os.path.join(folder, "abalone.dxf")), "CUT", "LWPOLYLINE")[0].get_points()]
    if red:
        drawn = (max(red) - min(red) + 1) * 25.4 / dpi
        check(abs(drawn - (max(rim) - min(rim))) < 1, f"librecad: rim {drawn:.1f} mm, not {max(rim) - min(rim):.1f}")

# The cutting SVG: its layers, colours and hairlines.
svg = ET.parse(os.path.join(folder, "glinski.svg")).getroot()
ns = {"s": "http://www.w3.org/2000/svg"}
layers = {g.get("id"): g for g in svg.findall("s:g", ns)}
check(set(layers) == {"SHADE-LIGHT", "SHADE-MEDIUM", "SHADE-DARK", "SCORE", "CUT", "ENGRAVE"}, f"svg layers {sorted(layers)}")
check(layers["CUT"].get("stroke") == "#FF0000" and layers["SCORE"].get("stroke") == "#0000FF", "svg colours")
check(layers["ENGRAVE"].get("fill") == "#000000", "engrave black")
check(all(g.get("stroke-width") == "0.010" for k, g in layers.items() if k != "ENGRAVE"), "hairlines")
check(layers["SHADE-DARK"].get("fill") == "#825032", f"dark shade {layers['SHADE-DARK'].get('fill')}")
check(len(layers["SHADE-DARK"].findall("s:polygon", ns)) in (30, 31), "dark shade cells")

# The PNG sized in mm carries its 300 dpi: 11811 px a metre.
data = open(os.path.join(folder, "hex.png"), "rb").read()
at = data.find(b"pHYs")
check(at > 0, "a pHYs chunk")
if at > 0:
    x, y, unit = struct.unpack(">IIB", data[at + 4:at + 13])
    check((x, y, unit) == (11811, 11811, 1), f"pHYs {x} {y} {unit}")
    check(zlib.crc32(data[at:at + 13]) == struct.unpack(">I", data[at + 13:at + 17])[0], "pHYs CRC")
    check(at < data.find(b"IDAT"), "pHYs before the pixels")

sys.exit(1 if failures else 0)
