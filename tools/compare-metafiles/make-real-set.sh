#!/bin/bash
# Makes a set of real metafiles written by programs other than ours, for
# tools/compare-metafiles: LibreOffice (EMF and WMF of Draw drawings and
# charts, Calc charts and Writer tables, and SVGs), Inkscape (EMF and WMF,
# from SVG drawings Debian ships and drawings of our own), gnuplot's emf
# terminal, pstoedit's libEMF driver, fig2dev, and dual EMF+ files laid out
# as office suites write them (make-office-metafiles, built with the rest:
# give its path in MAKE_OFFICE_METAFILES when it is not in build/ci or
# build/release). Each writer gets its own folder, so that the comparison
# can be read per writer.
#
#   tools/compare-metafiles/make-real-set.sh OUTDIR
#
# The writers come from scripts/install-deps.sh --compare-tool. Dia is not
# among them: Debian's Dia has no WMF/EMF export (that filter is Windows
# only). Writer and Calc have no EMF or WMF export of their own: their pages
# go through PDF into Draw, which writes the metafile. The SVGs under
# /usr/share carry their own packages' licences; the drawings, documents,
# plots and PostScript pages written here are ours.
set -u
out=${1:?usage: make-real-set.sh OUTDIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)
src=$(mktemp -d)
trap 'rm -rf "$src"' EXIT
for tool in inkscape gnuplot pstoedit fig2dev soffice; do
  command -v "$tool" >/dev/null || { echo "make-real-set: $tool is missing (scripts/install-deps.sh --compare-tool)" >&2; exit 1; }
done
here=$(cd "$(dirname "$0")" && pwd)
office=${MAKE_OFFICE_METAFILES:-}
for candidate in "$here/../../build/ci" "$here/../../build/release"; do
  [ -n "$office" ] && break
  [ -x "$candidate/tools/compare-metafiles/make-office-metafiles" ] && office="$candidate/tools/compare-metafiles/make-office-metafiles"
done
[ -x "$office" ] || { echo "make-real-set: build make-office-metafiles first (or set MAKE_OFFICE_METAFILES)" >&2; exit 1; }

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

