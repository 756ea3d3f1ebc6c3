# The kinds of stored pair the kill loop breaks into (sourced by scripts/kill_loop.sh).
# Each kind has its own data folder and three functions:
#   prepare_KIND DIR  writes the driver script DIR/run.txt and sets up the folder;
#   args_KIND DIR     the launch options of a run;
#   check_KIND DIR    prints the number of grants stored, or "broken: WHY" when a mark or a
#                     price was stored without its grant (or the other way round).
# A claim run empties the store (`deleteall`, one commit) before each round of claims, so
# every balance starts at 0 and follows from the marks alone. The claims use content of
# their own (--resources) with one fixed reward per claim and a wheel that always lands
# on "300 cash".
# shellcheck shell=bash
# shellcheck disable=SC2154 # vexo and claim_resources are set by the loop

purchase_price=200
purchase_start_cash=100000000
spin_coins=3000
spin_price=3
spin_prize=300
# Long calendars and lists, so that a run spends its time claiming rather than starting
# rounds again.
claim_days=100
claim_achievements=150

sql() {
  sqlite3 -batch -noheader -separator ' ' "file:$1/prefs.db?mode=ro" "$2"
}

# The stored int under KEY, DEFAULT when absent, as an SQL expression.
stored_int() {
  echo "coalesce((SELECT value FROM prefs WHERE key = '$1'), $2)"
}

# Marks stored as 1 under keys matching the GLOB pattern, as an SQL expression.
marks() {
  echo "(SELECT count(*) FROM prefs WHERE key GLOB '$1' AND value = 1)"
}

# The claims' content: every claim pays 10 cash and 1 coin, a bonus day 100 cash and 1 coin.
write_claim_content() {
  local content="$1/content" i d
  mkdir -p "$content"
  {
    echo '{"days": ['
    for d in $(seq 1 "$claim_days"); do
      printf '  {"name": "Day %d", "id": %d, "reward": [100, 1, 0, 0]}%s\n' "$d" "$d" "$([[ $d -lt $claim_days ]] && echo ,)"
    done
    echo ']}'
  } >"$content/daily_bonus.json"
  {
    echo '{"segments": ['
    for i in 1 2 3 4 5 6 7 8; do
      printf '  {"ID": %d, "ProbabilityPercent": %d, "Angle": %d}%s\n' "$i" "$([[ $i -eq 1 ]] && echo 100 || echo 0)" \
        $(((i - 1) * 45)) "$([[ $i -lt 8 ]] && echo ,)"
    done
    echo ']}'
  } >"$content/wheel.json"
  {
    echo '{"days": ['
    for d in $(seq 1 "$claim_days"); do
      printf '  {"id": %d, "name": "Day %d", "details": "", "tasks": [\n' "$d" "$d"
      for i in 1 2 3; do
        printf '    {"id": %d, "name": "Task %d", "type": 9, "details": "", "totalSteps": 1, "rewardType": [10, 1]}%s\n' \
          "$i" "$i" "$([[ $i -lt 3 ]] && echo ,)"
      done
      printf '  ]}%s\n' "$([[ $d -lt $claim_days ]] && echo ,)"
    done
    echo ']}'
  } >"$content/daily_tasks.json"
  {
    echo '{"achievements": ['
    for i in $(seq 1 "$claim_achievements"); do
      printf '  {"id": %d, "name": "Claim %d", "type": 2, "details": "", "totalSteps": 1, "rewardType": [10, 1]}%s\n' \
        "$i" "$i" "$([[ $i -lt $claim_achievements ]] && echo ,)"
    done
    echo ']}'
  } >"$content/achievements.json"
}

# A fresh store for a round of claims, with the daily bonus already past its calendar so
# that it does not open over the main menu; then the menu launched again on it.
fresh_round() {
  echo "deleteall"
  if [[ $1 != bonus ]]; then
    echo "set DailyBonusStarted int 1"
    echo "set DailyBonusDay int 100"
  fi
}

relaunch_menu() {
  echo "restart 1 MainMenuNew"
  echo "frames 2"
}

claim_args() { echo "--scene MainMenuNew --resources $claim_resources"; }

# The first launch on the claims' folder, unkilled, so that the store is there to check.
open_claim_store() {
  # shellcheck disable=SC2046
  printf 'frames 2\nquit\n' | "$vexo" --headless $(claim_args) --data-dir "$1/data" --seed 1 >"$1/setup.out" 2>&1
}

# Claims that pay 10 cash and 1 coin each: the marks under keys matching GLOB against the
# balances. Prints the number of marks, or what is broken.
check_claims_paid() {
  local claimed cash coins
  read -r claimed cash coins < <(sql "$1/data" \
    "SELECT $(marks "$2"), $(stored_int TotalCash 0), $(stored_int TotalCoins 0)")
  if ((cash != 10 * claimed || coins != claimed)); then
    echo "broken: $claimed $3 marked claimed, TotalCash $cash, TotalCoins $coins"
  else
    echo "$claimed"
  fi
}

