#pragma once

// A listening socket on every local address. A failure ends the process.
int init_socket(int port);

// Accepts one connection and starts to look up its host. False when nobody else can be accepted now.
bool new_descriptor(int listener);

// Adopts and greets the accepted connections whose host is known, or has been waited for long enough.
void admit_arrivals();
