// A machine with a graphics device that draws no 3D, as many virtual machines have, seen by one
// process: its /dev has an empty folder of graphics devices, so that the game takes OpenGL for a
// GPU's until it asks what it runs on. No node is made on the machine itself.
#pragma once

namespace playtest {

// From now on, for the calling process and what it starts: /dev is a folder of its own, in a
// mount namespace of its own, with the few nodes that programs open and an empty dri. As someone
// other than root, in a user namespace too. Throws std::system_error where the kernel refuses.
void seeAGraphicsDevice();

} // namespace playtest
