/*
 * Catches std::exception around event delivery and reports the event as handled; other thrown
 * types pass through.
 */
#include "AplicacaoTela.h"

#include "EventosTela.h"

namespace tavoren {

bool TAplicacao::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(receptor, e);
        return true;
    }
}

} // namespace tavoren
