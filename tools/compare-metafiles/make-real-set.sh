#!/bin/bash
# Makes a set of real metafiles written by programs other than ours and other
# than LibreOffice, for tools/compare-metafiles: Inkscape (EMF and WMF, from
# SVG drawings Debian ships and drawings of our own), gnuplot's emf terminal,
# pstoedit's libEMF driver and fig2dev. Each writer gets its own folder, so
# that the comparison can be read per writer.
#
#   tools/compare-metafiles/make-real-set.sh OUTDIR
#
# The writers come from scripts/install-deps.sh --compare-tool. Dia is not
# among them: Debian's Dia has no WMF/EMF export (that filter is Windows
# only). The SVGs under /usr/share carry their own packages' licences; the
# drawings, plots and PostScript pages written here are ours.
set -u
out=${1:?usage: make-real-set.sh OUTDIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
for tool in inkscape gnuplot pstoedit fig2dev; do
  command -v "$tool" >/dev/null || { echo "make-real-set: $tool is missing (scripts/install-deps.sh --compare-tool)" >&2; exit 1; }
done

# --- Our own drawings: words, arrows, gradients, a labelled picture ---------
cat > "$src/own-arrows.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <defs>
    <marker id="head" viewBox="0 0 10 10" refX="10" refY="5" markerWidth="8" markerHeight="8" orient="auto">
      <path d="M0,0 L10,5 L0,10 z" fill="#c00"/>
    </marker>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1e5aa8"/><stop offset="1" stop-color="#cfe6ff"/>
    </linearGradient>
  </defs>
  <rect x="10" y="10" width="380" height="120" fill="url(#sky)" stroke="#000" stroke-width="2"/>
  <text x="30" y="70" font-family="Liberation Sans" font-size="36" fill="#fff">Evaporation</text>
  <line x1="40" y1="250" x2="200" y2="160" stroke="#c00" stroke-width="4" marker-end="url(#head)"/>
  <path d="M220 280 C260 180 320 300 370 170" fill="none" stroke="#060" stroke-width="3" stroke-dasharray="12 6" marker-end="url(#head)"/>
  <text x="210" y="150" font-family="Liberation Serif" font-size="20" font-style="italic">Condensation</text>
</svg>
SVG
cat > "$src/own-flower.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="500" height="400">
  <defs>
    <radialGradient id="petal" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffee66"/><stop offset="1" stop-color="#e07000"/>
    </radialGradient>
  </defs>
  <path d="M250 380 Q240 300 250 200" stroke="#2a7a2a" stroke-width="8" fill="none"/>
  <ellipse cx="210" cy="300" rx="40" ry="14" fill="#3c9c3c" transform="rotate(-30 210 300)"/>
  <g fill="url(#petal)" stroke="#803000">
    <ellipse cx="250" cy="130" rx="30" ry="60"/>
    <ellipse cx="250" cy="130" rx="30" ry="60" transform="rotate(60 250 190)"/>
    <ellipse cx="250" cy="130" rx="30" ry="60" transform="rotate(120 250 190)"/>
    <ellipse cx="250" cy="130" rx="30" ry="60" transform="rotate(180 250 190)"/>
    <ellipse cx="250" cy="130" rx="30" ry="60" transform="rotate(240 250 190)"/>
    <ellipse cx="250" cy="130" rx="30" ry="60" transform="rotate(300 250 190)"/>
  </g>
  <circle cx="250" cy="190" r="25" fill="#704010"/>
  <g font-family="Liberation Sans" font-size="18" stroke="#000">
    <line x1="250" y1="190" x2="400" y2="60"/><rect x="400" y="40" width="80" height="30" fill="#fff"/>
    <line x1="210" y1="300" x2="60" y2="340"/><rect x="10" y="325" width="90" height="30" fill="#fff"/>
  </g>
  <text x="410" y="62" font-family="Liberation Sans" font-size="18">Pistil</text>
  <text x="20" y="347" font-family="Liberation Sans" font-size="18">Leaf</text>
  <text x="30" y="40" font-family="DejaVu Sans" font-size="16" transform="rotate(-12 30 40)">The parts of a flower</text>
</svg>
SVG
cat > "$src/own-text.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="300" height="80">
  <text x="10" y="55" font-family="Liberation Sans" font-size="48" font-weight="bold">TEST</text>
  <text x="170" y="40" font-family="Liberation Mono" font-size="14">x<tspan baseline-shift="super">2</tspan> + y</text>
  <text x="170" y="70" font-family="Liberation Serif" font-size="14" text-anchor="start" fill="#06c">Grüße, Ærø</text>
</svg>
SVG
cat > "$src/own-wide-dashes.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="240" height="160">
  <rect x="20" y="20" width="200" height="120" fill="none" stroke="#000" stroke-width="12" stroke-dasharray="24 12"/>
  <line x1="40" y1="80" x2="200" y2="80" stroke="#c00" stroke-width="16" stroke-dasharray="4 8"/>
  <text x="60" y="125" font-family="Liberation Sans" font-size="20">dashes</text>
</svg>
SVG
cat > "$src/own-shapes.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="320" height="240" viewBox="-1000 -750 2000 1500">
  <rect x="-900" y="-650" width="1800" height="1300" rx="120" fill="#eef" stroke="#335" stroke-width="30"/>
  <polygon points="-600,400 -300,-400 0,400" fill="#f80" fill-opacity="0.6" stroke="#000" stroke-width="15"/>
  <circle cx="400" cy="0" r="350" fill="none" stroke="#909" stroke-width="60" stroke-dasharray="80 40 10 40"/>
  <polyline points="-800,600 -400,500 0,620 400,480 800,600" fill="none" stroke="#0a0" stroke-width="25" stroke-linejoin="round" stroke-linecap="round"/>
</svg>
SVG

# --- Inkscape: EMF and WMF ---------------------------------------------------
svgs=("$src"/own-*.svg)
svgs+=($(ls /usr/share/libwacom/layouts/*.svg 2>/dev/null | head -30))
svgs+=($(ls /usr/share/inkscape/examples/*.svg /usr/share/inkscape/examples/*.svgz 2>/dev/null))
svgs+=($(ls /usr/share/icons/hicolor/scalable/apps/*.svg 2>/dev/null))
svgs+=($(ls /usr/share/inkscape/icons/Tango/scalable/actions/*.svg 2>/dev/null | head -20))
mkdir -p "$out/inkscape-emf" "$out/inkscape-wmf"
for svg in "${svgs[@]}"; do
  base=$(basename "$svg"); base=${base%.svgz}; base=${base%.svg}
  case "$svg" in /usr/share/libwacom/*) base="wacom-$base" ;; /usr/share/inkscape/examples/*) base="example-$base" ;;
    /usr/share/icons/*) base="icon-$base" ;; /usr/share/inkscape/icons/*) base="tango-$base" ;; esac
  for kind in emf wmf; do
    timeout 120 inkscape --export-type=$kind --export-filename="$out/inkscape-$kind/$base.$kind" "$svg" >/dev/null 2>&1 ||
      echo "make-real-set: inkscape could not write $base.$kind" >&2
  done
done

# --- gnuplot: the emf terminal, enhanced and not -----------------------------
mkdir -p "$out/gnuplot"
plots=(
  "set title 'Sine and cosine'; set key top left; set xlabel 'x (rad)'; set ylabel 'y'; plot [-pi:pi] sin(x) title 'sin(x)' lw 2, cos(x) title 'cos(x)' dt 2"
  "set style fill solid 0.6 border -1; set boxwidth 0.7; set title 'Rainfall'; set xtics ('Jan' 1, 'Feb' 2, 'Mar' 3, 'Apr' 4); plot '-' using 1:2 with boxes title 'mm'
1 80
2 65
3 40
4 22
e"
  "set title 'Area under x^2'; set style fill transparent solid 0.4; plot [0:2] x**2 with filledcurves x1 title 'x^2', x**1.5 with lines lw 3 title 'x^{1.5}'"
  "set polar; set size square; set grid polar; unset border; set title 'Rose'; plot [0:2*pi] cos(4*t) lw 2 notitle"
  "set isosamples 25; set hidden3d; set title 'Saddle'; splot x**2-y**2 notitle"
  "set label 1 'maximum' at 1.57,1 point pt 7 offset 1,1; set arrow from 3,-0.5 to 4.71,-0.98 head filled lw 2; set label 2 'minimum' at 2.2,-0.4; plot [0:2*pi] sin(x) notitle lw 2"
  "set multiplot layout 1,2 title 'Two plots'; plot [0:10] exp(-x/3)*sin(2*x) title 'damped'; plot [0:10] log(x+1) title 'log(x+1)' with linespoints; unset multiplot"
  "set pm3d map; set palette rgb 33,13,10; set title 'Heat map'; splot [-2:2][-2:2] exp(-x*x-y*y) notitle"
)
i=0
for plot in "${plots[@]}"; do
  i=$((i + 1))
  for mode in enhanced noenhanced; do
    printf '%s\n' "set terminal emf color $mode font 'Arial,12' size 640,480" "set output '$out/gnuplot/plot$i-$mode.emf'" "$plot" |
      gnuplot >/dev/null 2>&1 ||
      echo "make-real-set: gnuplot plot $i ($mode) failed" >&2
  done
  # The same plot as PostScript and as xfig, for pstoedit and fig2dev below.
  printf '%s\n' "set terminal postscript eps color 'Helvetica' 14" "set output '$src/plot$i.eps'" "$plot" | gnuplot >/dev/null 2>&1
  printf '%s\n' "set terminal fig color" "set output '$src/plot$i.fig'" "$plot" | gnuplot >/dev/null 2>&1
done
# A small plot with thick lines (the fixture tests/data/metafiles/gnuplot-sine.emf).
printf '%s\n' "set terminal emf color noenhanced font 'Arial,16' size 320,240" "set output '$out/gnuplot/sine-small.emf'" \
  "set samples 40" "set border lw 3" "unset key" "set xtics 2" "set ytics 1" "plot [0:6.3] sin(x) lw 5, cos(x) lw 5 dt 2" | gnuplot
gnuplot -e "set terminal emf monochrome dashed 'Times,16'; set output '$out/gnuplot/mono-dashed.emf'; plot [0:5] sin(x), cos(x), sin(2*x)" >/dev/null 2>&1

# --- pstoedit: PostScript pages of our own and gnuplot's ---------------------
cat > "$src/page-shapes.ps" <<'PS'
%!PS
/Helvetica-Bold findfont 36 scalefont setfont 72 700 moveto (Photosynthesis) show
/Times-Roman findfont 18 scalefont setfont 72 660 moveto (Light + water + CO2 -> sugar) show
gsave 300 500 translate 30 rotate /Courier findfont 20 scalefont setfont 0 0 moveto (rotated words) show grestore
0.1 0.5 0.1 setrgbcolor newpath 150 400 80 0 360 arc fill
0 setgray 4 setlinewidth newpath 150 400 80 0 360 arc stroke
[12 6] 0 setdash 2 setlinewidth newpath 250 400 moveto 450 300 lineto stroke [] 0 setdash
0.9 0.3 0.1 setrgbcolor newpath 350 200 moveto 450 200 lineto 400 280 lineto closepath fill
0 0 1 setrgbcolor 3 setlinewidth newpath 72 150 moveto 150 250 250 50 350 150 curveto stroke
showpage
PS
cat > "$src/page-label.ps" <<'PS'
%!PS
0.3 setgray newpath 200 300 moveto 400 300 lineto 400 500 lineto 200 500 lineto closepath fill
0 setgray 1 setlinewidth newpath 300 400 moveto 480 560 lineto stroke
newpath 480 545 moveto 560 545 lineto 560 575 lineto 480 575 lineto closepath stroke
/Helvetica findfont 14 scalefont setfont 488 555 moveto (Nucleus) show
showpage
PS
mkdir -p "$out/pstoedit"
for ps in "$src"/page-*.ps "$src"/plot*.eps; do
  [ -s "$ps" ] || continue
  base=$(basename "${ps%.*}")
  pstoedit -f emf "$ps" "$out/pstoedit/$base.emf" >/dev/null 2>&1 || echo "make-real-set: pstoedit failed on $base" >&2
  pstoedit -f "emf:-OO" "$ps" "$out/pstoedit/$base-oo.emf" >/dev/null 2>&1
  # The same pages through pstoedit's xfig writer, for fig2dev below.
  pstoedit -f fig "$ps" "$src/$base-ps.fig" >/dev/null 2>&1
done

# --- fig2dev: xfig drawings (ours, gnuplot's and pstoedit's) -----------------
cat > "$src/own-diagram.fig" <<'FIG'
#FIG 3.2
Landscape
Center
Inches
Letter
100.00
Single
-2
1200 2
2 2 0 2 0 2 50 -1 20 0.000 0 0 -1 0 0 5
	 1200 1200 3600 1200 3600 2400 1200 2400 1200 1200
2 1 0 2 4 7 40 -1 -1 0.000 0 0 -1 1 0 2
	1 1 2.00 120.00 240.00
	 3600 1800 6000 3000
1 3 0 3 1 5 45 -1 30 0.000 1 0.0000 6600 3600 600 600 6600 3600 7200 3600
4 0 0 50 -1 0 24 0.0000 4 270 1500 1500 1950 Root\001
4 1 12 50 -1 2 18 0.0000 4 210 1800 6600 4500 Cell wall\001
4 0 0 50 -1 16 14 0.5236 4 165 1200 1200 4200 tilted text\001
FIG
mkdir -p "$out/fig2dev"
for fig in "$src"/*.fig; do
  base=$(basename "${fig%.fig}")
  fig2dev -L emf "$fig" "$out/fig2dev/$base.emf" >/dev/null 2>&1 || echo "make-real-set: fig2dev failed on $base" >&2
done

# Files a writer left empty are no metafiles.
find "$out" -type f -empty -delete
for d in "$out"/*/; do echo "$(ls "$d" | wc -l) $(basename "$d")"; done
