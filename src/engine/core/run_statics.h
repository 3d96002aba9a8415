#pragma once

// The statics that a run of the game fills once and keeps, such as a controller made at first need, an answer
// remembered or a flag: a new process starts without them. Each says beside its definition how it is forgotten,
//
//     FORGOTTEN_WITH_THE_RUN(Absence::Forget);
//
// and a program that plays many runs in one process, as the tests do, forgets them all between two of them. So a
// static added later is forgotten as soon as it is written, and nobody keeps a list of them.
namespace RunStatics {

// The engine's go first: its reset ends every node, routine and handler, which may still call on the game's statics.
enum class Stage { Engine, Game };

// True, for a static to hold.
bool Register(void (*forget)(), Stage stage = Stage::Game);
// Stage by stage; within one, in no order that a forgetting may rely on.
void Forget();

} // namespace RunStatics

#define RUN_STATICS_NAMED(line, ...) static const bool forgottenWithTheRun##line = RunStatics::Register(__VA_ARGS__)
#define RUN_STATICS_AT(line, ...) RUN_STATICS_NAMED(line, __VA_ARGS__)
// Write one of these in the static's source file, beside it: a function that forgets it, and its stage if not the
// game's.
#define FORGOTTEN_WITH_THE_RUN(...) RUN_STATICS_AT(__LINE__, __VA_ARGS__)