# Purchases: the store's medipack, bought until killed; price and pack in the same frame.
prepare_purchase() {
  {
    echo "frames 2"
    echo "click MediPackClicked0"
    echo "frames 1"
    for _ in $(seq 1 20000); do
      echo "click MediPackBuyClicked"
      echo "frames 1"
    done
  } >"$1/run.txt"
  printf 'frames 2\nset TotalCash int %d\nset MedicPackCount int 0\nquit\n' "$purchase_start_cash" |
    "$vexo" --headless --scene Store --data-dir "$1/data" --seed 1 >"$1/setup.out" 2>&1
}
args_purchase() { echo "--scene Store"; }
check_purchase() {
  local cash packs
  read -r cash packs < <(sql "$1/data" "SELECT $(stored_int TotalCash -1), $(stored_int MedicPackCount -1)")
  if ((cash < 0 || packs < 0 || cash + packs * purchase_price != purchase_start_cash)); then
    echo "broken: TotalCash $cash, MedicPackCount $packs"
  else
    echo "$packs"
  fi
}

# The daily bonus: the days of the calendar collected a day apart, again and again.
prepare_bonus() {
  {
    echo "frames 1"
    for _ in $(seq 1 20); do
      fresh_round bonus
      relaunch_menu
      for _ in $(seq 1 "$claim_days"); do
        echo "until screen 11 10"
        echo "click CollectReward"
        echo "frames 1"
        echo "click RewardPopUp/OK"
        echo "frames 1"
        echo "clock +86400"
      done
    done
  } >"$1/run.txt"
  open_claim_store "$1"
}
args_bonus() { claim_args; }
check_bonus() {
  local days claimed cash coins
  read -r days claimed cash coins < <(sql "$1/data" \
    "SELECT $(stored_int DailyBonusDay 1) - 1, $(marks 'DailyBonusDay[0-9]*isclaimed'),
            $(stored_int TotalCash 0), $(stored_int TotalCoins 0)")
  if ((claimed != days || cash != 100 * days || coins != days)); then
    echo "broken: DailyBonusDay $((days + 1)), $claimed days marked claimed, TotalCash $cash, TotalCoins $coins"
  else
    echo "$days"
  fi
}

# The daily spin: the free spin of the day and a bought one, then a day later again. The
# bought spin's coins and its prize, and the free spin's mark and its prize, go together.
prepare_spin() {
  {
    echo "frames 1"
    for _ in $(seq 1 100); do
      fresh_round spin
      echo "set TotalCoins int $spin_coins"
      relaunch_menu
      echo "click DailyLogin"
      echo "frames 1"
      for _ in $(seq 1 20); do
        for spin in Play buySpin; do
          echo "click $spin"
          echo "frames 1"
          echo "until active rewardOK 60"
          echo "click rewardOK"
          echo "frames 1"
        done
        echo "clock +86400"
        echo "click Exit"
        echo "frames 1"
        echo "click DailyLogin"
        echo "frames 1"
      done
    done
  } >"$1/run.txt"
  open_claim_store "$1"
}
args_spin() { claim_args; }
check_spin() {
  local free claimed coins cash bought
  read -r free claimed coins cash < <(sql "$1/data" \
    "SELECT $(stored_int DailyLoginDay 1) - 1, $(marks 'DailyLoginDay[0-9]*isClaimed'),
            $(stored_int TotalCoins -1), $(stored_int TotalCash 0)")
  # No coins stored yet: the round has not bought anything.
  ((coins < 0)) && coins=$spin_coins
  bought=$(((spin_coins - coins) / spin_price))
  if ((claimed != free || (spin_coins - coins) % spin_price != 0 || cash != spin_prize * (free + bought))); then
    echo "broken: DailyLoginDay $((free + 1)), $claimed days marked claimed, TotalCoins $coins, TotalCash $cash"
  else
    echo "$((free + bought))"
  fi
}

# Daily tasks: every task of the calendar completed beforehand, claimed a day apart.
prepare_task() {
  {
    echo "frames 1"
    for _ in $(seq 1 20); do
      fresh_round task
      for d in $(seq 1 "$claim_days"); do
        for t in 1 2 3; do
          echo "set Day${d}Task${t}isCompleted int 1"
        done
      done
      relaunch_menu
      echo "click DailyTask"
      echo "frames 1"
      for _ in $(seq 1 "$claim_days"); do
        for t in 1 2 3; do
          echo "click ClaimPressed$t"
          echo "frames 1"
        done
        echo "clock +86400"
        echo "click Exit"
        echo "frames 1"
        echo "click DailyTask"
        echo "frames 1"
      done
    done
  } >"$1/run.txt"
  open_claim_store "$1"
}
args_task() { claim_args; }
check_task() { check_claims_paid "$1" 'Day[0-9]*Task[0-9]*isClaimed' tasks; }

# Achievements: all of them completed beforehand, claimed page by page.
prepare_achievement() {
  {
    echo "frames 1"
    for _ in $(seq 1 100); do
      fresh_round achievement
      for i in $(seq 1 "$claim_achievements"); do
        echo "set AchievementModel${i}isCompleted int 1"
      done
      relaunch_menu
      echo "click Achievements"
      echo "frames 1"
      for i in $(seq 1 "$claim_achievements"); do
        echo "click ClaimPressed$i"
        echo "frames 1"
        if ((i % 3 == 0 && i < claim_achievements)); then
          echo "click NextPage"
          echo "frames 1"
        fi
      done
    done
  } >"$1/run.txt"
  open_claim_store "$1"
}
args_achievement() { claim_args; }
check_achievement() { check_claims_paid "$1" 'AchievementModel[0-9]*isClaimed' achievements; }
