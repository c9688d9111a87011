#!/usr/bin/env bash
# Makes the TIFF fixtures of the reader's tests in the folder given, with libtiff's
# tools and ImageMagick: small pictures whose every pixel differs from its neighbours,
# in each layout the reader accepts, and one file for each kind it refuses.
#   make_fixtures.sh OUT_DIR
set -euo pipefail
out=${1:?usage: make_fixtures.sh OUT_DIR}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 5 x 3 RGB, every pixel its own colour.
printf 'P3\n5 3\n255\n%s\n%s\n%s\n' \
    '255 0 0  0 255 0  0 0 255  255 255 0  10 20 30' \
    '0 255 255  255 0 255  128 64 32  1 2 3  200 100 50' \
    '0 0 0  255 255 255  90 180 45  33 66 99  250 5 125' > rgb.ppm
# 5 x 3 grey ramp, and a 9 x 3 black and white pattern (a row not a whole byte wide).
printf 'P2\n5 3\n255\n0 16 32 48 64\n80 96 112 128 144\n160 176 192 208 255\n' > gray.pgm
printf 'P1\n9 3\n1 0 1 1 0 0 1 0 1\n0 1 0 0 1 1 0 1 0\n1 1 1 0 0 0 1 1 0\n' > mono.pbm

convert rgb.ppm -compress none rgb.tif
convert gray.pgm -depth 8 -compress none gray.tif
convert mono.pbm -compress none mono.tif

# Accepted: RGB uncompressed and PackBits in both byte orders, and one row per strip.
tiffcp -c none -L rgb.tif "$out/rgb_none_le.tif"
tiffcp -c none -B rgb.tif "$out/rgb_none_be.tif"
tiffcp -c packbits -L rgb.tif "$out/rgb_packbits_le.tif"
tiffcp -c packbits -B rgb.tif "$out/rgb_packbits_be.tif"
tiffcp -c none -r 1 rgb.tif "$out/rgb_none_rows.tif"
tiffcp -c packbits -r 1 -B rgb.tif "$out/rgb_packbits_rows_be.tif"
# Grey, black is zero and white is zero (the same samples, read the other way round).
tiffcp -c none gray.tif "$out/gray.tif"
tiffcp -c packbits -B gray.tif "$out/gray_packbits_be.tif"
tiffcp -c none gray.tif "$out/gray_white_is_zero.tif"
tiffset -s 262 0 "$out/gray_white_is_zero.tif"
# Grey rows of one pixel, two alike, two alike, ... that libtiff packs into a literal of
# one and two runs of two, six bytes for every five pixels.
awk 'BEGIN { print "P2\n100 2\n255"; v = 0
    for (y = 0; y < 2; y++) { for (x = 0; x < 100; x++) {
        if (x % 5 != 2 && x % 5 != 4) v = (v + 37) % 256
        printf "%d ", v } print "" } }' > pairs.pgm
convert pairs.pgm -depth 8 -compress none pairs.tif
tiffcp -c packbits pairs.tif "$out/gray_packbits_pairs.tif"
# 1-bit, black is zero and white is zero.
tiffcp -c none mono.tif "$out/mono_black_is_zero.tif"
tiffset -s 262 1 "$out/mono_black_is_zero.tif"
tiffcp -c packbits mono.tif "$out/mono_white_is_zero.tif"
tiffset -s 262 0 "$out/mono_white_is_zero.tif"
# 8-bit palettes: a small one, and a 256 x 256 one whose colour map lies past 64 KB.
convert -size 5x20 gradient:yellow-navy -type Palette -depth 8 -compress none palette.tif
tiffcp -c none -B palette.tif "$out/palette_be.tif"
convert -size 256x256 gradient:red-blue -type Palette -depth 8 -compress none "$out/palette_256.tif"
# Two pages: only the first is read.
tiffcp -c none rgb.tif gray.tif "$out/two_pages.tif"

# Refused.
mkdir -p "$out/refused"
tiffcp -c lzw rgb.tif "$out/refused/lzw.tif"
tiffcp -c zip rgb.tif "$out/refused/deflate.tif"
tiffcp -c none -t -w 16 -l 16 rgb.tif "$out/refused/tiled.tif"
tiffcp -c none -p separate rgb.tif "$out/refused/planar.tif"
convert gray.pgm -depth 16 -compress none "$out/refused/gray16.tif"
convert rgb.ppm -depth 16 -compress none "$out/refused/rgb48.tif"
convert rgb.ppm -type Palette -depth 4 -compress none "$out/refused/palette4.tif"
convert rgb.ppm -alpha set -compress none "$out/refused/rgba.tif"
convert rgb.ppm -colorspace CMYK -compress none "$out/refused/cmyk.tif"
