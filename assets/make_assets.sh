#!/usr/bin/env bash
# Redraws the game's pictures (ImageMagick and Python 3). Only needed to change them;
# the build embeds the committed files. No gamma, chromaticity, time or text chunks: Qt
# would build a colour space from them at start-up that nothing draws with.
set -euo pipefail
cd "$(dirname "$0")"

# Title banner: 262 by 116, 24-bit, the title in white on black (font C059, package
# fonts-urw-base35). Its double-size version is drawn the same way at twice the size, for
# screens at twice the scale and as the source of scales in between. A coordinate c at one
# size is 2c + 0.5 at two, as ImageMagick puts pixel centres on whole coordinates.
convert -size 262x116 xc:black -fill white -font C059-Bold -pointsize 38 -gravity center \
    -annotate +0-10 'Vadrik Gold' -stroke white -strokewidth 1 \
    -draw 'line 46,82 216,82' -draw 'line 46,86 216,86' \
    -strip -type TrueColor -define png:color-type=2 PNG24:banner.png
convert -size 524x232 xc:black -fill white -font C059-Bold -pointsize 76 -gravity center \
    -annotate +0-20 'Vadrik Gold' -stroke white -strokewidth 2 \
    -draw 'line 92.5,164.5 432.5,164.5' -draw 'line 92.5,172.5 432.5,172.5' \
    -strip -type TrueColor -define png:color-type=2 PNG24:banner@2x.png

# About picture: 52 by 81, a red glove over its white cuff; its double size likewise.
convert -size 52x81 xc:'#202020' -fill '#c01818' -stroke '#600000' \
    -draw 'roundrectangle 8,6 44,52 16,16' -draw 'ellipse 10,34 7,11 0,360' \
    -fill white -stroke '#808080' -draw 'rectangle 12,52 40,74' \
    -stroke '#c01818' -draw 'line 16,58 36,58' -draw 'line 16,64 36,64' -draw 'line 16,70 36,70' \
    -strip -type TrueColor -define png:color-type=2 PNG24:about.png
convert -size 104x162 xc:'#202020' -fill '#c01818' -stroke '#600000' -strokewidth 2 \
    -draw 'roundrectangle 16.5,12.5 88.5,104.5 32,32' -draw 'ellipse 20.5,68.5 14,22 0,360' \
    -fill white -stroke '#808080' -draw 'rectangle 24.5,104.5 80.5,148.5' \
    -stroke '#c01818' -draw 'line 32.5,116.5 72.5,116.5' -draw 'line 32.5,128.5 72.5,128.5' \
    -draw 'line 32.5,140.5 72.5,140.5' \
    -strip -type TrueColor -define png:color-type=2 PNG24:about@2x.png

# Window icon: drawn as an .ico, then its sixteen-colour images (1 is 32x32, 2 is 16x16)
# exported as PNG, which Qt reads without loading an image-format plugin. The alpha
# channel comes from the .ico's mask. The desktop's 16 and 32 pixel menu icons are the
# same files; make_icon.py also draws the symbol at 48 to 256 pixels and as icon.svg.
python3 make_icon.py .
convert 'vadrik.ico[1]' -strip PNG32:icon32.png
convert 'vadrik.ico[2]' -strip PNG32:icon16.png
