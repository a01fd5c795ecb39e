#pragma once

namespace hollyfen {

/// Every table of the server. Times are Unix seconds.
inline constexpr const char* ServerSchema = R"(
CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, username TEXT NOT NULL,
    display_name TEXT NOT NULL DEFAULT '', avatar_url TEXT NOT NULL DEFAULT '', lang_tag TEXT NOT NULL DEFAULT '',
    location TEXT NOT NULL DEFAULT '', timezone TEXT NOT NULL DEFAULT '');

-- Each username under its key (NameKey), so that no two players are told apart by case or look-alikes alone.
CREATE TABLE IF NOT EXISTS usernames (folded TEXT PRIMARY KEY, user TEXT NOT NULL UNIQUE);

CREATE TABLE IF NOT EXISTS objects (
    owner TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL,
    read INTEGER NOT NULL, write INTEGER NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY (owner, collection, key));

-- What each owner keeps in objects: their number, and the bytes of their collections, keys and values.
CREATE TABLE IF NOT EXISTS storage_use (owner TEXT PRIMARY KEY, objects INTEGER NOT NULL, bytes INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS added_events (
    list INTEGER NOT NULL, kind INTEGER NOT NULL, start_at INTEGER NOT NULL, end_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS stopped_rotas (list INTEGER PRIMARY KEY);

-- A finale names its qualification.
CREATE TABLE IF NOT EXISTS boards (
    id TEXT PRIMARY KEY, kind INTEGER NOT NULL, start_at INTEGER NOT NULL, end_at INTEGER NOT NULL,
    qualification TEXT NOT NULL, finished INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS open_boards ON boards (finished, end_at);

-- In the order of joining. A bot has a name of its own, and gains its points evenly over the board's window.
CREATE TABLE IF NOT EXISTS members (
    board TEXT NOT NULL, user TEXT NOT NULL, score INTEGER NOT NULL,
    bot_name TEXT NOT NULL DEFAULT '', bot_avatar TEXT NOT NULL DEFAULT '', bot_gain INTEGER NOT NULL DEFAULT 0,
    UNIQUE (board, user));
CREATE INDEX IF NOT EXISTS memberships ON members (user);

CREATE TABLE IF NOT EXISTS leaderboards (
    board TEXT NOT NULL, user TEXT NOT NULL, score INTEGER NOT NULL, UNIQUE (board, user));

CREATE TABLE IF NOT EXISTS wallets (
    user TEXT PRIMARY KEY, bitcoins INTEGER NOT NULL, protected_until INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS tickets (
    robber TEXT NOT NULL, victim TEXT NOT NULL, board TEXT NOT NULL, balance INTEGER NOT NULL, bet INTEGER NOT NULL,
    PRIMARY KEY (robber, victim));

-- What a player has earned towards each kind of claim, as of a moment.
CREATE TABLE IF NOT EXISTS allowances (
    user TEXT NOT NULL, claim TEXT NOT NULL, level INTEGER NOT NULL, since INTEGER NOT NULL, PRIMARY KEY (user, claim));

CREATE TABLE IF NOT EXISTS bot_raids (user TEXT PRIMARY KEY, due_at INTEGER NOT NULL);

-- What players lost to robbers, players and bots, kept for a day.
CREATE TABLE IF NOT EXISTS robberies (
    victim TEXT NOT NULL, robber TEXT NOT NULL, at INTEGER NOT NULL, amount INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS robberies_of ON robberies (victim, at);
CREATE INDEX IF NOT EXISTS robberies_at ON robberies (at);
)";

}  // namespace hollyfen
