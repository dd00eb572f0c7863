/*
 * Empty bodies: the arguments are ignored and nothing is logged or drawn.
 */
#include "game/foundation/LogToGUI.h"

void LogToGUI::Log(std::string_view) {}
void LogToGUI::Log(std::string_view, const engine::Object*) {}
void LogToGUI::LogError(std::string_view) {}
void LogToGUI::DrawLine(const engine::Ray&, float) {}
