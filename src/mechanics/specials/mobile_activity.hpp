#pragma once

// Special behaviours, idle programs, scavenging and wandering.
void mobile_activity();
// Every pulse: aggressive mobiles set upon a player who shares their room.
void aggression_check();
