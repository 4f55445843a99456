# Sourced by ./run and ./test. The wizard's pages place their controls at fixed pixels for
# Windows' fonts; Debian's default fonts run wider and push texts under their neighbours. This
# gives the program fonts of the same metrics (Liberation for Arial and Times New Roman) and a
# 9-point default control font. The user's own GTK settings still take precedence.
look="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/windows-look"
export FONTCONFIG_FILE="$look/fonts.conf"
export XDG_CONFIG_DIRS="$look:${XDG_CONFIG_DIRS:-/etc/xdg}"
unset look
