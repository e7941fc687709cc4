#!/usr/bin/env python3
"""Writes the design tables that follow a formula: businesses, milestones, upgrades, managers and gild levels.

The CSV files under assets/CSV/0/ are what ships; run this after changing a figure here. The other tables there are
written by hand. See docs/economy.md.
"""

import itertools
import pathlib
from typing import NamedTuple

TABLES = pathlib.Path(__file__).resolve().parent.parent / "assets" / "CSV" / "0"

ALL = 99
CASH, OFFICERS = 1, 2
PROFIT, OFFICER_PROFIT, PRISONERS, COST_DOWN, AUTOMATE = 1, 2, 3, 4, 5
RUNS_IT, CHEAPER, CHEAPER_AND_PER_SECOND, BUY_ALL = 1, 2, 3, 4


class Business(NamedTuple):
    id: int
    name: str
    cost: float  # of building it
    growth: float  # percent by which each prisoner raises the price
    revenue: float  # of one prisoner in one cycle
    seconds: float  # of one cycle
    manager: float  # the price of the manager who runs it
    upgrade: float  # the price of its first upgrade


BUSINESSES = [
    Business(1, "Cigar Shop", 5, 9, 1, 1, 600, 2.5e3),
    Business(2, "Laundry", 50, 14, 16, 4, 5e3, 2e4),
    Business(3, "Barber Shop", 800, 13.5, 160, 8, 4e4, 1.5e5),
    Business(4, "Canteen", 1.4e4, 13, 2e3, 16, 3e5, 1.2e6),
    Business(5, "Gym", 2e6, 12.5, 3e4, 32, 4e6, 3e7),
    Business(6, "Tattoo Parlor", 4e7, 12, 3.2e5, 64, 5e7, 6e8),
    Business(7, "Telephone Booth", 1e9, 11.5, 2.4e6, 160, 1e9, 5e10),
    Business(8, "Arcade Game", 4e11, 11, 5e7, 400, 3e11, 1e13),
    Business(9, "Cinema", 1e14, 10.5, 2e9, 1200, 6e13, 1.5e15),
    Business(10, "Luxury Cell", 3e15, 10, 3e10, 3600, 1e15, 4e16),
]

# Milestones. Factors have at most two significant digits, which is all that the screens show.
SPEED_LEVELS = [25, 50, 100, 200]
EARLY_PROFIT_LEVELS = {10: 2, 75: 1.5, 150: 1.5, 250: 1.5}
LATE_PROFIT_LEVELS = range(300, 2001, 50)
LATE_PROFIT = 1.5
JUBILEE_LEVELS = {500: 2, 1000: 3, 1500: 5, 2000: 10}
ALL_PROFIT_LEVELS = {10: 1.5, 25: 1.2, 75: 1.2, **dict.fromkeys(range(150, 1501, 50), 1.4)}
ALL_SPEED_LEVELS = {50: 1.2, 100: 1.5}

# Cash upgrades. Each series is (first price, ratio from one price to the next).
LAST_CASH_PRICE = 1e66
FIRST_UPGRADE_PROFIT = 2
EARLY_UPGRADE_RATIO = 100  # from a business's first upgrade on, until the late series begins
CHEAPEST_SECOND_UPGRADE = 1.5e6
LATE_UPGRADES = (1e17, 2)  # goes round the businesses
BUSINESS_PROFIT = {0: 1.5, 1e27: 2, 1e38: 2.5, 1e42: 3}  # by the price from which it holds
ALL_PROFIT_UPGRADES = (5e7, 3e4)
ALL_PROFIT = 1.5
PRISONER_UPGRADES = (6e5, 300)
COST_DOWN_UPGRADES = (4e9, 1e6)
OFFICER_PROFIT_UPGRADES = (3e12, 1e8)

# Officer upgrades.
LAST_OFFICER_PRICE = 1e27
OFFICER_ALL_PROFIT_UPGRADES = (40, 100)
OFFICER_BUSINESS_UPGRADES = (100, 2.5)  # goes round the businesses
OFFICER_BUSINESS_PROFIT = 1.5
OFFICER_PRISONER_UPGRADES = (15, 12)
OFFICER_OFFICER_PROFIT_UPGRADES = (800, 1e4)
OFFICER_COST_DOWN_UPGRADES = (300, 1e3)
OFFICER_AUTOMATION = {8: 60, 9: 120, 10: 250}

