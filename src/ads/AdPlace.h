#pragma once

/// Where a video is offered. The texts go into analytics events, so they never change.
namespace Velmora::AdPlace {

inline constexpr char DoubleCash[] = "DoubleCash";
inline constexpr char SpeedUp[] = "SpeedUp";
inline constexpr char InstantCash[] = "InstantCash";
inline constexpr char FreeBonus[] = "FreeBonus";
inline constexpr char RocketCash[] = "RocketCash";
inline constexpr char Discount[] = "Discount";
inline constexpr char Offline[] = "Offline";
inline constexpr char ClaimNotReset[] = "ClaimNotReset";
inline constexpr char ClaimMoreAngel[] = "120%cliam";
inline constexpr char ReplenishmentCheckInDay1_6[] = "ReplenishmentCheckInDay1_6";
inline constexpr char ReplenishmentCheckInDay7[] = "ReplenishmentCheckInDay7";
inline constexpr char DailyTaskRestart[] = "DailyTaskRestart";

}  // namespace Velmora::AdPlace
