#!/usr/bin/env bash
# Redraws the game's pictures (ImageMagick and Python 3). Only needed to change them;
# the build embeds the committed files. No gamma, chromaticity, time or text chunks: Qt
# would build a colour space from them at start-up that nothing draws with.
set -euo pipefail
cd "$(dirname "$0")"

# Title banner: 262 by 116, 24-bit, the title in white on black.
convert -size 262x116 xc:black -fill white -font C059-Bold -pointsize 38 -gravity center \
    -annotate +0-10 'Vadrik Gold' -stroke white -strokewidth 1 \
    -draw 'line 46,82 216,82' -draw 'line 46,86 216,86' \
    -strip -type TrueColor -define png:color-type=2 PNG24:banner.png

# About picture: 52 by 81, a red glove over its white cuff.
convert -size 52x81 xc:'#202020' -fill '#c01818' -stroke '#600000' \
    -draw 'roundrectangle 8,6 44,52 16,16' -draw 'ellipse 10,34 7,11 0,360' \
    -fill white -stroke '#808080' -draw 'rectangle 12,52 40,74' \
    -stroke '#c01818' -draw 'line 16,58 36,58' -draw 'line 16,64 36,64' -draw 'line 16,70 36,70' \
    -strip -type TrueColor -define png:color-type=2 PNG24:about.png

# Window icon: drawn as an .ico, then its sixteen-colour images (1 is 32x32, 2 is 16x16)
# exported as PNG, which Qt reads without loading an image-format plugin. The alpha
# channel comes from the .ico's mask. The desktop's 16 and 32 pixel menu icons are the
# same files; make_icon.py also draws the symbol at 48 to 256 pixels and as icon.svg.
python3 make_icon.py .
convert 'vadrik.ico[1]' -strip PNG32:icon32.png
convert 'vadrik.ico[2]' -strip PNG32:icon16.png
