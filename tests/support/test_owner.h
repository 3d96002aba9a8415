#pragma once

#include "engine/core/owner.h"

// The owner of whatever a test hands the game that refers to the test's own variables. It ends with the test, so that
// no later test calls into one that is over.
Owner* TestOwner();
// Ends the current test's owner; the next test gets a new one.
void EndTestOwner();
