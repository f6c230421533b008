// The shell's one meeting point with the calculation engine: its creation
// at start, its end at exit, and pointing it at the active window's document.
#pragma once

class TIniFile;
class TTaxDocument;
class TVaria;

// Loads the tax-year constants; TSettingsError for a missing or bad one.
void CreateCalcEngine(const TIniFile& settings);
void DestroyCalcEngine();

// Every figure is that of these documents as they are now: computed afresh
// unless the engine holds them already. Without an engine (tests of the
// windows alone) nothing happens.
void AttachCalcEngine(TTaxDocument* doc, TTaxDocument* spouse);

// The engine's tax-year constants, for the dialogs that read them directly;
// all zero without an engine.
const TVaria& EngineConstants();