# --- LibreOffice: Draw drawings and charts, Calc charts, Writer tables, SVGs -
# LibreOffice runs with a profile of its own, so that a running LibreOffice is
# left alone.
lo() { timeout 600 soffice "-env:UserInstallation=file://$src/profile" --headless "$@" >/dev/null 2>&1; }
ns='xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:chart="urn:oasis:names:tc:opendocument:xmlns:chart:1.0"'
# A chart of class $1 ("bar", "line", "circle", "area") titled $2 over the
# table of the remaining arguments ("label value value" rows), its data held
# in the chart itself.
chart_xml() {
  local class=$1 title=$2 rows="" last=1
  shift 2
  for row in "$@"; do
    set -- $row
    rows+="<table:table-row><table:table-cell office:value-type=\"string\"><text:p>$1</text:p></table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"$2\"/><table:table-cell office:value-type=\"float\" office:value=\"$3\"/></table:table-row>"
    last=$((last + 1))
  done
  cat <<XML
<office:document office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.chart"><office:body><office:chart>
<chart:chart svg:width="13cm" svg:height="8.5cm" chart:class="chart:$class">
<chart:title><text:p>$title</text:p></chart:title><chart:legend chart:legend-position="end"/>
<chart:plot-area table:cell-range-address="local-table.A1:local-table.C$last" chart:data-source-has-labels="both">
<chart:axis chart:dimension="x" chart:name="primary-x"><chart:categories table:cell-range-address="local-table.A2:local-table.A$last"/></chart:axis>
<chart:axis chart:dimension="y" chart:name="primary-y"><chart:grid chart:class="major"/></chart:axis>
<chart:series chart:values-cell-range-address="local-table.B2:local-table.B$last" chart:label-cell-address="local-table.B1" chart:class="chart:$class"/>
<chart:series chart:values-cell-range-address="local-table.C2:local-table.C$last" chart:label-cell-address="local-table.C1" chart:class="chart:$class"/>
</chart:plot-area>
<table:table table:name="local-table"><table:table-header-columns><table:table-column/></table:table-header-columns><table:table-columns><table:table-column table:number-columns-repeated="2"/></table:table-columns>
<table:table-header-rows><table:table-row><table:table-cell/><table:table-cell office:value-type="string"><text:p>North</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>South</text:p></table:table-cell></table:table-row></table:table-header-rows>
<table:table-rows>$rows</table:table-rows></table:table>
</chart:chart></office:chart></office:body></office:document>
XML
}
# A Draw page of 15 x 10 cm holding the body ($2) in the file $1.
draw_page() {
  cat > "$1" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<office:document $ns office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.graphics">
<office:styles>
<draw:marker draw:name="Arrow" svg:viewBox="0 0 20 30" svg:d="M10 0l-10 30h20z"/>
<draw:gradient draw:name="Sky" draw:style="linear" draw:start-color="#1e5aa8" draw:end-color="#cfe6ff" draw:angle="0" draw:border="0%"/>
<draw:gradient draw:name="Sun" draw:style="radial" draw:cx="50%" draw:cy="50%" draw:start-color="#ffee66" draw:end-color="#e07000" draw:border="0%"/>
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="pm"><style:page-layout-properties fo:page-width="15cm" fo:page-height="10cm" fo:margin-top="0cm" fo:margin-bottom="0cm" fo:margin-left="0cm" fo:margin-right="0cm"/></style:page-layout>
<style:style style:name="sky" style:family="graphic"><style:graphic-properties draw:fill="gradient" draw:fill-gradient-name="Sky" svg:stroke-color="#000000" svg:stroke-width="0.05cm"/><style:text-properties fo:font-family="Liberation Sans" fo:font-size="24pt" fo:color="#ffffff"/></style:style>
<style:style style:name="sun" style:family="graphic"><style:graphic-properties draw:fill="gradient" draw:fill-gradient-name="Sun" draw:stroke="none"/></style:style>
<style:style style:name="arrow" style:family="graphic"><style:graphic-properties draw:marker-end="Arrow" draw:marker-end-width="0.45cm" svg:stroke-color="#c00000" svg:stroke-width="0.1cm"/></style:style>
<style:style style:name="dashed" style:family="graphic"><style:graphic-properties draw:stroke="dash" draw:stroke-dash="Fine_20_Dashed" svg:stroke-color="#006000" svg:stroke-width="0.06cm" draw:fill="none"/></style:style>
<style:style style:name="box" style:family="graphic"><style:graphic-properties draw:fill="solid" draw:fill-color="#ffffff" svg:stroke-color="#000000" svg:stroke-width="0.02cm"/><style:text-properties fo:font-family="Liberation Serif" fo:font-size="14pt" fo:color="#000000"/></style:style>
</office:automatic-styles>
<office:master-styles><style:master-page style:name="Default" style:page-layout-name="pm"/></office:master-styles>
<office:body><office:drawing><draw:page draw:name="page1" draw:master-page-name="Default">$2</draw:page></office:drawing></office:body>
</office:document>
XML
}
# Three drawings: words on a gradient with arrows, a labelled sun, a flow of boxes.
draw_page "$src/lo-draw-arrows.fodg" '<draw:rect draw:style-name="sky" svg:x="0.5cm" svg:y="0.5cm" svg:width="14cm" svg:height="3.5cm"><text:p>Evaporation</text:p></draw:rect>
<draw:line draw:style-name="arrow" svg:x1="1cm" svg:y1="9cm" svg:x2="6cm" svg:y2="5cm"/>
<draw:path draw:style-name="dashed" svg:viewBox="0 0 6000 4000" svg:x="7cm" svg:y="5cm" svg:width="6cm" svg:height="4cm" svg:d="M0 4000 C1500 0 3000 4000 6000 500"/>
<draw:rect draw:style-name="box" svg:x="9cm" svg:y="8.2cm" svg:width="5cm" svg:height="1.2cm"><text:p>Condensation</text:p></draw:rect>'
draw_page "$src/lo-draw-sun.fodg" '<draw:ellipse draw:style-name="sun" svg:x="4cm" svg:y="2cm" svg:width="6cm" svg:height="6cm"/>
<draw:line draw:style-name="arrow" svg:x1="9cm" svg:y1="3cm" svg:x2="12cm" svg:y2="1.5cm"/>
<draw:rect draw:style-name="box" svg:x="11.5cm" svg:y="0.5cm" svg:width="3cm" svg:height="1cm"><text:p>Corona</text:p></draw:rect>
<draw:line draw:style-name="arrow" svg:x1="6cm" svg:y1="7cm" svg:x2="3cm" svg:y2="9cm"/>
<draw:rect draw:style-name="box" svg:x="0.3cm" svg:y="8.8cm" svg:width="3cm" svg:height="1cm"><text:p>Surface</text:p></draw:rect>'
draw_page "$src/lo-draw-flow.fodg" '<draw:rect draw:style-name="box" svg:x="0.5cm" svg:y="4cm" svg:width="3.5cm" svg:height="1.5cm"><text:p>Seed</text:p></draw:rect>
<draw:line draw:style-name="arrow" svg:x1="4cm" svg:y1="4.75cm" svg:x2="5.5cm" svg:y2="4.75cm"/>
<draw:rect draw:style-name="box" svg:x="5.5cm" svg:y="4cm" svg:width="3.5cm" svg:height="1.5cm"><text:p>Seedling</text:p></draw:rect>
<draw:line draw:style-name="arrow" svg:x1="9cm" svg:y1="4.75cm" svg:x2="10.5cm" svg:y2="4.75cm"/>
<draw:rect draw:style-name="box" svg:x="10.5cm" svg:y="4cm" svg:width="4cm" svg:height="1.5cm"><text:p>Flowering plant</text:p></draw:rect>
<draw:path draw:style-name="dashed" svg:viewBox="0 0 12000 3000" svg:x="2cm" svg:y="6cm" svg:width="12cm" svg:height="3cm" svg:d="M10500 0 C10500 3000 0 3000 0 0"/>'
# Charts in Draw: bars, lines, a pie and areas over a few tables.
chart_page() { draw_page "$1" "<draw:frame svg:x=\"1cm\" svg:y=\"0.7cm\" svg:width=\"13cm\" svg:height=\"8.5cm\"><draw:object>$(chart_xml "${@:2}")</draw:object></draw:frame>"; }
chart_page "$src/lo-chart-bars.fodg" bar Rainfall "Jan 80 50" "Feb 65 60" "Mar 40 70" "Apr 22 45"
chart_page "$src/lo-chart-bars-many.fodg" bar "Pupils per class" "1A 28 30" "1B 25 27" "2A 31 29" "2B 24 26" "3A 30 33" "3B 27 22"
chart_page "$src/lo-chart-lines.fodg" line Temperature "Mon 12 9" "Tue 14 11" "Wed 9 13" "Thu 16 12" "Fri 18 15"
chart_page "$src/lo-chart-pie.fodg" circle "Land use" "Forest 40 0" "Fields 35 0" "Towns 15 0" "Water 10 0"
chart_page "$src/lo-chart-areas.fodg" area Growth "W1 2 1" "W2 5 3" "W3 9 6" "W4 14 11"
# A Calc sheet with its data and a chart, and Writer pages with tables.
cat > "$src/lo-calc-chart.fods" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<office:document $ns office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Data"><table:table-column table:number-columns-repeated="3"/>
<table:table-row><table:table-cell/><table:table-cell office:value-type="string"><text:p>North</text:p></table:table-cell><table:table-cell office:value-type="string"><text:p>South</text:p></table:table-cell></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Jan</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="80"/><table:table-cell office:value-type="float" office:value="50"/></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Feb</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="65"/><table:table-cell office:value-type="float" office:value="60"/></table:table-row>
<table:table-row><table:table-cell office:value-type="string"><text:p>Mar</text:p></table:table-cell><table:table-cell office:value-type="float" office:value="40"/><table:table-cell office:value-type="float" office:value="70"/>
<table:table-cell><draw:frame table:end-cell-address="Data.H18" svg:width="9cm" svg:height="6.5cm" svg:x="0.3cm" svg:y="0cm"><draw:object draw:notify-on-update-of-ranges="Data.A1:Data.C4">
<office:document office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.chart"><office:body><office:chart>
<chart:chart svg:width="9cm" svg:height="6.5cm" chart:class="chart:bar"><chart:title><text:p>Rain by month</text:p></chart:title><chart:legend chart:legend-position="bottom"/>
<chart:plot-area table:cell-range-address="Data.A1:Data.C4" chart:data-source-has-labels="both">
<chart:axis chart:dimension="x" chart:name="primary-x"><chart:categories table:cell-range-address="Data.A2:Data.A4"/></chart:axis>
<chart:axis chart:dimension="y" chart:name="primary-y"><chart:grid chart:class="major"/></chart:axis>
<chart:series chart:values-cell-range-address="Data.B2:Data.B4" chart:label-cell-address="Data.B1" chart:class="chart:bar"/>
<chart:series chart:values-cell-range-address="Data.C2:Data.C4" chart:label-cell-address="Data.C1" chart:class="chart:bar"/>
</chart:plot-area></chart:chart></office:chart></office:body></office:document></draw:object></draw:frame></table:table-cell></table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
XML
# Writer: a table of $2 rows under a heading, in the file $1.
writer_table() {
  local rows="" i parts=(root stem leaf petal seed)
  for i in $(seq 1 "$2"); do
    rows+="<table:table-row><table:table-cell table:style-name=\"cell\" office:value-type=\"string\"><text:p>Part $i</text:p></table:table-cell><table:table-cell table:style-name=\"cell\" office:value-type=\"string\"><text:p>${parts[i % 5]}</text:p></table:table-cell><table:table-cell table:style-name=\"cell\" office:value-type=\"float\" office:value=\"$((i * 37 % 101))\"><text:p>$((i * 37 % 101))</text:p></table:table-cell></table:table-row>"
  done
  cat > "$1" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<office:document $ns office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles>
<style:style style:name="cell" style:family="table-cell"><style:table-cell-properties fo:padding="0.1cm" fo:border="0.5pt solid #000000"/></style:style>
<style:style style:name="head" style:family="table-cell"><style:table-cell-properties fo:padding="0.1cm" fo:border="0.5pt solid #000000" fo:background-color="#ddebf7"/></style:style>
<style:style style:name="bold" style:family="paragraph"><style:text-properties fo:font-weight="bold" fo:font-size="14pt"/></style:style>
</office:automatic-styles>
<office:body><office:text><text:p text:style-name="bold">The parts of a plant</text:p>
<table:table table:name="Parts"><table:table-column table:number-columns-repeated="3"/>
<table:table-header-rows><table:table-row><table:table-cell table:style-name="head" office:value-type="string"><text:p>Name</text:p></table:table-cell><table:table-cell table:style-name="head" office:value-type="string"><text:p>Part</text:p></table:table-cell><table:table-cell table:style-name="head" office:value-type="string"><text:p>Count</text:p></table:table-cell></table:table-row></table:table-header-rows>
$rows</table:table></office:text></office:body></office:document>
XML
}
writer_table "$src/lo-writer-table-short.fodt" 4
writer_table "$src/lo-writer-table-long.fodt" 12
mkdir -p "$out/libreoffice-emf" "$out/libreoffice-wmf" "$src/pdf"
lo --convert-to pdf --outdir "$src/pdf" "$src"/lo-calc-*.fods "$src"/lo-writer-*.fodt
for kind in emf wmf; do
  lo --convert-to $kind --outdir "$out/libreoffice-$kind" "$src"/lo-draw-*.fodg "$src"/lo-chart-*.fodg
  lo --infilter=draw_pdf_import --convert-to $kind --outdir "$out/libreoffice-$kind" "$src"/pdf/*.pdf
  # SVGs through Draw: our own and some of Debian's.
  lo --convert-to $kind --outdir "$out/libreoffice-$kind" "$src"/own-*.svg $(ls /usr/share/libwacom/layouts/*.svg 2>/dev/null | head -12)
done

# --- Dual EMF+ files laid out as office suites write them ---------------------
"$office" "$out/office-dual" 8 >/dev/null || echo "make-real-set: make-office-metafiles failed" >&2

# Files a writer left empty are no metafiles.
find "$out" -type f -empty -delete
for d in "$out"/*/; do echo "$(ls "$d" | wc -l) $(basename "$d")"; done