# A manager's place in this list, from 1, is both the saved id and the number of the portrait.
MANAGER_NAMES = [
    "Smokey Sal", "Granny Suds", "Snips Romano", "Chef Gristle", "Tiny Hugo",
    "Inky Iris", "Dial-Up Dez", "Joystick Jo", "Popcorn Pete", "Duke Velvet",
    "Two-Books Tony", "Loophole Lou", "Officer Snooze", "Spoons Malone", "Penny Skimmer",
    "Pigeon Pat", "Sergeant Sprinkles", "Alibi Abby", "Honest Hank", "Old Man Tally",
    "Cakes McGee", "Keys Kowalski", "Shredder Shirley", "Bandit Benny", "Judge Jackpot",
    "Mumbles", "Whistles Wanda", "Doc Decimal", "Captain Contraband", "Saint Nicky",
    "Knuckles Nell", "Objection Olga", "Rookie Ray", "Ace Delgado", "Offshore Otto",
    "Shrub", "Madame Parole", "Harmonica Slim", "Deputy Biscuit", "Warden Goldtooth",
]  # fmt: skip
BUY_ALL_PRICE = 10  # officers
ACCOUNTANTS = (20, 1.8)  # officers
HAGGLERS = (5e15, 6)  # cash
FIXERS = (1e5, 8)  # officers

GILD_LEVELS = 10
FIRST_GILD_COST = 2  # of each business
GILD_COST_PER_LEVEL = 4  # of all together, from level 2 on


def amount(value):
    """The mantissa and the power of 1000 of a value, rounded to two significant digits."""
    digits, exponent = f"{value:.1e}".split("e")
    unit, shift = divmod(int(exponent), 3)
    return f"{float(digits) * 10**shift:g}", unit


def series(first, ratio, last=float("inf")):
    return itertools.takewhile(lambda price: price <= last, (first * ratio**step for step in itertools.count()))


def round_the_businesses(prices):
    return zip(prices, itertools.cycle(business.id for business in BUSINESSES))


def write(name, columns, rows):
    """`columns` maps each header to the note that goes under it."""
    lines = [columns.keys(), columns.values(), *rows]
    (TABLES / f"{name}.csv").write_text("".join(",".join(map(str, line)) + "\n" for line in lines))


def write_businesses():
    columns = {
        "id": "business",
        "name": "shown on its row",
        "single": "revenue per prisoner and cycle",
        "unit2": "its power of 1000",
        "buy_fisrt": "price of building it",
        "unit3": "its power of 1000",
        "Rate": "percent dearer per prisoner",
        "time": "seconds per cycle",
    }
    rows = [(b.id, b.name, *amount(b.revenue), *amount(b.cost), b.growth, b.seconds) for b in BUSINESSES]
    write("BusinessConfig", columns, rows)


def write_track(name, business_id, profits, speeds):
    columns = {
        "number": "prisoners",
        "profit": "revenue factor or 0",
        "speed": "speed factor or 0",
        "effect_businessID": "business (99 is all)",
    }
    levels = sorted(profits | speeds)
    write(f"breakpoint/{name}", columns, [(n, profits.get(n, 0), speeds.get(n, 0), business_id) for n in levels])


def write_milestones():
    profits = EARLY_PROFIT_LEVELS | dict.fromkeys(LATE_PROFIT_LEVELS, LATE_PROFIT) | JUBILEE_LEVELS
    for business in BUSINESSES:
        write_track(business.id, business.id, profits, dict.fromkeys(SPEED_LEVELS, 2))
    write_track("all", ALL, ALL_PROFIT_LEVELS, ALL_SPEED_LEVELS)


def business_profit(price):
    return BUSINESS_PROFIT[max(start for start in BUSINESS_PROFIT if start <= price)]


def cash_upgrades():
    """Each is (price, business, kind, amount)."""
    for business in BUSINESSES:
        yield business.upgrade, business.id, PROFIT, FIRST_UPGRADE_PROFIT
        for price in series(business.upgrade * EARLY_UPGRADE_RATIO, EARLY_UPGRADE_RATIO, LATE_UPGRADES[0]):
            if price >= CHEAPEST_SECOND_UPGRADE:
                yield price, business.id, PROFIT, business_profit(price)
    for price, business_id in round_the_businesses(series(*LATE_UPGRADES, LAST_CASH_PRICE)):
        yield price, business_id, PROFIT, business_profit(price)
    for price in series(*ALL_PROFIT_UPGRADES, LAST_CASH_PRICE):
        yield price, ALL, PROFIT, ALL_PROFIT
    for price, business_id in round_the_businesses(series(*PRISONER_UPGRADES, LAST_CASH_PRICE)):
        yield price, business_id, PRISONERS, 10
    for price in series(*COST_DOWN_UPGRADES, LAST_CASH_PRICE):
        yield price, ALL, COST_DOWN, 20
    for price in series(*OFFICER_PROFIT_UPGRADES, LAST_CASH_PRICE):
        yield price, ALL, OFFICER_PROFIT, 1


