#!/usr/bin/env bash
# Builds the .deb as the README says and checks it the way Debian and the software centres do:
# lintian finds no error or warning, the metainfo is valid at AppStream's pedantic level, and
# a software catalog composed from the package's files holds the game with its icon.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
need_packages "${lint_packages[@]}"

bash scripts/package.sh
deb=$(ls -t build/package/vadrik-gold_*.deb | head -n 1)

fail() { echo "$*"; exit 1; }

echo "lintian $deb (informational and pedantic tags shown, errors and warnings fail):"
lintian --fail-on error,warning --display-info --pedantic "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
appstreamcli validate --pedantic --no-net "$scratch"/root/usr/share/metainfo/*.metainfo.xml

appstreamcli compose --no-net --origin vadrik-gold --result-root="$scratch/out" \
    --hints-dir="$scratch/hints" "$scratch/root" || fail "appstreamcli compose failed"
# The hints file lists every tag with its severity, then the tags this run raised.
raised=$(awk '
    /^- Tag: /        { tag = $3 }
    /^  Severity: /   { severity[tag] = $2 }
    /^    - tag: /    { if (severity[$3] == "error" || severity[$3] == "warning") print $3 }
' "$scratch"/hints/vadrik-gold.hints.yaml)
[ -z "$raised" ] || fail "appstreamcli compose raised: $raised"
catalog=$(zcat "$scratch"/out/usr/share/swcatalog/xml/vadrik-gold.xml.gz)
for size in 64 128; do
    [[ $catalog == *"<icon type=\"cached\" width=\"$size\" height=\"$size\">"* ]] ||
        fail "the composed catalog has no $size-pixel icon for the game"
done
echo "the package is lintian-clean and its catalog entry shows the game's icon"
