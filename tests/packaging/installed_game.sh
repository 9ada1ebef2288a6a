# Shared by the install and package tests: plays session.txt with the
# programs in <programs folder> from a folder of its own, with the player's
# folders in <work>, and checks what it reports and where it wrote
# (statistics and a game over's high score).
#   run_installed_game <programs folder> <work>
run_installed_game() {
  local programs=$1 work=$2 here
  here=$(dirname "${BASH_SOURCE[0]}")
  rm -rf "$work/elsewhere" "$work/data" "$work/config"
  mkdir -p "$work/elsewhere"
  cp "$here/session.txt" "$work/elsewhere/"
  (cd "$work/elsewhere" &&
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" SDL_VIDEODRIVER=offscreen \
      "$programs/gearwrack-script" session.txt report.txt 2> stderr.txt) ||
    fail "the installed game did not run: $(cat "$work/elsewhere/stderr.txt")"
  grep -qx "missingFiles=0" "$work/elsewhere/report.txt" || fail "content missing: $(cat "$work/elsewhere/report.txt")"
  grep -qx "state=1" "$work/elsewhere/report.txt" || fail "the session did not get back to the main menu"
  ls "$work/data/gearwrack/PlayerStats("*").txt" > /dev/null 2>&1 ||
    fail "no statistics file under XDG_DATA_HOME: $(ls -R "$work/data" 2>&1)"
  grep -q $'\t250$' "$work/data/gearwrack/HighScores.txt" 2> /dev/null ||
    fail "the game over's score is not in HighScores.txt under XDG_DATA_HOME: $(ls -R "$work/data" 2>&1)"
  [[ $(grep -c "keeps high scores, statistics and crash reports in $work/data/gearwrack" \
    "$work/elsewhere/stderr.txt") == 1 ]] || fail "the folder is not named once on stderr: $(cat "$work/elsewhere/stderr.txt")"
  [[ $(ls "$work/elsewhere") == $'report.txt\nsession.txt\nstderr.txt' ]] ||
    fail "files written into the starting folder: $(ls "$work/elsewhere")"
  "$programs/gearwrack" --help | grep -q -- "--fullscreen" || fail "--help does not list the options"
}

# Each program's manual page (under <man folder>/man6) names every option
# its --help lists, and both say the version of the programs.
#   check_manual_pages <programs folder> <man folder> <version>
check_manual_pages() {
  local programs=$1 man=$2 version=$3 program page option
  for program in gearwrack gearwrack-script; do
    [[ $("$programs/$program" --version) == "$program $version" ]] || fail "$program --version: $("$programs/$program" --version)"
    page=$(LC_ALL=C MANWIDTH=200 man -l "$man/man6/$program.6.gz" 2> /dev/null) || fail "no manual page for $program"
    grep -q "$program $version" <<< "$page" || fail "the $program manual page does not say version $version"
    for option in $("$programs/$program" --help | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
      grep -q -- "$option" <<< "$page" || fail "the $program manual page lacks $option"
    done
  done
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every file and folder under $1 with its mode and size, to compare.
listing() { (cd "$1" && find . -printf '%p %m %s\n' | sort); }
