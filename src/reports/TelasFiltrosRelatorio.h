#pragma once
// The report filter screens and the report server's window, made known to the screen opener by class name (the
// dispatcher's keys reach them through the catalogue). Called once at start-up.

namespace tavoren {

void InstalarTelasFiltrosRelatorio();

} // namespace tavoren
