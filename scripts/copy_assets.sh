#!/usr/bin/env bash
# Puts content/ and the fonts and pictures in use beside the programs in the given build folder.
# A picture is in use when its name, "icon/NAME", "icon-bold/NAME" or "emoji/CODE", is quoted in src/ or content/.
set -euo pipefail
out=$(realpath "$1")
cd "$(dirname "$0")/.."

mkdir -p "$out"/content "$out"/assets/{fonts,icon,icon-bold,emoji}
cp -ru content/. "$out/content"
(cd "$out" && find content -type f) | while read -r file; do [ -e "$file" ] || rm "$out/$file"; done

nunito=node_modules/@expo-google-fonts/nunito
cp -u $nunito/600SemiBold/Nunito_600SemiBold.ttf $nunito/800ExtraBold/Nunito_800ExtraBold.ttf \
  /usr/share/fonts/truetype/noto/NotoSans{Arabic,Thai}-Bold.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
  "$out/assets/fonts"

icons=node_modules/@phosphor-icons/core/assets
{ grep -rhoE '"(icon|icon-bold|emoji)/[a-z0-9-]+"' src content || true; } | tr -d '"' | sort -u | while read -r name; do
  case $name in
    icon/*) from=$icons/fill/${name#*/}-fill.svg ;;
    icon-bold/*) from=$icons/bold/${name#*/}-bold.svg ;;
    emoji/*) from=node_modules/@lobehub/fluent-emoji-3d/assets/${name#*/}.webp ;;
  esac
  to=$out/assets/$name.${from##*.}
  [ -e "$to" ] || cp "$from" "$to" || { echo "There is no picture \"$name\"." >&2; exit 1; }
done
