// What every benchmark row needs: a clock, the floor and verdict it prints, and what the kernel says of a process.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point from, Clock::time_point to);

// Puts `floor` (in the row's own unit) and the ratio of `measured` to it on the row, and a
// label that names the floor and, where the row has a target, says whether it holds.
void report_against_floor(benchmark::State& state, double measured, double floor, const std::string& floor_name,
                          const std::string& target = {}, bool holds = true);

// "0.34 %", for the labels.
std::string percent(double share);

double median(std::vector<double> values);

// Resident set of this process, in bytes.
double resident_bytes();
// CPU time that every thread of process `pid` has used so far, in seconds.
double cpu_seconds_of(long long pid);
// How often every thread of process `pid` has gone to sleep and been woken so far.
long long wakeups_of(long long pid);
// The same for the main thread of process `pid` alone, which runs the event loop.
long long main_thread_wakeups_of(long long pid);

// Lets the event loop paint what the last changes made dirty, as it does between two ticks.
void paint_pending();