def officer_upgrades():
    for price in series(*OFFICER_ALL_PROFIT_UPGRADES, LAST_OFFICER_PRICE):
        yield price, ALL, PROFIT, ALL_PROFIT
    for price, business_id in round_the_businesses(series(*OFFICER_BUSINESS_UPGRADES, LAST_OFFICER_PRICE)):
        yield price, business_id, PROFIT, OFFICER_BUSINESS_PROFIT
    for price, business_id in round_the_businesses(series(*OFFICER_PRISONER_UPGRADES, LAST_OFFICER_PRICE)):
        yield price, business_id, PRISONERS, 25
    for price in series(*OFFICER_OFFICER_PROFIT_UPGRADES, LAST_OFFICER_PRICE):
        yield price, ALL, OFFICER_PROFIT, 1
    for price in series(*OFFICER_COST_DOWN_UPGRADES, LAST_OFFICER_PRICE):
        yield price, ALL, COST_DOWN, 25
    for business_id, price in OFFICER_AUTOMATION.items():
        yield price, business_id, AUTOMATE, 0


def write_upgrades(name, upgrades):
    columns = {
        "id": "saved when bought",
        "businessID": "business (99 is all)",
        "type": "1 profit x; 2 officers +%; 3 prisoners +; 4 cost -%; 5 automate",
        "profit": "size of the effect",
        "price": "price",
        "unit": "its power of 1000",
    }
    # The game lists them by id, and its red dot looks at the first only, so the ids follow the prices.
    rows = [
        (number, business_id, kind, size, *amount(price))
        for number, (price, business_id, kind, size) in enumerate(sorted(upgrades), start=1)
    ]
    write(name, columns, rows)


def managers():
    """Each is (business, kind, percent off, price, currency). Within a currency the prices rise."""
    for business in BUSINESSES:
        yield business.id, RUNS_IT, 0, business.manager, CASH
    yield ALL, BUY_ALL, 0, BUY_ALL_PRICE, OFFICERS
    for business, price in zip(BUSINESSES, series(*ACCOUNTANTS)):
        yield business.id, CHEAPER_AND_PER_SECOND, 20, price, OFFICERS
    for business, price in zip(BUSINESSES, series(*HAGGLERS)):
        yield business.id, CHEAPER, 50, price, CASH
    for business, price in zip(BUSINESSES[1:], series(*FIXERS)):
        yield business.id, CHEAPER, 75, price, OFFICERS


def write_managers():
    columns = {
        "ID": "saved when hired",
        "manager_ID": "portrait",
        "manager_name": "name",
        "business_ID": "business (99 is all)",
        "type": "1 automates; 2 cheaper; 3 cheaper and shows cash per second; 4 buy all upgrades",
        "profit": "percent off",
        "price": "price",
        "unit": "its power of 1000",
        "price_type": "1 cash; 2 officers",
    }
    rows = []
    for number, (name, manager) in enumerate(zip(MANAGER_NAMES, managers(), strict=True), start=1):
        business_id, kind, percent, price, currency = manager
        rows.append((number, number, name, business_id, kind, percent, *amount(price), currency))
    write("Managers", columns, rows)


def write_gild_levels():
    columns = {"level": "gild level", "profit": "revenue factor once all are gilded", "cost": "gold tickets"}
    rows = [
        (level, f"{10 * level + 7}.77", FIRST_GILD_COST if level == 1 else GILD_COST_PER_LEVEL * level)
        for level in range(1, GILD_LEVELS + 1)
    ]
    write("GildConfig", columns, rows)


if __name__ == "__main__":
    write_businesses()
    write_milestones()
    write_upgrades("UpgradeableConfig", cash_upgrades())
    write_upgrades("UpgradeAngel", officer_upgrades())
    write_managers()
    write_gild_levels()
