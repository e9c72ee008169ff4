#pragma once

// Special behaviours, idle programs, scavenging and wandering.
void mobile_activity();
void aggression_check();
