#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Order form's print on Windows, end to end: the real runbolt.exe under Wine prints through Wine's print dialog
# to a PDF printer (printer-driver-cups-pdf) of a cupsd started here on a socket and spool of its own. Checked: the
# dialog offers that printer, Yes prints, the thanks are shown, the job reaches the printer, and the PDF holds the
# form whole, one image of the form's size at the page's top left (its page is left in SHOTS_DIR to be looked at).
# Run by ctest in the Windows build through scripts/with-wine.sh --display. Usage: print.sh BIN_DIR
# cups-pdf's backend runs only as root and writes to the printing user's ~/PDF, whatever HOME says; elsewhere the
# test says it is skipped.
set -euo pipefail
bin=$(cd "$1" && pwd)
shots=${SHOTS_DIR:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/runbolt-print.XXXXXX")
printer=RunboltPDF
runbolt_pid="" cupsd_pid="" cups="" pdf_folder=""
# cups-pdf names its file after the job's title and number: the job's number is this script's process id, which no
# run at the same time has, so that each finds and removes only its own PDF.
job=$$
cleanup() {
    [ -z "$runbolt_pid" ] || kill "$runbolt_pid" 2>/dev/null || true
    if [ -n "$cupsd_pid" ]; then
        kill "$cupsd_pid" 2>/dev/null || true
        # It writes its state as it ends: gone first, then its folder.
        wait "$cupsd_pid" 2>/dev/null || true
    fi
    # The PDF this run printed, and nothing else of the user's folder.
    [ -z "$pdf_folder" ] || rm -f "$pdf_folder"/*-job_"$job".pdf
    [ -z "$cups" ] || rm -rf "$cups"
    rm -rf "$work"
}
trap cleanup EXIT

script_name=print
# shellcheck source=tests/desktop/driving.sh
source "$(dirname "$0")/../desktop/driving.sh"

skip() {
    echo "$script_name: SKIPPED: $*"
    exit 0
}
for tool in cupsd lpadmin lpstat pdfinfo pdfimages pdftoppm; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh windows)"
done
[ -e /usr/lib/cups/backend/cups-pdf ] || skip "printer-driver-cups-pdf is not installed"
[ "$(id -u)" -eq 0 ] || skip "cups-pdf's backend runs only as root"

step "a cupsd of this run's own, with the PDF printer $printer"
# Not under TMPDIR: the filters run as lp, and must reach the spool.
cups=$(mktemp -d /tmp/runbolt-cups.XXXXXX)
chmod 755 "$cups"
mkdir -p "$cups/etc/ppd" "$cups/spool" "$cups/tmp" "$cups/state" "$cups/cache" "$cups/log"
chmod 1777 "$cups/tmp"
printf 'NextJobId %d\n' "$job" >"$cups/cache/job.cache"
cat >"$cups/etc/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/tmp
StateDir $cups/state
CacheDir $cups/cache
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice No
EOF
cat >"$cups/etc/cupsd.conf" <<EOF
Listen $cups/cups.sock
Browsing Off
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$cups/cups.sock"
for _ in $(seq 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.2
done
lpstat -r >/dev/null 2>&1 || fail "cupsd did not start: $(cat "$cups/log/cupsd.out" "$cups/log/error_log" 2>/dev/null)"
lpadmin -p "$printer" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null
lpadmin -d "$printer"
lpstat -p "$printer" | grep -q 'is idle' || fail "the printer $printer is not ready: $(lpstat -p "$printer" 2>&1)"
pdf_folder="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"

# A group, so that the Groups window shows no message of its own when it is active again.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n"1"="c:\\\\games\\\\chess.exe"\r\n"Nos"="1"\r\n' \
    >"$work/seed.reg"
wine "$bin/runbolt-groups.exe" import "$(winepath -w "$work/seed.reg")" >/dev/null

step "runbolt.exe starts; Wine's printers are those of this cupsd"
(cd "$work" && exec wine "$bin/runbolt.exe") >"$work/runbolt.log" 2>&1 &
runbolt_pid=$!
groups=$(window "RBT............Groups")
sleep 2
read -r _ height < <(xdotool getwindowgeometry --shell "$groups" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}')
neutral[$groups]="150 $((height - 336 + 25))"
wine reg query 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Devices' >"$work/devices.txt" 2>&1 || true
grep -q "$printer" "$work/devices.txt" || fail "Wine offers no printer $printer: $(tr -d '\r' <"$work/devices.txt")"

step "the Order form, filled in, printed: Print, Yes, the print dialog's OK"
keys "$groups" alt+o
order=$(window Order)
neutral[$order]="370 395"
sleep 1
click "$order" $((98 + 115)) $((5 + 10))
type_text "$order" "Ada Lovelace"
click "$order" $((98 + 115)) $((323 + 10))
type_text "$order" "ada@example.org"
read -r form_width form_height < <(xdotool getwindowgeometry --shell "$order" |
    awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}')
shot print-order-filled
click "$order" $((219 + 32)) $((406 + 10))
answer Confirm print-confirm
dialog=$(window Print)
sleep 2
shot print-dialog
owned_by "$dialog" "$order" "the print dialog"
step "the print dialog's pages count from 1: its from box shows what its to box shows, the form's one page"
# The two boxes of "Pages from: [ ] to: [ ]" are the same size, 70 pixels apart, in the dialog's own picture.
import -window "$dialog" "$work/dialog.png"
convert "$work/dialog.png" -crop 36x14+112+185 +repage "$work/from.png"
convert "$work/dialog.png" -crop 36x14+182+185 +repage "$work/to.png"
differing=$(compare -metric AE "$work/from.png" "$work/to.png" null: 2>&1 || true)
[ "$differing" = 0 ] || fail "the print dialog's pages do not run from 1 to 1 ($differing pixels differ; see print-dialog.png)"
keys "$dialog" Return
gone Print
box=$(window Runbolt)
owned_by "$box" "$order" "the thanks"
xwininfo -id "$order" 2>/dev/null | grep -q IsViewable && fail "the Order form is still shown after printing"
answer Runbolt print-thanks

step "the job reached $printer and its PDF holds the form whole"
for _ in $(seq 100); do
    [ -z "$(lpstat -o "$printer" 2>/dev/null)" ] && lpstat -W completed -o "$printer" 2>/dev/null | grep -q . && break
    sleep 0.3
done
lpstat -W completed -o "$printer" | grep -q "^$printer-$job " ||
    fail "the job $job was not completed on $printer: $(lpstat -W all -o; tail -20 "$cups/log/error_log")"
pdf=""
for _ in $(seq 100); do
    pdf=$(find "$pdf_folder" -maxdepth 1 -name "*-job_$job.pdf" 2>/dev/null | head -n 1 || true)
    [ -z "$pdf" ] || break
    sleep 0.3
done
[ -n "$pdf" ] || fail "cups-pdf wrote no PDF of job $job to $pdf_folder: $(tail -20 "$cups/log/error_log")"
sleep 1
pdfinfo "$pdf" >"$work/info.txt"
grep -Eq '^Pages: +1$' "$work/info.txt" || fail "the PDF has not one page: $(cat "$work/info.txt")"
# pdfimages -list: page num type width height ...; the form goes to paper as one image of its own pixels.
pdfimages -list "$pdf" | awk 'NR > 2' >"$work/images.txt"
[ "$(wc -l <"$work/images.txt")" -eq 1 ] || fail "the PDF holds not one image: $(cat "$work/images.txt")"
read -r _ _ _ image_width image_height _ <"$work/images.txt"
{ [ "$image_width" -eq "$form_width" ] && [ "$image_height" -eq "$form_height" ]; } ||
    fail "the printed image is ${image_width}x$image_height, the form ${form_width}x$form_height"
# On the page, at 96 dots an inch as on the screen: the form's ink at the top left, its size and no further.
pdftoppm -r 96 -png -singlefile "$pdf" "$work/page"
[ -z "$shots" ] || { mkdir -p "$shots" && cp "$work/page.png" "$shots/print-page.png"; }
read -r ink_width ink_height ink_x ink_y < <(convert "$work/page.png" -fuzz 5% -trim -format '%w %h %X %Y\n' info: |
    tr -d '+')
echo "$script_name: the form's ink on the page: ${ink_width}x$ink_height at $ink_x,$ink_y (the form: ${form_width}x$form_height)"
{ [ "$ink_width" -le "$form_width" ] && [ "$ink_height" -le "$form_height" ] &&
    [ "$ink_width" -ge $((form_width * 9 / 10)) ] && [ "$ink_height" -ge $((form_height * 9 / 10)) ]; } ||
    fail "the printed form is ${ink_width}x$ink_height on the page, not the form's ${form_width}x$form_height"

kill "$runbolt_pid" 2>/dev/null || true
runbolt_pid=""
step "passed"
