#pragma once

// Builds the whole world, or ends the process. install_root, the working directory and time_now must be set.
void boot_db();
