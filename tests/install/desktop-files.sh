#!/usr/bin/env bash
# The desktop entries validate, start programs that are installed, name icons
# that are installed and offer the MIME type that is installed (the viewer
# lesson files too); the thumbnailer names the question type.
source "$(dirname "$0")/common.sh"

ours=application/x-scenara-question
for type in $ours application/x-scenara-lesson; do
    grep -q "type=\"$type\"" "$DATA/mime/packages/scenara.xml" || fail "scenara.xml does not define $type"
done
for entry in LabelAuth LabelPlay; do
    file=$DATA/applications/$entry.desktop
    desktop-file-validate "$file" || fail "$entry.desktop does not validate"
    value() { sed -n "s/^$1=//p" "$file"; }
    exec=$(value Exec)
    [ -x "$PREFIX/bin/${exec%% *}" ] || fail "$entry.desktop starts ${exec%% *}, which is not installed"
    icon=$(value Icon)
    [ -f "$DATA/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$entry.desktop names icon $icon, not installed"
    offers="$ours;"
    [ $entry = LabelPlay ] && offers="$ours;application/x-scenara-lesson;"
    [ "$(value MimeType)" = "$offers" ] || fail "$entry.desktop offers $(value MimeType)"
    grep -qx "Categories=.*Education;.*" "$file" || fail "$entry.desktop is not in Education"
done
grep -qx "MimeType=$ours;" "$DATA/thumbnailers/scenara.thumbnailer" || fail "thumbnailer MIME type"
echo "desktop files ok"
