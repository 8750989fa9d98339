// The benchmark rows, registered in the order the table shows them.
#pragma once

void register_board_benchmarks();
void register_route_benchmarks();
void register_line_benchmarks();
void register_process_benchmarks();
void register_idle_benchmarks();
void register_memory_benchmarks();
