#!/usr/bin/env bash
# Imports the app's monochrome icon assets from Material Design Icons
# (npm package @mdi/svg, Apache-2.0) into resources/icons/.
#
# Every asset is copied verbatim from the package: a single black glyph on a
# transparent background with a 24x24 viewBox. The app tints icons at run
# time, so only the shape matters.
#
# Hand-drawn assets: MDI has nothing that fits these, so they are original
# drawings kept in resources/icons/ and are never written by this script:
#   habit-chewing-gum
#   habit-nose-picking
#   habit-biting-fingernails
#   action-more
#
# Usage: scripts/import-icons.sh   (needs node/npm and access to the npm registry)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly MDI_PACKAGE="@mdi/svg@7.4.47"
readonly DEST="resources/icons"
readonly HAND_DRAWN=(habit-chewing-gum habit-nose-picking habit-biting-fingernails action-more)

# asset-name                              mdi-name
readonly MAPPING='
habit-default                             cancel
habit-alcohol                             glass-wine
habit-smoking                             smoking
habit-drugs                               needle
habit-pills                               pill
habit-weed                                cannabis
habit-porn                                incognito
habit-tv                                  television-classic
habit-games                               controller
habit-gamepad                             gamepad-variant
habit-facebook                            facebook
habit-instagram                           instagram
habit-reddit                              reddit
habit-twitter                             twitter
habit-youtube                             youtube
habit-fastfood                            food
habit-overeating                          silverware-fork-knife
habit-pizza                               pizza
habit-candy                               candy
habit-meat                                food-steak
habit-salt                                shaker
habit-coffee                              coffee
habit-soda                                bottle-soda-classic
habit-sugar                               spoon-sugar
habit-bus                                 bus
habit-car                                 car
habit-cash                                cash
habit-casino                              slot-machine
habit-gambling                            dice-multiple
habit-couch                               sofa
habit-emotion-angry                       emoticon-angry
habit-emotion-happy-sad                   drama-masks
habit-emotion-happy                       emoticon-happy
habit-emotion-natural                     emoticon-neutral
habit-golfing                             golf
habit-mucis                               music
habit-headphones                          headphones
habit-lie                                 domino-mask
habit-cursing                             comment-flash
habit-dislike                             thumb-down
habit-like                                thumb-up
habit-phone                               cellphone
habit-calling                             phone-in-talk
habit-missing-alerts                      bell-alert
habit-missing-calls                       phone-missed
habit-napping                             sleep
habit-oversleep                           bed-clock
habit-snoozing                            alarm-snooze
habit-procrastination                     calendar-arrow-right
habit-quarrel                             sword-cross
habit-shopping-chart                      cart
habit-shopping                            shopping
habit-slow                                snail
habit-toxic                               biohazard
action-close                              close
action-add                                plus
action-diary-add                          notebook-plus
action-settings                           cog
action-share                              share-variant
settings-affirmation                      comment-quote
settings-color                            palette
settings-counter-type                     timer-outline
settings-currency                         cash-multiple
settings-feedback                         email-outline
settings-instagram                        instagram
settings-language                         translate
settings-name                             rename-box
settings-privacy-lock                     lock
settings-share                            share-variant
settings-title                            format-title
settings-week-day                         calendar-week
goal-default                              flag
goal-personal                             account-star
calendar-chain                            link-variant
wasted-money                              cash-minus
wasted-time                               clock-minus
screen-title-potential-savings-money      piggy-bank
screen-title-potential-savings-time       timer-sand
empty-state-habits                        clipboard-text-outline
empty-state-diary                         notebook-outline
empty-state-rewards                       gift-outline
empty-state-investments                   chart-line
tab-overview                              view-dashboard-outline
tab-statistic                             chart-box-outline
tab-incentives                            gift-outline
tab-motivation                            heart-outline
tab-settings                              cog-outline
overview-goals                            trophy-outline
overview-diary                            notebook-outline
overview-reset                            restart
overview-share                            share-variant-outline
action-previous                           chevron-left
action-next                               chevron-right
notification-permission                   bell-ring-outline
'

is_hand_drawn() {
  local name
  for name in "${HAND_DRAWN[@]}"; do
    [[ "$name" == "$1" ]] && return 0
  done
  return 1
}

command -v npm >/dev/null || { echo "error: npm is required" >&2; exit 1; }

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

echo "Installing $MDI_PACKAGE ..."
npm install --no-save --no-audit --no-fund --prefix "$tmp" "$MDI_PACKAGE" >/dev/null
pkg="$tmp/node_modules/@mdi/svg"
[[ -d "$pkg/svg" ]] || { echo "error: $pkg/svg not found after install" >&2; exit 1; }

mkdir -p "$DEST"

copied=0
missing=0
while read -r asset mdi; do
  [[ -z "${asset:-}" ]] && continue
  if is_hand_drawn "$asset"; then
    echo "skip: $asset is hand-drawn"
    continue
  fi
  src="$pkg/svg/$mdi.svg"
  if [[ ! -f "$src" ]]; then
    echo "error: MDI icon '$mdi' (for $asset) not found in $MDI_PACKAGE" >&2
    missing=$((missing + 1))
    continue
  fi
  cp "$src" "$DEST/$asset.svg"
  copied=$((copied + 1))
done <<< "$MAPPING"

licence=""
for candidate in LICENSE LICENSE.md LICENSE.txt LICENCE LICENCE.md LICENCE.txt; do
  if [[ -f "$pkg/$candidate" ]]; then
    licence="$pkg/$candidate"
    break
  fi
done
if [[ -z "$licence" ]]; then
  echo "error: no licence file found in $MDI_PACKAGE" >&2
  exit 1
fi
cp "$licence" "$DEST/LICENSE-mdi.txt"

for name in "${HAND_DRAWN[@]}"; do
  [[ -f "$DEST/$name.svg" ]] || echo "warning: hand-drawn asset $DEST/$name.svg is missing" >&2
done

echo "Copied $copied MDI icons and the licence into $DEST/."
if (( missing > 0 )); then
  echo "error: $missing icon(s) could not be found" >&2
  exit 1
fi
