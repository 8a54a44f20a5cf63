#pragma once
// Starting the desktop's own helpers (the notifier, the web opener) from the
// window. Arguments go to the program as they are: no shell ever sees them.
#include <functional>
#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace app {

// Starts a program with `args` as its argv (args[0] its name).
using Launcher = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;

// The full path of `name` in the folders of `path` (PATH's form; empty
// entries, the current folder, are skipped), or "" when none has it.
std::string FindProgram(const std::string& name, const std::string& path);

// notify-send with the title and the text as two arguments of their own.
std::vector<std::string> NotifyCommand(const platform::LocalNotification& n);
// xdg-open with the address as its one argument.
std::vector<std::string> OpenCommand(const std::string& url);

// Starts `program` (a full path) detached: its own session, standard streams
// on /dev/null, none of the game's files, never waited for. False when it
// could not be started (no such program, no process to be had).
bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace app
