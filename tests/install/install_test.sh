#!/usr/bin/env bash
# Installs the build into a scratch prefix and runs a "#!/usr/bin/env quill" script found on
# PATH from there, as a user who installed the toolkit would.
#   install_test.sh <build folder>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for prog in quill quill16 galliard pcsim cursay scrclear poolpeek mapprobe objstat docshow docmake \
    panelkit dirscan; do
  if [ ! -x "$scratch/prefix/bin/$prog" ]; then
    echo "not installed: $prog" >&2
    exit 1
  fi
done

mkdir "$scratch/scripts"
cat >"$scratch/scripts/greet" <<'REXX'
#!/usr/bin/env quill
parse arg who
say 'hello,' who
REXX
chmod +x "$scratch/scripts/greet"
got=$(cd "$scratch" && PATH="$scratch/prefix/bin:$scratch/scripts:/usr/bin:/bin" greet installed world)
if [ "$got" != "hello, installed world" ]; then
  echo "the script printed: $got" >&2
  exit 1
fi
