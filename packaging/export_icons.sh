#!/usr/bin/env bash
# Exports the window icon's sixteen-colour images as the desktop's PNG icons (ImageMagick).
# Only needed after the icon is redrawn; the install uses the committed files.
set -euo pipefail
cd "$(dirname "$0")"
ico=../assets/vadrik.ico
# Images 1 and 2 of the .ico are the 32x32 and 16x16 ones in sixteen colours; its mask
# becomes the alpha channel. No time stamps, so the files change only when the pixels do.
convert "$ico[1]" -strip PNG32:icons/32.png
convert "$ico[2]" -strip PNG32:icons/16.png
