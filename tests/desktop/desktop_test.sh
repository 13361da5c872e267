#!/usr/bin/env bash
# Plays the program on a virtual 1440 x 900 desktop with a window manager that draws frames:
# every window's frame, title bar included, lies on the screen, and "Afficher" says in a box that
# no application could open the rules, however long the desktop's opener takes to report it, or
# hands them to the viewer registered for rich text; the game window's menus open while the
# opener or the viewer runs. Then on a laptop and a projector side by side: every window and box
# lies on the screen chosen at start-up.
#   desktop_test.sh PATH/TO/ludorix [SCREENSHOT_FOLDER]
# Needs: Xvfb, openbox, xdg-utils, xdotool, x11-utils (xwininfo, xprop), x11-xserver-utils (xrandr);
# imagemagick for screenshots.
set -u
exe=$(realpath "${1:?usage: desktop_test.sh PATH/TO/ludorix [SCREENSHOT_FOLDER]}")
shots=${2:-}
for t in Xvfb openbox xdg-open xdotool xwininfo xprop xrandr; do
  command -v "$t" >/dev/null || { echo "desktop test: $t is missing"; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  [ -s "$work/viewer.pid" ] && kill $(cat "$work/viewer.pid") 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE  # so that the clean-up runs when the test is stopped

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# A desktop of the test's own: no setting or file association of this machine leaks in.
mkdir -p "$work"/{home,data/applications,sysdata,config,sysconfig,cache,run,bin}
chmod 700 "$work/run"
[ -d /usr/share/mime ] && ln -s /usr/share/mime "$work/sysdata/mime"
: >"$work/mailcap"
x() { DISPLAY=$disp "$@" 2>/dev/null; }

# desktop: a fresh display of its own (the server picks a free number and writes it once it is
# ready) with the window manager, for each case; the previous one is stopped first.
desktop() {
  local try
  for try in 1 2 3; do
    startdesktop && return 0
    echo "desktop test: the desktop did not start (try $try)"; sed 's/^/  openbox: /' "$work/openbox.log" 2>/dev/null
  done
  exit 2
}
wmready() { x xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
startdesktop() {
  local p
  for p in ${wm:-} ${xvfb:-}; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  wm="" xvfb=""
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screensize:-1440x900}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 & xvfb=$!; pids+=($xvfb)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || return 1
  disp=:$(head -n1 "$work/display")
  desk=(env -i PATH=${deskpath:-/usr/local/bin:/usr/bin:/bin} HOME="$work/home" LANG=C.UTF-8 DISPLAY="$disp"
        XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/sysdata" XDG_CONFIG_HOME="$work/config"
        XDG_CONFIG_DIRS="$work/sysconfig" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
        BROWSER=false MAILCAPS="$work/mailcap")
  # The window manager reads its own themes and settings from the system's folders.
  env -i PATH=/usr/bin:/bin HOME="$work/home" DISPLAY="$disp" openbox >"$work/openbox.log" 2>&1 & wm=$!; pids+=($wm)
  for _ in $(seq 150); do wmready && return 0; sleep 0.1; done
  return 1
}

year=$(date +%Y)

# waitfor SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
waitfor() {
  local n=$(($1 * 10)); shift
  while [ $n -gt 0 ]; do "$@" && return 0; sleep 0.1; n=$((n - 1)); done
  return 1
}
window() { x xdotool search --onlyvisible --name "^$1\$" | head -n1; }
havewindow() { [ -n "$(window "$1")" ]; }
# Visible dialog windows of the program.
dialogs() {
  local w
  for w in $(x xdotool search --onlyvisible --pid "$app"); do
    x xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$w"
  done
}
havedialog() { [ -n "$(dialogs)" ]; }
nodialog() { [ -z "$(dialogs)" ]; }
# The whole frame of a window: left top width height, title bar and borders included.
frame() {
  local w=$1 info ext l r t b X Y W H
  info=$(x xwininfo -id "$w")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  W=$(sed -n 's/.*Width: *//p' <<<"$info")
  H=$(sed -n 's/.*Height: *//p' <<<"$info")
  ext=$(x xprop -id "$w" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,)
  read -r l r t b <<<"${ext:-0 0 0 0}"
  echo $((X - l)) $((Y - t)) $((W + l + r)) $((H + t + b))
}
# On the screen but for a one-pixel border past its edges.
onscreen() {
  local L T W H
  read -r L T W H <<<"$(frame "$1")"
  [ "$L" -ge -1 ] && [ "$T" -ge -1 ] && [ $((L + W)) -le 1441 ] && [ $((T + H)) -le 901 ]
}
checkframe() { # NAME WINDOW
  if waitfor 3 onscreen "$2"; then pass "$1 frame on the screen: $(frame "$2")"
  else fail "$1 frame not on the 1440 x 900 screen: $(frame "$2") (left top width height)"; fi
}
shot() { [ -n "$shots" ] && x import -window root "$shots/$1.png"; }
# Visible popup menus of the program.
popups() {
  local w
  for w in $(x xdotool search --onlyvisible --pid "$app"); do
    x xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q '_MENU' && echo "$w"
  done
}
havepopup() { [ -n "$(popups)" ]; }
nopopup() { [ -z "$(popups)" ]; }
# menu WINDOW MENU_INDEX ITEM_INDEX: chooses an item from the keyboard, as a player does: Alt
# reaches the menubar, arrows the menu and the item. Tried again when the menu did not open.
menu() {
  local i try
  for try in 1 2 3; do
    x xdotool windowactivate --sync "$1"; x xdotool windowfocus --sync "$1"; sleep 0.3
    x xdotool key alt; sleep 0.3
    for ((i = 0; i < $2; i++)); do x xdotool key Right; sleep 0.1; done
    x xdotool key Down
    if waitfor 2 havepopup; then
      for ((i = 0; i < $3; i++)); do x xdotool key Down; sleep 0.1; done
      x xdotool key Return
      return 0
    fi
    x xdotool key Escape Escape; sleep 0.5
  done
  fail "menu $2 of window $1 did not open"
  return 1
}
# start [KEYS...]: starts the program; with two screens it asks which to use, and the keys answer.
start() {
  "${desk[@]}" "$exe" >"$work/ludorix.log" 2>&1 & app=$!; pids+=($app)
  if [ $# -gt 0 ]; then
    waitfor 10 havedialog || { fail "no question which screen to use"; return 1; }
    x xdotool windowactivate --sync "$(dialogs | head -n1)"; sleep 0.3
    x xdotool key "$@"
  fi
  waitfor 10 havewindow "Ludorix$year" || { fail "no home window titled Ludorix$year"; return 1; }
  home=$(window "Ludorix$year")
  [ $# -gt 0 ] || waitfor 3 onscreen "$home"
  sleep 1  # the window manager has placed it, and its menubar takes keys
}
stop() { kill "$app" 2>/dev/null; wait "$app" 2>/dev/null; }
# "Fenêtre sur grille" from "Jeux Arithmétiques", then "Règles du Jeu" > "Afficher".
openGrid() {
  menu "$home" 2 9
  waitfor 5 havewindow "Fenêtre sur Grille" || { fail "no game window after the game choice"; return 1; }
  game=$(window "Fenêtre sur Grille")
}
showRules() { menu "$game" 2 0; }
# "Hexagones" from "Jeux Logiques".
openHexagons() {
  menu "$home" 1 0
  waitfor 5 havewindow "Hexagones" || { fail "no game window after the game choice"; return 1; }
  game=$(window "Hexagones")
}
# menuopens WINDOW WHILE...: the game window's "Jeu" menu opens from the keyboard at once, while
# the command WHILE still holds (the opener or the viewer still runs); then it is closed again.
menuopens() {
  local w=$1 ok=1
  shift
  x xdotool windowactivate --sync "$w"; x xdotool windowfocus --sync "$w"
  x xdotool key alt; x xdotool key Right; x xdotool key Down
  if waitfor 2 havepopup && "$@"; then ok=0; fi
  x xdotool key Escape Escape
  waitfor 2 nopopup
  return $ok
}

# 1. No application for rich text: frames, then the box, then the figures window after it.
echo "== no viewer for rich text"
if desktop && start; then
  checkframe "home window" "$home"
  shot home
  if openGrid; then
    checkframe "game window" "$game"
    shot game
    showRules
    if waitfor 10 havedialog; then
      box=$(dialogs | head -n1)
      pass "a box says the rules could not be opened"
      checkframe "box" "$box"
      shot box
      # The figures do not wait for the opener's answer.
      havewindow Figures || fail "the figures window waited for the box"
      x xdotool windowactivate --sync "$box"; x xdotool key --window "$box" Return
      waitfor 3 nodialog || fail "the box did not close with Return"
    else
      fail "no box after Afficher with no application for rich text"
    fi
    if waitfor 5 havewindow Figures; then
      checkframe "figures window" "$(window Figures)"
      shot figures
    else
      fail "no figures window"
    fi
  fi
  stop
fi

# 2. An opener that takes seconds to find that nothing can open rich text (a busy computer): the
#    real one behind a delay. The window takes commands meanwhile, and the box comes in the end.
echo "== an opener slow to report that nothing can open the rules"
mkdir -p "$work/slowbin"
cat >"$work/slowbin/xdg-open" <<OPENER
#!/bin/sh
echo searching >"$work/opener.state"
sleep 3
/usr/bin/xdg-open "\$@"
status=\$?
echo "done \$status" >"$work/opener.state"
exit \$status
OPENER
chmod +x "$work/slowbin/xdg-open"
searching() { grep -qx searching "$work/opener.state" 2>/dev/null; }
deskpath=$work/slowbin:/usr/local/bin:/usr/bin:/bin
if desktop && start && openHexagons; then
  showRules
  if waitfor 2 searching && menuopens "$game" searching; then
    pass "the game window's menu opened while the opener searched"
  else
    fail "the game window's menu did not open while the opener searched (opener: $(cat "$work/opener.state" 2>/dev/null))"
  fi
  if waitfor 20 havedialog; then
    pass "a box says the rules could not be opened after the opener's $(cat "$work/opener.state")"
    shot slowbox
    searching && fail "the box came before the opener answered"
  else
    fail "no box after a slow opener found nothing (opener: $(cat "$work/opener.state" 2>/dev/null))"
  fi
  stop
fi
deskpath=

# 3. A viewer registered for rich text: the document goes to it, no box, and the program does
#    not wait for the viewer to close.
echo "== a viewer registered for rich text"
cat >"$work/bin/standin-viewer" <<VIEWER
#!/bin/sh
printf '%s\n' "\$1" >>"$work/viewer.log"
sleep 8 &
echo \$\$ \$! >"$work/viewer.pid"
wait
echo closed >>"$work/viewer.log"
VIEWER
chmod +x "$work/bin/standin-viewer"
cat >"$work/data/applications/standin-viewer.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Stand-in viewer
Exec=$work/bin/standin-viewer %f
MimeType=application/rtf;text/rtf;
NoDisplay=true
ENTRY
cat >"$work/config/mimeapps.list" <<LIST
[Default Applications]
application/rtf=standin-viewer.desktop
text/rtf=standin-viewer.desktop
LIST
viewing() { [ -s "$work/viewer.log" ] && ! grep -q closed "$work/viewer.log"; }
if desktop && start && openGrid; then
  showRules
  if waitfor 5 havewindow Figures; then
    pass "the figures window opened"
    grep -q closed "$work/viewer.log" 2>/dev/null && fail "the program waited for the viewer to close"
  else
    fail "no figures window"
  fi
  if waitfor 5 viewing && menuopens "$game" viewing; then
    pass "the game window's menu opened while the viewer held the rules"
  else
    fail "the game window's menu did not open while the viewer held the rules"
  fi
  if waitfor 5 grep -q 'AideFensurGril.rtf$' "$work/viewer.log"; then
    pass "the viewer was handed $(head -n1 "$work/viewer.log")"
  else
    fail "the viewer was not handed the rules (log: $(cat "$work/viewer.log" 2>/dev/null))"
  fi
  sleep 1
  havedialog && fail "a box appeared although the viewer opened the rules"
  shot viewer
  stop
fi

# 4. A laptop (the main screen, 1440 x 900) and a projector (1280 x 1024) side by side on one
#    desktop, the laptop on either side: the home window, the game window, the box of "Afficher"
#    and the figures window lie on the screen chosen at start-up, never on the neighbour.
# monitors SIDE: a fresh desktop split into the two, the laptop on the left or the right.
monitors() {
  screensize=2720x1024 desktop
  if [ "$1" = left ]; then laptop=(0 0 1440 900) projector=(1440 0 1280 1024)
  else laptop=(1280 0 1440 900) projector=(0 0 1280 1024); fi
  # A leading * makes the laptop the main screen.
  x xrandr --setmonitor '*LAPTOP' "1440/300x900/200+${laptop[0]}+0" screen >/dev/null &&
    x xrandr --setmonitor PROJECTOR "1280/300x1024/250+${projector[0]}+0" none >/dev/null ||
    { fail "xrandr could not split the screen"; return 1; }
}
# onmonitor WINDOW L T W H: on that monitor but for a one-pixel border past its edges.
onmonitor() {
  local L T W H
  read -r L T W H <<<"$(frame "$1")"
  [ "$L" -ge $(($2 - 1)) ] && [ "$T" -ge $(($3 - 1)) ] && [ $((L + W)) -le $(($2 + $4 + 1)) ] && [ $((T + H)) -le $(($3 + $5 + 1)) ]
}
checkmon() { # NAME WINDOW
  if waitfor 3 onmonitor "$2" "${chosen[@]}"; then pass "$1 frame on the $which: $(frame "$2")"
  else fail "$1 frame not on the $which (${chosen[*]}): $(frame "$2") (left top width height)"; fi
}
# No application for rich text again: the box of "Afficher" is one of the windows checked.
[ -s "$work/viewer.pid" ] && kill $(cat "$work/viewer.pid") 2>/dev/null
rm -f "$work/config/mimeapps.list" "$work/data/applications/standin-viewer.desktop" "$work/viewer.pid"
for side in left right; do
  for answer in 1 0; do
    echo "== a laptop on the $side and a projector; screen $answer chosen"
    monitors "$side" || continue
    # Screen 0 is the main one, the laptop; the question's default button is "1".
    if [ $answer = 1 ]; then chosen=("${projector[@]}") which=projector keys=(Return)
    else chosen=("${laptop[@]}") which=laptop keys=(Right space); fi
    if start "${keys[@]}"; then
      checkmon "home window" "$home"
      if openGrid; then
        checkmon "game window" "$game"
        showRules
        if waitfor 10 havedialog; then
          checkmon "box" "$(dialogs | head -n1)"
          shot "monitors-$side-$answer"
        else
          fail "no box after Afficher with no application for rich text"
        fi
        if waitfor 5 havewindow Figures; then checkmon "figures window" "$(window Figures)"
        else fail "no figures window"; fi
      fi
      stop
    fi
  done
done
screensize=

if [ $failures -gt 0 ]; then
  echo "desktop test: $failures failure(s); the program's output:"
  cat "$work/ludorix.log"
  exit 1
fi
echo "desktop test: passed"
