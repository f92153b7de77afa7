// Undo and redo of model building: after every user action the model file's image is
// kept as one step; undoing or redoing rebuilds the model from the step's image. The
// view and the window states are not part of a step: a restored model keeps the view
// and the windows that are showing.
#pragma once

#include <cstddef>

// The memory the steps may take together, 256 MB; above it the oldest steps go first
// (the current one always stays). Taken at the next recorded step.
extern std::size_t VisszavonasiMemoriaKorlat;

// Starts the history afresh with the model in memory as its only step. A new model
// (MunkamenetAlaphelyzet) and an opened one (ModellBeolvasas) call it.
void VisszavonasAlaphelyzet();

// Records the model in memory as the step after the current one, once a user action is
// complete; the steps that could be redone are dropped. Nothing is recorded (False) when
// the model differs from the current step only in its view or window states. With no
// history yet the model becomes the first step and False is returned.
bool VisszavonasiLepes();

// Rebuilds the model of the step before (Visszavonas) or after (Ujra) the current one;
// False when there is none. A step that differs from the current one only in settings,
// in the data of elements (not their nodes) and in the values of constraints and loads
// changes just those, when the model in memory is still the one a restore built, or the
// one the current step was recorded from (a model that actions made: its orders are then
// put into those of a build). The selection, the copies and the current component are
// dropped, ModellValtozott is set, and the windows are told through the notifications
// (vaModell, vaBeallitasok, vaKijeloles) and VisszaallitasUtan.
bool Visszavonas();
bool Ujra();

bool VisszavonhatoE();
bool UjrazhatoE();

// How many restores since the program started changed only what differed from the
// current step (the others built the whole model): both end in the same model.
std::size_t ReszlegesVisszaallitasok();

// The number of steps kept and the bytes they take.
std::size_t VisszavonasiLepesekSzama();
std::size_t VisszavonasiMemoria();

// Installed by the main window: called after a step was restored (drop the current
// component, refresh the menus). Null: nothing to do.
using TVisszaallitasUtan = void (*)();
extern TVisszaallitasUtan VisszaallitasUtan;
