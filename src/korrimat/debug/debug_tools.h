#pragma once

class Node;

// In a development build, puts the console and the frame time under the node, and fetches the analytics checklist.
// In any other build it does nothing.
void StartDebugTools(Node& parent);
